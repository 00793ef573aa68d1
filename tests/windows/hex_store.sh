#!/usr/bin/env bash
# --hex on Windows, under wine: names and files that a save could never
# replace are refused before the dialogue starts, leaving everything as it
# was; a lock whose writer still runs is waited for and never taken, while
# one left by a killed writer is taken over; a save that finds no room on
# the disk leaves the file as it was and nothing beside it; a save keeps
# the file's attributes, and flushes its content before the rename.
#
#   hex_store.sh OBJCOPY HOLD_LOCK COMMAND...
#
# HOLD_LOCK is the program of hold_lock.cpp, started the way COMMAND
# starts the tool (through wine). The file systems that a case needs full
# or read-only are small ones the test mounts, which takes root.
set -u
objcopy=$1
hold_lock=$2
shift 2
tool=("$@")
launcher=("${tool[@]:0:${#tool[@]}-1}")
work=$(mktemp -d)
mounts=()
holder=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  [ -n "$holder" ] && kill -9 "$holder" 2>/dev/null
  for mount in "${mounts[@]}"; do
    umount "$mount"
  done
  rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=C
mkdir "$work/files"
cd "$work/files" || exit 1

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
printf '1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n' >"$work/input"
run() { timeout 60 "${tool[@]}" "$@" <"$work/input" >"$work/stdout" 2>"$work/stderr"; }
# What the run said on standard error, as UTF-8 lines.
said() { iconv -f GBK -t UTF-8 "$work/stderr" | tr -d '\r'; }
# Every name under the folder, and each file's mode, time and content.
snapshot() {
  find . -printf '%p %M\n' | sort
  find . -type f -printf '%p %s %T@\n' | sort
  find . -type f -exec md5sum {} + | sort
}
# That, and the folders' times: nothing was made and removed in them.
untouched() {
  snapshot
  find . -type d -printf '%p %T@\n' | sort
}
# A display file of 46 KB made by objcopy: 16-byte records of 0x55.
make_file() {
  head -c 16384 /dev/zero | tr '\0' '\125' >"$work/image.bin"
  "$objcopy" -I binary -O ihex "$work/image.bin" "${1:-display.hex}"
}
# The byte objcopy reads at ADDRESS of FILE, two hex digits.
byte_at() {
  "$objcopy" -I ihex -O binary --gap-fill 0xee "$1" "$work/read.bin" &&
    od -An -tx1 -j "$2" -N 1 "$work/read.bin" | tr -d ' '
}
expect_saved() {  # expect_saved FILE: the character in slot 1, the rest kept
  if [ "$(byte_at "$1" 0)" != 01 ] || [ "$(byte_at "$1" 7)" != 08 ]; then
    fail "the character is not in $1"
  fi
  [ "$(byte_at "$1" 8)" = 55 ] || fail "the rest of $1 is lost"
}
# The system's own reason, whatever its words: something, then the
# message's own full stop, not the system's.
any_reason='*[^. ]。'
expect_refused() {  # expect_refused MESSAGE [PATTERN that ends it]
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s "$work/stdout" ] || fail "the dialogue started"
  # shellcheck disable=SC2053 # the end is a pattern
  [[ "$(said)" == "$1"${2:-} ]] || fail "standard error: $(said)"
}
clear_files() { rm -rf "$work/files"/* "$work/files"/.[!.]*; }

# name | FILE | how the case is made | the reason the message gives
cases=(
  "NUL|NUL||不是普通文件。"
  "CON|CON||不是普通文件。"
  "a device by its full name|\\\\.\\NUL||不是普通文件。"
  "a folder|folder.hex|mkdir folder.hex|是文件夹，不是文件。"
  "a file with no write bit|display.hex|make_file && chmod 444 display.hex|文件是只读的。"
  "attrib +r|display.hex|make_file && \"\${launcher[@]}\" attrib +r display.hex|文件是只读的。"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name file setup reason <<<"$entry"
  clear_files
  eval "$setup"
  untouched >"$work/before"
  run --hex "$file"
  status=$?
  expect_refused "无法使用 hex 文件 '$file'：$reason"
  untouched | diff "$work/before" - >/dev/null || fail "the files changed"
done

name="a missing folder"
clear_files
run --hex missing/display.hex
status=$?
expect_refused "无法使用 hex 文件 'missing/display.hex'：" "$any_reason"
[ ! -e missing ] || fail "the folder was made"

# A lock that a writer still holds open: waited for, then refused, the
# lock and the file as they were. Then that writer is killed, as by a
# crash or a power loss, and the next run takes its lock over and saves.
name="a lock whose writer still runs"
clear_files
make_file
"${launcher[@]}" "$hold_lock" display.hex.lock 60 >"$work/held" 2>&1 &
holder=$!
for ((tenths = 0; tenths < 300; tenths++)); do
  grep -q held "$work/held" && break
  sleep 0.1
done
grep -q held "$work/held" || fail "the lock was never held: $(cat "$work/held")"
untouched >"$work/before"
run --hex display.hex
status=$?
expect_refused "无法使用 hex 文件 'display.hex'：另一个程序正在写入它。"
untouched | diff "$work/before" - >/dev/null || fail "the lock or the file changed"

name="a lock left by a killed writer"
{
  kill -9 "$holder"
  wait "$holder"
} 2>/dev/null
holder=
run --hex display.hex
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(said)"
[ "$(said)" = "已清除上次中断留下的锁文件 'display.hex.lock'。" ] ||
  fail "standard error: $(said)"
[ ! -e display.hex.lock ] || fail "the lock is left"
expect_saved display.hex

name="hidden, archive"
clear_files
make_file
"${launcher[@]}" attrib +h display.hex >/dev/null
attributes=$("${launcher[@]}" attrib display.hex | cut -c 1-11)
run --hex display.hex
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(said)"
[ "$("${launcher[@]}" attrib display.hex | cut -c 1-11)" = "$attributes" ] ||
  fail "attributes $attributes became: $("${launcher[@]}" attrib display.hex)"
expect_saved display.hex

# The order that makes a save survive a power loss, as wine's log of the
# tool's calls into the system (its relay channel) shows it: through the
# save's lock, the last one made, the content written, then flushed, and
# only then renamed over the file; the lock closed after that.
name="the save's order"
clear_files
make_file
WINEDEBUG=+relay run --hex display.hex
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
expect_saved display.hex
steps=$(awk '
  /:Call KERNEL32\.CreateFileW\(.*display\.hex\.lock"/ {
    thread = substr($0, 1, 4); made = 1; next
  }
  substr($0, 1, 4) != thread { next }
  made && /:Ret  KERNEL32\.CreateFileW\(\)/ {
    lock = $0; sub(/.*retval=/, "", lock); sub(/ .*/, "", lock)
    made = 0; w = f = r = c = 0; next
  }
  lock == "" { next }
  index($0, ":Call KERNEL32.WriteFile(" lock ",") && !w { w = NR }
  index($0, ":Call KERNEL32.FlushFileBuffers(" lock ")") && !f { f = NR }
  index($0, ":Call KERNEL32.SetFileInformationByHandle(" lock ",00000003,") && !r { r = NR }
  index($0, ":Call KERNEL32.CloseHandle(" lock ")") && !c { c = NR }
  END { print w + 0, f + 0, r + 0, c + 0 }' "$work/stderr")
