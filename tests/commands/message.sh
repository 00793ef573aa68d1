#!/usr/bin/env bash
# quorvane message with a real font (Misaki Gothic): the loop glyphs ->
# display file -> map -> message -> show --batch gives back the glyph
# bytes glyphs made of each character alone, in the message's order; the
# addresses of --as address hold those bytes in objcopy's image; --format
# c compiled by cc; a Chinese map name and message in a UTF-8 locale;
# show --message drawn as show draws the numbers; the characters the map
# lacks, and the files it refuses.
#
#   message.sh OBJCOPY CC FONT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
objcopy=$1
cc=$2
font=$3
shift 3
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

# CJK, ASCII, a space and a full-width space, a character twice, an empty
# line.
printf '日本の世界\n\nA 字　日\n' >messages.txt
# The code points of the message's characters, in order, one a line.
code_points() {
  iconv -f UTF-8 -t UTF-32BE "$1" | od -An -v -tx1 | tr -d ' \n' |
    fold -w8 | sed 's/^0*//' | grep -v '^a$'
}

name="the loop"
timeout 60 "${tool[@]}" glyphs "$font" --chars-from messages.txt --first 30 \
  --map map.tsv --hex display.hex >/dev/null 2>glyphs.err ||
  fail "glyphs: $(cat glyphs.err)"
timeout 60 "${tool[@]}" message --map map.tsv --from messages.txt >numbers 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
[ "$(cat numbers)" = "$(printf '30 31 32 33 34\n\n35 36 37 38 30')" ] ||
  fail "numbers: $(cat numbers)"
: >from-show
for n in $(tr '\n' ' ' <numbers); do
  timeout 60 "${tool[@]}" show display.hex --numbers "$n" --batch | sed -n 2p >>from-show
done
: >from-glyphs
for c in $(code_points messages.txt); do
  timeout 60 "${tool[@]}" glyphs "$font" --chars "U+$c" | sed -n 2p >>from-glyphs
done
[ "$(wc -l <from-glyphs)" = 10 ] || fail "glyphs gave $(wc -l <from-glyphs) characters"
cmp -s from-glyphs from-show || fail "show gives back: $(paste from-glyphs from-show)"

name="standard input"
timeout 60 "${tool[@]}" message --map map.tsv - <messages.txt >stdout 2>&1
cmp -s numbers stdout || fail "stdout: $(cat stdout)"

name="addresses in objcopy's image"
# A byte at address 0 makes the image start there.
{ echo ':0100000000FF'; cat display.hex; } >from-zero.hex
"$objcopy" -I ihex -O binary --gap-fill 0xFF from-zero.hex display.bin ||
  fail "objcopy refuses display.hex"
timeout 60 "${tool[@]}" message --map map.tsv --from messages.txt --as address >addresses
: >from-image
for a in $(tr '\n' ' ' <addresses); do
  od -An -v -tx1 -j "$((a))" -N 8 display.bin |
    awk '{ for (i = 1; i <= NF; i++) printf "%s0x%s", (i > 1 ? "," : ""), toupper($i); print "" }' >>from-image
done
sed 's/0X/0x/g' from-image >from-image.fixed
cmp -s from-glyphs from-image.fixed || fail "image: $(paste from-glyphs from-image.fixed)"

name="C source"
timeout 60 "${tool[@]}" message --map map.tsv --from messages.txt --format c >message.c
"$cc" -std=c99 -c -Wall -Wextra -Werror -o message.o message.c 2>cc.err ||
  fail "cc: $(cat cc.err)"
{
  printf '#include <stdio.h>\n#include "message.c"\nint main(void) {\n'
  printf '  for (size_t i = 0; i < MESSAGE_3_LENGTH; ++i) printf("%%s%%u", i ? " " : "", (unsigned)message_3[i]);\n'
  printf '  printf("\\n%%u %%u\\n", (unsigned)MESSAGE_2_LENGTH, (unsigned)MESSAGE_1_LENGTH);\n  return 0;\n}\n'
} >use.c
if "$cc" -std=c99 -Wall -Werror -o use use.c 2>cc.err; then
  ./use >used
