#!/usr/bin/env bash
# Saves four characters into display files written by srec_cat (16- and
# 32-byte records, a region above 0x10000 behind an extended linear address
# record, LF or CR LF, either letter case) and lets two readers that are
# not ours, srec_cat and GNU objcopy, read what was saved: the memory must
# be the original memory with the characters' bytes at their slots, every
# line that holds none of them must be byte for byte as it was, and the
# file must end in one end-of-file record.
#
#   readers_agree.sh SREC_CAT OBJCOPY COMMAND...
set -u
srec_cat=$1
objcopy=$2
shift 2
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# Character 1 fills slot 1 at 0x0000, 4 slot 4 at 0x0018 (the end of a
# 32-byte record), 10 slot 17 at 0x0080 and 5119 slot 5200 at 0xffc8 (the
# display's slot table, not the tool's arithmetic).
printf '%s\n' 1 0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08 \
  4 0x41,0x42,0x43,0x44,0x45,0x46,0x47,0x48 \
  10 0xa0,0xa1,0xa2,0xa3,0xa4,0xa5,0xa6,0xa7 \
  5119 0xc0,0xc1,0xc2,0xc3,0xc4,0xc5,0xc6,0xc7 >input
end=$((0x10030))
patch_image() {  # patch_image FILE: the characters' bytes put in by dd
  printf '\x01\x02\x03\x04\x05\x06\x07\x08' |
    dd of="$1" bs=1 seek=0 conv=notrunc status=none
  printf '\x41\x42\x43\x44\x45\x46\x47\x48' |
    dd of="$1" bs=1 seek=$((0x18)) conv=notrunc status=none
  printf '\xa0\xa1\xa2\xa3\xa4\xa5\xa6\xa7' |
    dd of="$1" bs=1 seek=$((0x80)) conv=notrunc status=none
  printf '\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7' |
    dd of="$1" bs=1 seek=$((0xffc8)) conv=notrunc status=none
}

failed=0
fail() {
  echo "$name: $*"
  failed=1
}

# name, srec_cat output options, a filter, the lines that hold the
# characters' bytes (the data reaches 0x0083: character 10 is half inside)
cases=(
  "16-byte-records|-obs=16|cat|2 3 10"
  "32-byte-records|-obs=32|cat|2 6"
  "crlf|-obs=16 -crlf|cat|2 3 10"
  "lowercase|-obs=16|tr A-F a-f|2 3 10"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name options filter changed <<<"$entry"
  # shellcheck disable=SC2086
  "$srec_cat" -generate 0 0x84 -repeat-data 0x11 0x22 0x33 \
    -generate 0x10010 0x10030 -constant 0xab -o - -intel $options |
    $filter >display.hex
  cp display.hex original.hex
  LC_ALL=C timeout 60 "${tool[@]}" --hex display.hex <input >stdout 2>stderr
  status=$?
  [ "$status" = 0 ] || fail "status $status: $(cat stderr)"

  "$srec_cat" original.hex -intel -fill 0xee 0 $end -o expected.bin -binary
  patch_image expected.bin
  "$srec_cat" -disable-sequence-warnings display.hex -intel -fill 0xee 0 $end -o srec_cat.bin -binary ||
    fail "srec_cat cannot read the saved file"
  "$objcopy" -I ihex -O binary --gap-fill 0xee display.hex objcopy.bin ||
    fail "objcopy cannot read the saved file"
  cmp -s expected.bin srec_cat.bin || fail "srec_cat reads other memory"
  cmp -s expected.bin objcopy.bin || fail "objcopy reads other memory"

  # Every original line but the end record stays in place, changed only
  # where it holds a character's byte.
  lines=$(($(wc -l <original.hex) - 1))
  for ((n = 1; n <= lines; n++)); do
    before=$(sed -n "${n}p" original.hex)
    after=$(sed -n "${n}p" display.hex)
    if [[ " $changed " == *" $n "* ]]; then
      [ "$before" != "$after" ] || fail "line $n holds new bytes but is unchanged"
    else
      [ "$before" = "$after" ] || fail "line $n changed: $before -> $after"
    fi
  done
  [ "$(grep -ci '^:00000001FF' display.hex)" = 1 ] ||
    fail "not exactly one end-of-file record"
  [ "$(tail -n 1 display.hex | tr -d '\r' | tr a-f A-F)" = ":00000001FF" ] ||
    fail "the file does not end with the end-of-file record"
  if grep -q $'\r' original.hex; then
    [ "$(grep -c $'\r$' display.hex)" = "$(wc -l <display.hex)" ] ||
      fail "a line lost its CR LF"
  else
    ! grep -q $'\r' display.hex || fail "a CR appeared"
  fi
  if [ "$filter" != cat ]; then
    ! grep -q '[A-F]' display.hex || fail "uppercase in a lowercase file"
  fi
done
exit $failed
