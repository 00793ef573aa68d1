#!/usr/bin/env bash
# Runs the tool on one case folder and compares what it writes, byte for
# byte, with the files written by hand beside the input.
#
#   run_case.sh [--platform posix|windows] [--web-address A] [--email E]
#               CASE_DIR COMMAND...
#
# --web-address and --email are the banner settings the tool was built with
# (the build's QUORVANE_WEB_ADDRESS and QUORVANE_EMAIL); an installed tool
# is checked by giving its settings here. They fill the placeholders
# @WEB_ADDRESS@ and @EMAIL@ of the expected files: a line that holds one is
# written centred in 80 columns as if the placeholder were the value, and
# the runner centres it again for the value's length, so the same files
# hold for any settings and for the GBK and the UTF-8 cases alike.
#
# CASE_DIR holds:
#   input      standard input of the run
#   stdout     expected standard output (absent: nothing)
#   stderr     expected standard error (absent: nothing)
#   combined   expected bytes of the two streams sent to one pipe (2>&1),
#              in the order of the steps; needed when both stdout and
#              stderr hold text, otherwise the one that does is expected
#   status     expected exit status (absent: 0)
#   env        optional KEY=VALUE lines added to the run's environment
#   args       optional arguments given to COMMAND, one a line (an empty
#              line is an empty argument); absent: none
#   platforms  optional: "posix" or "windows", the only platform the case
#              is for; on the other one the runner skips it with status 77;
#              any other word fails the case
# The run has LC_ALL=C unless env says otherwise. The expected files hold
# LF line ends; on windows (default: posix) each LF is expected as the CR LF
# that text mode writes for it.
set -u
platform=posix
unset web_address email
while [ $# -gt 0 ]; do
  case $1 in
    --platform) platform=$2 ;;
    --web-address) web_address=$2 ;;
    --email) email=$2 ;;
    *) break ;;
  esac
  shift 2
done
case_dir=$1
shift

if [ -f "$case_dir/platforms" ]; then
  read -r only_on _ <"$case_dir/platforms"
  case $only_on in
    posix | windows) ;;
    *)
      echo "$case_dir/platforms: unknown platform \"$only_on\" (posix or windows)"
      exit 1
      ;;
  esac
  if [ "$only_on" != "$platform" ]; then
    echo "skipped: the case is for $only_on only"
    exit 77
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${web_address+set}" ] || [ -z "${email+set}" ]; then
  for stream in stdout stderr combined; do
    if [ -f "$case_dir/$stream" ] &&
      grep -q '@WEB_ADDRESS@\|@EMAIL@' "$case_dir/$stream"; then
      echo "$case_dir/$stream shows the banner: give --web-address and --email"
      exit 1
    fi
  done
fi

# shellcheck source=banner_settings.sh
source "$(dirname "$0")/banner_settings.sh"

expected() {  # expected FILE: the case's file, or an empty one
  if [ -f "$case_dir/$1" ]; then
    if [ "$platform" = windows ]; then
      with_settings "$case_dir/$1" | perl -pe 's/\n/\r\n/'
    else
      with_settings "$case_dir/$1"
    fi
  fi
}

run_env=(LC_ALL=C)
if [ -f "$case_dir/env" ]; then
  while IFS= read -r assignment || [ -n "$assignment" ]; do
    [ -n "$assignment" ] && run_env+=("$assignment")
  done <"$case_dir/env"
fi

run_args=()
if [ -f "$case_dir/args" ]; then
  mapfile -t run_args <"$case_dir/args"
fi

run() { env "${run_env[@]}" "$@" "${run_args[@]}" <"$case_dir/input"; }
run "$@" >"$work/stdout" 2>"$work/stderr"
status=$?
# Both streams into one pipe, as a shell's 2>&1 | sends them: each error
# line must come where its step put it, after all output of the steps
# before.
run "$@" 2>&1 | cat >"$work/combined"
combined_status=${PIPESTATUS[0]}

failed=0
for stream in stdout stderr; do
  expected "$stream" >"$work/expected_$stream"
done
if [ -f "$case_dir/combined" ]; then
  expected combined >"$work/expected_combined"
elif [ ! -s "$work/expected_stderr" ]; then
  cp "$work/expected_stdout" "$work/expected_combined"
elif [ ! -s "$work/expected_stdout" ]; then
  cp "$work/expected_stderr" "$work/expected_combined"
else
  echo "$case_dir: both streams hold text: write the combined file"
  failed=1
fi
for stream in stdout stderr combined; do
  [ -f "$work/expected_$stream" ] || continue
  if ! cmp -s "$work/expected_$stream" "$work/$stream"; then
    echo "$stream differs (expected, then actual; cat -A notation):"
    diff <(cat -A "$work/expected_$stream") <(cat -A "$work/$stream")
    failed=1
  fi
done
expected_status=$(cat "$case_dir/status" 2>/dev/null)
for actual in "$status" "$combined_status"; do
  if [ "$actual" != "${expected_status:-0}" ]; then
    echo "exit status: expected ${expected_status:-0}, got $actual"
    failed=1
  fi
done
exit $failed
