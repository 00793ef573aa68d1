// Code points as the commands write them, and UTF-8 both ways.
#ifndef QUORVANE_COMMANDS_CODE_POINTS_H_
#define QUORVANE_COMMANDS_CODE_POINTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// "U+" and at least four uppercase hex digits: U+0041, U+4E02, U+1F600.
std::string codePointName(char32_t codePoint);

// `codePoints` joined by ", ", each run of consecutive ones (in the order
// given) as one range: "U+4E02, U+4E04-U+4E06".
std::string codePointRanges(const std::vector<char32_t>& codePoints);

// `codePoint` in UTF-8.
std::string utf8Of(char32_t codePoint);

// The code points of `text`; empty when it is not UTF-8 (a stray or
// overlong sequence, a surrogate, a code point beyond U+10FFFF).
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_CODE_POINTS_H_
