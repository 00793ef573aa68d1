#!/usr/bin/env bash
# Two byte lines of a million entries each, about 10 MB and 5 MB, made
# here rather than kept in the repository. The first mixes 65536 entries
# that convert with entries skipped in silence and fills slot 1 onwards up
# to address 0xffff; the second holds a million bytes that cannot fit
# below 0xffff and must be refused whole. awk works out the records on its
# own, checksums included.
#
#   million_entries.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

awk 'BEGIN {
  print 1
  line = ""
  for (i = 0; i < 1000000; i++) {
    if (i % 15 == 0 && i < 65536 * 15) {
      entry = sprintf(" 0x%02X    ", ((i / 15) * 7 + 3) % 256)
    } else if (i % 2 == 0) {
      entry = "0X1234567"
    } else {
      entry = "12 34 567"
    }
    printf "%s%s", (i == 0 ? "" : ","), entry
  }
  printf "\n1\n"
  for (i = 0; i < 1000000; i++) {
    printf "%s0x01", (i == 0 ? "" : ",")
  }
  printf "\n"
}' >"$work/input"

awk 'BEGIN {
  for (address = 0; address <= 65535; address++) {
    value = (address * 7 + 3) % 256
    sum = 1 + int(address / 256) + address % 256 + value
    printf ":01%04x00%02x%02x\n", address, value, (256 - sum % 256) % 256
  }
}' >"$work/expected_records"
printf '%s\n' '地址超出 0xffff，未生成记录。' | iconv -f UTF-8 -t GBK >"$work/expected_stderr"

"$tool" <"$work/input" >"$work/stdout" 2>"$work/stderr"
status=$?

failed=0
if [ "$status" != 0 ]; then
  echo "exit status: expected 0, got $status"
  failed=1
fi
grep '^:' "$work/stdout" >"$work/records"
if ! cmp -s "$work/expected_records" "$work/records"; then
  echo "records differ from awk's (expected, then actual):"
  diff "$work/expected_records" "$work/records" | head -20
  failed=1
fi
if ! cmp -s "$work/expected_stderr" "$work/stderr"; then
  echo "standard error differs (expected, then actual):"
  diff <(cat -A "$work/expected_stderr") <(cat -A "$work/stderr") | head -20
  failed=1
fi
exit $failed
