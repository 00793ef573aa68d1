#!/usr/bin/env bash
# The save's system calls, each made to fail in turn by strace (EIO, and
# ENOSPC or EACCES where a disk or a folder gives them): whatever fails,
# the file is old or new, never partial, its mode kept, nothing left
# beside it, and the status is 0 only with the new file. The calls that
# make the save (the stat that reads the mode, the mode, the write, the
# flushes, the rename) fail it with status 1 and the system's reason.
# And the order that makes a save survive a power loss: the lock file's
# content flushed before the rename, the folder flushed after it, the
# lock held until then.
#
#   faults.sh SREC_CAT TOOL
set -u
srec_cat=$1
tool=$2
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
file=scratch/display.hex

"$srec_cat" -generate 0 0x800 -repeat-data 0x11 0x22 0x33 -o original.hex -intel -obs=16
chmod 0640 original.hex
block 100 >input
cp -p original.hex "$file"
timeout 60 "$tool" --hex "$file" <input >/dev/null 2>&1 || fail "the save without a fault failed"
cp "$file" new.hex

# run_traced TRACE STRACE_OPTIONS...: the tool on a fresh copy under strace.
run_traced() {
  local trace=$1
  shift
  cp -p original.hex "$file"
  timeout 60 strace -f -o "$trace" "$@" "$tool" --hex "$file" <input >stdout 2>stderr
  status=$?
}
# whole: the file is old or new, readable, mode 640, alone; $is says which.
whole() {
  is=
  cmp -s original.hex "$file" && is=old
  cmp -s new.hex "$file" && is=new
  [ -n "$is" ] || fail "the file is neither old nor new"
  "$srec_cat" "$file" -intel -o /dev/null -binary 2>/dev/null || fail "srec_cat cannot read it"
  [ "$(stat -c %a "$file")" = 640 ] || fail "mode $(stat -c %a "$file")"
  only_files scratch display.hex
}

name="the save's order"
run_traced trace -y -e trace=openat,write,fsync,rename,close
[ "$status" = 0 ] || fail "status $status"
# From the save's lock on: its fd, then the line of each step.
steps=$(awk -v folder="$work/scratch" '
  /openat\(.*display\.hex\.lock", .*O_CREAT/ {
    save = NR; w = f = r = d = c = 0
    fd = $NF; sub(/<.*/, "", fd)
  }
  !save { next }
  index($0, " write(" fd "<") { w = NR }
  index($0, " fsync(" fd "<") && /display\.hex\.lock>/ { f = NR }
  /rename\(".*display\.hex\.lock", ".*display\.hex"\)/ { r = NR }
  index($0, " fsync(") && index($0, "<" folder ">)") && !d { d = NR }
  index($0, " close(" fd "<") && !c { c = NR }
  END { print w + 0, f + 0, r + 0, d + 0, c + 0 }' trace)
read -r write fsync rename dir close <<<"$steps"
{ [ "$write" -gt 0 ] && [ "$fsync" -gt "$write" ] && [ "$rename" -gt "$fsync" ] &&
  [ "$dir" -gt "$rename" ] && [ "$close" -gt "$dir" ]; } ||
  fail "write, fsync, rename, folder fsync, close at lines $steps: $(grep -E 'fsync|rename' trace | tr '\n' ' ')"

# Each call on the file, its lock or its folder, made to fail in turn.
# (Calls of the loader, the C library or a sanitizer's runtime are left
# alone: a sanitizer's runtime gives up at once without them.)
for entry in openat:EIO openat:EACCES newfstatat:EIO faccessat2:EIO \
  flock:EIO read:EIO write:EIO write:ENOSPC fchmod:EIO fsync:EIO \
  fsync:ENOSPC rename:EIO rename:EACCES unlink:EIO close:EIO; do
  call=${entry%:*}
  error=${entry#*:}
  run_traced calls -y -e trace="$call"
  occurrences=$(grep " $call(" calls | grep -n scratch | cut -d: -f1)
  [ -n "$occurrences" ] || fail "$call: never called on the file"
  for when in $occurrences; do
    name="$call #$when: $error"
    run_traced /dev/null -e inject="$call:error=$error:when=$when"
    # An unlink that fails leaves the lock file behind; the next run takes
    # it over.
    [ "$call" = unlink ] && rm -f "$file.lock"
    whole
    if [ "$status" = 0 ]; then
      [ "$is" = new ] || fail "status 0, the file $is"
    fi
  done
done

# The calls that make the save, and the open of the folder that its flush
# needs: status 1 and the system's reason.
# save_call CALL PATTERN: the occurrence of CALL, counted from the start,
# on the first line from the save's lock on that matches PATTERN.
save_call() {
  run_traced calls -y -e trace="openat,$1"
  awk -v call=" $1(" -v pattern="$2" '
    /openat\(.*display\.hex\.lock", .*O_CREAT/ { save = 1 }
    index($0, call) { n++; if (save && $0 ~ pattern) { print n; exit } }' calls
}
cases=(
  "the stat that reads the mode|newfstatat|\"scratch/display.hex\", .*, 0\\)|EIO|读写设备出错|old"
  "the mode|fchmod|.|EIO|读写设备出错|old"
  "the content|write|display.hex.lock|ENOSPC|磁盘已满|old"
  "the lock file's flush|fsync|display.hex.lock|EIO|读写设备出错|old"
  "the rename|rename|.|EACCES|没有权限|old"
  "the folder's flush|fsync|/scratch>|EIO|读写设备出错|new"
  "the folder's open for its flush|openat|\"scratch/\", .*O_DIRECTORY|EIO|读写设备出错|new"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name call pattern error reason after <<<"$entry"
  when=$(save_call "$call" "$pattern")
  if [ -z "$when" ]; then
    fail "the save makes no such call"
    continue
  fi
  run_traced /dev/null -e inject="$call:error=$error:when=$when"
  [ "$status" = 1 ] || fail "status $status, not 1"
  said stderr "写入 hex 文件 '$file' 失败：$reason。"
  whole
  [ "$is" = "$after" ] || fail "the file is $is, not $after"
done
exit $failed
