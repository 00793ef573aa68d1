#!/usr/bin/env bash
# show --map MAP --bdf with a real font (Misaki Gothic): bdftopcf reads
# the BDF it writes, and FreeType reads bdftopcf's PCF (through glyphs'
# own PCF path); the round trip BDF -> glyphs and PCF -> glyphs into a
# blank display gives the same memory as srec_cat reads it, under two
# 取模方式, whose BDFs are one and the same; erased slots, numbers without
# data and map lines without a character left out and counted; several
# maps read as one, and a number two maps give two characters refused;
# --bdf without --map refused.
#
#   bdf.sh SREC_CAT BDFTOPCF FONT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
srec_cat=$1
bdftopcf=$2
font=$3
shift 3
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

# image HEX BIN: the 64 KiB of character memory HEX gives, bytes no record
# gives read as 0xFF, as srec_cat reads it.
image() {
  "$srec_cat" "$1" -intel -fill 0xFF 0 0x10000 -o "$2" -binary ||
    fail "srec_cat refuses $1"
}

# CJK, kana, ASCII and a space: a blank glyph is a glyph like any other.
printf '日本の世界\nA 字z\n' >chars.txt

round_trip() {
  local mode=$1 all=$2
  shift 2
  local packing=("$@")
  name="round trip, $mode"
  timeout 60 "${tool[@]}" glyphs "$font" --chars-from chars.txt --first 30 \
    "${packing[@]}" --map "$mode.tsv" --hex "$mode.hex" >/dev/null 2>glyphs.err ||
    fail "glyphs: $(cat glyphs.err)"
  timeout 60 "${tool[@]}" show "$mode.hex" --map "$mode.tsv" --bdf $all \
    "${packing[@]}" >"$mode.bdf" 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
  [ ! -s stderr ] || fail "stderr: $(cat stderr)"
  # Every character of the set, the space too.
  [ "$(grep -c '^STARTCHAR' "$mode.bdf")" = 9 ] ||
    fail "glyphs: $(grep '^STARTCHAR' "$mode.bdf" | tr '\n' ' ')"
  grep -qx 'CHARS 9' "$mode.bdf" || fail "no CHARS 9"
  "$bdftopcf" -o "$mode.pcf" "$mode.bdf" 2>pcf.err || fail "bdftopcf: $(cat pcf.err)"
  [ ! -s pcf.err ] || fail "bdftopcf says: $(cat pcf.err)"
  image "$mode.hex" "$mode.bin"
  local from
  for from in bdf pcf; do
    rm -f copy.hex
    timeout 60 "${tool[@]}" glyphs "$mode.$from" --chars-from chars.txt \
      --first 30 "${packing[@]}" --hex copy.hex >/dev/null 2>glyphs.err ||
      fail "glyphs $from: $(cat glyphs.err)"
    image copy.hex copy.bin
    cmp -s "$mode.bin" copy.bin || fail "the $from's display differs"
  done
}
round_trip rows ""
# Column by column, the lowest bit first, lit dots 0: the space is eight
# 0xFF bytes, read as erased memory, and --all writes it.
round_trip columns --all --scan column --bit-order lsb-first --polarity lit-zero
name="one font whatever the 取模方式"
cmp -s rows.bdf columns.bdf || fail "the BDFs differ: $(diff rows.bdf columns.bdf | head)"
cmp -s rows.tsv columns.tsv || fail "the maps differ"

name="the glyphs and the font's properties"
# 日 at 30, placed as the display holds it: rows from the top, every
# glyph the whole cell on the baseline's row -1.
awk '/^STARTCHAR number30$/,/^ENDCHAR$/' rows.bdf >glyph30
grep -qx 'ENCODING 26085' glyph30 || fail "30: $(cat glyph30)"
grep -qx 'BBX 8 8 0 -1' glyph30 || fail "30: $(cat glyph30)"
timeout 60 "${tool[@]}" show rows.hex --batch --numbers 30 >batch30
bytes=$(sed -n 2p batch30 | sed 's/0x//g' | tr ',' '\n')
[ "$(sed -n '/^BITMAP$/,/^ENDCHAR$/p' glyph30 | sed '1d;$d')" = "$bytes" ] ||
  fail "30's rows: $(cat glyph30), not $bytes"
for property in 'FONTBOUNDINGBOX 8 8 0 -1' 'FONT_ASCENT 7' 'FONT_DESCENT 1' \
  'CHARSET_REGISTRY "ISO10646"' 'CHARSET_ENCODING "1"' 'DEFAULT_CHAR 32' \
  'STARTFONT 2.1' 'ENDFONT'; do
  grep -qx "$property" rows.bdf || fail "no $property"
done
grep -q '^FONT -' rows.bdf && grep -q '^SIZE 8 ' rows.bdf || fail "no FONT or SIZE"

