#!/usr/bin/env bash
# Another program changes the display's file at the worst moment of a
# save: strace stops the tool (SIGSTOP) right after a chosen system call
# on the file, the test changes the file, and the tool goes on (SIGCONT).
# A file that grows after its size was taken is read to its new end, its
# records all kept; a file deleted after it was read is not made anew: the
# save fails and says why.
#
#   changed_mid_save.sh SREC_CAT TOOL
set -u
srec_cat=$1
tool=$2
# shellcheck source=tests/hex/common.sh
. "$(dirname "$0")/common.sh"
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
# LeakSanitizer cannot run under ptrace: a sanitizer build checks for leaks
# in the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir scratch
file=scratch/display.hex
saved_line=$(gbk '已写入 hex 文件：')

# 2 KiB of records, and 8 KiB of others that another program writes in
# its place; the saved block (character 100) lands at 0x500.
"$srec_cat" -generate 0 0x800 -repeat-data 0x11 0x22 0x33 -o original.hex -intel -obs=16
"$srec_cat" -generate 0 0x2000 -repeat-data 0x44 0x55 0x66 0x77 -o grown.hex -intel -obs=16
block 100 >input

# nth CALL PATTERN N: which occurrence of CALL on the file, counted as
# strace -P counts them, is the Nth that matches PATTERN, in a run
# without a stop.
nth() {
  cp original.hex "$file"
  timeout 60 strace -f -o calls -y -P "$work/$file" -e trace="$1" "$tool" --hex "$file" <input >/dev/null 2>&1
  grep " $1(" calls | grep -n -- "$2" | sed -n "$3p" | cut -d: -f1
}

# stopped_after CALL WHEN CHANGE: the tool saving into a fresh copy of
# the file, stopped after the WHEN-th CALL on the file while the shell
# command CHANGE is run; its status in $status.
stopped_after() {
  cp original.hex "$file"
  rm -f trace
  timeout 60 strace -f -o trace -P "$work/$file" -e trace="$1" \
    -e inject="$1:signal=SIGSTOP:when=$2" \
    "$tool" --hex "$file" <input >stdout 2>stderr &
  local job=$! pid=
  # The tool cannot end without passing the stop.
  while [ -z "$pid" ] && kill -0 "$job" 2>/dev/null; do
    sleep 0.01
    pid=$(grep -m 1 -- '--- stopped by SIGSTOP ---' trace 2>/dev/null | cut -d' ' -f1)
  done
  if [ -n "$pid" ]; then
    eval "$3"
    kill -CONT "$pid"
  else
    fail "the tool never stopped after $1 #$2"
  fi
  wait "$job"
  status=$?
}

# The second fstat of the open file is the save's: its size is taken, and
# the file grows before the first byte is read.
name="the file grows between its size and its read"
when=$(nth newfstatat 'AT_EMPTY_PATH' 2)
if [ -z "$when" ]; then
  fail "the save never takes the open file's size"
else
  stopped_after newfstatat "$when" "cat grown.hex >$file"
  [ "$status" = 0 ] || fail "status $status, not 0: $(head -c 300 stderr)"
  grep -q "$saved_line" stdout || fail "no save was reported"
  # What srec_cat reads there: every byte of the grown file, the block in
  # its slot.
  "$srec_cat" grown.hex -intel -exclude 0x500 0x508 \
    -generate 0x500 0x508 -constant 0x5a -o expected.bin -binary
  "$srec_cat" "$file" -intel -o saved.bin -binary 2>/dev/null || fail "srec_cat cannot read it"
  cmp -s expected.bin saved.bin ||
    fail "not the grown file with the block: $(cmp expected.bin saved.bin 2>&1)"
  only_files scratch display.hex
fi

# The save reads the file whole (its second read finds the end) and
# closes it; then the file goes.
name="the file is deleted between the read and the commit"
when=$(nth close . 2)
if [ -z "$when" ]; then
  fail "the save never closes the file it read"
else
  stopped_after close "$when" "rm $file"
  [ "$status" = 1 ] || fail "status $status, not 1"
  said stderr "写入 hex 文件 '$file' 失败：文件不存在。"
  ! grep -q "$saved_line" stdout || fail "a save was reported"
  [ -z "$(ls -A scratch)" ] || fail "scratch holds: $(ls -A scratch | tr '\n' ' ')"
fi
exit $failed
