#!/usr/bin/env bash
# quorvane diff: pairs of small display files (diff_cases/NAME: the files,
# `args` after "diff", one a line, the expected `stdout` and `stderr` in
# UTF-8, written by hand from the files, `status`, optionally `input` for
# standard input and `env`); the same memory written differently by
# srec_cat (records of 16 and 32 bytes, lower case, segment and linear
# addressing, records in another order) with status 0; a 40 MB chip image
# against itself and against a copy with one dot and one byte beyond the
# area changed; every file show refuses, as OLD and as NEW, with status 2.
#
#   diff.sh SREC_CAT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
srec_cat=$1
shift
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/diff_cases" "$work/cases"
cd "$work" || exit 1
export LC_ALL=C

# The expected text of a case: UTF-8 as written when its env sets a
# locale, the GBK bytes of it otherwise.
expected_text() {
  if [ -f "$2/env" ]; then cat "$1"; else iconv -f UTF-8 -t GBK "$1"; fi
}

for case_dir in cases/*/; do
  case_dir=${case_dir%/}
  name=${case_dir#cases/}
  [ -f "$case_dir/args" ] || continue
  mapfile -t args <"$case_dir/args"
  run_env=(LC_ALL=C)
  [ -f "$case_dir/env" ] && mapfile -t -O 1 run_env <"$case_dir/env"
  input=/dev/null
  [ -f "$case_dir/input" ] && input=input
  (cd "$case_dir" && env "${run_env[@]}" COLUMNS=80 timeout 60 \
    "${tool[@]}" diff "${args[@]}" <"$input" >../../stdout 2>../../stderr)
  status=$?
  [ "$status" = "$(cat "$case_dir/status" 2>/dev/null || echo 0)" ] ||
    fail "status $status"
  for stream in stdout stderr; do
    if [ -f "$case_dir/$stream" ]; then
      expected_text "$case_dir/$stream" "$case_dir" >"$stream.expected"
    else
      : >"$stream.expected"
    fi
    cmp -s "$stream.expected" "$stream" ||
      fail "$stream: $(diff <(iconv -f GBK -t UTF-8 "$stream.expected") \
        <(iconv -f GBK -t UTF-8 "$stream" 2>/dev/null || cat "$stream") | head -20)"
  done
done

zero="0 个字符不同，0 个只在 OLD 中，0 个只在 NEW 中，0 个在 NEW 中已擦除；
0 个不在字符字位中的字节不同，0 段字符区之外的字节（每段 256 字节）不同。
"
# same OLD NEW: status 0 and the summary of no difference.
same() {
  timeout 60 "${tool[@]}" diff "$1" "$2" >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "$1 against $2: status $status"
  said stdout "$zero"
  [ ! -s stderr ] || fail "$1 against $2: stderr: $(cat stderr)"
}

# One memory written five ways: the display of one_dot with 1 KiB beyond
# the area, at 0x10000 (where segment records reach too).
name="the same memory written differently"
"$srec_cat" cases/one_dot/old.hex -intel \
  -generate 0x10000 0x10400 -repeat-data 0x12 0x34 0xFF 0x00 0xAB \
  -o base.hex -intel -disable=exec_start_address || exit 1
"$srec_cat" base.hex -intel -o rec16.hex -intel -output_block_size=16 \
  -disable=exec_start_address || exit 1
"$srec_cat" base.hex -intel -o rec32.hex -intel -output_block_size=32 \
  -address-length=4 -disable=exec_start_address || exit 1
"$srec_cat" base.hex -intel -o segments.hex -intel -address-length=3 \
  -disable=exec_start_address || exit 1
grep -q '^:02000002' segments.hex || fail "srec_cat wrote no segment record"
grep -q '^:02000004' rec32.hex || fail "srec_cat wrote no linear record"
tr 'A-F' 'a-f' <rec16.hex >lower.hex
# The data beyond the area first, then the area's records in reverse
# order, each byte at its own address still.
awk '/^:020000040001F9/ { beyond = 1 } /^:00000001FF/ { next }
  { print > (beyond ? "beyond.part" : "area.part") }' rec16.hex
{
  cat beyond.part
  echo ':020000040000FA'
  tac area.part
  echo ':00000001FF'
} >reversed.hex
cmp -s reversed.hex rec16.hex && fail "the records kept their order"
for file in rec16.hex rec32.hex segments.hex lower.hex reversed.hex; do
  "$srec_cat" "$file" -intel -o "$file.bin" -binary 2>/dev/null ||
    fail "srec_cat refuses $file"
  "$srec_cat" base.hex -intel -o base.bin -binary
  cmp -s base.bin "$file.bin" || fail "$file holds other memory for srec_cat"
  same base.hex "$file"
  same "$file" base.hex
done
same segments.hex lower.hex
same - rec32.hex <reversed.hex

# A slot that one file leaves out and the other writes erased: the same
# memory.
name="a slot left out against one written erased"
"$srec_cat" cases/one_dot/old.hex -intel -generate 0x10 0x18 -constant 0xFF \
  -o erased.hex -intel -disable=exec_start_address || exit 1
same cases/one_dot/old.hex erased.hex

# The chip image: the display, then 16 MiB from 0x10000 on, as the
# benchmarks make it; the copy with one dot of number 1 changed and one
# byte at 0x800000 changed.
name="the 40 MB chip image"
"$srec_cat" cases/one_dot/old.hex -intel \
  -generate 0x10000 0x1010000 -repeat-data 0x12 0x34 0x56 0x78 0x9A \
  -o image.hex -intel -disable=exec_start_address || exit 1
"$srec_cat" image.hex -intel -exclude 0x3 0x4 0x800000 0x800001 \
  -generate 0x3 0x4 -constant 0x7F \
  -generate 0x800000 0x800001 -constant 0x00 \
  -o changed.hex -intel -disable=exec_start_address || exit 1
[ "$(stat -c %s image.hex)" -gt 39000000 ] || fail "image.hex: $(stat -c %s image.hex) bytes"
timeout 600 "${tool[@]}" diff image.hex image.hex >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "against itself: status $status"
said stdout "$zero"
timeout 600 "${tool[@]}" diff image.hex changed.hex >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "against the copy: status $status"
{
  sed 's/0 段字符区/1 段字符区/' <"cases/one_dot/stdout"
} >image.expected
iconv -f UTF-8 -t GBK image.expected >image.expected.gbk
cmp -s image.expected.gbk stdout ||
  fail "against the copy: $(iconv -f GBK -t UTF-8 stdout | head -5)"
[ ! -s stderr ] || fail "stderr: $(cat stderr)"
timeout 600 "${tool[@]}" diff changed.hex - --batch <image.hex >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "the image from standard input: status $status"
printf '1\n0x18,0x24,0x42,0x7E,0x42,0x42,0x42,0x00\n' >batch.expected
cmp -s batch.expected stdout || fail "batch: $(cat stdout)"

# refused WHICH TEXT ARGS...: status 2, nothing on standard output, TEXT
# on standard error.
refused() {
  name=$1
  local said_text=$2
  shift 2
  timeout 10 "${tool[@]}" diff "$@" </dev/null >stdout 2>stderr
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s stdout ] || fail "stdout: $(cat stdout)"
  said stderr "$said_text"
}
good=cases/one_dot/old.hex
mkdir folder
mkfifo fifo
printf ':00000001FF\n:0100000011EE\n' >after-end.hex
printf ':0100000011EE\n:01000000\n' >cut.hex
printf 'number\tcharacter\n1\tA\n' >map.tsv
printf '\x7fELF\x02\x01\x01\x00' >binary.bin
: >empty.hex
printf ' \n\t\n' >blank.hex
while IFS='|' read -r file text; do
  file=${file%% *}
  text=${text# }
  text=${text//FILE/$file}
  refused "$file as OLD" "$text" "$file" "$good"
  refused "$file as NEW" "$text" "$good" "$file"
done <<'CASES'
none.hex      | 无法读取文件 'FILE'：文件不存在。
folder        | 无法读取文件 'FILE'：是文件夹，不是文件。
fifo          | 无法读取文件 'FILE'：不是普通文件。
after-end.hex | hex 文件 'FILE' 第 2 行：位于文件结束记录之后。
map.tsv       | 无法读取文件 'FILE'：不是 hex 文件或批量输入：没有一行是字序号或 8 个字节。
binary.bin    | 无法读取文件 'FILE'：这是二进制文件，不是 hex 文件或批量输入。
empty.hex     | 无法读取文件 'FILE'：文件是空的，不是 hex 文件或批量输入。
blank.hex     | 无法读取文件 'FILE'：文件是空的，不是 hex 文件或批量输入。
CASES
refused "a bad line far beyond the area, as NEW" \
  "hex 文件 'cut.hex' 第 2 行：$(LC_ALL=C "${tool[@]}" show cut.hex 2>&1 >/dev/null |
    iconv -f GBK -t UTF-8 | sed 's/.*第 2 行：//')" "$good" cut.hex
refused "both from standard input" \
  "OLD '-' 与 NEW '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。" - -
refused "a map and OLD both from standard input" \
  "OLD '-' 与 --map '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。" - "$good" --map -
refused "a map that is not there" "无法读取文件 'none.tsv'：文件不存在。" \
  "$good" "$good" --map none.tsv

# A stream that fails is trouble, 2, not "different", 1.
name="standard output that cannot be written"
timeout 10 "${tool[@]}" diff "$good" cases/one_dot/new.hex >/dev/full 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
said stderr "输出写入失败。"
name="standard input that cannot be read"
timeout 10 "${tool[@]}" diff "$good" - <folder >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
[ ! -s stdout ] || fail "stdout: $(cat stdout)"
said stderr "输入读取失败。"

exit "$failed"
