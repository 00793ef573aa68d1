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

name="round trip"
timeout 60 "${tool[@]}" show display.hex --batch >batch.txt
timeout 60 "${tool[@]}" --hex copy.hex <batch.txt >/dev/null 2>&1
"$objcopy" -I ihex -O binary --gap-fill 0x00 display.hex display.bin || fail "objcopy refuses display.hex"
"$objcopy" -I ihex -O binary --gap-fill 0x00 copy.hex copy.bin || fail "objcopy refuses copy.hex"
cmp display.bin copy.bin || fail "the copy's bytes differ"
[ "$(grep -c "^[0-9]*$" batch.txt)" = 4 ] || fail "batch: $(cat batch.txt)"

name="the whole font, and back"
rm -f whole.hex copy.hex
timeout 60 "${tool[@]}" glyphs "$font" --chars gb2312-1 --first 1 --skip-missing \
  --map map.tsv --hex whole.hex >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
said stdout '已写入 hex 文件：18960 个字节。'
[ "$(wc -l <map.tsv)" = 2371 ] || fail "map lines: $(wc -l <map.tsv)"
iconv -f GBK -t UTF-8 stderr | grep -q '^字体中缺少 1385 个字符：U+554A, ' ||
  fail "stderr: $(head -c 200 stderr)"
timeout 60 "${tool[@]}" show whole.hex --batch | timeout 60 "${tool[@]}" --hex copy.hex >/dev/null
"$objcopy" -I ihex -O binary --gap-fill 0x00 whole.hex whole.bin || fail "objcopy refuses whole.hex"
"$objcopy" -I ihex -O binary --gap-fill 0x00 copy.hex copy.bin || fail "objcopy refuses copy.hex"
cmp whole.bin copy.bin || fail "the copy's bytes differ"

name="a batch from a pipe"
"${tool[@]}" glyphs "$font" --chars U+4E00-U+4E06 --first 10 2>/dev/null |
  timeout 60 "${tool[@]}" show - --batch >stdout
cmp -s "$expected/misaki-4e00-4e06.txt" stdout || fail "stdout: $(cat stdout)"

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
refusal "a folder" "无法读取文件 'folder'：不是普通文件。" folder
refusal "a FIFO" "无法读取文件 'fifo'：不是普通文件。" fifo
refusal "a record after the end" "hex 文件 'after-end.hex' 第 2 行：位于文件结束记录之后。" after-end.hex
refusal "an unknown option" "命令行参数有误：'--colour'。
用法：quorvane [--hex FILE]
      quorvane --help
      quorvane --version
      quorvane glyphs FONT --chars SET [选项]
      quorvane show FILE [选项]
      quorvane message --map MAP [TEXT | --from FILE | -] [选项]" display.hex --colour

exit "$failed"
