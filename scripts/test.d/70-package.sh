#!/usr/bin/env bash
# The install tree and the release packages: installs the Linux build into
# a scratch prefix and checks its files, then builds the Debian package, the tarball and the
# Windows zip with their workflow presets, then checks what a user gets.
# The install tree and the .deb hold docs/ beside the README and the bash
# completion where the README says, and the completion installed completes.
# lintian must find no error and no warning in the .deb, every file the
# man page names under FILES must be in it; the tool unpacked from it runs
# end-to-end cases with the banner pointing at the page it installs (and
# the tool in the build tree at the page in the source tree), its
# man page renders without a warning, and the page finds every file it
# loads. The .exe unpacked from the zip runs a case under wine. The README
# and docs each package installs name no path of the source tree, and
# every command of its README runs against the installed tool (the zip's
# under wine).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 1
cases=tests/e2e/cases
expected_files=tests/packages
work=$(mktemp -d)
export WINEPREFIX="$root/build-windows/package-wine-prefix" WINEDEBUG=-all
cleanup() {
  bash tests/windows/wine_session.sh stop
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()"; exit 1; }
echo "version $version"

# check_page DIR [OTHER_FILE...]: DIR holds dotmatrix.html, every file it
# loads from beside it (for the page to work offline), the other files
# named, and nothing else.
check_page() {
  local dir=$1 reference
  shift
  grep -oE '<(script|link)[^>]* (src|href)="[^":#]+"' "$dir/dotmatrix.html" |
    sed 's/.*="//; s/"$//' >"$work/references"
  while IFS= read -r reference; do
    [ -f "$dir/$reference" ] || fail "$dir/dotmatrix.html loads $reference, which is missing"
  done <"$work/references"
  { echo dotmatrix.html; cat "$work/references"; [ $# -eq 0 ] || printf '%s\n' "$@"; } | sort >"$work/wanted"
  (cd "$dir" && find . -type f | sed 's|^\./||' | sort) >"$work/held"
  diff "$work/wanted" "$work/held" || fail "$dir holds other files than the page${*:+ and $*}"
}

# The files of FILE_LIST outside the page's folder and docs/, and the
# page's HTML. check_docs checks docs/ on its own.
outside_page() {
  grep -vE '(^|/)share/quorvane/|(^|/)share/doc/quorvane/docs/' "$1"
  grep -E '(^|/)share/quorvane/dotmatrix.html$' "$1"
}

# check_docs DOC_DIR COMPLETION: DOC_DIR/docs holds the user's pages of
# docs/ (packaging/installed_text.cmake) and nothing else, each naming the
# installed tool, never a path of the source tree; the completion
# installed is the source's and completes quorvane's commands.
check_docs() {
  local doc_dir=$1 completion=$2
  user_docs >"$work/doc_pages"
  (cd "$doc_dir/docs" 2>/dev/null && find . -type f | sed 's|^\./||' | sort) >"$work/installed_doc_pages"
  diff "$work/doc_pages" "$work/installed_doc_pages" || fail "$doc_dir/docs holds other files than the user's pages of docs/"
  no_source_paths "$doc_dir/README.md" "$doc_dir"/docs/*.md
  cmp -s packaging/completion/quorvane.bash "$completion" ||
    fail "$completion is not packaging/completion/quorvane.bash"
  bash tests/completion/completion.sh "$completion" "$root/build/quorvane" ||
    fail "the completion installed as $completion does not complete"
}

# The pages of docs/ the packages install, one a line, sorted.
user_docs() {
  sed -n '/^set(QUORVANE_USER_DOCS/,/)/p' packaging/installed_text.cmake |
    grep -oE '[a-z-]+\.md' | sort
}

# no_source_paths FILE...: none names the tool or page of the source tree.
no_source_paths() {
  grep -nE 'build/quorvane|web/dotmatrix|scripts/|build-(package|windows)/' "$@" &&
    fail "installed texts name the source tree"
}
grep -qF '/usr/share/doc/quorvane/' README.md || fail "the README does not say where docs/ is installed"
grep -qF '/usr/share/bash-completion/completions/quorvane' README.md ||
  fail "the README does not say where the completion is installed"

# run_cases PLATFORM WEB_ADDRESS CASE... -- COMMAND...
run_cases() {
  local platform=$1 web_address=$2 case_name
  shift 2
  local names=()
  while [ "$1" != -- ]; do
    names+=("$1")
    shift
  done
  shift
  for case_name in "${names[@]}"; do
    bash tests/e2e/run_case.sh --platform "$platform" --web-address "$web_address" \
      --email maker@example.com "$cases/$case_name" "$@" ||
      fail "case $case_name with $*"
  done
}

echo "=== cmake --install"
# The Linux stage has built the tool; this only brings it up to date, or
# builds it when the stage runs alone.
[ -f build/build.ninja ] || cmake --preset default || exit 1
cmake --build --preset default >/dev/null || exit 1
cmake --install build --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/install_files"
diff "$expected_files/install_files.txt" <(outside_page "$work/install_files" | sort) ||
  fail "cmake --install put other files in place than expected"
check_page "$work/prefix/share/quorvane"
check_docs "$work/prefix/share/doc/quorvane" "$work/prefix/share/bash-completion/completions/quorvane"
# The tool in the build tree names the page in the source tree, which is
# there; the one installed names the page installed for the build's prefix.
build_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt)
run_cases posix "file://$root/web/dotmatrix.html" whole-cycle -- build/quorvane
run_cases posix "file://$build_prefix/share/quorvane/dotmatrix.html" whole-cycle -- "$work/prefix/bin/quorvane"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$work/prefix/share/man/man1/quorvane.1" \
  >/dev/null 2>"$work/man_warnings"
[ -s "$work/man_warnings" ] && fail "man warns: $(cat "$work/man_warnings")"

echo "=== Debian package and tarball"
rm -f build-package/*.deb build-package/*.tar.gz
cmake --workflow --preset package || exit 1
deb=build-package/quorvane_${version}_amd64.deb
tarball=build-package/quorvane-${version}-Linux.tar.gz
[ -f "$deb" ] || { fail "no $deb"; exit 1; }
[ -f "$tarball" ] || fail "no $tarball"

# Errors and warnings fail the stage; the notes the README names remain.
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $deb"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/deb_files"
diff "$expected_files/deb_files.txt" <(outside_page "$work/deb_files" | sort) || fail "the .deb holds other files than expected"
tar -tzf "$tarball" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort >"$work/tarball_files"
diff "$work/deb_files" "$work/tarball_files" || fail "the tarball holds other files than the .deb"

# dpkg-shlibdeps found what the binary links against.
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>= ' ||
  fail "the .deb does not depend on the C library: $(dpkg-deb -f "$deb" Depends)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the .deb's version is not $version"
# The page's own Chinese needs a CJK font on a fresh desktop; the
# README's first example needs Misaki Gothic.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei, bash-completion, fonts-misaki" ] ||
  fail "the .deb recommends: $recommends"

installed="$work/root"
dpkg-deb -x "$deb" "$installed"
tool="$installed/usr/bin/quorvane"
run_cases posix file:///usr/share/quorvane/dotmatrix.html \
  whole-cycle utf8-whole-cycle slot-table help usage-unknown-option -- "$tool"
[ "$("$tool" --version)" = "quorvane $version" ] || fail "--version says: $("$tool" --version)"
check_page "$installed/usr/share/quorvane"
check_docs "$installed/usr/share/doc/quorvane" "$installed/usr/share/bash-completion/completions/quorvane"
# Each command of the installed README, with the tool the .deb installs.
bash tests/packages/readme_commands.sh "$installed/usr/share/doc/quorvane/README.md" \
  quorvane "$tool" || fail "the .deb's README commands"

man_page="$installed/usr/share/man/man1/quorvane.1.gz"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$man_page" \
  >"$work/man.txt" 2>"$work/man_warnings"
[ -s "$work/man_warnings" ] && fail "man warns: $(cat "$work/man_warnings")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS 'SCRIPTED USE' ENVIRONMENT \
  'EXIT STATUS' FILES EXAMPLES; do
  grep -qx "$heading" "$work/man.txt" || fail "the man page has no $heading section"
done
grep -qF /usr/share/quorvane/dotmatrix.html "$work/man.txt" ||
  fail "the man page does not name the installed page"
# Every file the man page names under FILES is one the package installs.
sed -n '/^FILES$/,/^[A-Z][A-Z ]*$/p' "$work/man.txt" | grep -oE '/[^[:space:],;]+' |
  sed 's/[.]$//' >"$work/man_files"
[ -s "$work/man_files" ] || fail "the man page names no file under FILES"
while IFS= read -r named; do
  [ -e "$installed$named" ] || fail "the man page names $named under FILES; the .deb has no such file"
done <"$work/man_files"

echo "=== Windows zip"
zip=build-windows/quorvane-${version}-win64.zip
rm -f "$zip"
cmake --workflow --preset windows-package || exit 1
[ -f "$zip" ] || { fail "no $zip"; exit 1; }
unzip -q "$zip" -d "$work/zip"
unpacked="$work/zip/quorvane-${version}-win64"
mapfile -t zip_doc_pages < <(user_docs | sed 's|^|docs/|')
check_page "$unpacked" quorvane.exe README.txt FTL.txt "${zip_doc_pages[@]}"
# FreeType's licence and the credit it asks for, from Debian's source.
freetype_source=$(sed -n 's/^QUORVANE_FREETYPE_SOURCE:PATH=//p' build-windows/CMakeCache.txt)
cmp -s <(tr -d '\r' <"$unpacked/FTL.txt") "$freetype_source/docs/FTL.TXT" ||
  fail "FTL.txt is not FreeType's licence"
grep -qF 'Portions of this software are copyright © 2022 The FreeType Project' "$unpacked/README.txt" ||
  fail "README.txt does not credit FreeType"
while IFS= read -r text; do
  perl -ne 'exit 1 if /(?<!\r)\n/' "$unpacked/$text" || fail "$text has a line end that is not CR LF"
done < <(grep -vx quorvane.exe "$work/held")

no_source_paths "$unpacked/README.txt" "$unpacked"/docs/*.md

bash tests/windows/wine_session.sh start
# The banner names the page beside quorvane.exe, wherever the zip lies.
run_cases windows "file:///Z:${unpacked// /%20}/dotmatrix.html" whole-cycle -- wine "$unpacked/quorvane.exe"
bash tests/windows/banner_names_the_page.sh "$unpacked" wine ||
  fail "the zip's banner does not lead to its page"
# Each command of the zip's README, quorvane.exe under wine.
bash tests/packages/readme_commands.sh "$unpacked/README.txt" quorvane.exe \
  "$unpacked/quorvane.exe" wine || fail "the zip's README commands"

exit $failed
