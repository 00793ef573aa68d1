# shellcheck shell=bash
# A console session for the Windows tool, sourced by the console tests: the
# tool runs on a pseudo-terminal, which wine turns into a console, and the
# test types at it as a person would and reads the screen.
#
#   start_session LOCALE COMMAND...   starts COMMAND under LC_ALL=LOCALE
#   press KEYS                        types KEYS (a printf format)
#   press_first_line KEYS ECHO        types the first line, KEYS, once the
#                                     console takes keys, and waits for
#                                     ECHO, its echo
#   text                              the screen as text so far
#   wait_for TEXT N [FILE]            waits until TEXT has appeared N times
#                                     on the screen (or in FILE)
#   wait_for_end                      waits for the tool to end
#   end_session                       ends it; a new one may start
# The last session ends with the test. $work is a scratch folder that
# lives as long as the session.

new_session_files() {
  work=$(mktemp -d)
  keys="$work/keys"
  screen="$work/screen"
  mkfifo "$keys"
  : >"$screen"
}
new_session_files

start_session() {
  local locale=$1
  shift
  # The session notes its terminal, whose modes tell when the console
  # begins to take keys.
  LC_ALL=$locale TERM=xterm script -qfec \
    "tty >$(printf '%q' "$work/tty"); exec $(printf '%q ' "$@")" /dev/null \
    <"$keys" >"$screen" 2>&1 &
  session=$!
  exec 3>"$keys"
}

cleanup() {
  exec 3>&-
  if [ -n "${session:-}" ]; then
    kill "$session" 2>/dev/null
    wait "$session" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

end_session() {
  cleanup
  new_session_files
}

# shellcheck disable=SC2059 # the keys are a printf format by design
press() { printf "$1" >&3; }

# Wine's console puts the terminal into key-at-a-time mode when it starts,
# and keys typed before that are thrown away with the terminal's pending
# line. So the first line waits for that mode (up to 30 seconds) and is
# typed once: typing it again, were its echo merely slow, would give the
# tool a line too many.
press_first_line() {
  for ((tenths = 0; tenths < 300; tenths++)); do
    if [ -s "$work/tty" ] &&
      stty -F "$(cat "$work/tty")" -a 2>/dev/null | grep -q -- '-icanon'; then
      press "$1"
      wait_for "$2" 1
      return
    fi
    sleep 0.1
  done
  echo "the console never took keys; the screen:"
  text | cat -A | tail -20
  exit 1
}

# The screen as text: the console's cursor and erase sequences removed.
text() { LC_ALL=C sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g' "${1:-$screen}" 2>/dev/null; }
# A pattern is matched byte for byte, whatever its character set.
count() { text "${2:-}" | LC_ALL=C grep -o -- "$1" | wc -l; }

wait_for() {
  for ((tenths = 0; tenths < 300; tenths++)); do
    [ "$(count "$1" "${3:-}")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "never saw \"$1\" $2 times; the screen:"
  text | cat -A | tail -20
  exit 1
}

# Waits up to 30 seconds for the tool to end and sets `status` to its
# exit status, or to "running" when it has not ended.
# shellcheck disable=SC2034 # status is for the test that sources this
wait_for_end() {
  status=running
  for ((tenths = 0; tenths < 300; tenths++)); do
    if ! kill -0 "$session" 2>/dev/null; then
      wait "$session"
      status=$?
      session=
      return
    fi
    sleep 0.1
  done
}
