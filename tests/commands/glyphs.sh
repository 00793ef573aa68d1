#!/usr/bin/env bash
# quorvane glyphs with a real font (Misaki Gothic, which lacks 丂 U+4E02
# and 丄丅丆 U+4E04-U+4E06): the batch lines against bytes written down
# by hand from the font's glyphs, the display file as objcopy reads it,
# the map, the missing characters named and numbered, and every refusal
# with its status and nothing written anywhere.
#
#   glyphs.sh SREC_CAT OBJCOPY FONT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
srec_cat=$1
objcopy=$2
font=$3
shift 3
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
expected=$here/expected

run() { timeout 60 "${tool[@]}" glyphs "$@" >stdout 2>stderr; }

name="batch lines"
run "$font" --chars U+4E00-U+4E06 --first 10
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
cmp -s "$expected/misaki-4e00-4e06.txt" stdout || fail "stdout: $(cat stdout)"
said stderr '字体中缺少 4 个字符：U+4E02 丂, U+4E04-U+4E06 丄…丆。'

name="--skip-missing"
run "$font" --chars U+4E00-U+4E06 --first 10 --skip-missing
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
cmp -s "$expected/misaki-4e00-4e06.txt" stdout || fail "stdout differs"
said stderr '字体中缺少 4 个字符：U+4E02 丂, U+4E04-U+4E06 丄…丆。'

name="literal text in a UTF-8 locale"
LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" glyphs "$font" --chars '一丁,U+4E03' \
  --first 10 >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
sed -e 's/^13$/12/' "$expected/misaki-4e00-4e06.txt" >literal.expected
cmp -s literal.expected stdout || fail "stdout: $(cat stdout)"

name="none of the set"
run "$font" --chars U+4E02 --skip-missing --map map.tsv --hex none.hex
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
[ ! -s stdout ] || fail "stdout: $(cat stdout)"
said stderr '字体中缺少 1 个字符：U+4E02 丂。'
only_files . stdout stderr stderr.expected literal.expected

# The display's file as another tool writes it: 0x00..0x1ff all 0xEE.
"$srec_cat" -generate 0 0x200 -constant 0xEE -o display.hex -intel \
  -obs=16 -disable=exec_start_address || exit 1
cp display.hex original.hex

name="--hex and --map"
run "$font" --chars U+4E00-U+4E06 --first 10 --skip-missing --map map.tsv \
  --hex display.hex
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
said stdout '已写入 hex 文件：24 个字节。'
said stderr '字体中缺少 4 个字符：U+4E02 丂, U+4E04-U+4E06 丄…丆。'
cmp -s "$expected/misaki-4e00-4e06.tsv" map.tsv || fail "map: $(cat map.tsv)"
"$objcopy" -I ihex -O binary display.hex saved.bin || fail "objcopy refuses the file"
{
  # Numbers 10, 11 and 13 are slots 17, 18 and 20: 0x80, 0x88 and 0x98.
  head -c 128 /dev/zero | tr '\0' '\356'
  printf '\000\000\004\376\000\000\000\000'
  printf '\376\020\020\020\020\020\060\000'
  head -c 8 /dev/zero | tr '\0' '\356'
  printf '\040\040\056\360\040\042\036\000'
  head -c $((512 - 160)) /dev/zero | tr '\0' '\356'
} >expected.bin
cmp -s expected.bin saved.bin || fail "the file's bytes: $(od -An -tx1 saved.bin | sed -n 8,11p)"
"$srec_cat" display.hex -intel -o /dev/null || fail "srec_cat refuses the file"

