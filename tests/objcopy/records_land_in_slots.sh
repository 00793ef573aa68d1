#!/usr/bin/env bash
# Lets GNU objcopy, an independent Intel HEX reader, read the records of one
# run and checks that each character's bytes land at its slot's addresses.
#
#   records_land_in_slots.sh OBJCOPY COMMAND...
set -eu
objcopy=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# character number, then its eight bytes; address of its slot's first byte
# taken from the display's slot table, not from the tool.
cases=(
  "1      0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00 0x0000"
  "9      0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08 0x0040"
  "10     0x3C,0x42,0x81,0x81,0x81,0x81,0x42,0x3C 0x0080"
  "25     0x10,0x20,0x30,0x40,0x50,0x60,0x70,0x80 0x0128"
  "100    0xff,0xfe,0xfd,0xfc,0xfb,0xfa,0xf9,0xf8 0x0500"
  "319    0x11,0x22,0x33,0x44,0x55,0x66,0x77,0x88 0x0fc8"
  "320    0x12,0x34,0x56,0x78,0x9a,0xbc,0xde,0xf0 0x1000"
  "1000   0xaa,0x55,0xaa,0x55,0xaa,0x55,0xaa,0x55 0x3200"
  "5119   0xc0,0xc1,0xc2,0xc3,0xc4,0xc5,0xc6,0xc7 0xffc8"
)

for entry in "${cases[@]}"; do
  read -r number bytes _ <<<"$entry"
  printf '%s\n%s\n' "$number" "$bytes"
done >"$work/input"

LC_ALL=C "$@" <"$work/input" >"$work/output"
grep '^:' "$work/output" >"$work/records.hex"
echo ':00000001FF' >>"$work/records.hex"
"$objcopy" -I ihex -O binary --gap-fill 0xee "$work/records.hex" "$work/image.bin"

failed=0
for entry in "${cases[@]}"; do
  read -r number bytes address <<<"$entry"
  expected=$(tr ',' '\n' <<<"$bytes" | sed 's/^0x//' | tr 'A-F' 'a-f' | tr '\n' ' ')
  actual=$(od -An -v -tx1 -j $((address)) -N 8 "$work/image.bin" | tr -s ' \n' ' ' | sed 's/^ //')
  if [ "$actual" != "$expected" ]; then
    echo "character $number at $address: expected $expected, got $actual"
    failed=1
  fi
done
size=$(stat -c %s "$work/image.bin")
if [ "$size" != $((0xffd0)) ]; then
  echo "image ends at $size, not after the last slot's eighth byte"
  failed=1
fi
exit $failed
