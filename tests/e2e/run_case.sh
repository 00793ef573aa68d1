#!/usr/bin/env bash
# Runs the tool on one case folder and compares what it writes, byte for
# byte, with the files written by hand beside the input.
#
#   run_case.sh [--platform posix|windows] CASE_DIR COMMAND...
#
# CASE_DIR holds:
#   input      standard input of the run
#   stdout     expected standard output (absent: nothing)
#   stderr     expected standard error (absent: nothing)
#   status     expected exit status (absent: 0)
#   env        optional KEY=VALUE lines added to the run's environment
#   platforms  optional: "posix" or "windows", the only platform the case
#              is for; on the other one the runner skips it with status 77
# The run has LC_ALL=C unless env says otherwise. The expected files hold
# LF line ends; on windows (default: posix) each LF is expected as the CR LF
# that text mode writes for it.
set -u
platform=posix
if [ "$1" = --platform ]; then
  platform=$2
  shift 2
fi
case_dir=$1
shift

if [ -f "$case_dir/platforms" ]; then
  read -r only_on _ <"$case_dir/platforms"
  if [ "$only_on" != "$platform" ]; then
    echo "skipped: the case is for $only_on only"
    exit 77
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected() {  # expected FILE: the case's file, or an empty one
  if [ -f "$case_dir/$1" ]; then
    if [ "$platform" = windows ]; then
      perl -pe 's/\n/\r\n/' "$case_dir/$1"
    else
      cat "$case_dir/$1"
    fi
  fi
}

run_env=(LC_ALL=C)
if [ -f "$case_dir/env" ]; then
  while IFS= read -r assignment || [ -n "$assignment" ]; do
    [ -n "$assignment" ] && run_env+=("$assignment")
  done <"$case_dir/env"
fi

env "${run_env[@]}" "$@" <"$case_dir/input" >"$work/stdout" 2>"$work/stderr"
status=$?

failed=0
for stream in stdout stderr; do
  expected "$stream" >"$work/expected_$stream"
  if ! cmp -s "$work/expected_$stream" "$work/$stream"; then
    echo "$stream differs (expected, then actual; cat -A notation):"
    diff <(cat -A "$work/expected_$stream") <(cat -A "$work/$stream")
    failed=1
  fi
done
expected_status=$(cat "$case_dir/status" 2>/dev/null)
if [ "$status" != "${expected_status:-0}" ]; then
  echo "exit status: expected ${expected_status:-0}, got $status"
  failed=1
fi
exit $failed
