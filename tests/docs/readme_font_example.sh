#!/usr/bin/env bash
# A new user's path: the README's example of a whole font into the display
# file, run word for word in a copy of the source tree as a fresh clone
# holds it (the files git tracks or would track), with the tool where the
# README's build puts it. It must end with status 0 and give the display
# file and map the README promises: the 2370 characters of GB2312's level-1
# hanzi that Misaki Gothic draws, each at its number in GB2312's order,
# and the 1385 it lacks named.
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

# The first indented block after the example's heading.
example=$(awk '
  /^### A whole font into the display file$/ { found = 1; next }
  found && /^    / { print substr($0, 5); block = 1; next }
  found && block { exit }
' "$clone/README.en.md")
[ -n "$example" ] || { echo "FAILED: the README has no font example"; exit 1; }
echo "the README's example: $example"

# What the README promises of it.
for promise in 2370 1385 3755 map.tsv display.hex; do
  grep -q "$promise" "$clone/README.en.md" || fail "the README does not say $promise"
done

(cd "$clone" && LC_ALL=C.UTF-8 bash -c "$example") >"$work/stdout" 2>"$work/stderr"
status=$?
[ $status -eq 0 ] || fail "the example ended with status $status: $(head -c 300 "$work/stderr")"
grep -q '1385' "$work/stderr" || fail "standard error does not name 1385 missing characters: $(head -c 300 "$work/stderr")"

cd "$clone" || exit 1
font=$(grep -oE '/usr/share/fonts/[^ ]+' <<<"$example")
[ -f display.hex ] || { echo "FAILED: no display.hex"; exit 1; }
"$objcopy" -I ihex -O binary display.hex "$work/image.bin" || fail "objcopy cannot read display.hex"
# Every character the font has, with its bytes, at its number; nothing else.
LC_ALL=C.UTF-8 "$tool" glyphs "$font" --chars gb2312-1 --skip-missing >"$work/expected" 2>/dev/null
LC_ALL=C.UTF-8 "$tool" show display.hex --batch >"$work/shown" || fail "show cannot read display.hex"
[ "$(grep -c '^[0-9]*$' "$work/expected")" -eq 2370 ] || fail "the font no longer gives 2370 characters"
cmp -s "$work/expected" "$work/shown" || fail "display.hex does not hold the font's characters at their numbers"
[ "$(wc -l <map.tsv)" -eq 2371 ] || fail "map.tsv has $(wc -l <map.tsv) lines, not a header and 2370"
[ "$(sed -n 2p map.tsv | cut -f1,2)" = "$(printf '2\t阿')" ] || fail "map.tsv's first character: $(sed -n 2p map.tsv)"
last=$(tail -n 1 map.tsv | cut -f1)
[ "$last" -le 3755 ] || fail "map.tsv's last number $last is past 3755"

exit $failed