read -r write flush rename close <<<"$steps"
{ [ "$write" -gt 0 ] && [ "$flush" -gt "$write" ] && [ "$rename" -gt "$flush" ] &&
  [ "$close" -gt "$rename" ]; } ||
  fail "write, flush, rename, close at lines $steps"
rm -f "$work/stderr"

# A small file system of its own, mounted by the test.
mount_small() {  # mount_small FOLDER [OPTIONS]
  mkdir "$1" && mount -t tmpfs -o "size=64k${2:+,$2}" tmpfs "$1" && mounts+=("$1")
}
if [ "$(id -u)" != 0 ]; then
  echo "the cases on a full and a read-only file system need root: not run"
  exit $failed
fi

# The new content does not fit beside the old one.
name="no room for the save"
clear_files
mount_small "$work/files/full" || fail "cannot mount a file system"
make_file full/display.hex
snapshot >"$work/before"
run --hex full/display.hex
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
# shellcheck disable=SC2053 # the end is a pattern
[[ "$(said)" == "写入 hex 文件 'full/display.hex' 失败："$any_reason ]] ||
  fail "standard error: $(said)"
snapshot | diff "$work/before" - >/dev/null || fail "the file changed or something is left beside it"

# No new file can be made there: the reason comes from the system.
name="a new file on a read-only file system"
mount_small "$work/files/sealed" ro || fail "cannot mount a file system"
run --hex sealed/display.hex
status=$?
expect_refused "无法使用 hex 文件 'sealed/display.hex'：" "$any_reason"
exit $failed
