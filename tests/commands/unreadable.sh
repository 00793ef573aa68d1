#!/usr/bin/env bash
# A file the user may not read (mode 000, another user's 0600 file), as an
# unprivileged user: every command names it with the reason "没有权限读取",
# never "只读" nor "不存在", ends with status 2, writes nothing to standard
# output and leaves every file as it was.
#
#   unreadable.sh FONT TOOL...
set -uo pipefail
font=$1
shift
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
# The unprivileged user must reach the scratch folder and write in it.
chmod 0777 "$work"
cd "$work" || exit 1
as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)

failed=0
fail() {
  echo "FAILED: $name: $*"
  failed=1
}

cp "$font" font.bdf
printf ':0100000011EE\n:00000001FF\n' >display.hex
printf 'number\tcharacter\n1\tA\n' >map.tsv
printf 'A\n' >chars.txt
for file in display.hex map.tsv chars.txt font.bdf; do
  cp "$file" "shut-$file"
  cp "$file" "others-$file"
done
chown nobody:nogroup shut-* ./*.hex ./*.tsv ./*.txt font.bdf
chmod 0000 shut-*
# Root's, readable by root alone.
chown root:root others-*
chmod 0600 others-*
snapshot() { ls -l --time-style=full-iso; md5sum ./* 2>/dev/null; }

# The case's arguments | what standard error says; FILE stands for the
# unreadable file's name, once shut-…, once others-….
while IFS='|' read -r words said; do
  [ -n "$words" ] || continue
  words=${words%"${words##*[![:space:]]}"}
  said=${said# }
  for owner in shut others; do
    name="$words ($owner)"
    read -ra args <<<"${words//FILE/$owner-}"
    before=$(snapshot)
    LC_ALL=C timeout 20 "${as_user[@]}" "$@" "${args[@]}" </dev/null >out 2>err.gbk
    status=$?
    [ "$status" = 2 ] || fail "status $status, not 2"
    [ ! -s out ] || fail "standard output: $(head -c 200 out)"
    expected=${said//FILE/$owner-}
    [ "$(iconv -f GBK -t UTF-8 err.gbk)" = "$expected" ] ||
      fail "standard error: '$(iconv -f GBK -t UTF-8 err.gbk)', not '$expected'"
    rm -f out err.gbk
    [ "$(snapshot)" = "$before" ] || fail "a file changed or was made: $(ls)"
  done
done <<'CASES'
show FILEdisplay.hex                                   | 无法读取文件 'FILEdisplay.hex'：没有权限读取。
--hex FILEdisplay.hex                                  | 无法使用 hex 文件 'FILEdisplay.hex'：没有权限读取。
glyphs FILEfont.bdf --chars A                          | 无法使用字体文件 'FILEfont.bdf'：没有权限读取。
glyphs font.bdf --chars-from FILEchars.txt             | 无法读取文件 'FILEchars.txt'：没有权限读取。
glyphs font.bdf --chars A --hex FILEdisplay.hex        | 无法使用 hex 文件 'FILEdisplay.hex'：没有权限读取。
message --map FILEmap.tsv A                            | 无法读取文件 'FILEmap.tsv'：没有权限读取。
message --map map.tsv --from FILEchars.txt             | 无法读取文件 'FILEchars.txt'：没有权限读取。
show display.hex --map FILEmap.tsv --message A         | 无法读取文件 'FILEmap.tsv'：没有权限读取。
CASES

exit $failed
