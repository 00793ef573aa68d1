#!/usr/bin/env bash
# With --hex only a byte line that is one whole character goes into the
# file: exactly eight entries, each 0x and one or two hex digits (an empty
# entry, as from a trailing comma, is ignored). Any other line prints its
# records as the dialogue always does, goes nowhere near the file, says
# why on standard error, and makes the status 1. Standard output is the
# same as without --hex, but for the line that reports the save.
#
#   whole_characters.sh [--platform posix|windows] OBJCOPY COMMAND...
set -u
platform=posix
if [ "$1" = --platform ]; then
  platform=$2
  shift 2
fi
objcopy=$1
shift
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
line_end='\n'
[ "$platform" = windows ] && line_end='\r\n'

gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
failed=0
fail() {
  echo "$name: $*"
  failed=1
}
refusal=$(gbk '未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。')
saved=$(gbk '已写入 hex 文件：')

# name | byte line | saved (yes or no)
cases=(
  "eight bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08|yes"
  "one digit each, spaces around|0x1 , 0x2,0x3,0x4,0x5,0x6,0x7, 0x8|yes"
  "trailing comma|0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,|yes"
  "seven bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07|no"
  "nine bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09|no"
  "an entry without 0x|0x18,24,0x42,0x42,0x42,0x42,0x42,0x42|no"
  "capital X|0X18,0x24,0x42,0x42,0x42,0x42,0x42,0x42|no"
  "not a hex digit|0x1G,0x24,0x42,0x42,0x42,0x42,0x42,0x42|no"
  "a C array|{0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00}|no"
  "three digits|0x018,0x24,0x42,0x42,0x42,0x42,0x42,0x42|no"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name bytes expect <<<"$entry"
  # Character 2 fills slot 2 at 0x0008, the first address in the file
  # and so the first byte objcopy writes.
  printf '2\n%s\n' "$bytes" >input
  rm -f display.hex
  timeout 60 "${tool[@]}" <input >plain.stdout 2>/dev/null
  timeout 60 "${tool[@]}" --hex display.hex <input >stdout 2>stderr
  status=$?
  grep -v "^$saved" stdout >stdout.records
  cmp -s plain.stdout stdout.records || fail "standard output differs from the run without --hex"
  if [ "$expect" = yes ]; then
    [ "$status" = 0 ] || fail "status $status, not 0"
    ! grep -q "$refusal" stderr || fail "refused"
    "$objcopy" -I ihex -O binary display.hex image.bin 2>/dev/null &&
      [ "$(od -An -tx1 image.bin | tr -d ' \n')" = 0102030405060708 ] ||
      fail "the character is not at 0x0008"
  else
    [ "$status" = 1 ] || fail "status $status, not 1"
    # shellcheck disable=SC2059
    { printf '%s' "$refusal" && printf "$line_end"; } >expected
    [ "$(tail -c "$(wc -c <expected)" stderr | od -An -tx1)" = "$(od -An -tx1 expected)" ] ||
      fail "standard error: $(od -An -c stderr | head -3)"
    [ ! -e display.hex ] || fail "the file was made: $(cat display.hex)"
    ! grep -q "^$saved" stdout || fail "a save was reported"
  fi
done

# In one batch, the whole characters are saved and the rest are not.
name="a batch"
printf '1\n0x11,0x11,0x11,0x11,0x11,0x11,0x11,0x11\n2\n0x22,0x22\n3\n0x33,0x33,0x33,0x33,0x33,0x33,0x33,0x33,\n' >input
rm -f display.hex
timeout 60 "${tool[@]}" --hex display.hex <input >stdout 2>stderr
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
[ "$(grep -c "$refusal" stderr)" = 1 ] || fail "not one refusal"
"$objcopy" -I ihex -O binary --gap-fill 0xee display.hex image.bin ||
  fail "objcopy cannot read the file"
[ "$(od -An -tx1 -v image.bin | tr -d ' \n')" = "1111111111111111eeeeeeeeeeeeeeee3333333333333333" ] ||
  fail "the file holds $(od -An -tx1 -v image.bin | tr -d ' \n')"
exit $failed
