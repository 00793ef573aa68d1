#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP while the lock exists remove it, and the
# tool then ends as the signal ends it: the file old or new, never
# partial, its mode kept, nothing beside it. A signal the tool was started
# ignoring (nohup) stays ignored. A lock left by a run that SIGKILL ended
# is taken over by the next run, which says so and saves.
#
# strace sends each signal at a chosen system call of the check or the
# save, or holds the lock file's fsync back while the test sends the
# signal itself with kill.
#
#   signals.sh SREC_CAT OBJCOPY TOOL
set -u
srec_cat=$1
objcopy=$2
tool=$3
# shellcheck source=tests/hex/common.sh
. "$(dirname "$0")/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
# LeakSanitizer cannot run under ptrace: a sanitizer build checks for leaks
# in the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir scratch

# 2 KiB of records; the saved block lands in the middle of them.
"$srec_cat" -generate 0 0x800 -repeat-data 0x11 0x22 0x33 -o original.hex -intel -obs=16
chmod 0640 original.hex
block 100 >input
cp -p original.hex scratch/display.hex
timeout 60 "$tool" --hex scratch/display.hex <input >/dev/null 2>&1 ||
  fail "the save without a signal failed"
cp scratch/display.hex new.hex
cmp -s original.hex new.hex && fail "the block changed nothing"

# outcome ALLOWED: the file in scratch is one of ALLOWED ("old", "new" or
# "old new"), whole as both readers see it, mode kept, alone.
outcome() {
  local file=scratch/display.hex is=
  cmp -s original.hex "$file" && is=old
  cmp -s new.hex "$file" && is=new
  [ -n "$is" ] || fail "the file is neither old nor new"
  [[ " $1 " == *" $is "* ]] || fail "the file is $is, not $1"
  "$srec_cat" "$file" -intel -o /dev/null -binary 2>/dev/null || fail "srec_cat cannot read it"
  "$objcopy" -I ihex -O binary "$file" /dev/null 2>/dev/null || fail "objcopy cannot read it"
  [ "$(stat -c %a "$file")" = 640 ] || fail "mode $(stat -c %a "$file")"
  only_files scratch display.hex
}
signal_number() { kill -l "$1"; }

# name | system call | its occurrence | signal | the file after
cases=(
  "SIGINT as the check takes the lock|flock|1|INT|old"
  "SIGTERM as the check reads the file|read|2|TERM|old"
  "SIGHUP as the save takes the lock|flock|2|HUP|old"
  "SIGTERM as the save sets the mode|fchmod|1|TERM|old"
  "SIGINT as the lock file is flushed|fsync|1|INT|old"
  "SIGHUP at the rename|rename|1|HUP|old new"
  "SIGTERM as the folder is flushed|fsync|2|TERM|new"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name call when signal allowed <<<"$entry"
  cp -p original.hex scratch/display.hex
  timeout 60 strace -f -o /dev/null \
    -e inject="$call:signal=SIG$signal:when=$when" \
    "$tool" --hex scratch/display.hex <input >stdout 2>stderr
  status=$?
  [ "$status" = $((128 + $(signal_number "$signal"))) ] ||
    fail "status $status, not ended by SIG$signal: $(head -c 300 stderr)"
  outcome "$allowed"
done

# kill(1) itself, sent while the lock file's fsync is held back. A job
# the script starts in the background ignores SIGINT unless told not to.
for signal in INT TERM HUP; do
  name="kill -$signal during the save"
  cp -p original.hex scratch/display.hex
  timeout 60 env --default-signal=INT strace -f -o /dev/null \
    -e inject=fsync:delay_enter=3s:when=1 \
    "$tool" --hex scratch/display.hex <input >stdout 2>stderr &
  job=$!
  # The content is in the lock file once the fsync is reached.
  for ((i = 0; i < 500; i++)); do
    [ -s scratch/display.hex.lock ] && break
    sleep 0.01
  done
  # timeout's child is strace, whose child is the tool.
  pid=$job
  while child=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null) && [ -n "$child" ]; do
    pid=${child%% *}
  done
  if [ "$pid" != "$job" ] && [ -s scratch/display.hex.lock ]; then
    kill -"$signal" "$pid"
  else
    fail "the save never reached its fsync"
  fi
  wait "$job"
  status=$?
  [ "$status" = $((128 + $(signal_number "$signal"))) ] ||
    fail "status $status, not ended by SIG$signal: $(head -c 300 stderr)"
  outcome old
done

name="SIGHUP ignored from the start"
cp -p original.hex scratch/display.hex
timeout 60 env --ignore-signal=HUP strace -f -o /dev/null \
  -e inject=fsync:signal=SIGHUP:when=1 \
  "$tool" --hex scratch/display.hex <input >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
outcome new

name="a lock left by SIGKILL"
cp -p original.hex scratch/display.hex
timeout 60 strace -f -o /dev/null \
  -e inject=fsync:signal=SIGKILL:when=1 \
  "$tool" --hex scratch/display.hex <input >stdout 2>stderr
status=$?
[ "$status" = 137 ] || fail "status $status, not ended by SIGKILL"
[ -e scratch/display.hex.lock ] || fail "SIGKILL left no lock: the test shows nothing"
cmp -s original.hex scratch/display.hex || fail "the file changed"
timeout 60 "$tool" --hex scratch/display.hex <input >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "the next run: status $status"
said stderr "已清除上次中断留下的锁文件 'scratch/display.hex.lock'。"
outcome new
exit $failed
