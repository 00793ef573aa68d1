#!/usr/bin/env bash
# quorvane message and show --message on Windows: a Chinese map file name
# and a Chinese message read from the wide command line, a UTF-8 message
# file and standard input, the missing characters named in GBK.
#
#   message_chinese.sh COMMAND...
set -u
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C.UTF-8

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }

printf 'number\tcharacter\r\n10\t欢\r\n11\t迎\r\n12\t　\r\n' >对照表.tsv
printf '欢迎\r\n\r\n　欢\r\n' >消息.txt

name="a Chinese message on the command line"
timeout 120 "${tool[@]}" message --map 对照表.tsv 欢迎欢 >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
printf '10 11 10\r\n' >expected
cmp -s expected stdout || fail "stdout: $(od -c stdout | head -5)"

name="a message file and standard input"
timeout 120 "${tool[@]}" message --map 对照表.tsv --from 消息.txt --as address >stdout 2>stderr
printf '0x0080 0x0088\r\n\r\n0x0090 0x0080\r\n' >expected
cmp -s expected stdout || fail "stdout: $(od -c stdout | head -5) $(cat stderr)"
timeout 120 "${tool[@]}" message --map 对照表.tsv - <消息.txt >stdout 2>stderr
printf '10 11\r\n\r\n12 10\r\n' >expected
cmp -s expected stdout || fail "stdin: $(od -c stdout | head -5) $(cat stderr)"

name="characters the map lacks"
timeout 120 "${tool[@]}" message --map 对照表.tsv 欢临x迎 >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
printf '10 11\r\n' >expected
cmp -s expected stdout || fail "stdout: $(od -c stdout | head -5)"
{
  gbk '第 1 行第 2 列：“临” U+4E34 不在字库中。' && printf '\r\n'
  gbk '第 1 行第 3 列：“x” U+0078 不在字库中。' && printf '\r\n'
  gbk '共 2 个字符不在字库中。' && printf '\r\n'
} >expected
cmp -s expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

name="a map that is not there"
timeout 120 "${tool[@]}" message --map 缺少.tsv 欢 >stdout 2>stderr
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
{ gbk "无法读取文件 '缺少.tsv'：文件不存在。" && printf '\r\n'; } >expected
cmp -s expected stderr || fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

name="show --message"
printf '10\n0x10,0xFE,0x92,0x54,0x28,0x54,0x92,0x10\n11\n0x81,0x42,0x24,0x18,0x18,0x24,0x42,0x81\n' |
  timeout 120 "${tool[@]}" --hex 显示屏.hex >/dev/null 2>&1
timeout 120 "${tool[@]}" show 显示屏.hex --map 对照表.tsv --message 欢迎 >stdout 2>stderr
status=$?
[ "$status" = 0 ] || fail "status $status, not 0: $(cat stderr)"
# 欢 and 迎 side by side, with no gap, then the empty line after the band.
printf '%s\r\n' '...#....#......#' '#######..#....#.' '#..#..#...#..#..' \
  '.#.#.#.....##...' '..#.#......##...' '.#.#.#....#..#..' \
  '#..#..#..#....#.' '...#....#......#' '' >expected
cmp -s expected stdout || fail "stdout: $(cat stdout)"

exit "$failed"
