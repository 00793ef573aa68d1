// Hexadecimal digits, read and written: by byte entry, by the records the
// tool prints, and by the display's hex file, whose records may be in
// either letter case.
#ifndef QUORVANE_RECORDS_HEX_DIGITS_H_
#define QUORVANE_RECORDS_HEX_DIGITS_H_

#include <cstdint>

namespace quorvane {

// The value of a hexadecimal digit of either case; -1 for any other
// character. Inline: reading a hex file calls it for every digit.
inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Writes the two digits of `byte` at `out`, in lowercase or uppercase;
// returns where the next digit goes.
inline char* putHexByte(char* out, std::uint8_t byte, bool lowercase = true) {
  const char* digits = lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
  out[0] = digits[byte >> 4];
  out[1] = digits[byte & 0xF];
  return out + 2;
}

}  // namespace quorvane

#endif  // QUORVANE_RECORDS_HEX_DIGITS_H_
