#!/usr/bin/env bash
# Two paths of one glyphs run that name one file, an output among them,
# are refused before anything is read or written: by the same name, by
# ./, through a hard link, a symbolic link, a link to a file not yet made,
# a path through another folder, and on Windows a name in another letter
# case. Each run ends with status 2 and names both options and paths;
# every file keeps its bytes and nothing is left beside them.
#
#   same_files.sh --platform posix|windows FONT COMMAND...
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
printf 'A' >chars.txt
printf ':0100000011EE\n:00000001FF\n' >display.hex
ln display.hex hard.hex
ln -s display.hex sym.hex
ln -s font.bdf fontlink.bdf
ln -s new.hex dangling.tsv
mkdir sub

sums() { find . -type f -o -type l | sort | xargs sha256sum 2>/dev/null; ls -A; }
sums >../before.txt

same() {
  name="$1 / $3"
  local expected_text="$1 '$2' 与 $3 '$4' 是同一个文件：输出不能替换输入或另一个输出，没有读写任何文件。"
  shift 4
  timeout 60 "${tool[@]}" glyphs "$@" >../stdout 2>../stderr.crlf
  status=$?
  # Windows ends its lines with CR LF.
  tr -d '\r' <../stderr.crlf >../stderr
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s ../stdout ] || fail "stdout: $(cat ../stdout)"
  said ../stderr "$expected_text"
  sums >../after.txt
  cmp -s ../before.txt ../after.txt || fail "files changed: $(diff ../before.txt ../after.txt)"
}

same --hex display.hex --map display.hex \
  font.bdf --chars A --hex display.hex --map display.hex
same --hex display.hex --map ./display.hex \
  font.bdf --chars A --hex display.hex --map ./display.hex
same --hex display.hex --map hard.hex \
  font.bdf --chars A --map hard.hex --hex display.hex
same --hex sym.hex --map display.hex \
  font.bdf --chars A --hex sym.hex --map display.hex
same --hex sub/../display.hex --map display.hex \
  font.bdf --chars A --map display.hex --hex sub/../display.hex
same 字体 font.bdf --map ./font.bdf \
  font.bdf --chars A --map ./font.bdf
same 字体 fontlink.bdf --hex font.bdf \
  fontlink.bdf --chars A --hex font.bdf
same --chars-from chars.txt --map chars.txt \
  font.bdf --chars-from chars.txt --map chars.txt
same --chars-from chars.txt --hex "$PWD/chars.txt" \
  font.bdf --chars-from chars.txt --hex "$PWD/chars.txt"
# Neither exists yet: one folder, one name.
same --hex new.hex --map ./new.hex \
  font.bdf --chars A --hex new.hex --map ./new.hex
if [ "$platform" = posix ]; then
  # A link to a file not yet made names the file a save would make.
  same --hex new.hex --map dangling.tsv \
    font.bdf --chars A --hex new.hex --map dangling.tsv
else
  same --hex display.hex --map DISPLAY.HEX \
    font.bdf --chars A --hex display.hex --map DISPLAY.HEX
  same 字体 font.bdf --hex FONT.BDF \
    font.bdf --chars A --hex FONT.BDF
  same --hex NEW.HEX --map new.hex \
    font.bdf --chars A --hex NEW.HEX --map new.hex
fi

# Two reads of one file are no fault, nor are two outputs in two files.
name="font and --chars-from alike"
timeout 60 "${tool[@]}" glyphs font.bdf --chars-from font.bdf --skip-missing \
  --map other.tsv --hex other.hex >../stdout 2>../stderr
status=$?
[ "$status" = 0 ] || fail "status $status: $(iconv -f GBK -t UTF-8 <../stderr)"
[ -s other.tsv ] && [ -s other.hex ] || fail "other.tsv or other.hex not written"

exit "$failed"
