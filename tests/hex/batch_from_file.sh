#!/usr/bin/env bash
# A whole font from a file into the display's hex file: input of over
# 200 KB, read in several pieces of which none has to be waited for, is
# saved once, when it ends, and every character lands in its slot.
#
#   batch_from_file.sh OBJCOPY COMMAND...
set -u
objcopy=$1
shift
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
failed=0
fail() {
  echo "$*"
  failed=1
}
# byte_at FILE ADDRESS: the byte objcopy reads there, two hex digits.
byte_at() {
  "$objcopy" -I ihex -O binary --gap-fill 0xee "$1" image.bin &&
    od -An -tx1 -j "$2" -N 1 image.bin | tr -d ' '
}

for ((n = 1; n <= 5119; n++)); do
  printf '%d\n0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x\n' \
    $n $((n & 255)) 1 2 3 4 5 6 $(((n >> 8) & 255))
done >batch
timeout 60 "${tool[@]}" --hex batch.hex <batch >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(head -c 300 stderr)"
saves=$(grep -c "$(gbk '已写入 hex 文件：')" stdout)
[ "$saves" = 1 ] || fail "$saves saves, not one"
grep -q "$(gbk '已写入 hex 文件：40952 个字节。')" stdout || fail "not 40952 bytes saved"
# Character 999 fills slot 99 * 16 + 10 = 1594 at 0x31c8; 5119 fills slot
# 511 * 16 + 10 = 8186 at 0xffc8.
[ "$(byte_at batch.hex $((0x31c8)))" = e7 ] || fail "character 999 is missing"
[ "$(byte_at batch.hex $((0x31cf)))" = 03 ] || fail "character 999 is incomplete"
[ "$(byte_at batch.hex $((0xffc8)))" = ff ] || fail "character 5119 is missing"
[ "$(byte_at batch.hex $((0xffcf)))" = 13 ] || fail "character 5119 is incomplete"
exit $failed
