#!/usr/bin/env bash
# Every command says why it cannot use a file in Chinese alone: a missing
# file, a missing folder and a folder, for each file a command reads or
# writes (show FILE, message --map and --from, show --map, glyphs' font,
# --chars-from, --hex and --map, the dialogue's --hex). Each run ends with
# status 2, says one line naming the path and the reason, writes nothing
# on standard output, and its reason holds no word of English.
#
#   one_language.sh --platform posix|windows FONT COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
platform=$2
font=$3
shift 3
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
cd "$work/files" || exit 1
export LC_ALL=C

cp "$font" font.bdf || exit 1
printf 'number\tcharacter\n1\tA\n' >m.tsv
printf '1\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n' >display.txt
mkdir adir

read_file="无法读取文件 '"
font_file="无法使用字体文件 '"
hex_file="无法使用 hex 文件 '"
map_file="无法写入对照表文件 '"

# refused PREFIX PATH REASON ARGS...: the run of ARGS (FILE in them stands
# for PATH) says PREFIX PATH '： REASON, and nothing else.
refused() {
  local prefix=$1 path=$2 reason=$3
  shift 3
  local args=("${@//FILE/$path}")
  name="${args[*]}"
  timeout 60 "${tool[@]}" "${args[@]}" </dev/null >../stdout 2>../stderr.crlf
  local status=$?
  # Windows ends its lines with CR LF.
  tr -d '\r' <../stderr.crlf >../stderr
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s ../stdout ] || fail "stdout: $(head -c 200 ../stdout)"
  said ../stderr "$prefix$path'：$reason"
  local said_reason
  said_reason=$(iconv -f GBK -t UTF-8 <../stderr | sed -e "s/^.*'：//")
  if printf '%s' "$said_reason" | grep -qE '[A-Za-z]{2,}'; then
    fail "English in the reason: $said_reason"
  fi
  [ "$(ls -A | tr '\n' ' ')" = "adir display.txt font.bdf m.tsv " ] ||
    fail "files left: $(ls -A | tr '\n' ' ')"
}

# Every command with FILE where the file it reads is named.
readers=(
  "$read_file|show FILE"
  "$read_file|message --map FILE A"
  "$read_file|message --map m.tsv --from FILE"
  "$read_file|show display.txt --map FILE --message A"
  "$font_file|glyphs FILE --chars U+41"
  "$read_file|glyphs font.bdf --chars-from FILE"
)
# ...and where the file it writes is: a file not there yet is made.
writers=(
  "$hex_file|glyphs font.bdf --chars U+41 --hex FILE"
  "$map_file|glyphs font.bdf --chars U+41 --map FILE"
  "$hex_file|--hex FILE"
)

for entry in "${readers[@]}"; do
  prefix=${entry%%|*}
  read -ra args <<<"${entry#*|}"
  refused "$prefix" nofile.x "文件不存在。" "${args[@]}"
done
for entry in "${readers[@]}" "${writers[@]}"; do
  prefix=${entry%%|*}
  read -ra args <<<"${entry#*|}"
  refused "$prefix" nodir/x.x "文件夹不存在。" "${args[@]}"
  refused "$prefix" adir "是文件夹，不是文件。" "${args[@]}"
done

# Text that is not UTF-8 at a UTF-8 locale (GBK's 北京 here) is refused
# with the option and its bytes, never read as another character set. On
# Windows the wide command line cannot carry such bytes.
if [ "$platform" = posix ]; then
  not_utf8() {
    local option=$1
    shift
    name="not UTF-8: $option"
    LC_ALL=C.UTF-8 timeout 60 "${tool[@]}" "$@" >../stdout 2>../stderr
    local status=$?
    [ "$status" = 2 ] || fail "status $status, not 2"
    [ ! -s ../stdout ] || fail "stdout: $(head -c 200 ../stdout)"
    printf '%s\n' "$option '\xB1\xB1\xBE\xA9' 不是 UTF-8 文本。" >../stderr.expected
    cmp -s ../stderr.expected ../stderr || fail "stderr: $(head -c 300 ../stderr)"
  }
  gbk_text=$'\xb1\xb1\xbe\xa9'
  not_utf8 TEXT message --map m.tsv "$gbk_text"
  not_utf8 --chars glyphs font.bdf --chars "$gbk_text"
  not_utf8 --message show display.txt --map m.tsv --message "$gbk_text"
fi
exit $failed