name="left out and counted"
# 世 (33)'s slot erased by another tool, a number the file holds nothing
# of, and two lines without a character.
address=$(awk -F'\t' '$2 == "世" { print $5 }' rows.tsv)
[ -n "$address" ] || fail "世 not in the map"
end=$(printf '0x%X' $((address + 8)))
"$srec_cat" rows.hex -intel -exclude "$address" "$end" \
  -generate "$address" "$end" -constant 0xFF -o counted.hex -intel \
  -disable=exec_start_address || exit 1
{
  cat rows.tsv
  printf '4000\t\xe4\xb8\x80\tU+4E00\t\t\t\n'
  printf '41\t\tU+0007\t\t\t\n42\t\tU+0008\t\t\t\n'
} >counted.tsv
timeout 60 "${tool[@]}" show counted.hex --map counted.tsv --bdf >counted.bdf 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
{
  gbk '未写出 1 个字符：其字位为已擦除的存储器（8 个字节均为 0xFF）。' && echo
  gbk '未写出 1 个字符：文件中没有其字位的数据。' && echo
  gbk '对照表中有 2 行没有字符，未写出。' && echo
} >counted.expected
cmp -s counted.expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"
grep -qx 'CHARS 8' counted.bdf || fail "$(grep '^CHARS ' counted.bdf)"
grep -q '^ENCODING 19990$' counted.bdf && fail "世 written"
timeout 60 "${tool[@]}" show counted.hex --map counted.tsv --bdf --all >all.bdf 2>/dev/null
grep -qx 'CHARS 9' all.bdf || fail "--all: $(grep '^CHARS ' all.bdf)"

name="nothing to write"
printf 'number\tcharacter\n5000\tx\n' >far.tsv
timeout 60 "${tool[@]}" show rows.hex --map far.tsv --bdf >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
[ ! -s stdout ] || fail "stdout: $(head -3 stdout)"
grep -aq "$(gbk '没有可写出的字符。')" stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

name="several maps"
# The map in two parts, the second repeating a line of the first and
# giving 日 a second number, which the first keeps.
{ head -4 rows.tsv; } >first.tsv
{ head -1 rows.tsv; sed -n '4,$p' rows.tsv; printf '77\t\xe6\x97\xa5\n'; } >second.tsv
timeout 60 "${tool[@]}" show rows.hex --map first.tsv --map second.tsv --bdf >two.bdf 2>stderr
cmp -s rows.bdf two.bdf || fail "two maps' BDF differs: $(cat stderr)"
timeout 60 "${tool[@]}" message --map first.tsv --map second.tsv --from chars.txt >two.txt 2>stderr
timeout 60 "${tool[@]}" message --map rows.tsv --from chars.txt >one.txt
cmp -s one.txt two.txt || fail "message: $(cat two.txt) $(cat stderr)"
COLUMNS=80 timeout 60 "${tool[@]}" show rows.hex --map first.tsv --map second.tsv \
  --message-from chars.txt --ascii >two.band 2>stderr
COLUMNS=80 timeout 60 "${tool[@]}" show rows.hex --map rows.tsv \
  --message-from chars.txt --ascii >one.band
cmp -s one.band two.band || fail "show --message: $(od -c stderr | head -3)"
# The other way round 日 is at 77 first, a slot the file has nothing of.
# (The message is UTF-8: under the C locale an argument above ASCII is
# refused.)
LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" show rows.hex --map second.tsv --map first.tsv \
  --message 日本 --ascii >/dev/null 2>stderr
status=$?
[ "$status" = 1 ] || fail "second map first: status $status, not 1"
grep -aq 'U+65E5' stderr && ! grep -aq 'U+672C' stderr ||
  fail "second map first: $(od -c stderr | head -3)"

name="two maps in conflict"
printf 'number\tcharacter\n\n31\tQ\n' >conflict.tsv
for command in "message --from chars.txt" "show rows.hex --bdf" \
  "show rows.hex --message-from chars.txt"; do
  # shellcheck disable=SC2086
  timeout 60 "${tool[@]}" $command --map first.tsv --map conflict.tsv >stdout 2>stderr
  status=$?
  [ "$status" = 2 ] || fail "$command: status $status, not 2"
  [ ! -s stdout ] || fail "$command: stdout: $(head -3 stdout)"
  said stderr "对照表文件 'conflict.tsv' 第 3 行：字序号 31 已是对照表文件 'first.tsv' 第 3 行的字符。"
done

name="--bdf without --map"
timeout 60 "${tool[@]}" show rows.hex --bdf >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
[ ! -s stdout ] || fail "stdout: $(head -3 stdout)"
grep -q -- "--map" stderr || fail "stderr: $(cat stderr)"
for other in "--batch" "--numbers 30" "--ascii" "--message x"; do
  # shellcheck disable=SC2086
  timeout 60 "${tool[@]}" show rows.hex --map rows.tsv --bdf $other >stdout 2>stderr
  status=$?
  [ "$status" = 2 ] || fail "$other: status $status, not 2"
  [ ! -s stdout ] || fail "$other: stdout: $(head -3 stdout)"
done

exit "$failed"
