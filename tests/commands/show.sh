#!/usr/bin/env bash
# quorvane show: a display file drawn as expected text written by hand;
# the round trip show --batch | quorvane --hex puts the same bytes into
# every slot, checked with cmp on objcopy's images; a batch from a pipe;
# the files it refuses, with status 2.
#
#   show.sh SREC_CAT OBJCOPY FONT COMMAND...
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

# Number 3000's slot (3000 is slot 4801, at 0x9600) erased by another tool.
"$srec_cat" -generate 0x9600 0x9608 -constant 0xFF -o display.hex -intel \
  -disable=exec_start_address || exit 1
"${tool[@]}" glyphs "$font" --chars U+4E00-U+4E06 --first 10 --skip-missing \
  --hex display.hex >/dev/null 2>&1 || exit 1

name="drawn"
COLUMNS=30 timeout 60 "${tool[@]}" show display.hex >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
iconv -f UTF-8 -t GBK "$expected/misaki-show.txt" >show.expected
cmp -s show.expected stdout || fail "stdout: $(iconv -f GBK -t UTF-8 stdout)"
[ ! -s stderr ] || fail "stderr: $(cat stderr)"

name="blocks in a UTF-8 locale"
LC_ALL=C.UTF-8 COLUMNS=30 timeout 60 "${tool[@]}" show display.hex --numbers 10,11 >stdout
grep -q '▀' stdout && grep -q '▄' stdout && grep -q '█' stdout ||
  fail "no blocks: $(cat stdout)"
LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" show display.hex --ascii >stdout
grep -q '█' stdout && fail "blocks with --ascii"

# image HEX BIN: the 64 KiB of character memory HEX gives, erased bytes
# (and bytes no record gives) read as 0xFF, as srec_cat reads it.
image() {
  "$srec_cat" "$1" -intel -fill 0xFF 0 0x10000 -o "$2" -binary ||
    fail "srec_cat refuses $1"
}

# The batch leaves the erased slot out: into a blank file it gives the
# same memory, and it erases nothing of a file it goes into.
name="round trip"
timeout 60 "${tool[@]}" show display.hex --batch >batch.txt
timeout 60 "${tool[@]}" --hex copy.hex <batch.txt >/dev/null 2>&1
image display.hex display.bin
image copy.hex copy.bin
cmp display.bin copy.bin || fail "the copy's memory differs"
[ "$(grep -c "^[0-9]*$" batch.txt)" = 3 ] || fail "batch: $(cat batch.txt)"

# --all: every byte the file holds, the erased slot too, an exact mirror.
name="round trip with --all"
rm -f copy.hex
timeout 60 "${tool[@]}" show display.hex --batch --all >batch.txt
timeout 60 "${tool[@]}" --hex copy.hex <batch.txt >/dev/null 2>&1
"$objcopy" -I ihex -O binary --gap-fill 0x00 display.hex display.bin || fail "objcopy refuses display.hex"
"$objcopy" -I ihex -O binary --gap-fill 0x00 copy.hex copy.bin || fail "objcopy refuses copy.hex"
cmp display.bin copy.bin || fail "the copy's bytes differ"
[ "$(grep -c "^[0-9]*$" batch.txt)" = 4 ] || fail "batch: $(cat batch.txt)"

# A blank display (all of its memory erased) with 3 characters written:
# 3 characters, 5119 with --all; into a blank copy, the same memory.
name="a blank display"
"$srec_cat" -generate 0 0x10000 -constant 0xFF -o blank.hex -intel \
  -disable=exec_start_address || exit 1
"${tool[@]}" glyphs "$font" --chars U+4E00-U+4E01,U+4E03 --first 100 \
  --hex blank.hex >/dev/null 2>&1 || fail "glyphs into blank.hex"
timeout 60 "${tool[@]}" show blank.hex --batch >batch.txt
[ "$(grep -c "^[0-9]*$" batch.txt)" = 3 ] || fail "batch: $(head -c 300 batch.txt)"
timeout 60 "${tool[@]}" show blank.hex --batch --all >all.txt
[ "$(grep -c "^[0-9]*$" all.txt)" = 5119 ] || fail "--all: $(grep -c "^[0-9]*$" all.txt)"
rm -f copy.hex
"$srec_cat" -generate 0 0x10000 -constant 0xFF -o copy.hex -intel \
  -disable=exec_start_address || exit 1
