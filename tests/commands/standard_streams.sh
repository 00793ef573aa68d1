#!/usr/bin/env bash
# "-" has one meaning everywhere: standard input where one input is read
# from it, standard output where an output can go there, and a usage error
# naming the option where neither fits. One case a line: the run's
# arguments, what standard input holds, then the status and what standard
# output and standard error must hold. No case makes or changes a file:
# none named "-" above all.
#
#   standard_streams.sh FONT TOOL...
set -uo pipefail
font=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

failed=0
fail() {
  echo "FAILED: $case_line: $*"
  failed=1
}

cp "$font" font.bdf
printf ':0100000011EE\n:00000001FF\n' >display.hex
printf 'number\tcharacter\n1\tA\n' >map.tsv
printf 'A\n' >chars.txt
# The batch and the display file glyphs makes of A in font.bdf.
"$@" glyphs font.bdf --chars A >a.batch 2>/dev/null || exit 1
cp display.hex a.hex
"$@" glyphs font.bdf --chars A --hex a.hex >/dev/null 2>&1 || exit 1
# The map glyphs writes beside a.hex, from its font file.
"$@" glyphs font.bdf --chars A --hex scratch.hex --map a.tsv >/dev/null 2>&1 || exit 1
rm -f scratch.hex
sed 's/\tfont\.bdf$/\t-/' a.tsv >a-stdin.tsv
snapshot() { ls -l --time-style=full-iso; md5sum ./*; }
before=$(snapshot)

# ARGS | INPUT (a file, or none) | STATUS | STDOUT (a file, none, or some
# text) |
# what standard error begins with ('' for nothing).
while IFS='|' read -r words input status stdout said; do
  [ -n "$words" ] || continue
  trim() { local t=${1#"${1%%[![:space:]]*}"}; printf '%s' "${t%"${t##*[![:space:]]}"}"; }
  words=$(trim "$words") input=$(trim "$input") status=$(trim "$status")
  stdout=$(trim "$stdout") said=$(trim "$said")
  case_line=$words
  read -ra args <<<"$words"
  if [ "$input" = none ]; then
    "$@" "${args[@]}" </dev/null >out 2>err.gbk
  else
    "$@" "${args[@]}" <"$input" >out 2>err.gbk
  fi
  got=$?
  [ "$got" = "$status" ] || fail "status $got, not $status"
  if [ "$stdout" = none ]; then
    [ ! -s out ] || fail "standard output: $(head -c 200 out)"
  elif [ "$stdout" = some ]; then
    [ -s out ] || fail "nothing on standard output"
  else
    cmp -s "$stdout" out || fail "standard output is not $stdout: $(head -c 200 out)"
  fi
  iconv -f GBK -t UTF-8 err.gbk >err || fail "standard error is not GBK"
  if [ "$said" = "''" ]; then
    [ ! -s err ] || fail "standard error: $(cat err)"
  else
    [ "$(head -n "$(printf '%b\n' "$said" | wc -l)" err)" = "$(printf '%b' "$said")" ] ||
      fail "standard error: '$(head -n 2 err)', not '$said'"
  fi
  rm -f out err err.gbk
  [ "$(snapshot)" = "$before" ] || fail "a file changed or was made: $(ls)"
done <<'CASES'
show -                                        | a.hex     | 0 | some    | ''
show - --batch                                | a.batch   | 0 | a.batch | ''
show a.hex --map - --message A                | map.tsv   | 0 | some    | ''
show - --map - --message A                    | a.hex     | 2 | none    | 显示文件 '-' 与 --map '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
show - --message-from - --map map.tsv         | a.hex     | 2 | none    | 显示文件 '-' 与 --message-from '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
show a.hex --map - --message-from -           | map.tsv   | 2 | none    | --map '-' 与 --message-from '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
message --map - A                             | map.tsv   | 0 | some    | ''
message --map map.tsv -                       | chars.txt | 0 | some    | ''
message --map map.tsv --from -                | chars.txt | 0 | some    | ''
message --map - -                             | map.tsv   | 2 | none    | --map '-' 与 --from '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
message --map - --map - A                     | map.tsv   | 2 | none    | --map '-' 与 --map '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
glyphs font.bdf --chars-from -                | chars.txt | 0 | a.batch | ''
glyphs - --chars A                            | font.bdf  | 0 | a.batch | ''
glyphs - --chars-from -                       | font.bdf  | 2 | none    | 字体 '-' 与 --chars-from '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
glyphs - - --chars A                          | font.bdf  | 2 | none    | 字体 '-' 与 字体 '-' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
glyphs font.bdf --chars A --hex -             | none      | 2 | none    | --hex 不能是 '-'：hex 文件要先读取再原地改写，须为文件名。
glyphs font.bdf --chars A --hex=-             | none      | 2 | none    | --hex 不能是 '-'：hex 文件要先读取再原地改写，须为文件名。
glyphs font.bdf --chars A --map -             | none      | 2 | none    | --map - 须与 --hex FILE 同时使用。
--hex -                                       | a.batch   | 2 | none    | 命令行参数有误：'--hex'。\n--hex 不能是 '-'：hex 文件要先读取再原地改写，须为文件名。
--hex=-                                       | a.batch   | 2 | none    | 命令行参数有误：'--hex=-'。\n--hex 不能是 '-'：hex 文件要先读取再原地改写，须为文件名。
CASES

# --map - beside --hex: the map on standard output, what was saved said on
# standard error; the display file gets the glyphs as without the map.
case_line="glyphs --hex FILE --map -"
cp display.hex out.hex
"$@" glyphs - --chars A --hex out.hex --map - <font.bdf >out 2>err.gbk
got=$?
[ "$got" = 0 ] || fail "status $got"
cmp -s a-stdin.tsv out || fail "standard output: $(cat out)"
[ "$(iconv -f GBK -t UTF-8 err.gbk)" = "已写入 hex 文件：8 个字节。" ] ||
  fail "standard error: $(iconv -f GBK -t UTF-8 err.gbk)"
cmp -s a.hex out.hex || fail "the display file: $(cat out.hex)"
"$@" glyphs font.bdf --chars A --hex out2.hex --map - </dev/null >out 2>/dev/null
cmp -s a.tsv out || fail "the map of font.bdf: $(cat out)"
[ ! -e ./- ] || fail "a file named - was made"

exit $failed
