#!/usr/bin/env bash
# The tool at a console under a UTF-8 locale, where wine hands the text
# the program gives the console to the terminal as UTF-8: the texts must
# read as their Chinese, typed Chinese must come back intact, and a
# character GBK cannot hold must still count as a character. A stream that
# is redirected keeps its GBK bytes and CR LF line ends, while the streams
# left at the console still convert.
#
#   console_chinese.sh WEB_ADDRESS EMAIL COMMAND...
#
# WEB_ADDRESS and EMAIL are the build's banner settings, which fill the
# banner's placeholders in the expected files, as in the end-to-end cases.
# The expected screens and files in console/ are written by hand in UTF-8;
# iconv makes the GBK form of those a redirected stream must hold. The
# command processor's pause writes to the same standard output, in wine's
# English under this locale. The terminal's suspend key is turned off in
# the session so that Ctrl+Z reaches the console as a key, as it does on
# Windows.
# shellcheck source-path=SCRIPTDIR
set -u
here=$(dirname "$0")
web_address=$1
email=$2
shift 2
# shellcheck source=console_session.sh
source "$here/console_session.sh"
# shellcheck source=../e2e/banner_settings.sh
source "$here/../e2e/banner_settings.sh"
tool=("$@")
failed=0
fail() {
  echo "$case_name: $*"
  failed=1
}
# The session's screen as lines without their CRs, up to the first line
# that holds TEXT. The console leaves out the spaces that end a line.
screen_until() { text | tr -d '\r' | sed -n "1,/$1/p"; }
expected_screen() { with_settings "$here/console/$1" | sed 's/ *$//'; }
# The bytes a redirected stream must hold.
expected_gbk() { with_settings "$here/console/$1" | iconv -f UTF-8 -t GBK | sed 's/$/\r/'; }
start_in_console() {  # start_in_console REDIRECTIONS
  start_session C.UTF-8 sh -c "stty susp undef; exec $(printf '%q ' "${tool[@]}") $1"
}
ends_at_ctrl_z() {  # types Ctrl+Z and Enter at the number prompt
  press '\x1a\r'
  wait_for_end
  # shellcheck disable=SC2154 # set by wait_for_end
  [ "$status" = 0 ] || fail "Ctrl+Z and Enter: expected the end with status 0, got $status"
}

case_name="whole cycle at the console"
start_in_console ""
wait_for '请输入当前的字序号 :' 1
press_first_line '1\r' '^1'
wait_for '请输入十六进制数据，以逗号分隔：' 1
sleep 1
# 한 is not in GBK.
press '0xZZ，中,0x7E,0x한\r'
wait_for '按任意键继续 . . .' 1
if ! diff -u <(expected_screen whole_cycle.screen) <(screen_until '按任意键继续'); then
  fail "the screen differs from console/whole_cycle.screen"
fi
sleep 1
press q
wait_for '请输入当前的字序号 :' 2
sleep 1
ends_at_ctrl_z
end_session

case_name="standard output to a file"
out="$work/out"
start_in_console ">$(printf '%q' "$out")"
wait_for "$email" 1 "$out"
press_first_line '2\r' '^2'
sleep 1
press '0x中,0x01,0xff\r'
wait_for ':01000900fff7' 1 "$out"
sleep 1
press q
wait_for 'Quorvane' 2 "$out"
sleep 1
ends_at_ctrl_z
# The error stays at the console, in Chinese.
if [ "$(count "无法解析 '0x中': stoi" "")" != 1 ]; then
  fail "the console did not show the entry's error; the screen:"
  text | cat -A
fi
if ! cmp "$out" <(expected_gbk redirected.stdout); then
  fail "standard output is not the GBK bytes of console/redirected.stdout with CR LF:"
  diff <(expected_gbk redirected.stdout | od -c) <(od -c "$out") | head -20
fi
end_session

case_name="standard input from a file"
printf '3\n0x中,0x42\n' | iconv -f UTF-8 -t GBK >"$work/input"
start_in_console "<$(printf '%q' "$work/input")"
wait_for_end
# shellcheck disable=SC2154 # set by wait_for_end
[ "$status" = 0 ] || fail "expected status 0, got $status"
for line in "无法解析 '0x中': stoi" ':0100100042ad'; do
  [ "$(count "$line")" = 1 ] || fail "the screen lacks: $line"
done
end_session

exit $failed