timeout 60 "${tool[@]}" --hex copy.hex <batch.txt >/dev/null 2>&1
image blank.hex blank.bin
image copy.hex copy.bin
cmp blank.bin copy.bin || fail "the copy's memory differs"

# --numbers names the numbers it cannot show: 3000's slot is erased, 3001
# holds no byte; the others are drawn, and the run ends with status 1.
name="--numbers over an erased slot"
COLUMNS=30 timeout 60 "${tool[@]}" show display.hex --numbers 10,3000-3001 >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
grep -q '^10 *$' stdout || fail "stdout: $(cat stdout)"
{ gbk '这些字序号的字位已擦除（8 个字节均为 0xFF），未显示：3000。' && echo &&
  gbk '文件中没有这些字序号的数据，未显示：3001。' && echo; } >stderr.expected
cmp -s stderr.expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 <stderr)"

# A batch's bad lines named by number; the good character still drawn.
name="bad lines of a batch"
{ echo 10; echo "0x00,0x7E"; echo hello; sed -n 1,2p batch.txt; } >bad.txt
timeout 60 "${tool[@]}" show bad.txt --batch >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
sed -n 1,2p batch.txt | cmp -s - stdout || fail "stdout: $(cat stdout)"
{ gbk "批量输入 'bad.txt' 第 2 行：不是 8 个以 0x 开头的字节，上一行的字序号没有显示。" && echo &&
  gbk "批量输入 'bad.txt' 第 3 行：不是 1 到 5119 的字序号，已略过。" && echo; } >stderr.expected
cmp -s stderr.expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 <stderr)"

name="the whole font, and back"
rm -f whole.hex copy.hex
timeout 60 "${tool[@]}" glyphs "$font" --chars gb2312-1 --first 1 --skip-missing \
  --map map.tsv --hex whole.hex >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
said stdout '已写入 hex 文件：18960 个字节。'
[ "$(wc -l <map.tsv)" = 2371 ] || fail "map lines: $(wc -l <map.tsv)"
iconv -f GBK -t UTF-8 stderr | grep -q '^字体中缺少 1385 个字符：U+554A 啊, ' ||
  fail "stderr: $(head -c 200 stderr)"
timeout 60 "${tool[@]}" show whole.hex --batch | timeout 60 "${tool[@]}" --hex copy.hex >/dev/null
"$objcopy" -I ihex -O binary --gap-fill 0x00 whole.hex whole.bin || fail "objcopy refuses whole.hex"
"$objcopy" -I ihex -O binary --gap-fill 0x00 copy.hex copy.bin || fail "objcopy refuses copy.hex"
cmp whole.bin copy.bin || fail "the copy's bytes differ"

name="a batch from a pipe"
"${tool[@]}" glyphs "$font" --chars U+4E00-U+4E06 --first 10 2>/dev/null |
  timeout 60 "${tool[@]}" show - --batch >stdout
cmp -s "$expected/misaki-4e00-4e06.txt" stdout || fail "stdout: $(cat stdout)"

# Data beside or above the character area (made by srec_cat): the first
# line counts the bytes above it, so a file of such data alone does not
# read as an empty one; none above, none said.
while IFS='|' read -r from to said_line; do
  name="data from $from to $to"
  "$srec_cat" -generate "$from" "$to" -constant 0x5A -o beside.hex -intel \
    -disable=exec_start_address || fail "srec_cat"
  timeout 60 "${tool[@]}" show beside.hex >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status, not 0"
  [ ! -s stderr ] || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"
  [ "$(head -n 1 stdout | iconv -f GBK -t UTF-8)" = "$said_line" ] ||
    fail "first line: $(head -n 1 stdout | iconv -f GBK -t UTF-8)"
