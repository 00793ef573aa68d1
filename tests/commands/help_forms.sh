#!/usr/bin/env bash
# Each command's help, asked three ways (CMD --help, CMD -h, help CMD) and
# beside other arguments: the same text on standard output, status 0,
# nothing on standard error, nothing read or written; the overview alike
# through --help, -h and help, and beside the dialogue's options; help help
# is the help's own; help with a word that names no command is a usage
# error that lists the commands.
#
#   help_forms.sh TOOL...
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf ':0100000011EE\n:00000001FF\n' >display.hex
before=$(ls -l --time-style=full-iso display.hex; md5sum display.hex)

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# run NAME ARGS...: the run's output in NAME.out, its status checked to
# be 0 and standard error to be empty.
run() {
  local name=$1
  shift
  LC_ALL=C "$@" </dev/null >"$name.out" 2>"$name.err"
  local status=$?
  [ "$status" = 0 ] || fail "$name: status $status"
  [ ! -s "$name.err" ] || fail "$name: standard error: $(iconv -f GBK -t UTF-8 "$name.err")"
  [ -s "$name.out" ] || fail "$name: nothing on standard output"
}

run overview "$@" --help
run overview-h "$@" -h
run overview-help "$@" help
cmp -s overview.out overview-h.out || fail "-h is not --help"
cmp -s overview.out overview-help.out || fail "help is not --help"

for command in glyphs show diff message; do
  run "$command" "$@" "$command" --help
  run "$command-h" "$@" "$command" -h
  run "$command-help" "$@" help "$command"
  cmp -s "$command.out" "$command-h.out" || fail "$command -h is not $command --help"
  cmp -s "$command.out" "$command-help.out" || fail "help $command is not $command --help"
  cmp -s "$command.out" overview.out && fail "$command --help is the overview"
  iconv -f GBK -t UTF-8 "$command.out" >"$command.utf8"
  [[ $(head -n 1 "$command.utf8") == "用法：quorvane $command "* ]] ||
    fail "$command --help begins '$(head -n 1 "$command.utf8")'"
  grep -q '^退出状态：$' "$command.utf8" || fail "$command --help says no exit status"
  grep -q '^  -h, --help ' "$command.utf8" || fail "$command --help does not list -h, --help"
  for other in glyphs show diff message; do
    [ "$other" = "$command" ] && continue
    grep -q "quorvane $other" "$command.utf8" && fail "$command --help shows $other's usage"
  done
done

# -h or --help where an option may stand asks for the help, whatever else
# is given, and nothing is read or written.
run glyphs-beside "$@" glyphs font.bdf --chars A --hex display.hex --help
cmp -s glyphs.out glyphs-beside.out || fail "glyphs ... --help is not glyphs --help"
run show-beside "$@" show display.hex --numbers 0 -h
cmp -s show.out show-beside.out || fail "show ... -h is not show --help"
run diff-beside "$@" diff display.hex none.hex --numbers 0 --help
cmp -s diff.out diff-beside.out || fail "diff ... --help is not diff --help"
run message-beside "$@" message --map none.tsv --as slots -h
cmp -s message.out message-beside.out || fail "message ... -h is not message --help"
[ "$(ls | grep -v '\.\(out\|err\|utf8\)$')" = display.hex ] || fail "a file was made: $(ls)"
[ "$(ls -l --time-style=full-iso display.hex; md5sum display.hex)" = "$before" ] || fail "display.hex changed"

# As the value of an option, -h is that value, not a request for help.
LC_ALL=C "$@" show display.hex --message -h </dev/null >value.out 2>value.err
status=$?
[ "$status" = 2 ] || fail "show --message -h: status $status"
[ ! -s value.out ] || fail "show --message -h printed the help"

# help with a word that names no command: a usage error that lists the
# commands help takes.
for word in nosuch glyph helpp; do
  LC_ALL=C "$@" help "$word" </dev/null >nosuch.out 2>nosuch.err
  status=$?
  [ "$status" = 2 ] || fail "help $word: status $status"
  [ ! -s nosuch.out ] || fail "help $word: standard output: $(cat nosuch.out)"
  grep -qx 'COMMAND 须为 glyphs、show、diff、message 或 help。' <(iconv -f GBK -t UTF-8 nosuch.err) ||
    fail "help $word does not list the commands: $(iconv -f GBK -t UTF-8 nosuch.err)"
done

# help help: the help's own help, not the overview and no usage error.
run help-help "$@" help help
iconv -f GBK -t UTF-8 help-help.out >help-help.utf8
[ "$(head -n 1 help-help.utf8)" = "用法：quorvane help [COMMAND]" ] ||
  fail "help help begins '$(head -n 1 help-help.utf8)'"
grep -q '^退出状态：$' help-help.utf8 || fail "help help says no exit status"
cmp -s help-help.out overview.out && fail "help help is the overview"
LC_ALL=C "$@" help help extra </dev/null >extra.out 2>extra.err
status=$?
[ "$status" = 2 ] || fail "help help extra: status $status"
grep -q "^多余的参数 'extra'。$" <(iconv -f GBK -t UTF-8 extra.err) || fail "help help extra: $(iconv -f GBK -t UTF-8 extra.err)"

# The overview's -h, like each command's, stands anywhere an option may,
# and the dialogue neither starts nor makes its file.
run overview-beside "$@" --hex new.hex --help
cmp -s overview.out overview-beside.out || fail "--hex new.hex --help is not --help"
run overview-beside-h "$@" --version -h
cmp -s overview.out overview-beside-h.out || fail "--version -h is not --help"
[ ! -e new.hex ] || fail "--hex new.hex --help made new.hex"

# The three forms, under a UTF-8 locale as well.
if LC_ALL=C.UTF-8 "$@" glyphs -h >utf8-h.out 2>/dev/null &&
  LC_ALL=C.UTF-8 "$@" help glyphs >utf8-help.out 2>/dev/null; then
  cmp -s utf8-h.out utf8-help.out || fail "under UTF-8, glyphs -h is not help glyphs"
  cmp -s utf8-h.out glyphs.utf8 || fail "under UTF-8, glyphs -h is not the GBK help in UTF-8"
else
  fail "the help under a UTF-8 locale did not end with status 0"
fi

exit $failed