else
  fail "cc: $(cat cc.err)"
fi
[ "$(cat used)" = "$(printf '35 36 37 38 30\n0 5')" ] || fail "arrays: $(cat used)"
grep -q '^/\* A 字　日 \*/$' message.c || fail "no comment: $(cat message.c)"

name="a Chinese map name and message in a UTF-8 locale"
cp map.tsv 对照表.tsv
LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" message --map 对照表.tsv '世界 A' >stdout 2>stderr
[ "$(cat stdout)" = "33 34 36 35" ] || fail "stdout: $(cat stdout) $(cat stderr)"

name="characters the map lacks"
printf 'A中B\n字x\n' >lacking.txt
timeout 60 "${tool[@]}" message --map map.tsv --from lacking.txt >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
[ "$(cat stdout)" = "$(printf '35\n37')" ] || fail "stdout: $(cat stdout)"
# Under the C locale the character itself passes as the file gave it.
named() { gbk '第 '"$1"' 行第 '"$2"' 列：“' && printf '%s' "$3" && gbk '” '"$4"' 不在字库中。' && echo; }
{
  named 1 2 中 U+4E2D
  named 1 3 B U+0042
  named 2 2 x U+0078
  gbk '共 3 个字符不在字库中。' && echo
} >lacking.expected
cmp -s lacking.expected stderr || fail "stderr: $(cat stderr)"
LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" message --map map.tsv --from lacking.txt \
  --missing 36 >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
[ "$(cat stdout)" = "$(printf '35 36 36\n37 36')" ] || fail "stdout: $(cat stdout)"
grep -q '^第 1 行第 2 列：“中” U+4E2D 不在字库中。$' stderr ||
  fail "stderr in UTF-8: $(cat stderr)"

name="show --message"
COLUMNS=80 timeout 60 "${tool[@]}" show display.hex --map map.tsv \
  --message-from messages.txt --ascii >band 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
COLUMNS=80 timeout 60 "${tool[@]}" show display.hex --numbers 34 --ascii |
  sed -n '4,11p' >one
COLUMNS=8 LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" show display.hex --map map.tsv --message 界 \
  --ascii >band-one 2>stderr
sed -n 1,8p band-one >band-one.rows
cmp -s one band-one.rows || fail "界: $(paste one band-one.rows)"
# Two bands of eight rows and an empty line each, an empty line between.
[ "$(wc -l <band)" = 19 ] || fail "band: $(cat band)"

refusal() {
  name=$1
  local said_text=$2
  shift 2
  timeout 10 "${tool[@]}" message "$@" >stdout 2>stderr
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s stdout ] || fail "stdout: $(cat stdout)"
  said stderr "$said_text"
}
mkdir folder
mkfifo fifo
printf 'number\tcharacter\n1\tA\n1\tB\n' | iconv -f UTF-8 -t UTF-8 >twice.tsv
printf 'number\tcharacter\n1\t\xe9\n' >latin1.tsv
refusal "no map" "无法读取文件 'none.tsv'：文件不存在。" --map none.tsv A
refusal "a folder" "无法读取文件 'folder'：是文件夹，不是文件。" --map folder A
refusal "a FIFO" "无法读取文件 'fifo'：不是普通文件。" --map fifo A
refusal "not UTF-8" "无法读取文件 'latin1.tsv'：不是 UTF-8 文本。" --map latin1.tsv A
refusal "two characters at one number" "对照表文件 'twice.tsv' 第 3 行：字序号 1 已是第 2 行的字符。" --map twice.tsv A
refusal "a message file that is a folder" "无法读取文件 'folder'：是文件夹，不是文件。" --map map.tsv --from folder

exit "$failed"
