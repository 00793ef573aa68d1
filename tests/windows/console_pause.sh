#!/usr/bin/env bash
# The pause at a console: the Windows tool runs on a pseudo-terminal, which
# wine turns into a console, so standard input is a console and the
# command processor's pause must wait for a key before the next banner.
# Under LC_ALL=C the pause speaks English, which the test looks for.
#
#   console_pause.sh EMAIL COMMAND...
#
# EMAIL is the build's banner e-mail, the banner's last line.
set -u
email=$1
shift
work=$(mktemp -d)
keys="$work/keys"
screen="$work/screen"
mkfifo "$keys"
: >"$screen"

LC_ALL=C TERM=xterm script -qfec "$(printf '%q ' "$@")" /dev/null <"$keys" >"$screen" 2>&1 &
session=$!
exec 3>"$keys"
cleanup() {
  exec 3>&-
  kill "$session" 2>/dev/null
  wait "$session" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The screen as text: the console's cursor and erase sequences removed.
text() { sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$screen"; }
count() { text | grep -o "$1" | wc -l; }
# wait_for TEXT N: waits up to 30 seconds until TEXT has appeared N times.
wait_for() {
  for ((tenths = 0; tenths < 300; tenths++)); do
    [ "$(count "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "never saw \"$1\" $2 times; the screen:"
  text | cat -A | tail -20
  exit 1
}

# Keys typed before the console reads would be lost: each line waits for
# the prompt's line to be there first (the banner's last line, then the
# echo of the number).
wait_for "$email" 1
sleep 1
printf '1\r' >&3
wait_for '^1' 1
sleep 1
printf '0x01\r' >&3
wait_for ':0100000001fe' 1
wait_for 'Press any key' 1
# The pause holds the next cycle back until a key comes.
sleep 2
if [ "$(count Quorvane)" -ne 1 ]; then
  echo "the next banner came without a key press"
  exit 1
fi
printf 'q' >&3
wait_for Quorvane 2
