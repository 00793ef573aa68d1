#!/usr/bin/env bash
# What --hex does with the file before and without any save: a file with
# an invalid line, or a directory, is refused with status 2 before the
# dialogue starts, its name and what is wrong said, and stays as it was; a
# missing file is created by the first save; a refused block, or one that
# is not a whole character, leaves the file alone and makes the status 1.
# (POSIX's own refusals are in refusals.sh.)
#
#   file_checks.sh [--platform posix|windows] COMMAND...
set -u
platform=posix
if [ "$1" = --platform ]; then
  platform=$2
  shift 2
fi
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
# Text mode on Windows writes every line end as CR LF; the hex file's own
# line ends are never translated.
line_end='\n'
[ "$platform" = windows ] && line_end='\r\n'

# The expected texts come from iconv, not from the tool's own tables.
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
line_error() { gbk "hex 文件 'display.hex' 第 $1 行：$2" && printf "$line_end"; }

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
run() { timeout 60 "${tool[@]}" "$@" <input >stdout 2>stderr; }

printf '1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n' >input
good=':040000000011223396'
# name | file content (printf format) | line | what is wrong
cases=(
  "no colon|${good}\n040004004455667782\n:00000001FF\n|2|不以 ':' 开头。"
  "not a hex digit|${good}\n:04000400445566778G\n|2|含有不是十六进制数字的字符。"
  "odd digit count|\n${good}\n:04000400445566778\n|3|十六进制数字的个数是奇数。"
  "length mismatch|:050000000011223391\n|1|长度字节与记录的字节数不符。"
  "bad checksum, CR LF|${good}\r\n\r\n:00000001FE\r\n|3|校验和错误。"
  "unknown type|:00000006FA\n|1|未知的记录类型。"
  "length for type|:0100000401FA\n|1|记录长度与记录类型不符。"
  "after end of file|:00000001FF\n${good}\n|2|位于文件结束记录之后。"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name content line problem <<<"$entry"
  # shellcheck disable=SC2059
  printf "$content" >display.hex
  cp display.hex original.hex
  run --hex display.hex
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  line_error "$line" "$problem" >expected
  cmp -s expected stderr || fail "standard error: $(od -An -c stderr | head -3)"
  [ ! -s stdout ] || fail "the dialogue started"
  cmp -s original.hex display.hex || fail "the file changed"
done

name="a directory for a file"
mkdir folder.hex
run --hex folder.hex
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
{ gbk "无法使用 hex 文件 'folder.hex'：是文件夹，不是文件。" && printf "$line_end"; } >expected
cmp -s expected stderr || fail "standard error: $(od -An -c stderr | head -3)"
[ ! -s stdout ] || fail "the dialogue started"

name="a missing file"
run --hex new.hex
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
# A new file gets the platform's own line end.
printf ":080000000102030405060708D4${line_end}:00000001FF${line_end}" >expected
cmp -s expected new.hex || fail "new file: $(od -An -c new.hex | head -3)"
{ gbk '已写入 hex 文件：8 个字节。' && printf "$line_end"; } >expected
[ "$(tail -c "$(wc -c <expected)" stdout | od -An -tx1)" = "$(od -An -tx1 expected)" ] ||
  fail "the save is not reported last"

name="refused blocks"
printf '%s\n' "$good" ':00000001FF' >display.hex
cp display.hex original.hex
printf '1\n0x100\n5119\n0,1,2,3,4,5,6,7,8\n2\nnone\n3\n0x01,0x02\n' >input
run --hex display.hex
status=$?
[ "$status" = 1 ] || fail "status $status, not 1: $(cat stderr)"
cmp -s original.hex display.hex || fail "the file changed"
! grep -q "$(gbk '已写入')" stdout || fail "a save was reported"
exit $failed
