#!/usr/bin/env bash
# Every file --hex refuses before the dialogue starts: the exact message,
# status 2, nothing on standard output, the file and its folder as they
# were. A FIFO or a device is never opened in a way that waits, never
# read; a lock whose writer still runs is waited for five seconds; a file
# this user cannot read is not taken for a missing one, nor a lock this
# user cannot open for one whose writer runs. The file name is
# shown as given: its Chinese intact under a UTF-8 locale, its bytes as
# they are under the C locale.
#
#   refusals.sh TOOL
set -u
tool=$1
# shellcheck source=tests/hex/common.sh
. "$(dirname "$0")/common.sh"
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
# The unprivileged user must reach the scratch folder.
chmod 0755 "$work"
cd "$work" || exit 1
export LC_ALL=C

block 1 >input
# snapshot: every name in the folder with its type, mode, size and content.
snapshot() {
  find . -path ./out -prune -o -print0 | sort -z |
    xargs -0 stat -c '%n %F %a %s %U' | grep -v '^\. '
  find . -path ./out -prune -o -type f -readable -print0 | sort -z | xargs -0 -r md5sum
}
# refused REASON PATH [RUNNER...]: the tool refuses PATH with REASON.
refused() {
  local reason=$1 path=$2
  shift 2
  mkdir -p out
  snapshot >out/before
  local started=$SECONDS
  timeout 20 "$@" "$tool" --hex "$path" <input >out/stdout 2>out/stderr
  local status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  said out/stderr "无法使用 hex 文件 '$path'：$reason"
  [ ! -s out/stdout ] || fail "the dialogue started"
  snapshot >out/after
  cmp -s out/before out/after || fail "the folder changed: $(diff out/before out/after | head -5)"
  elapsed=$((SECONDS - started))
}

name="FIFO"
mkfifo fifo.hex
refused "不是普通文件。" fifo.hex
[ "$elapsed" -lt 5 ] || fail "took $elapsed s"

name="character device"
# /dev/zero's numbers, made here: reading it would never end.
if mknod zero.hex c 1 5 2>/dev/null; then
  refused "不是普通文件。" zero.hex
else
  echo "$name: skipped: mknod is not allowed here"
fi

name="directory"
mkdir folder.hex
refused "是文件夹，不是文件。" folder.hex

name="link to a directory"
ln -s folder.hex link-to-folder.hex
refused "是文件夹，不是文件。" link-to-folder.hex

name="socket"
if command -v python3 >/dev/null; then
  python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("socket.hex")'
  refused "不是普通文件。" socket.hex
fi

printf ':040000000011223396\n:00000001FF\n' >valid
name="no write bit, as root"
cp valid readonly.hex
chmod 0444 readonly.hex
refused "文件是只读的。" readonly.hex

name="no write bit, as its owner"
cp valid owned-readonly.hex
chown nobody:nogroup owned-readonly.hex
chmod 0444 owned-readonly.hex
refused "文件是只读的。" owned-readonly.hex "${as_user[@]}"

name="another user's file"
cp valid others.hex
chmod 0644 others.hex
refused "文件是只读的。" others.hex "${as_user[@]}"

name="unreadable, as its owner"
# Write permission only, in a folder of the user's own where a save could
# be made: not a missing file to be created anew.
mkdir own
cp valid own/writeonly.hex
chown nobody:nogroup own own/writeonly.hex
chmod 0200 own/writeonly.hex
refused "没有权限读取。" own/writeonly.hex "${as_user[@]}"
printf '1\n0x01,0x02\n' | timeout 20 "${as_user[@]}" "$tool" --hex own/writeonly.hex >out/stdout 2>out/stderr
[ "$?" = 2 ] && cmp -s valid own/writeonly.hex || fail "the file was overwritten"

name="no permission at all, as its owner"
# Mode 000: it can be neither read nor written; not being able to read it
# comes first, and it is no read-only file.
cp valid own/shut.hex
chown nobody:nogroup own/shut.hex
chmod 0000 own/shut.hex
refused "没有权限读取。" own/shut.hex "${as_user[@]}"

