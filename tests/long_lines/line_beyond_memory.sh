#!/usr/bin/env bash
# A line that never ends, read under an address-space limit of 64 MiB: the
# tool must not abort but end with status 1 and say that memory ran out,
# at the number prompt and at the byte prompt, in GBK and under a UTF-8
# locale. The lines come from an endless pipe, so nothing large is stored.
#
#   line_beyond_memory.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit_kib=65536
message='内存不足，输入行过长。'

failed=0
# check NAME LOCALE FIRST_LINES FILL: FIRST_LINES, then FILL repeated for
# ever without a line end.
check() {
  local name=$1 locale=$2 first_lines=$3 fill=$4
  if [ "$locale" = C ]; then
    printf '%s\n' "$message" | iconv -f UTF-8 -t GBK >"$work/expected"
  else
    printf '%s\n' "$message" >"$work/expected"
  fi
  { printf '%s' "$first_lines"; yes "$fill" | tr -d '\n'; } |
    (ulimit -v "$limit_kib" && LC_ALL=$locale exec "$tool") \
      >/dev/null 2>"$work/stderr"
  local status=${PIPESTATUS[1]}
  if [ "$status" != 1 ]; then
    echo "$name: exit status: expected 1, got $status"
    failed=1
  fi
  if ! cmp -s "$work/expected" "$work/stderr"; then
    echo "$name: standard error differs (expected, then actual):"
    diff <(cat -A "$work/expected") <(head -c 2000 "$work/stderr" | cat -A)
    failed=1
  fi
}

check number-line C '' 1
check byte-line C $'1\n' '0x01,'
check byte-line-utf8 C.UTF-8 $'2\n' '0x7e,'
exit $failed
