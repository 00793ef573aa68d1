#!/usr/bin/env bash
# Runs the tool where its standard streams fail: a full disk, a closed
# stream, a directory as input, a reader that goes away. The tool must end
# each such run at once, with 输出写入失败。 or 输入读取失败。 on standard
# error while it still takes text, and a non-zero status. On POSIX a closed
# pipe ends it by SIGPIPE as it ends any POSIX tool; Windows has no SIGPIPE,
# so there a reader that goes away is a failed write like any other.
#
#   stream_failures.sh [--platform posix|windows] COMMAND...
set -u
platform=posix
if [ "$1" = --platform ]; then
  platform=$2
  shift 2
fi
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C
# Text mode on Windows writes every line end as CR LF.
line_end='\n'
[ "$platform" = windows ] && line_end='\r\n'

# The expected texts come from iconv, not from the tool's own tables.
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK && printf "$line_end"; }
gbk '输出写入失败。' >"$work/output_failure"
gbk '输入读取失败。' >"$work/input_failure"
gbk '请输入当前的字序号 :' >"$work/number_prompt"
gbk '按任意键继续 . . .' >"$work/continue"
: >"$work/nothing"

printf '1\n0x01,0x02\n' >"$work/records"
printf '1\n0x01,0xzz\n2\n0x03\n' >"$work/entry_error"
# Far more output than a pipe holds, so that the tool is still writing
# when its reader has gone.
for ((i = 0; i < 20000; i++)); do printf 'x\n'; done >"$work/many_cycles"

failed=0
fail() {
  echo "$case_name: $*"
  failed=1
}
expect_status() {
  [ "$status" = "$1" ] || fail "exit status: expected $1, got $status"
}
expect_stderr() {
  cmp -s "$work/$1" "$work/stderr" ||
    fail "standard error: expected the bytes of $1, got: $(od -An -c "$work/stderr" | head -5)"
}
# Bounds each run, so that a tool that loops on a failed stream fails
# the test instead of hanging it.
run() { timeout 20 "${tool[@]}" "$@"; }

case_name="records to a full disk"
run <"$work/records" >/dev/full 2>"$work/stderr"
status=$?
expect_status 1
expect_stderr output_failure

if [ "$platform" = posix ]; then
  case_name="records to a full disk, under a UTF-8 locale"
  LC_ALL=C.UTF-8 run <"$work/records" >/dev/full 2>"$work/stderr"
  status=$?
  expect_status 1
  printf '输出写入失败。\n' >"$work/output_failure_utf8"
  expect_stderr output_failure_utf8
fi

case_name="both streams to a full disk"
run <"$work/records" >/dev/full 2>/dev/full
status=$?
expect_status 1

case_name="standard output closed"
run <"$work/records" >&- 2>"$work/stderr"
status=$?
expect_status 1
expect_stderr output_failure

case_name="an entry error to a full disk"
run <"$work/entry_error" >"$work/stdout" 2>/dev/full
status=$?
expect_status 1
grep -q ':0100000001fe' "$work/stdout" &&
  fail "wrote records after the entry error could not be reported"
grep -qF -f "$work/continue" "$work/stdout" &&
  fail "went on to the continue message after the failure"

case_name="a full error stream that is never needed"
run <"$work/records" >"$work/stdout" 2>/dev/full
status=$?
expect_status 0
tr -d '\r' <"$work/stdout" | grep -qx ':0100010002fc' ||
  fail "the second record is missing"

case_name="help to a full disk"
run --help <"$work/records" >/dev/full 2>"$work/stderr"
status=$?
expect_status 1
expect_stderr output_failure

case_name="a usage error to a full error stream"
run --bogus <"$work/records" >"$work/stdout" 2>/dev/full
status=$?
expect_status 1
[ -s "$work/stdout" ] && fail "wrote to standard output: $(head -c 200 "$work/stdout")"

case_name="a directory as standard input"
run <"$work" >"$work/stdout" 2>"$work/stderr"
status=$?
expect_status 1
expect_stderr input_failure
prompts=$(grep -cF -f "$work/number_prompt" "$work/stdout")
[ "$prompts" = 1 ] || fail "expected one number prompt, got $prompts"
tail -c "$(stat -c %s "$work/number_prompt")" "$work/stdout" |
  cmp -s - "$work/number_prompt" || fail "standard output does not end with the number prompt"

if [ "$platform" = windows ]; then
  case_name="a reader that goes away"
  run <"$work/many_cycles" 2>"$work/stderr" | head -c 1 >/dev/null
  status=${PIPESTATUS[0]}
  expect_status 1
  expect_stderr output_failure
else
  case_name="a closed pipe"
  run <"$work/many_cycles" 2>"$work/stderr" | head -c 1 >/dev/null
  status=${PIPESTATUS[0]}
  expect_status $((128 + 13))  # killed by SIGPIPE
  expect_stderr nothing

  case_name="a closed pipe with SIGPIPE ignored"
  (
    trap '' PIPE
    run <"$work/many_cycles" 2>"$work/stderr" | head -c 1 >/dev/null
    exit "${PIPESTATUS[0]}"
  )
  status=$?
  expect_status 1
  expect_stderr output_failure

  # A disk that fills up after `limit` bytes, at each moment the tool
  # writes out what it has gathered: the run ends there with the message,
  # having written exactly what a whole run writes up to the limit.
  printf '1\n0x01' >"$work/no_last_line_end"
  printf '1\n0x01\n1\n0xzz\n' >"$work/error_after_a_block"
  for ((i = 0; i < 2000; i++)); do printf '1\n0x01\n'; done >"$work/blocks"
  while read -r input limit moment; do
    case_name="a disk that fills up $moment"
    run <"$work/$input" >"$work/whole" 2>/dev/null
    (
      trap '' XFSZ
      tool=(prlimit --fsize="$limit" -- "${tool[@]}")
      run <"$work/$input" >"$work/stdout" 2>"$work/stderr"
    )
    status=$?
    expect_status 1
    expect_stderr output_failure
    head -c "$limit" "$work/whole" | cmp -s - "$work/stdout" ||
      fail "standard output is not the first $limit bytes of a whole run"
  done <<'MOMENTS'
no_last_line_end      512     at the end of the input
error_after_a_block   512     before an error message
blocks                102400  once 64 KiB have gathered
MOMENTS
fi

exit $failed
