#!/usr/bin/env bash
# A hex file too large for the memory the tool may have, under an
# address-space limit: refused before the dialogue with status 2, or, when
# it grew so large only after the check, a save that fails with status 1;
# either way said, never an abort, the file untouched and no lock left.
# The file is sparse: its size costs no disk.
#
#   out_of_memory.sh TOOL
set -u
tool=$1
# shellcheck source=tests/hex/common.sh
. "$(dirname "$0")/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
limit_kib=262144
block 1 >input
limited() { (ulimit -v "$limit_kib" && exec timeout 60 "$tool" "$@"); }

name="at the check"
truncate -s 1G display.hex
limited --hex display.hex <input >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
said stderr "内存不足，无法处理 hex 文件。"
[ ! -s stdout ] || fail "the dialogue started"
[ "$(stat -c %s display.hex)" = $((1 << 30)) ] || fail "the file changed"
only_files . display.hex input stdout stderr stderr.expected

name="at a save"
printf ':00000001FF\n' >display.hex
mkfifo in.fifo
limited --hex display.hex <in.fifo >stdout 2>stderr &
pid=$!
exec 3>in.fifo
for ((i = 0; i < 500; i++)); do
  [ -s stdout ] && break
  sleep 0.02
done
truncate -s 1G display.hex
cat input >&3
exec 3>&-
wait "$pid"
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
said stderr "内存不足，无法处理 hex 文件。"
[ "$(stat -c %s display.hex)" = $((1 << 30)) ] || fail "the file changed"
[ ! -e display.hex.lock ] || fail "the lock was left"
exit $failed
