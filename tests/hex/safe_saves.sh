#!/usr/bin/env bash
# Saving into the display's hex file loses nothing: a save that cannot be
# made leaves the file as it was and nothing beside it; a symbolic link
# stays a link; permission bits stay; a file spoilt between two saves is
# refused; a lock left behind is reported, not waited on for ever; two
# copies saving into one file keep all of each other's blocks.
#
#   safe_saves.sh OBJCOPY TOOL
set -u
objcopy=$1
tool=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
gbk '写入 hex 文件失败。' >save_failure && echo >>save_failure
saved_line=$(gbk '已写入 hex 文件：')

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
run() { timeout 60 "$tool" "$@" >stdout 2>stderr; }
# byte_at FILE ADDRESS: the byte objcopy reads there, two hex digits.
byte_at() {
  "$objcopy" -I ihex -O binary --gap-fill 0xee "$1" image.bin &&
    od -An -tx1 -j "$2" -N 1 image.bin | tr -d ' '
}
# only_files DIR NAME...: DIR holds exactly these names.
only_files() {
  local dir=$1
  shift
  [ "$(ls -A "$dir" | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
    fail "$dir holds: $(ls -A "$dir" | tr '\n' ' ')"
}
printf '1\n0x5a\n' >input
original=':040000000011223396\n:00000001FF\n'

# Root writes into a read-only directory all the same: the run then drops
# to an unprivileged user, as a user's own run would be.
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
name="read-only directory"
mkdir readonly
printf "$original" >readonly/display.hex
chmod 0666 readonly/display.hex
chmod 0555 readonly "$work"
timeout 60 "${as_user[@]}" "$tool" --hex readonly/display.hex <input >stdout 2>stderr
status=$?
chmod 0700 "$work"
[ "$status" = 1 ] || fail "status $status, not 1"
cmp -s save_failure stderr || fail "standard error: $(cat stderr)"
[ "$(cat readonly/display.hex)" = "$(printf "$original")" ] || fail "the file changed"
only_files readonly display.hex
chmod 0755 readonly

# No room for the new content: a file size limit makes the write fail as
# a full disk would, for root too.
name="no room"
mkdir full
for ((a = 0; a < 4096; a += 16)); do
  printf ':10%04X0000000000000000000000000000000000%02X\n' $a \
    $(((0x100 - 0x10 - (a >> 8) - (a & 0xff)) & 0xff))
done >full/display.hex
echo ':00000001FF' >>full/display.hex
cp full/display.hex full.original
(
  trap '' XFSZ
  ulimit -f 8
  exec timeout 60 "$tool" --hex full/display.hex <input >stdout 2>stderr
)
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
cmp -s save_failure stderr || fail "standard error: $(cat stderr)"
cmp -s full.original full/display.hex || fail "the file changed"
only_files full display.hex

name="symbolic link"
mkdir target links
printf "$original" >target/display.hex
ln -s ../target/display.hex links/display.hex
run --hex links/display.hex <input
[ -L links/display.hex ] || fail "the link was replaced"
[ "$(byte_at target/display.hex 0)" = 5a ] || fail "the target lacks the block"
only_files target display.hex
only_files links display.hex

name="permission bits"
printf "$original" >private.hex
chmod 0640 private.hex
run --hex private.hex <input
[ "$(stat -c %a private.hex)" = 640 ] || fail "mode $(stat -c %a private.hex)"
[ "$(byte_at private.hex 0)" = 5a ] || fail "the file lacks the block"

name="a lock left behind"
mkdir locked
printf "$original" >locked/display.hex
: >locked/display.hex.lock
run --hex locked/display.hex <input
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
grep -q "$(gbk '锁文件')" stderr || fail "standard error: $(cat stderr)"
[ "$(cat locked/display.hex)" = "$(printf "$original")" ] || fail "the file changed"
only_files locked display.hex display.hex.lock

name="spoilt between two saves"
printf "$original" >spoilt.hex
{
  printf '1\n0x5a\n'
  # The first save has been made once the block is in the file.
  for ((i = 0; i < 500; i++)); do
    grep -q '^:010000005AA5' spoilt.hex 2>/dev/null && break
    sleep 0.02
  done
  printf 'not a record\n' >>spoilt.hex
  printf '2\n0x5b\n'
} | timeout 60 "$tool" --hex spoilt.hex >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
{ gbk 'hex 文件第 3 行：不以 '"':'"' 开头。' && echo; } >expected
cmp -s expected stderr || fail "standard error: $(cat stderr)"
[ "$(grep -c "$saved_line" stdout)" = 1 ] || fail "not one save before"

# Input that trickles in makes each copy save after nearly every block,
# so the two copies' saves overlap again and again.
name="two copies at once"
trickle() {  # trickle FIRST: characters FIRST, FIRST+2, ... one at a time
  for ((n = $1; n < 400; n += 2)); do
    printf '%d\n0x%02x\n' $n $((n & 255))
    sleep 0.002
  done
}
trickle 1 | timeout 120 "$tool" --hex shared.hex >/dev/null 2>first.err &
first=$!
trickle 2 | timeout 120 "$tool" --hex shared.hex >/dev/null 2>second.err
second=$?
wait $first || fail "the first copy failed: $(cat first.err)"
[ "$second" = 0 ] || fail "the second copy failed: $(cat second.err)"
lost=0
for ((n = 1; n < 400; n++)); do
  slot=$((n > 9 ? (n / 10) * 16 + n % 10 + 1 : n))
  grep -q "$(printf '^:01%04X00%02X' $(((slot - 1) * 8)) $((n & 255)))" shared.hex ||
    lost=$((lost + 1))
done
[ "$lost" = 0 ] || fail "$lost characters lost"
exit $failed
