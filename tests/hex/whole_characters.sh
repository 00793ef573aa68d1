#!/usr/bin/env bash
# --hex puts a block into the display's file only when its byte line is one
# whole character: exactly eight entries of "0x" and one or two hex
# digits. Any other line prints its records as it always does, changes
# nothing in the file, says why on standard error, and the batch ends with
# status 1; the whole characters around it still go in.
#
#   whole_characters.sh [--platform posix|windows] SREC_CAT OBJCOPY COMMAND...
set -u
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
platform=posix
if [ "$1" = --platform ]; then
  platform=$2
  shift 2
fi
srec_cat=$1
objcopy=$2
shift 2
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
line_end='\n'
[ "$platform" = windows ] && line_end='\r\n'

# The message for character $1.
not_whole() {
  gbk "字序号 $1："
  gbk '未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。'
  printf "$line_end"
}

run() { timeout 60 "${tool[@]}" "$@" <input 2>stderr; }

# The display's file as another tool writes it: 0x00..0x1ff filled with
# 0xEE in 16-byte records.
"$srec_cat" -generate 0 0x200 -constant 0xEE -o display.hex -intel \
  -obs=16 -disable=exec_start_address || exit 1
cp display.hex original.hex

# name | byte line | what the dialogue writes to standard error without --hex
cases=(
  "seven bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07|"
  "nine bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09|"
  "ten bytes|0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A|"
  "an entry without 0x|0x18,24,0x42,0x42,0x7E,0x42,0x42,0x00,0x00|"
  "a capital X|0X18,0x24,0x42,0x42,0x7E,0x42,0x42,0x00,0x00|"
  "a digit cut short|0x1G,0x24,0x42,0x42,0x7E,0x42,0x42,0x00|"
  "a C array|{0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00}|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name line _ <<<"$entry"
  printf '17\n%s\n' "$line" >input
  run >alone.out
  cp stderr alone.err
  run --hex display.hex >hex.out
  status=$?
  [ "$status" = 1 ] || fail "status $status, not 1"
  cmp -s alone.out hex.out || fail "standard output differs from the run without --hex"
  { cat alone.err; not_whole 17; } >expected.err
  cmp -s expected.err stderr || fail "standard error: $(od -An -c stderr | head -4)"
  cmp -s original.hex display.hex || fail "the file changed"
done

# A trailing comma leaves eight whole bytes: they go in.
name="a trailing comma"
printf '17\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00,\n' >input
run --hex display.hex >hex.out
status=$?
[ "$status" = 0 ] || fail "status $status, not 0"
[ ! -s stderr ] || fail "standard error: $(od -An -c stderr | head -3)"

# In a batch the whole characters around a refused line still go in, and
# the batch ends with status 1. Character 10 is slot 17, at 0x80; 11 at
# 0x88; 12 at 0x90.
name="a batch"
cp original.hex display.hex
printf '10\n0x11,0x12,0x13,0x14,0x15,0x16,0x17,0x18\n11\n0x21,0x22,0x23\n12\n0x31,0x32,0x33,0x34,0x35,0x36,0x37,0x38\n' >input
run --hex display.hex >hex.out
status=$?
[ "$status" = 1 ] || fail "status $status, not 1"
not_whole 11 >expected.err
cmp -s expected.err stderr || fail "standard error: $(od -An -c stderr | head -4)"
"$objcopy" -I ihex -O binary display.hex saved.bin || fail "objcopy refuses the file"
{
  head -c 128 /dev/zero | tr '\0' '\356'
  printf '\021\022\023\024\025\026\027\030'
  head -c 8 /dev/zero | tr '\0' '\356'
  printf '\061\062\063\064\065\066\067\070'
  head -c $((512 - 152)) /dev/zero | tr '\0' '\356'
} >expected.bin
cmp -s expected.bin saved.bin || fail "the file holds other bytes: $(cmp expected.bin saved.bin)"

exit $failed