name="another user's unreadable file"
cp valid own/root-only.hex
chmod 0600 own/root-only.hex
refused "没有权限读取。" own/root-only.hex "${as_user[@]}"

name="no such folder"
refused "文件夹不存在。" missing/display.hex

name="a file for a folder"
refused "路径中的某一级不是文件夹。" valid/display.hex

name="read-only folder"
mkdir shut
cp valid shut/display.hex
chmod 0666 shut/display.hex
refused "没有权限。" shut/display.hex "${as_user[@]}"
refused "没有权限。" shut/new.hex "${as_user[@]}"

name="an unreadable lock in a read-only folder"
# Another user's lock that this user may not even open: no writer that
# runs can be told from it, and no lock of this user's could be made.
: >shut/display.hex.lock
chmod 0600 shut/display.hex.lock
refused "没有权限。" shut/display.hex "${as_user[@]}"
rm shut/display.hex.lock

name="folder without search permission"
mkdir closed
cp valid closed/display.hex
chmod 0666 closed/display.hex
chmod 0700 closed
refused "没有权限。" closed/display.hex "${as_user[@]}"

name="read-only file system"
# A file system of its own, in a mount namespace of its own, read-only.
mkdir rofs
if unshare -m true 2>/dev/null; then
  unshare -m bash -c '
    mount -t tmpfs -o size=1m tmpfs rofs && cp valid rofs/display.hex &&
      mount -o remount,ro rofs || exit 1
    for file in display.hex new.hex; do
      timeout 20 "$1" --hex rofs/$file <input >out/$file.stdout 2>out/$file.stderr
      echo $? >out/$file.status
    done' bash "$tool" || fail "no read-only file system could be made"
  for file in display.hex new.hex; do
    [ "$(cat out/$file.status)" = 2 ] || fail "$file: status $(cat out/$file.status)"
    said out/$file.stderr "无法使用 hex 文件 'rofs/$file'：只读的文件系统。"
    [ ! -s out/$file.stdout ] || fail "$file: the dialogue started"
  done
else
  echo "$name: skipped: no mount namespace here"
fi

name="a link loop"
ln -s loop-b.hex loop-a.hex
ln -s loop-a.hex loop-b.hex
refused "符号链接太多。" loop-a.hex

name="live lock"
cp valid locked.hex
hold_lock locked.hex.lock
refused "另一个程序正在写入它。" locked.hex
[ "$elapsed" -ge 4 ] || fail "waited only $elapsed s for the lock"
release_lock
rm -f locked.hex.lock

name="Chinese name at a UTF-8 terminal"
mkdir 显示屏.hex
LC_ALL=C.UTF-8 timeout 20 "$tool" --hex 显示屏.hex <input >out/stdout 2>out/stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
printf '%s\n' "无法使用 hex 文件 '显示屏.hex'：是文件夹，不是文件。" >out/expected
cmp -s out/expected out/stderr || fail "said: $(head -c 200 out/stderr)"

name="Chinese name in the C locale"
timeout 20 "$tool" --hex 显示屏.hex <input >out/stdout 2>out/stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
{ gbk "无法使用 hex 文件 '" && printf '%s' 显示屏.hex && gbk "'：是文件夹，不是文件。" && echo; } >out/expected
cmp -s out/expected out/stderr || fail "said: $(od -An -tx1 out/stderr | head -3)"

# A run that saves nothing leaves no lock behind it, whatever ended it.
name="a run without a save"
cp valid kept.hex
for input in '' '1\n0x100\n' '1\n0x01,0x02\n' 'x\n'; do
  printf "$input" | timeout 20 "$tool" --hex kept.hex >out/stdout 2>out/stderr
  [ ! -e kept.hex.lock ] || fail "input '$input' left the lock"
  ! grep -q "$(gbk '锁文件')" out/stderr || fail "input '$input' found a lock"
  cmp -s valid kept.hex || fail "input '$input' changed the file"
done
exit $failed
