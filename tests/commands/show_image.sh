#!/usr/bin/env bash
# quorvane show on the image of a whole memory chip: a display file with
# 16 MiB of other data after it (extended linear address records, and a
# record that straddles 0xFFFF/0x10000) or before it (extended segment
# address records) reads as its character area alone. srec_cat makes the
# big files here, at test time, and crops the area alone for the oracle:
# the sheet, --batch, --numbers and the message bands are the same for
# the image and for its area, from a file as from standard input. A bad
# line far outside the area is still refused with its number.
#
#   show_image.sh SREC_CAT FONT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
srec_cat=$1
font=$2
shift 2
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

"${tool[@]}" glyphs "$font" --chars U+4E00-U+4E0A --first 3000 \
  --skip-missing --map map.tsv --hex display.hex >/dev/null 2>&1 || exit 1
# Bytes at the area's top, in the last slot, that no character uses.
"$srec_cat" -generate 0xFFF0 0xFFF8 -constant 0x5A -o top.hex -intel \
  -disable=exec_start_address || exit 1

without_end() { grep -v '^:00000001FF' "$1"; }

# After the display: its records, one record from 0xFFF8 to 0x10007,
# then 16 MiB from 0x10000 on.
"$srec_cat" -generate 0x10000 0x1010000 -repeat-data 0x12 0x34 0x56 0x78 \
  -o after-data.hex -intel -disable=exec_start_address || exit 1
{
  without_end display.hex
  without_end top.hex
  echo ':10FFF8000102030405060708090A0B0C0D0E0F1071'
  cat after-data.hex
} >after.hex

# Before the display: 16 MiB of records at segment addresses (960 KiB
# from 0x10000 on, as far as segments reach, written 17 times over), then
# the segment base back at 0 and the display's records.
"$srec_cat" -generate 0x10000 0x100000 -repeat-data 0x9A 0xBC \
  -o segments.hex -intel -address-length=3 \
  -disable=exec_start_address || exit 1
grep -q '^:02000002' segments.hex || echo "srec_cat wrote no segment record"
{
  for _ in $(seq 17); do without_end segments.hex; done
  echo ':020000020000FC'
  cat display.hex
} >before.hex

# The area alone, as srec_cat crops it.
"$srec_cat" after.hex -intel -crop 0 0x10000 -o after-area.hex -intel \
  -disable=exec_start_address || exit 1

# outputs FILE TAG: every output compared, for FILE read as a file, into
# TAG.*; standard input once too.
outputs() {
  COLUMNS=40 timeout 600 "${tool[@]}" show "$1" >"$2.sheet" 2>"$2.sheet.err"
  echo "status $?" >>"$2.sheet"
  timeout 600 "${tool[@]}" show "$1" --batch >"$2.batch" 2>&1
  echo "status $?" >>"$2.batch"
  timeout 600 "${tool[@]}" show "$1" --batch --numbers 3000-3003,5119 \
    >"$2.numbers" 2>&1
  echo "status $?" >>"$2.numbers"
  COLUMNS=40 LC_ALL=C.UTF-8 timeout 600 "${tool[@]}" show "$1" --map map.tsv --ascii \
    --message "$(printf '\344\270\200\344\270\201\344\270\203\344\270\207\344\270\210\344\270\211\344\270\212\344\270\213')" \
    >"$2.bands" 2>&1
  echo "status $?" >>"$2.bands"
}

# Data above the area is counted on the first line of the one that has
# it, after what the area alone says; the rest is the area's alone.
same() {
  local kind first second
  first=$(head -n 1 "$1.sheet")
  second=$(head -n 1 "$2.sheet")
  [ "$first" = "$second" ] ||
    [[ $first == "${second%$(gbk '。')}$(gbk '，另有 ')"* ]] ||
    [[ $second == "${first%$(gbk '。')}$(gbk '，另有 ')"* ]] ||
    fail "first lines: $(iconv -f GBK -t UTF-8 <<<"$first$second")"
  cmp -s <(tail -n +2 "$1.sheet") <(tail -n +2 "$2.sheet") ||
    fail "sheet differs: $(diff "$1.sheet" "$2.sheet" | head -5)"
  for kind in sheet.err batch numbers bands; do
    cmp -s "$1.$kind" "$2.$kind" ||
      fail "$kind differs: $(diff "$1.$kind" "$2.$kind" | head -5)"
  done
}

outputs display.hex display
outputs after.hex after
outputs after-area.hex after-area
outputs before.hex before

name="16 MiB after the display, a record across 0xFFFF, against the area alone"
same after after-area
grep -q '^status 0' after.batch || fail "batch: $(tail -3 after.batch)"
[ "$(grep -c '^0x' after.batch)" -ge 5 ] || fail "batch: $(cat after.batch)"

name="16 MiB before the display in segment records, against the display alone"
same before display

name="the image from standard input"
timeout 600 "${tool[@]}" show - --batch <after.hex >stdin.batch 2>&1
echo "status $?" >>stdin.batch
cmp -s stdin.batch after.batch || fail "$(diff stdin.batch after.batch | head -5)"

name="a bad line far beyond the area"
line=$(($(wc -l <after.hex) - 1000))
sed "${line}s/.\$/0/;${line}s/0\$/1/" after.hex >bad.hex
cmp -s bad.hex after.hex && fail "the line did not change"
timeout 600 "${tool[@]}" show bad.hex --batch >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
[ ! -s stdout ] || fail "stdout: $(head -3 stdout)"
grep -qF "$(gbk "第 $line 行")" stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

exit $failed
