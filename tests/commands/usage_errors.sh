#!/usr/bin/env bash
# Usage errors, one case a line: each option of each command given a value
# it does not take, no value, twice, or beside an option it does not go
# with. Each run must end with status 2, write nothing to standard output,
# say on standard error the line of the case (the option, the value given,
# what the option takes), then only that command's usage lines and where
# its help is; and it must leave every file as it was: the display file,
# the font, no map, no lock, nothing new.
#
#   usage_errors.sh FONT TOOL...
set -uo pipefail
font=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$font" font.bdf
printf ':0100000011EE\n:00000001FF\n' >display.hex
printf 'number\tcharacter\n1\tA\n' >map.tsv
printf 'A\n' >m.txt
before=$(ls -l --time-style=full-iso; md5sum ./*)

failed=0
fail() {
  echo "FAILED: $case_line: $*"
  failed=1
}

# The case's words, '' for an empty argument | what standard error's
# first lines say (\n between lines).
while IFS='|' read -r words said; do
  [ -n "$words" ] || continue
  words=${words%"${words##*[![:space:]]}"}
  said=${said# }
  case_line=$words
  read -ra args <<<"$words"
  for i in "${!args[@]}"; do [ "${args[i]}" = "''" ] && args[i]=; done
  command=${args[0]}
  case $command in glyphs | show | diff | message) ;; *) command= ;; esac
  LC_ALL=C "$@" "${args[@]}" </dev/null >out 2>err.gbk
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  [ ! -s out ] || fail "standard output: $(head -c 200 out)"
  iconv -f GBK -t UTF-8 err.gbk >err || fail "standard error is not GBK"
  expected=$(printf '%b' "$said")
  lines=$(printf '%s\n' "$expected" | wc -l)
  [ "$(head -n "$lines" err)" = "$expected" ] ||
    fail "standard error begins '$(head -n "$lines" err)', not '$expected'"
  # Then the usage: the dialogue's, help's, or only that command's.
  usage=$(sed -n "$((lines + 1))p" err)
  if [ -n "$command" ]; then
    [[ $usage == "用法：quorvane $command "* ]] || fail "the usage after the reason is '$usage'"
    grep -q "^ *quorvane \(glyphs\|show\|diff\|message\)" err && fail "another command's usage line follows"
    [ "$(tail -n 1 err)" = "详见 quorvane $command --help" ] || fail "it ends '$(tail -n 1 err)'"
  else
    [[ $usage == "用法：quorvane "* ]] || fail "the usage after the reason is '$usage'"
    [ "$(tail -n 1 err)" = "详见 quorvane --help" ] || fail "it ends '$(tail -n 1 err)'"
  fi
  rm -f out err err.gbk
  [ "$(ls -l --time-style=full-iso; md5sum ./*)" = "$before" ] || fail "a file changed or was made: $(ls)"
done <<'CASES'
glyphs font.bdf --chars A --first 0 --hex display.hex --map new.tsv  | --first 须为 1 到 5119 之间的数字，而不是 '0'。
glyphs font.bdf --chars A --first 5120 --hex display.hex             | --first 须为 1 到 5119 之间的数字，而不是 '5120'。
glyphs font.bdf --chars A --first=1x --hex display.hex               | --first 须为 1 到 5119 之间的数字，而不是 '1x'。
glyphs font.bdf --chars A --hex display.hex --first                  | --first 缺少值：须为 1 到 5119 之间的数字。
glyphs font.bdf --chars A --first 2 --first 3 --hex display.hex      | --first 只能给一次。
glyphs font.bdf --chars A --scan diagonal --hex display.hex          | --scan 须为 row 或 column，而不是 'diagonal'。
glyphs font.bdf --chars A --bit-order=msb --hex display.hex          | --bit-order 须为 msb-first 或 lsb-first，而不是 'msb'。
glyphs font.bdf --chars A --polarity dark --hex display.hex          | --polarity 须为 lit-one 或 lit-zero，而不是 'dark'。
glyphs font.bdf --chars A --outlines --outline-size 5 --hex display.hex | --outline-size 须为 6 到 12 之间的数字，而不是 '5'。
glyphs font.bdf --chars A --outlines --outline-size=13 --hex display.hex | --outline-size 须为 6 到 12 之间的数字，而不是 '13'。
glyphs font.bdf --chars A --outline-size 8 --hex display.hex         | --outline-size 须与 --outlines 同时使用。
glyphs font.bdf --chars A --polarity lit-one --polarity=lit-zero     | --polarity 只能给一次。
glyphs font.bdf --hex display.hex --map new.tsv                      | 缺少 --chars SET 或 --chars-from FILE。
glyphs font.bdf --hex display.hex --chars                            | --chars 缺少值：须为字符集。
glyphs font.bdf --chars= --hex display.hex                           | --chars 缺少值：须为字符集。
glyphs font.bdf --chars A --chars B --hex display.hex                | --chars 只能给一次。
glyphs font.bdf --chars A --chars-from --hex display.hex             | --chars-from 缺少值：须为文件名。
glyphs font.bdf --chars A --map --hex display.hex                    | --map 缺少值：须为文件名。
glyphs font.bdf --chars A --hex=                                     | --hex 缺少值：须为文件名。
glyphs font.bdf --chars A --hex display.hex --hex other.hex          | --hex 只能给一次。
glyphs font.bdf --chars A --skip-missing --skip-missing --hex display.hex | --skip-missing 只能给一次。
glyphs font.bdf --chars A --skip-missing=yes --hex display.hex       | --skip-missing 不带值，却给了 'yes'。
glyphs font.bdf --chars A --frist 2 --hex display.hex                | 没有选项 '--frist'，是不是 --first？
glyphs font.bdf --chars A --chars-fro m.txt --hex display.hex        | 没有选项 '--chars-fro'，是不是 --chars-from？
glyphs font.bdf --chars A --colour --hex display.hex                 | 没有选项 '--colour'。
glyphs --chars A --hex display.hex                                   | 缺少字体文件 FONT。
show display.hex --numbers 5120                                      | --numbers 须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119，而不是 '5120'。
show display.hex --numbers 3-1                                       | --numbers 须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119，而不是 '3-1'。
show display.hex --numbers                                           | --numbers 缺少值：须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119。
show display.hex --numbers 1 --numbers 2                             | --numbers 只能给一次。
show display.hex --ascii --ascii                                     | --ascii 只能给一次。
show display.hex --all=1                                             | --all 不带值，却给了 '1'。
show display.hex --batch --batch                                     | --batch 只能给一次。
show display.hex --scan row --scan column                            | --scan 只能给一次。
show display.hex --scan diagonal                                     | --scan 须为 row 或 column，而不是 'diagonal'。
show display.hex --bit-order lsb                                     | --bit-order 须为 msb-first 或 lsb-first，而不是 'lsb'。
show display.hex --polarity                                          | --polarity 缺少值：须为 lit-one 或 lit-zero。
show display.hex --map map.tsv                                       | --map 须与 --message、--message-from 或 --bdf 同时使用。
show display.hex --bdf                                               | --bdf 须与 --map 同时使用。
show display.hex --map map.tsv --bdf --batch                         | --bdf 不能与 --batch 同时使用。
show display.hex --map map.tsv --bdf --message AB                    | --bdf 不能与 --message 同时使用。
show display.hex --map map.tsv --bdf --bdf                           | --bdf 只能给一次。
show display.hex --map                                               | --map 缺少值：须为文件名。
show display.hex --message AB                                        | --message 须与 --map 同时使用。
show display.hex --map map.tsv --message=                            | --message 缺少值：须为文字。
show display.hex --map map.tsv --message-from                        | --message-from 缺少值：须为文件名。
show display.hex --map map.tsv --message AB --message-from m.txt     | --message-from 不能与 --message 同时使用。
show display.hex --map map.tsv --message AB --batch                  | --message 不能与 --batch 同时使用。
show display.hex --map map.tsv --message-from m.txt --all            | --message-from 不能与 --all 同时使用。
show display.hex --map map.tsv --message AB --numbers 1              | --message 不能与 --numbers 同时使用。
show display.hex --asci                                              | 没有选项 '--asci'，是不是 --ascii？
show display.hex other.hex                                           | 多余的参数 'other.hex'。
show                                                                 | 缺少文件 FILE。
diff display.hex display.hex --numbers 0                             | --numbers 须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119，而不是 '0'。
diff display.hex display.hex --numbers=1,5120                        | --numbers 须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119，而不是 '1,5120'。
diff display.hex display.hex --numbers                               | --numbers 缺少值：须为 1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119。
diff display.hex display.hex --numbers 1 --numbers 2                 | --numbers 只能给一次。
diff display.hex display.hex --ascii --ascii                         | --ascii 只能给一次。
diff display.hex display.hex --batch=yes                             | --batch 不带值，却给了 'yes'。
diff display.hex display.hex --all                                   | --all 须与 --batch 同时使用。
diff display.hex display.hex --all --batch --all                     | --all 只能给一次。
diff display.hex display.hex --scan column --scan=row                | --scan 只能给一次。
diff display.hex display.hex --bit-order lsb                         | --bit-order 须为 msb-first 或 lsb-first，而不是 'lsb'。
diff display.hex display.hex --polarity                              | --polarity 缺少值：须为 lit-one 或 lit-zero。
diff display.hex display.hex --map                                   | --map 缺少值：须为文件名。
diff display.hex display.hex --bach                                  | 没有选项 '--bach'，是不是 --batch？
diff display.hex display.hex other.hex                               | 多余的参数 'other.hex'。
diff display.hex '' | 多余的参数 ''。
diff display.hex                                                     | 缺少文件 NEW。
diff                                                                 | 缺少文件 OLD 和 NEW。
message --map map.tsv AB --as slots                                  | --as 须为 number、slot 或 address，而不是 'slots'。
message --map map.tsv AB --as                                        | --as 缺少值：须为 number、slot 或 address。
message --map map.tsv AB --format h                                  | --format 须为 c，而不是 'h'。
message --map map.tsv AB --format c --format c                       | --format 只能给一次。
message --map map.tsv AB --missing 0                                 | --missing 须为 1 到 5119 之间的数字，而不是 '0'。
message --map map.tsv AB --missing 5120                              | --missing 须为 1 到 5119 之间的数字，而不是 '5120'。
message --map map.tsv AB --missing                                   | --missing 缺少值：须为 1 到 5119 之间的数字。
message --map map.tsv AB --from m.txt                                | --from 不能与 TEXT 同时使用。
message --map map.tsv --from                                         | --from 缺少值：须为文件名。
message --map map.tsv AB CD                                          | 多余的参数 'CD'。
message --map map.tsv --map= AB                                      | --map 缺少值：须为文件名。
message --map= AB                                                    | --map 缺少值：须为文件名。
message AB                                                           | 缺少 --map MAP。
message --map map.tsv                                                | 缺少消息：TEXT、--from FILE 或 -。
message --map map.tsv AB --fromat c                                  | 没有选项 '--fromat'，是不是 --format？
--hx display.hex                                                     | 命令行参数有误：'--hx'。\n没有选项 '--hx'，是不是 --hex？
--hex                                                                | 命令行参数有误：'--hex'。\n--hex 缺少值：须为文件名。
--hex display.hex --hex other.hex                                    | 命令行参数有误：'--hex'。\n--hex 只能给一次。
--version --hex display.hex                                           | 命令行参数有误：'--hex'。\n--version 须单独使用。
--help=yes                                                           | 命令行参数有误：'--help=yes'。\n--help 不带值，却给了 'yes'。
glyph font.bdf --chars A                                             | 命令行参数有误：'glyph'。\n没有命令 'glyph'，是不是 glyphs？
--hex display.hex ''                                                 | 命令行参数有误：''。\n多余的参数 ''。
help nosuch                                                          | 没有命令 'nosuch'。\nCOMMAND 须为 glyphs、show、diff、message 或 help。
help mesage                                                          | 没有命令 'mesage'，是不是 message？\nCOMMAND 须为 glyphs、show、diff、message 或 help。
help show extra                                                      | 多余的参数 'extra'。
CASES

exit $failed
