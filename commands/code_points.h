// Code points as the commands write them, and in UTF-8 (read back with
// fonts/utf8.h).
#ifndef QUORVANE_COMMANDS_CODE_POINTS_H_
#define QUORVANE_COMMANDS_CODE_POINTS_H_

#include <string>
#include <vector>

namespace quorvane {

// "U+" and at least four uppercase hex digits: U+0041, U+4E02, U+1F600.
std::string codePointName(char32_t codePoint);

// `codePoints` joined by ", ", each run of consecutive ones (in the order
// given) as one range: "U+4E02, U+4E04-U+4E06".
std::string codePointRanges(const std::vector<char32_t>& codePoints);

// `codePoint` in UTF-8.
std::string utf8Of(char32_t codePoint);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_CODE_POINTS_H_
