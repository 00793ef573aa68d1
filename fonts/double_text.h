// Doubles read from and written as text the same way in every locale:
// the C++ library's own conversions where it has them, the C library's
// (whose web build knows no other locale) where it does not.
#ifndef QUORVANE_FONTS_DOUBLE_TEXT_H_
#define QUORVANE_FONTS_DOUBLE_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// How a text's value was read: exactly (rounded to the nearest double),
// beyond a double's range, or too small to tell from zero.
enum class DoubleRange { kInRange, kTooLarge, kTooSmall };

struct ReadDouble {
  double value = 0;
  DoubleRange range = DoubleRange::kInRange;
};

// `digits`: hexadecimal digits alone (no sign, no point, no "0x").
// Nothing when they are not all read.
std::optional<ReadDouble> readHexDigits(std::string_view digits);

// `text`: a decimal literal without a sign, already checked to be one.
std::optional<ReadDouble> readDecimal(std::string_view text);

// A finite `value` below 1e21 in plain digits, rounded to an integer.
std::string fixedText(double value);

// A finite `value` in the shortest exponent form that reads back as it
// ("1e+21", "1.5e+300").
std::string scientificText(double value);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_DOUBLE_TEXT_H_
