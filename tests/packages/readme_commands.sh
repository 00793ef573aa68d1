#!/usr/bin/env bash
# Every command of an installed README, run as its reader would run it:
# each indented line that calls the tool, in the README's order, in a
# scratch folder, with the installed tool on the PATH (the zip's under
# wine). The README must name no path of the source tree, and each command
# must run: no usage error, no file it cannot find, status 0, or 1 where
# the README itself says the run names what it cannot show.
#
#   readme_commands.sh README TOOL_NAME TOOL [WRAPPER...]
#
# TOOL_NAME is how the README calls the tool (quorvane, quorvane.exe);
# TOOL the installed file, run through WRAPPER (wine) when given.
set -u
readme=$1
tool_name=$2
tool=$3
shift 3
wrapper=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED ($readme): $*"
  failed=1
}

grep -nE 'build/quorvane|web/dotmatrix|scripts/|build-(package|windows)/' "$readme" &&
  fail "names a path of the source tree"

# The tool as the README calls it, wherever the shell meets that name.
mkdir "$work/bin"
printf '#!/bin/sh\nexec %s "$@"\n' "$(printf '%q ' "${wrapper[@]}" "$tool")" \
  >"$work/bin/$tool_name"
chmod +x "$work/bin/$tool_name"
export PATH="$work/bin:$PATH"

tr -d '\r' <"$readme" | grep -E "^ {4}(.* )?${tool_name//./\\.}( |\$)" |
  sed 's/^    //' >"$work/commands"
[ -s "$work/commands" ] || fail "holds no command of $tool_name"
mkdir "$work/scratch"
# A font a command names by its bare file name the README has the reader
# copy into the folder the commands run in (the zip's, where no font path
# is the same on every machine): the machine's copy of it goes there.
for font in $(grep -oE '(^| )[^ /\\]+\.(ttf|otf|bdf|pcf|psf)(\.gz)?( |$)' "$work/commands" | sort -u); do
  found=$(find /usr/share/fonts -name "$font" -print -quit 2>/dev/null)
  if [ -n "$found" ]; then
    cp "$found" "$work/scratch/"
  else
    fail "names the font $font, which this machine does not have under /usr/share/fonts"
  fi
done
cd "$work/scratch" || exit 1
count=0
while IFS= read -r command; do
  count=$((count + 1))
  LC_ALL=C.UTF-8 COLUMNS=80 timeout 120 bash -c "$command" </dev/null \
    >"$work/stdout" 2>"$work/stderr"
  status=$?
  allowed=0
  # The README's drawing of numbers 1 to 12 names the five the font lacks.
  [[ $command == *"show display.hex --numbers"* ]] && allowed=1
  [ "$status" -le "$allowed" ] ||
    fail "'$command' ends with status $status: $(head -c 400 "$work/stderr")"
  grep -q '命令行参数有误\|无法读取\|不存在' "$work/stderr" &&
    fail "'$command' says: $(head -c 400 "$work/stderr")"
done <"$work/commands"
echo "$readme: $count commands of $tool_name ran"
exit $failed
