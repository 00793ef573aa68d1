#!/usr/bin/env bash
# Runs the Windows tool where its standard streams fail: a full disk, a
# closed stream, a directory as input, a reader that goes away. Each run
# must end at once with status 1 and 输出写入失败。 or 输入读取失败。 (CR LF)
# on standard error. Windows has no SIGPIPE: a reader that goes away is a
# failed write like any other.
#
#   stream_failures.sh COMMAND...
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The expected texts come from iconv, not from the tool's own tables.
gbk_line() { printf '%s' "$1" | iconv -f UTF-8 -t GBK && printf '\r\n'; }
gbk_line '输出写入失败。' >"$work/output_failure"
gbk_line '输入读取失败。' >"$work/input_failure"

printf '1\n0x01,0x02\n' >"$work/records"
# Far more output than a pipe holds, so that the tool is still writing
# when its reader has gone.
for ((i = 0; i < 20000; i++)); do printf 'x\n'; done >"$work/many_cycles"

failed=0
# check NAME EXPECTED_STDERR: compares the status and standard error of
# the run just made.
check() {
  if [ "$status" != 1 ]; then
    echo "$1: exit status: expected 1, got $status"
    failed=1
  fi
  if ! cmp -s "$work/$2" "$work/stderr"; then
    echo "$1: standard error: expected $2, got: $(od -An -c "$work/stderr" | head -3)"
    failed=1
  fi
}
run() { timeout 20 "$@"; }

run "$@" <"$work/records" >/dev/full 2>"$work/stderr"
status=$?
check "records to a full disk" output_failure

run "$@" <"$work/records" >&- 2>"$work/stderr"
status=$?
check "standard output closed" output_failure

run "$@" <"$work" >/dev/null 2>"$work/stderr"
status=$?
check "a directory as standard input" input_failure

run "$@" <"$work/many_cycles" 2>"$work/stderr" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
check "a reader that goes away" output_failure

exit $failed
