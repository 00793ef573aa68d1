#!/usr/bin/env bash
# Saving into the display's hex file loses nothing: a save that cannot be
# made says why, leaves the file as it was and nothing beside it; a
# symbolic link stays a link and its target keeps its mode; permission
# bits, the owner and the group stay; a file spoilt, or a FIFO put in its
# place, between two saves is refused, the FIFO never waited on; a lock
# left behind is taken over with a word, also one dated ahead of a clock
# set back; a lock whose writer still runs is waited for and then
# reported; two to eight copies saving into one file keep all of each
# other's blocks.
#
#   safe_saves.sh OBJCOPY TOOL
set -u
objcopy=$1
tool=$2
# shellcheck source=tests/hex/common.sh
. "$(dirname "$0")/common.sh"
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
chmod 0755 "$work"
cd "$work" || exit 1
export LC_ALL=C

saved_line=$(gbk '已写入 hex 文件：')
run() { timeout 60 "$tool" "$@" >stdout 2>stderr; }
# byte_at FILE ADDRESS: the byte objcopy reads there, two hex digits.
byte_at() {
  "$objcopy" -I ihex -O binary --gap-fill 0xee "$1" image.bin &&
    od -An -tx1 -j "$2" -N 1 image.bin | tr -d ' '
}
block 1 >input
original=':040000000011223396\n:00000001FF\n'

# start_run FILE [RUNNER...]: the tool on FILE, its input a FIFO that
# stays open; returns once the file has been checked (the banner is out).
# finish_run: one block, the end of the input, and the tool's status in
# $status.
start_run() {
  local file=$1
  shift
  rm -f in.fifo stdout stderr
  mkfifo in.fifo
  timeout 60 "$@" "$tool" --hex "$file" <in.fifo >stdout 2>stderr &
  pid=$!
  exec 3>in.fifo
  for ((i = 0; i < 500; i++)); do
    [ -s stdout ] && return
    sleep 0.02
  done
  fail "the dialogue never started: $(cat stderr)"
}
finish_run() {
  block 1 >&3
  exec 3>&-
  wait "$pid"
  status=$?
}
# save_failed FILE REASON: the save into FILE failed for REASON.
save_failed() {
  [ "$status" = 1 ] || fail "status $status, not 1"
  said stderr "写入 hex 文件 '$1' 失败：$2"
  ! grep -q "$saved_line" stdout || fail "a save was reported"
}

name="folder made read-only"
mkdir shut
printf "$original" >shut/display.hex
chmod 0666 shut/display.hex
chown nobody shut
start_run shut/display.hex "${as_user[@]}"
chmod 0555 shut
finish_run
save_failed shut/display.hex "没有权限。"
[ "$(cat shut/display.hex)" = "$(printf "$original")" ] || fail "the file changed"
only_files shut display.hex
chmod 0755 shut

name="file made read-only"
printf "$original" >frozen.hex
start_run frozen.hex
chmod 0444 frozen.hex
finish_run
save_failed frozen.hex "文件是只读的。"
[ "$(cat frozen.hex)" = "$(printf "$original")" ] || fail "the file changed"
[ ! -e frozen.hex.lock ] || fail "the lock was left"

name="file turned into a folder"
printf "$original" >turned.hex
start_run turned.hex
rm turned.hex
mkdir turned.hex
finish_run
save_failed turned.hex "是文件夹，不是文件。"
[ -d turned.hex ] && [ ! -e turned.hex.lock ] || fail "the folder was touched"

# No room for the new content: a file size limit makes the write fail as
# a full disk would, for root too.
name="no room"
mkdir full
for ((a = 0; a < 4096; a += 16)); do
  printf ':10%04X0000000000000000000000000000000000%02X\n' $a \
    $(((0x100 - 0x10 - (a >> 8) - (a & 0xff)) & 0xff))
