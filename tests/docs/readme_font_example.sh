#!/usr/bin/env bash
# A new user's path: the README's example of a whole font into the display
# file, run word for word in a copy of the source tree as a fresh clone
# holds it (the files git tracks or would track), with the tool where the
# README's build puts it, from the Chinese README.md and from README.en.md
# alike (the two give the same command). It must end with status 0 and
# give the display file and map the README promises: the 2370 characters
# of GB2312's level-1 hanzi that Misaki Gothic draws, each at its number in
# GB2312's order, and the 1385 it lacks named. The README's drawing of
# numbers 1 to 12 of that file is then what `show` draws, and the line it
# says standard error holds, with status 1, is the line it writes.
#
#   readme_font_example.sh SOURCE_DIR OBJCOPY TOOL
set -uo pipefail
source_dir=$1
objcopy=$2
tool=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

clone="$work/quorvane"
mkdir "$clone"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -f "$source_dir/$file" ] && printf '%s\0' "$file"
    done |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$clone" -xf - ||
    { echo "FAILED: cannot copy the tracked files"; exit 1; }
else
  cp -R "$source_dir/." "$clone/"
fi
mkdir -p "$clone/build"
ln -s "$tool" "$clone/build/quorvane"

# indented_block README HEADING: the first indented block after the line
# HEADING, without its indent.
indented_block() {
  awk -v heading="$2" '
    $0 == heading { found = 1; next }
    found && /^    / { print substr($0, 5); block = 1; next }
    found && block { exit }
  ' "$1"
}
# indented_block_from README PREFIX: from the first indented line that
# begins with PREFIX to the end of its block (empty lines within kept).
indented_block_from() {
  awk -v prefix="$2" '
    !found && index($0, "    " prefix) == 1 { found = 1 }
    found && /^    / { print substr($0, 5); next }
    found && /^$/ { print ""; next }
    found { exit }
  ' "$1" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
}

# check_readme README HEADING: the font example under HEADING, run in the
# copy; then the README's show of numbers 1 to 12.
check_readme() {
  local readme=$1 heading=$2 example font
  echo "== $readme"
  example=$(indented_block "$clone/$readme" "$heading")
  [ -n "$example" ] || { fail "$readme has no font example under '$heading'"; return; }
  echo "the README's example: $example"
  printf '%s\n' "$example" >"$work/example.$readme"

  # What the README promises of it.
  for promise in 2370 1385 3755 map.tsv display.hex; do
    grep -q "$promise" "$clone/$readme" || fail "$readme does not say $promise"
  done

  rm -f "$clone/display.hex" "$clone/map.tsv"
  (cd "$clone" && LC_ALL=C.UTF-8 bash -c "$example") >"$work/stdout" 2>"$work/stderr"
  status=$?
  [ $status -eq 0 ] || fail "$readme: the example ended with status $status: $(head -c 300 "$work/stderr")"
  grep -q '1385' "$work/stderr" || fail "$readme: standard error does not name 1385 missing characters: $(head -c 300 "$work/stderr")"

  font=$(grep -oE '/usr/share/fonts/[^ ]+' <<<"$example")
  [ -f "$clone/display.hex" ] || { fail "$readme: no display.hex"; return; }
  "$objcopy" -I ihex -O binary "$clone/display.hex" "$work/image.bin" || fail "$readme: objcopy cannot read display.hex"
  # Every character the font has, with its bytes, at its number; nothing else.
  LC_ALL=C.UTF-8 "$tool" glyphs "$font" --chars gb2312-1 --skip-missing >"$work/expected" 2>/dev/null
  LC_ALL=C.UTF-8 "$tool" show "$clone/display.hex" --batch >"$work/shown" || fail "$readme: show cannot read display.hex"
  [ "$(grep -c '^[0-9]*$' "$work/expected")" -eq 2370 ] || fail "the font no longer gives 2370 characters"
  cmp -s "$work/expected" "$work/shown" || fail "$readme: display.hex does not hold the font's characters at their numbers"
  local map="$clone/map.tsv" last
  [ "$(wc -l <"$map")" -eq 2371 ] || fail "$readme: map.tsv has $(wc -l <"$map") lines, not a header and 2370"
  [ "$(sed -n 2p "$map" | cut -f1,2)" = "$(printf '2\t阿')" ] || fail "$readme: map.tsv's first character: $(sed -n 2p "$map")"
  last=$(tail -n 1 "$map" | cut -f1)
  [ "$last" -le 3755 ] || fail "$readme: map.tsv's last number $last is past 3755"

  # The drawing at the top: the README's show command on that file, its
  # standard output the README's figure and its standard error the line
  # the README says it writes, with status 1.
  local show
  show=$(grep -m1 -oE '^    build/quorvane show display\.hex --numbers [0-9-]+$' "$clone/$readme" | sed 's/^    //')
  [ -n "$show" ] || { fail "$readme shows no 'show display.hex --numbers'"; return; }
  indented_block_from "$clone/$readme" "找到 " >"$work/figure"
  indented_block_from "$clone/$readme" "文件中没有这些字序号的数据" >"$work/said"
  [ -s "$work/figure" ] || fail "$readme has no drawing beginning with 找到"
  [ -s "$work/said" ] || fail "$readme does not show the line standard error holds"
  (cd "$clone" && LC_ALL=C.UTF-8 COLUMNS=80 bash -c "$show") >"$work/drawn" 2>"$work/drawn.err"
  status=$?
  [ $status -eq 1 ] || fail "$readme: '$show' ended with status $status, not the 1 the README explains"
  # The drawing ends with an empty line, which the README's block cannot.
  sed -i -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$work/drawn"
  diff "$work/figure" "$work/drawn" >"$work/diff" || fail "$readme: '$show' draws other than the README's figure: $(head -c 600 "$work/diff")"
  diff "$work/said" "$work/drawn.err" >"$work/diff" || fail "$readme: '$show' says other than the README: $(head -c 600 "$work/diff")"
}

check_readme README.md '### 整套字体写进显示文件'
check_readme README.en.md '### A whole font into the display file'
cmp -s "$work/example.README.md" "$work/example.README.en.md" ||
  fail "README.md and README.en.md give different font examples"

exit $failed
