#!/usr/bin/env bash
# A whole font from a file into the display's hex file: input of over
# 200 KB, read in several pieces of which none has to be waited for, is
# saved once, when it ends, and every character lands in its slot. With
# --through-cat the font comes through a pipe from cat, every byte of it
# in the pipe before the tool starts (a pipe made large enough for it),
# so the tool never finds the pipe empty before its end: still one save.
#
#   batch_from_file.sh [--through-cat] OBJCOPY COMMAND...
set -u
through_cat=false
if [ "$1" = --through-cat ]; then
  through_cat=true
  shift
fi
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
if $through_cat; then
  # F_SETPIPE_SZ (1031) gives the pipe 1 MiB.
  {
    perl -e 'fcntl(STDOUT, 1031, 1 << 20) or die "F_SETPIPE_SZ: $!\n"; exec "cat", @ARGV' batch &&
      : >written
  } | {
    for ((i = 0; i < 1000; i++)); do
      [ -e written ] && break
      sleep 0.01
    done
    exec timeout 60 "${tool[@]}" --hex batch.hex >stdout 2>stderr
  }
  status=${PIPESTATUS[1]}
else
  timeout 60 "${tool[@]}" --hex batch.hex <batch >stdout 2>stderr
  status=$?
fi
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