done <<'ABOVE'
0x20000|0x20010|找到 0 个字符，0 个字位为已擦除的存储器（8 个字节均为 0xFF），0 个字节不在字符字位中，另有 16 个字节位于字符区之上（0xFFFF 以上的地址）。
0x10000|0x10001|找到 0 个字符，0 个字位为已擦除的存储器（8 个字节均为 0xFF），0 个字节不在字符字位中，另有 1 个字节位于字符区之上（0xFFFF 以上的地址）。
0xFFFE|0x10002|找到 0 个字符，0 个字位为已擦除的存储器（8 个字节均为 0xFF），2 个字节不在字符字位中，另有 2 个字节位于字符区之上（0xFFFF 以上的地址）。
0xFFFF|0x10000|找到 0 个字符，0 个字位为已擦除的存储器（8 个字节均为 0xFF），1 个字节不在字符字位中。
0xFFC8|0x10008|找到 1 个字符，0 个字位为已擦除的存储器（8 个字节均为 0xFF），48 个字节不在字符字位中，另有 8 个字节位于字符区之上（0xFFFF 以上的地址）。
ABOVE

# Standard input reads as a file of the same bytes: one status, one
# output, one reason, CRs and all.
record=':080000000102030405060708D4'
for bytes in "$record\n:00000001FF\r\n" "$record\r\r\n:00000001FF\n" \
  "$record\n:00000001FF\r" "5\r\r\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n"; do
  name="standard input as a file: $bytes"
  printf "$bytes" >same.hex
  timeout 60 "${tool[@]}" show same.hex >file.out 2>file.err
  file_status=$?
  timeout 60 "${tool[@]}" show - <same.hex >input.out 2>input.err
  input_status=$?
  [ "$input_status" = "$file_status" ] || fail "status $input_status from standard input, $file_status from the file"
  cmp -s file.out input.out || fail "the outputs differ"
  [ "$(sed "s/'same.hex'/'-'/" file.err)" = "$(cat input.err)" ] ||
    fail "said $(iconv -f GBK -t UTF-8 input.err), not $(iconv -f GBK -t UTF-8 file.err)"
done
[ "$file_status" = 2 ] || fail "the batch's CR CR LF: status $file_status"

refusal() {
  name=$1
  local said_text=$2
  shift 2
  timeout 10 "${tool[@]}" show "$@" >stdout 2>stderr
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s stdout ] || fail "stdout: $(cat stdout)"
  said stderr "$said_text"
}
mkdir folder
mkfifo fifo
printf ':00000001FF\n:0100000011EE\n' >after-end.hex
refusal "no file" "无法读取文件 'none.hex'：文件不存在。" none.hex
refusal "a folder" "无法读取文件 'folder'：是文件夹，不是文件。" folder
refusal "a FIFO" "无法读取文件 'fifo'：不是普通文件。" fifo
refusal "a record after the end" "hex 文件 'after-end.hex' 第 2 行：位于文件结束记录之后。" after-end.hex
# What is no display at all, rather than an empty one.
cp "$font" font.ttf
"$objcopy" -I ihex -O binary whole.hex image.bin || fail "objcopy refuses whole.hex"
: >empty.hex
refusal "a map" "无法读取文件 'map.tsv'：不是 hex 文件或批量输入：没有一行是字序号或 8 个字节。" map.tsv
refusal "a font" "无法读取文件 'font.ttf'：这是二进制文件，不是 hex 文件或批量输入。" font.ttf
refusal "a binary image" "无法读取文件 'image.bin'：这是二进制文件，不是 hex 文件或批量输入。" image.bin --batch
refusal "an empty file" "无法读取文件 'empty.hex'：文件是空的，不是 hex 文件或批量输入。" empty.hex
refusal "an unknown option" "没有选项 '--colour'。
用法：quorvane show FILE [--ascii] [--all] [--numbers LIST] [--batch]
                    [--scan row|column] [--bit-order msb-first|lsb-first]
                    [--polarity lit-one|lit-zero] [--map MAP] [--message TEXT]
                    [--message-from FILE] [--bdf]
详见 quorvane show --help" display.hex --colour

exit "$failed"
