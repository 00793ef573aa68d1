#!/usr/bin/env bash
# quorvane glyphs with two fonts: Misaki Gothic, which lacks 丂 U+4E02 and
# 丄丅丆 U+4E04-U+4E06, and a BDF drawn here that holds 丂 and 丄 and its
# own 一 U+4E00. Each character comes from the first font that has it, at
# the number the set gives it; the map names each glyph's font; only what
# neither has is named missing; the order of the fonts decides 一. The
# display file is read back by srec_cat. A second font that is no font
# refuses the run before anything is written. Run on Linux and, under
# wine, on Windows (its line ends CR LF).
#
#   two_fonts.sh --platform posix|windows SREC_CAT MISAKI COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
platform=$2
srec_cat=$3
misaki=$4
shift 4
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The tool's texts are GBK under the C locale on POSIX; wine hands the
# tool the arguments of a UTF-8 locale as the wide command line, and its
# redirected texts are GBK whatever the locale.
if [ "$platform" = windows ]; then
  export LC_ALL=C.UTF-8
else
  export LC_ALL=C
fi

cp "$misaki" misaki_gothic.ttf || exit 1
# Three hand-drawn glyphs: a box for 一, an arrow for 丂, a diagonal for 丄.
{
  cat <<'HEAD'
STARTFONT 2.1
FONT -test-hand-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
CHARS 3
HEAD
  glyph() {
    printf 'STARTCHAR %s\nENCODING %d\nSWIDTH 1000 0\nDWIDTH 8 0\n' "$1" "$2"
    printf 'BBX 8 8 0 0\nBITMAP\n'
    shift 2
    printf '%s\n' "$@"
    printf 'ENDCHAR\n'
  }
  glyph U+4E00 19968 FF 81 81 81 81 81 81 FF
  glyph U+4E02 19970 18 3C 7E FF 18 18 18 18
  glyph U+4E04 19972 01 02 04 08 10 20 40 80
  echo ENDFONT
} >补字.bdf

# Misaki's glyphs as glyphs.sh writes them down from the font by hand.
misaki_4e00='\000\000\004\376\000\000\000\000'
misaki_4e01='\376\020\020\020\020\020\060\000'
misaki_4e03='\040\040\056\360\040\042\036\000'
hand_4e00='\377\201\201\201\201\201\201\377'
hand_4e02='\030\074\176\377\030\030\030\030'
hand_4e04='\001\002\004\010\020\040\100\200'

# The display's file as another tool writes it: 0x00..0x1ff all 0xEE.
"$srec_cat" -generate 0 0x200 -constant 0xEE -o original.hex -intel \
  -obs=16 -disable=exec_start_address || exit 1

# ORDER FIRST_GLYPH FIRST_FONT: numbers 10 to 16 are slots 17 to 23, from
# 0x80 on; 一 comes from the first font.
two_fonts() {
  name="fonts in the order $1"
  local first_glyph=$2 first_font=$3
  cp original.hex display.hex
  rm -f map.tsv
  # shellcheck disable=SC2086
  timeout 120 "${tool[@]}" glyphs $1 --chars U+4E00-U+4E06 --first 10 \
    --skip-missing --map map.tsv --hex display.hex >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
  [ "$(tr -d '\r' <stdout)" = "$(gbk '已写入 hex 文件：40 个字节。')" ] ||
    fail "stdout: $(od -c stdout | head -3)"
  [ "$(tr -d '\r' <stderr)" = "$(gbk '字体中缺少 2 个字符：U+4E05-U+4E06 丅…丆。')" ] ||
    fail "stderr: $(od -c stderr | head -3)"
  "$srec_cat" display.hex -intel -o saved.bin -binary || fail "srec_cat refuses the file"
  {
    head -c 128 /dev/zero | tr '\0' '\356'
    printf "$first_glyph$misaki_4e01$hand_4e02$misaki_4e03$hand_4e04"
    head -c $((512 - 168)) /dev/zero | tr '\0' '\356'
  } >expected.bin
  cmp -s expected.bin saved.bin ||
    fail "the file's bytes: $(od -An -tx1 saved.bin | sed -n 8,11p)"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' \
    number character 'code point' slot address font \
    10 一 U+4E00 17 0x0080 "$first_font" \
    11 丁 U+4E01 18 0x0088 misaki_gothic.ttf \
    12 丂 U+4E02 19 0x0090 补字.bdf \
    13 七 U+4E03 20 0x0098 misaki_gothic.ttf \
    14 丄 U+4E04 21 0x00A0 补字.bdf >map.expected
  cmp -s map.expected map.tsv || fail "map: $(cat map.tsv)"
}
two_fonts "misaki_gothic.ttf 补字.bdf" "$misaki_4e00" misaki_gothic.ttf
# Named by a path in a folder (with a backslash on Windows), the map still
# gives the file's own name.
mkdir folder && cp 补字.bdf folder/
in_folder=folder/补字.bdf
[ "$platform" = windows ] && in_folder='folder\补字.bdf'
two_fonts "$in_folder misaki_gothic.ttf" "$hand_4e00" 补字.bdf

name="a second font that is no font"
printf 'not a font\n' >not-a-font.ttf
cp original.hex display.hex
rm -f map.tsv
timeout 120 "${tool[@]}" glyphs misaki_gothic.ttf not-a-font.ttf \
  --chars U+4E00-U+4E06 --map map.tsv --hex display.hex >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
[ ! -s stdout ] || fail "stdout: $(cat stdout)"
[ "$(tr -d '\r' <stderr)" = "$(gbk "无法使用字体文件 'not-a-font.ttf'：这不是可用的点阵字体文件（PSF、BDF、PCF、TrueType 或 OpenType）。")" ] ||
  fail "stderr: $(iconv -f GBK -t UTF-8 <stderr)"
cmp -s original.hex display.hex || fail "the display file changed"
[ ! -e map.tsv ] || fail "a map was written"

exit "$failed"
