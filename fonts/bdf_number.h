// BDF's numbers as the page reads and writes them: a field is what
// JavaScript's Number() makes of it, and a size in a message is written as
// JavaScript writes a number, so that both refuse and name the same things.
#ifndef QUORVANE_FONTS_BDF_NUMBER_H_
#define QUORVANE_FONTS_BDF_NUMBER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The integer `field` stands for (decimal with sign, fraction and
// exponent, or 0x, 0o, 0b digits), or nothing for anything else.
std::optional<double> bdfInteger(std::string_view field);

// `value` as JavaScript writes it: plain digits below 1e21, then with an
// exponent; "Infinity" beyond a double's range.
std::string numberText(double value);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_BDF_NUMBER_H_