done >full/display.hex
echo ':00000001FF' >>full/display.hex
chmod 0640 full/display.hex
cp -p full/display.hex full.original
(
  trap '' XFSZ
  ulimit -f 8
  exec timeout 60 "$tool" --hex full/display.hex <input >stdout 2>stderr
)
status=$?
save_failed full/display.hex "文件太大。"
cmp -s full.original full/display.hex || fail "the file changed"
[ "$(stat -c %a full/display.hex)" = 640 ] || fail "mode $(stat -c %a full/display.hex)"
only_files full display.hex

name="symbolic links"
mkdir target links
printf "$original" >target/display.hex
chmod 0640 target/display.hex
# A relative link to a relative link, each resolved from its own folder.
ln -s ../target/display.hex target/current.hex
ln -s ../target/current.hex links/display.hex
run --hex links/display.hex <input
[ -L links/display.hex ] && [ -L target/current.hex ] || fail "a link was replaced"
[ "$(byte_at target/display.hex 0)" = 5a ] || fail "the target lacks the block"
[ "$(stat -c %a target/display.hex)" = 640 ] || fail "the target's mode is $(stat -c %a target/display.hex)"
only_files target display.hex current.hex
only_files links display.hex

name="a link to a file yet to be made"
ln -s target/later.hex later.hex
run --hex later.hex <input
[ -L later.hex ] && [ "$(byte_at target/later.hex 7)" = 5a ] || fail "the file was not made where the link leads"

name="permission bits"
for mode in 600 640 604 664 2660; do
  printf "$original" >private.hex
  chmod "$mode" private.hex
  run --hex private.hex <input
  [ "$(stat -c %a private.hex)" = "$mode" ] || fail "mode $mode became $(stat -c %a private.hex)"
  [ "$(byte_at private.hex 0)" = 5a ] || fail "mode $mode: the file lacks the block"
done

# The owner and the group stay: root's save keeps both; a user's keeps a
# group of theirs that is not the one a new file of theirs gets. The
# user's folder is their own.
# name | the user's supplementary groups (none: root) | owner:group mode
owners=(
  "another user's file, saved by root||nobody:nogroup 640"
  "root's own file in another group, saved by root||root:nogroup 640"
  "the user's own file in a group of theirs|users|nobody:users 660"
)
mkdir owned
chown nobody:nogroup owned
for entry in "${owners[@]}"; do
  IFS='|' read -r name groups kept <<<"$entry"
  runner=()
  [ -n "$groups" ] && runner=(setpriv --reuid=nobody --regid=nogroup --groups="$groups" --)
  printf "$original" >owned/display.hex
  chown "${kept% *}" owned/display.hex
  chmod "${kept#* }" owned/display.hex
  timeout 60 "${runner[@]}" "$tool" --hex owned/display.hex <input >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
  [ "$(stat -c '%U:%G %a' owned/display.hex)" = "$kept" ] ||
    fail "became $(stat -c '%U:%G %a' owned/display.hex)"
  [ "$(byte_at owned/display.hex 0)" = 5a ] || fail "the file lacks the block"
  only_files owned display.hex
done

