#!/usr/bin/env bash
# The pause at a console: standard input is a console, so the command
# processor's pause must wait for a key before the next banner. Under
# LC_ALL=C the pause speaks English, which the test looks for.
#
#   console_pause.sh EMAIL COMMAND...
#
# EMAIL is the build's banner e-mail, the banner's last line.
# shellcheck source-path=SCRIPTDIR
set -u
email=$1
shift
# shellcheck source=console_session.sh
source "$(dirname "$0")/console_session.sh"
start_session C "$@"

# Keys typed before the console reads would be lost: each line waits for
# the prompt's line to be there first (the banner's last line, then the
# echo of the number).
wait_for "$email" 1
press_first_line '1\r' '^1'
sleep 1
press '0x01\r'
wait_for ':0100000001fe' 1
wait_for 'Press any key' 1
# The pause holds the next cycle back until a key comes.
sleep 2
if [ "$(count Quorvane)" -ne 1 ]; then
  echo "the next banner came without a key press"
  exit 1
fi
press 'q'
wait_for Quorvane 2
