#!/usr/bin/env bash
# Formatting, clang-tidy and cppcheck over every C++ file the project owns.
# Each source is linted with the compile commands of a build that compiles
# it: the Linux build with its tests (preset default), the benchmarks
# (release), the fuzz targets (fuzz), the Windows build (windows), which
# clang-tidy reads as for the MinGW target with MinGW's C++ headers, and
# the page's core (core), read as for Emscripten's target and its headers. A build
# tree is configured, not built. Headers are linted where the sources
# include them. A source that no build compiles
# fails the stage, as nothing would lint it.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
failed=0

# scripts/mutate's mutant generator, on a few lines of each kind.
if ! python3 scripts/mutate.d/test_mutate.py -q; then
  echo "scripts/mutate: its own test fails"
  failed=1
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "clang-format: run clang-format -i on the files above"
  failed=1
fi

# Configured afresh, so that generated headers and the list of sources
# match the tree even in a build directory left from before.
presets=(default release fuzz windows core)
dirs=(build build-release build-fuzz build-windows build-core)
for i in "${!presets[@]}"; do
  if ! cmake --preset "${presets[i]}" >/dev/null; then
    echo "lint: preset ${presets[i]} does not configure"
    exit 1
  fi
done

# "DIR FILE" for each source of the repository, DIR the first build tree
# that compiles it, or "- FILE" when none does.
mapfile -t owners < <(git ls-files '*.cpp' | python3 -c '
import json, os, sys
root = os.getcwd()
owner = {line.strip(): "-" for line in sys.stdin}
for build in sys.argv[1:]:
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        path = os.path.join(entry["directory"], entry["file"])
        source = os.path.relpath(os.path.normpath(path), root)
        if owner.get(source) == "-":
            owner[source] = build
for source, build in sorted(owner.items()):
    print(build, source)
' "${dirs[@]}")

sources_of() {  # sources_of DIR: the sources linted with DIR's commands
  local owner
  for owner in "${owners[@]}"; do
    [ "${owner%% *}" = "$1" ] && echo "${owner#* }"
  done
}

unlinted=$(sources_of -)
if [ -n "$unlinted" ]; then
  echo "lint: no build compiles these, so nothing lints them:" $unlinted
  failed=1
fi

# The cross compiler's target and C++ headers, which clang does not find
# by itself.
windows_args() {
  local cxx
  cxx=$(python3 -c 'import json, shlex, sys
print(shlex.split(json.load(open(sys.argv[1]))[0]["command"])[0])' \
    build-windows/compile_commands.json)
  echo "--extra-arg=--target=$("$cxx" -dumpmachine)"
  "$cxx" -xc++ -E -v - </dev/null 2>&1 |
    sed -n '/<\.\.\.> search starts here/,/End of search list/s|^ \(.*/include/c++.*\)|--extra-arg=-isystem\1|p'
}

for dir in "${dirs[@]}"; do
  mapfile -t files < <(sources_of "$dir")
  [ ${#files[@]} -eq 0 ] && continue
  extra=()
  cppcheck_extra=()
  if [ "$dir" = build-windows ]; then
    mapfile -t extra < <(windows_args)
    cppcheck_extra=(--platform=win64 --library=windows -D_WIN32)
  fi
  if [ "$dir" = build-core ]; then
    sysroot=/usr/share/emscripten/cache/sysroot
    extra=(--extra-arg=--target=wasm32-unknown-emscripten
           "--extra-arg=--sysroot=$sysroot" --extra-arg=-D__EMSCRIPTEN__
           "--extra-arg=-isystem$sysroot/include/compat")
    cppcheck_extra=(-D__EMSCRIPTEN__)
  fi
  echo "--- ${files[*]} ($dir)"
  # Two files at a time, each one's findings printed whole.
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P 2 bash -c '
      findings=$(clang-tidy "$@" 2>/dev/null)
      status=$?
      [ -z "$findings" ] || printf "%s\n" "$findings"
      exit $status' clang-tidy -p "$dir" --quiet "${extra[@]}"; then
    echo "clang-tidy: findings above"
    failed=1
  fi
  filters=()
  for file in "${files[@]}"; do
    filters+=("--file-filter=$file")
  done
  if ! cppcheck --project="$dir/compile_commands.json" --library=googletest \
      "${cppcheck_extra[@]}" "${filters[@]}" \
      --enable=warning,style,performance,portability --inline-suppr \
      --suppress=missingIncludeSystem --suppress=unusedStructMember \
      --error-exitcode=1 --quiet; then
    echo "cppcheck: findings above"
    failed=1
  fi
done
exit $failed
