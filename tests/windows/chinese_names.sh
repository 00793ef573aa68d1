#!/usr/bin/env bash
# On Windows the command line is read wide: a Chinese font name, a Chinese
# display file name and --chars 欢迎 work whatever the code page, and the
# messages name such a file in Chinese. Wine hands the tool the arguments
# of a UTF-8 locale as the wide command line.
#
#   chinese_names.sh OBJCOPY COMMAND...
set -u
objcopy=$1
shift
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C.UTF-8

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }

# A BDF font of two characters, 欢 and 迎, drawn here.
cat >字体.bdf <<'FONT'
STARTFONT 2.1
FONT -test-chinese-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
CHARS 2
STARTCHAR U+6B22
ENCODING 27426
SWIDTH 1000 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
10
FE
92
54
28
54
92
10
ENDCHAR
STARTCHAR U+8FCE
ENCODING 36814
SWIDTH 1000 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
81
42
24
18
18
24
42
81
ENDCHAR
ENDFONT
FONT

name="glyphs to standard output"
timeout 120 "${tool[@]}" glyphs 字体.bdf --chars 欢迎 --first 10 >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
printf '10\r\n0x10,0xFE,0x92,0x54,0x28,0x54,0x92,0x10\r\n11\r\n0x81,0x42,0x24,0x18,0x18,0x24,0x42,0x81\r\n' >expected
cmp -s expected stdout || fail "stdout: $(od -c stdout | head -5)"

# Code page 936 holds 丂 and 临, not an emoji: the missing are named by
# their characters where it can.
name="the missing named by their characters"
timeout 120 "${tool[@]}" glyphs 字体.bdf --chars '欢丂临,U+1F600' --skip-missing \
  >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
{ gbk '字体中缺少 3 个字符：U+4E02 丂, U+4E34 临, U+1F600。' && printf '\r\n'; } >expected
cmp -s expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

name="glyphs into a display file with a Chinese name"
timeout 120 "${tool[@]}" glyphs 字体.bdf --chars 欢迎 --first 10 --hex 显示屏.hex \
  --map 对照表.tsv >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
{ gbk '已写入 hex 文件：16 个字节。' && printf '\r\n'; } >expected
cmp -s expected stdout || fail "stdout: $(od -c stdout | head -5)"
"$objcopy" -I ihex -O binary 显示屏.hex saved.bin || fail "objcopy refuses the file"
# objcopy's image starts at the first byte, number 10's at 0x80.
{
  printf '\020\376\222\124\050\124\222\020\201\102\044\030\030\044\102\201'
} >expected.bin
cmp -s expected.bin saved.bin || fail "bytes: $(od -An -tx1 saved.bin | tail -2)"
grep -q "$(printf '10\t欢\tU+6B22\t17\t0x0080')" 对照表.tsv || fail "map: $(cat 对照表.tsv)"

name="the dialogue's --hex with a Chinese name"
printf '1\r\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\r\n' |
  timeout 120 "${tool[@]}" --hex 显示屏.hex >/dev/null 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
timeout 120 "${tool[@]}" show 显示屏.hex --batch --numbers 1 >stdout 2>stderr
printf '1\r\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\r\n' >expected
cmp -s expected stdout || fail "show: $(od -c stdout | head -5)"

name="a message names the Chinese file"
timeout 120 "${tool[@]}" show 没有.hex >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
{ gbk "无法读取文件 '没有.hex'：文件不存在。" && printf '\r\n'; } >expected
cmp -s expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

exit "$failed"