# Every refusal: status 2, a message naming what is wrong, nothing on
# standard output, the display file as it was, no map, no lock.
mkdir folder
printf 'not a font\n' >not-a-font.ttf
printf ':0100000011EF\n' >bad.hex
printf 'caf\351\n' >latin1.txt
refusal() {
  name=$1
  local said_text=$2
  shift 2
  cp original.hex display.hex
  run "$@"
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s stdout ] || fail "stdout: $(cat stdout)"
  said stderr "$said_text"
  cmp -s original.hex display.hex || fail "the display file changed"
  [ ! -e map.tsv ] || fail "a map was written"
  [ ! -e display.hex.lock ] || fail "a lock was left"
  rm -f map.tsv
}
rm -f map.tsv
usage='
用法：quorvane glyphs FONT [FONT...] --chars SET [--chars-from FILE]
                      [--first N] [--scan row|column]
                      [--bit-order msb-first|lsb-first]
                      [--polarity lit-one|lit-zero] [--skip-missing]
                      [--outlines] [--outline-size N] [--outline-box WxH[+X+Y]]
                      [--map FILE] [--hex FILE]
详见 quorvane glyphs --help'
# A BDF cut inside a glyph, then blank lines: cut after the last line
# that holds anything (line 12), not after the last line of all.
printf 'STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nSTARTCHAR a\nENCODING 97\nBBX 8 1 0 0\nBITMAP\nFF\nENDCHAR\nSTARTCHAR b\nENCODING 98\nBBX 8 1 0 0\nBITMAP\n\n\n' >cut-then-blank.bdf
refusal "a BDF cut in a glyph's bitmap, then blank lines" \
  "无法使用字体文件 'cut-then-blank.bdf'：这不是可用的点阵字体文件（PSF 或 BDF）：第 13 行有误。" \
  cut-then-blank.bdf --chars a --map map.tsv --hex display.hex
printf 'STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nSTARTCHAR a\nENCODING 97\nBBX 8 1 0 0\nBITMAP\nFF\nENDCHAR\nSTARTCHAR b\nENCODING 98\n\r\n\n' >cut-then-blank.bdf
refusal "a BDF cut in a glyph, then blank lines" \
  "无法使用字体文件 'cut-then-blank.bdf'：字体文件已损坏或不完整：文件在第 10 行就结束了，字形没有写完。" \
  cut-then-blank.bdf --chars a --map map.tsv --hex display.hex
# Under the C locale the arguments' character set is ASCII alone, and the
# tool writes GBK: bytes above ASCII (here GBK 迎, which is also UTF-8
# U+04ED) are refused, not taken for some character set's.
refusal "bytes above ASCII under the C locale" \
  "--chars '\\xD3\\xAD' 含有 ASCII 以外的字节，而区域设置的字符集只有 ASCII（如 LC_ALL=C），无法确定是哪些字符：请在 UTF-8 区域设置下运行（如 LC_ALL=C.UTF-8），或用 U+XXXX 写出字符。" \
  "$font" --chars $'\xD3\xAD' --map map.tsv --hex display.hex
# Past the last number: which --first would hold them, when one would.
refusal "numbers past 5119" '字序号超出范围：从 5118 起的 3 个字符将超过 5119；--first 须为 1 到 5117 之间的数字。' \
  "$font" --chars U+4E00-U+4E02 --first 5118 --map map.tsv --hex display.hex
refusal "two at 5119" '字序号超出范围：从 5119 起的 2 个字符将超过 5119；--first 须为 1 到 5118 之间的数字。' \
  "$font" --chars U+4E00,U+4E01 --first 5119 --map map.tsv --hex display.hex
refusal "5119 characters from 2" '字序号超出范围：从 2 起的 5119 个字符将超过 5119；--first 须为 1。' \
  "$font" --chars U+4E00-U+61FE --first 2 --map map.tsv --hex display.hex
refusal "5120 characters" '字序号超出范围：从 1 起的 5120 个字符将超过 5119。' \
  "$font" --chars U+4E00-U+61FF --map map.tsv --hex display.hex
refusal "a set of empty parts" "字符集中没有字符。" \
  "$font" --chars ,,, --map map.tsv --hex display.hex
# A part that does not parse: named, with what a set is made of.
made_of='：每个部分须为 U+XXXX、从低到高的范围 U+XXXX-U+YYYY、gb2312-1、gb2312-2、gb2312-symbols、gb2312、ascii 或文字，以逗号连接。'
while IFS='|' read -r set part; do
  refusal "the set $set" "无法解析字符集中的 '$part'$made_of" \
    "$font" --chars "$set" --map map.tsv --hex display.hex
