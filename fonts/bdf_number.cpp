/*
 * Reads a field as a whole number held in a double, and writes a double as text. bdfInteger
 * chooses the base from the prefix, each path checks the spelling before it hands the digits to
 * the readers of double_text.h, and a last test refuses what is not whole. A refusal is an empty
 * optional all the way up.
 */
#include "fonts/bdf_number.h"

#include <algorithm>
#include <cmath>

#include "fonts/double_text.h"

namespace quorvane {
namespace {

// Letters carry on after 9 in either case, so 'f' is 15 and passes only for a base above 15; '8'
// fails in base 8.
bool isDigitOf(char c, int base) {
  int value = 0;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'z') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'Z') {
    value = c - 'A' + 10;
  } else {
    return false;
  }
  return value < base;
}

// 0x, 0o and 0b literals take no sign; their value is rounded to a double
// like any other.
std::optional<double> prefixedInteger(std::string_view digits, int base) {
  // Needed because all_of holds for an empty range.
  if (digits.empty()) {
    return std::nullopt;
  }
  if (!std::all_of(digits.begin(), digits.end(),
                   [base](char c) { return isDigitOf(c, base); })) {
    return std::nullopt;
  }
  if (base == 16) {
    const std::optional<ReadDouble> read = readHexDigits(digits);
    if (!read || read->range == DoubleRange::kTooLarge) {
      return std::nullopt;  // Infinity
    }
    return read->value;
  }
  // Octal and binary digits convert exactly into hexadecimal ones.
  const int bitsPerDigit = base == 8 ? 3 : 1;
  std::string bits;
  for (const char c : digits) {
    // The digits have passed the check for base 8 or 2, so this is their value.
    const int value = c - '0';
    for (int bit = bitsPerDigit - 1; bit >= 0; --bit) {
      bits.push_back(
          ((static_cast<unsigned>(value) >> static_cast<unsigned>(bit)) & 1U) !=
                  0
              ? '1'
              : '0');
    }
  }
  // Zeros go in front so that the value stays the same: octal 17 is 001111, becomes 00001111, then
  // "0F", which is 15.
  while (bits.size() % 4 != 0) {
    bits.insert(bits.begin(), '0');
  }
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4) {
    const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 +
                       (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
    hex.push_back("0123456789ABCDEF"[nibble]);
  }
  // Goes one level deep, since base 16 returns above. The digits were exact so far, so rounding
  // happens once, in the hexadecimal reader.
  return prefixedInteger(hex, 16);
}

// Takes digits with an optional point and exponent, but no sign. "6." and ".5e1" pass, as one
// digit on either side of the point is enough; "." and "1e" do not.
bool isDecimalLiteral(std::string_view text) {
  std::size_t i = 0;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && isDigitOf(text[i], 10)) {
    ++i;
    ++mantissaDigits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigitOf(text[i], 10)) {
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigitOf(text[i], 10)) {
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0) {
      return false;
    }
  }
  // Anything left over refuses the text: "12abc" stops at the third character.
  return i == text.size();
}

std::optional<double> decimalNumber(std::string_view text) {
  bool negative = false;
  // Takes off one sign only, so "+-1" leaves "-1", which is no literal.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text == "Infinity" || !isDecimalLiteral(text)) {
    return std::nullopt;
  }
  const std::optional<ReadDouble> read = readDecimal(text);
  // Too small a magnitude rounds to zero; too large one is Infinity,
  // which is no integer.
  if (!read || read->range == DoubleRange::kTooLarge) {
    return std::nullopt;
  }
  return negative ? -read->value : read->value;
}

}  // namespace

std::optional<double> bdfInteger(std::string_view field) {
  std::optional<double> value;
  // A bare "0x" is too short for a prefix and is refused as a decimal, as is "-0x10", which starts
  // with its sign. "007" comes through the default case and gives 7.
  if (field.size() > 2 && field[0] == '0') {
    switch (field[1]) {
      case 'x':
      case 'X':
        value = prefixedInteger(field.substr(2), 16);
        break;
      case 'o':
      case 'O':
        value = prefixedInteger(field.substr(2), 8);
        break;
      case 'b':
      case 'B':
        value = prefixedInteger(field.substr(2), 2);
        break;
      default:
        value = decimalNumber(field);
        break;
    }
  } else {
    value = decimalNumber(field);
  }
  // Judges the rounded value, not the spelling: "6.0" and "1e-400" pass as 6 and 0, while 1.5
  // differs from its whole part.
  if (!value || !std::isfinite(*value) || std::trunc(*value) != *value) {
    return std::nullopt;
  }
  return value;
}

std::string numberText(double value) {
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  if (value == 0) {
    return "0";  // -0 as well
  }
  return std::fabs(value) < 1e21 ? fixedText(value) : scientificText(value);
}

}  // namespace quorvane