# A lock file nobody holds: its writer is gone. Also when it bears a time
# ahead of the clock, which was set back since it was left: faketime sets
# the tool's clock an hour back (and leaves the file times and the steady
# clock alone). A sanitizer's runtime would rather come first of all.
clock_set_back=(env NO_FAKE_STAT=1 DONT_FAKE_MONOTONIC=1
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" faketime -f -1h)
for ahead in no yes; do
  name="a lock left behind"
  runner=()
  if [ "$ahead" = yes ]; then
    name="$name, dated ahead of a clock set back"
    runner=("${clock_set_back[@]}")
    [ $(($(date +%s) - $("${runner[@]}" date +%s))) -ge 3500 ] ||
      fail "faketime does not set the clock back"
  fi
  rm -rf left
  mkdir left
  printf "$original" >left/display.hex
  : >left/display.hex.lock
  timeout 60 "${runner[@]}" "$tool" --hex left/display.hex <input >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
  said stderr "已清除上次中断留下的锁文件 'left/display.hex.lock'。"
  [ "$(byte_at left/display.hex 0)" = 5a ] || fail "the file lacks the block"
  only_files left display.hex
done

name="a lock whose writer still runs"
printf "$original" >busy.hex
start_run busy.hex
hold_lock busy.hex.lock
finish_run
release_lock
# The reason ends in its own full stop.
save_failed busy.hex "另一个程序正在写入它。"
[ "$(cat busy.hex)" = "$(printf "$original")" ] || fail "the file changed"
rm -f busy.hex.lock

# A file that passed the check and took one save, changed before the
# second: the second fails and says why, and leaves the file as it is. A
# FIFO is never waited on.
# name | file | how it changes | what the second save says | its type after
between_saves=(
  "spoilt between two saves|spoilt.hex|printf 'not a record\\n' >>spoilt.hex|hex 文件 'spoilt.hex' 第 4 行：不以 ':' 开头。|regular file"
  "a FIFO in its place between two saves|fifo.hex|rm fifo.hex && mkfifo fifo.hex|写入 hex 文件 'fifo.hex' 失败：不是普通文件。|fifo"
)
for entry in "${between_saves[@]}"; do
  IFS='|' read -r name file change second type <<<"$entry"
  printf "$original" >"$file"
  {
    block 1
    # The first save has been made once the block is in the file.
    for ((i = 0; i < 500; i++)); do
      grep -q '^:040004005A5A5A5A' "$file" 2>/dev/null && break
      sleep 0.02
    done
    eval "$change"
    block 2
  } | timeout 20 "$tool" --hex "$file" >stdout 2>stderr
  status=$?
  [ "$status" = 1 ] || fail "status $status, not 1"
  said stderr "$second"
  [ "$(grep -c "$saved_line" stdout)" = 1 ] || fail "not one save before"
  [ "$(stat -c %F "$file")" = "$type" ] || fail "the file became a $(stat -c %F "$file")"
  [ ! -e "$file.lock" ] || fail "the lock was left"
done

# Input that trickles in makes each copy save after nearly every block,
# so the copies' saves overlap again and again.
trickle() {  # trickle FIRST STEP LAST: characters FIRST, FIRST+STEP, ...
  for ((n = $1; n <= $3; n += $2)); do
    block "$n" "$(printf '%02x' $((n & 255)))"
    sleep 0.002
  done
}
for copies in 2 8; do
  name="$copies copies at once"
  rm -f shared.hex
  last=$((copies == 2 ? 159 : 96))
  pids=()
  for ((c = 1; c <= copies; c++)); do
    trickle "$c" "$copies" "$last" | timeout 120 "$tool" --hex shared.hex >/dev/null 2>"copy$c.err" &
    pids+=($!)
  done
  for ((c = 1; c <= copies; c++)); do
    wait "${pids[c - 1]}" || fail "copy $c failed: $(cat "copy$c.err")"
    ! grep -q "$(gbk '锁文件')" "copy$c.err" || fail "copy $c took a live lock for one left behind"
  done
  # Every byte of every character, as objcopy reads the file.
  "$objcopy" -I ihex -O binary --gap-fill 0xee shared.hex image.bin ||
    fail "objcopy cannot read the file"
  od -An -v -tx1 -w1 image.bin | tr -d ' ' >image.bytes
  lost=$(
    for ((n = 1; n <= last; n++)); do
      slot=$((n > 9 ? (n / 10) * 16 + n % 10 + 1 : n))
      printf '%d %02x\n' $(((slot - 1) * 8)) $((n & 255))
    done | awk 'NR == FNR { byte[NR - 1] = $1; next }
      { for (i = 0; i < 8; i++) if (byte[$1 + i] != $2) { lost++; break } }
      END { print lost + 0 }' image.bytes -
  )
  [ "$lost" = 0 ] || fail "$lost characters lost"
  [ ! -e shared.hex.lock ] || fail "the lock was left"
done
exit $failed
