#!/usr/bin/env bash
# Drives the tool through pipes the way a program would: each line goes in
# only once the prompt that asks for it has come out. A tool that held a
# prompt back while it waited for its answer would stall such a driver for
# ever; every wait here is bounded, so that fails the test instead.
# What comes out must equal a run that is given all its input at once.
#
#   prompt_by_prompt.sh COMMAND...
#
# Line ends may be LF or CR LF.
set -u
tool=("$@")
work=$(mktemp -d)
tool_pid=
cleanup() {
  [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=C
limit=20  # seconds; a slow start under wine takes a few

# The prompts come from iconv, not from the tool's own tables.
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
number_prompt=$(gbk '请输入当前的字序号 :')
bytes_prompt=$(gbk '请输入十六进制数据，以逗号分隔：')

# Each answer, and the prompt it waits for.
answers=(x 1 0x01,0x02 2 '0xzz,0x03')
prompts=("$number_prompt" "$number_prompt" "$bytes_prompt" "$number_prompt"
  "$bytes_prompt")

fail() {
  echo "$*"
  exit 1
}

# The whole run is bounded too, for a tool that never ends.
coproc TOOL { exec timeout $((limit * 5)) "${tool[@]}" 2>"$work/stderr"; }
tool_pid=$TOOL_PID
# Plain descriptors of our own, so that closing one ends the tool's input.
exec {to_tool}>&"${TOOL[1]}" {from_tool}<&"${TOOL[0]}"
exec {TOOL[1]}>&- {TOOL[0]}<&-

# Reads lines into $work/seen until one is `prompt`.
await() {
  local prompt=$1 after=$2 line
  while :; do
    IFS= read -r -t "$limit" -u "$from_tool" line
    local status=$?
    if [ "$status" -gt 128 ]; then
      fail "stalled: no prompt within $limit s after $after"
    elif [ "$status" -ne 0 ]; then
      fail "the tool ended before the prompt that follows $after"
    fi
    line=${line%$'\r'}
    printf '%s\n' "$line" >>"$work/seen"
    [ "$line" = "$prompt" ] && return
  done
}

after="the start"
for i in "${!answers[@]}"; do
  await "${prompts[$i]}" "$after"
  printf '%s\n' "${answers[$i]}" >&"$to_tool"
  after="the line \"${answers[$i]}\""
done
await "$number_prompt" "$after"
exec {to_tool}>&-
while IFS= read -r -t "$limit" -u "$from_tool" line; do
  printf '%s\n' "${line%$'\r'}" >>"$work/seen"
done
[ -z "$line" ] || fail "a last line without its line end: $line"
wait "$tool_pid"
status=$?
tool_pid=
[ "$status" = 0 ] || fail "exit status: expected 0, got $status"

printf '%s\n' "${answers[@]}" | timeout "$limit" "${tool[@]}" 2>"$work/all_at_once_stderr" |
  tr -d '\r' >"$work/all_at_once"
cmp -s "$work/all_at_once" "$work/seen" ||
  fail "what came out line by line differs from a run given all its input at once:
$(diff <(cat -A "$work/all_at_once") <(cat -A "$work/seen"))"
cmp -s "$work/all_at_once_stderr" "$work/stderr" ||
  fail "standard error differs from a run given all its input at once"
[ -s "$work/stderr" ] || fail "the entry error is missing from standard error"
exit 0