done <<'SETS'
U+4E00,U+zz|U+zz
gb2312-3|gb2312-3
A,gb2312-|gb2312-
U+4E00-U+4DFF|U+4E00-U+4DFF
U+4E00,U+110000|U+110000
U+4E00-|U+4E00-
SETS
refusal "no --chars-from file" "无法读取文件 'none.txt'：文件不存在。" \
  "$font" --chars-from none.txt --map map.tsv --hex display.hex
refusal "a folder as --chars-from" "无法读取文件 'folder'：是文件夹，不是文件。" \
  "$font" --chars-from folder --map map.tsv --hex display.hex
refusal "--chars-from not in UTF-8" "无法读取文件 'latin1.txt'：不是 UTF-8 文本。" \
  "$font" --chars-from latin1.txt --map map.tsv --hex display.hex
refusal "a map in a folder that is not there" \
  "无法写入对照表文件 'no/map.tsv'：文件夹不存在。" \
  "$font" --chars U+4E00 --map no/map.tsv --hex display.hex
refusal "a folder as the map" "无法写入对照表文件 'folder'：是文件夹，不是文件。" \
  "$font" --chars U+4E00 --map folder --hex display.hex
refusal "no font" "无法使用字体文件 'none.ttf'：文件不存在。" \
  none.ttf --chars U+4E00 --map map.tsv --hex display.hex
refusal "not a font" \
  "无法使用字体文件 'not-a-font.ttf'：这不是可用的点阵字体文件（PSF、BDF、PCF、TrueType 或 OpenType）。" \
  not-a-font.ttf --chars U+4E00 --map map.tsv --hex display.hex
refusal "a folder as the hex file" "无法使用 hex 文件 'folder'：是文件夹，不是文件。" \
  "$font" --chars U+4E00 --map map.tsv --hex folder
# A download broken off: the font's tables run past its end, the last of
# them (FFTM) to the whole font's 1171204 bytes. Not "outline only".
head -c 600000 "$font" >cut.ttf
refusal "a font cut short" \
  "无法使用字体文件 'cut.ttf'：字体文件已损坏或不完整：'FFTM' 表应到第 1171204 个字节，文件只有 600000 个字节。" \
  cut.ttf --chars U+4E00 --map map.tsv --hex display.hex
rm -f cut.ttf
cp bad.hex original.hex
refusal "an invalid hex file" "hex 文件 'display.hex' 第 1 行：校验和错误。" \
  "$font" --chars U+4E00 --map map.tsv --hex display.hex
refusal "an unknown option" "没有选项 '--frist'，是不是 --first？$usage" \
  "$font" --chars U+4E00 --frist 2 --map map.tsv --hex display.hex
refusal "a number outside 1 to 5119" "--first 须为 1 到 5119 之间的数字，而不是 '0'。$usage" \
  "$font" --chars U+4E00 --first 0 --map map.tsv --hex display.hex

# A map save that fails after every check passed: no file may grow (the
# signal of that ignored, so the write fails with EFBIG), while the batch
# goes to a device. The run says why and ends with status 1, the old map
# in place.
name="a map save that fails after the checks"
printf 'old map\n' >map.tsv
(
  trap '' XFSZ
  ulimit -f 0
  exec timeout 60 "${tool[@]}" glyphs "$font" --chars U+4E00 --map map.tsv
) 2>&1 >/dev/null | cat >stderr
status=${PIPESTATUS[0]}
[ "$status" = 1 ] || fail "status $status, not 1"
iconv -f GBK -t UTF-8 stderr | grep -q "^无法写入对照表文件 'map.tsv'：" ||
  fail "stderr: $(iconv -f GBK -t UTF-8 <stderr)"
[ "$(cat map.tsv)" = "old map" ] || fail "map.tsv: $(cat map.tsv)"
[ ! -e map.tsv.lock ] || fail "map.tsv.lock left behind"

exit "$failed"
