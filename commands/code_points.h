// Code points as the commands write them, and in UTF-8 (read back with
// fonts/utf8.h).
#ifndef QUORVANE_COMMANDS_CODE_POINTS_H_
#define QUORVANE_COMMANDS_CODE_POINTS_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// "U+" and at least four uppercase hex digits: U+0041, U+4E02, U+1F600.
std::string codePointName(char32_t codePoint);

// Calls `take(first, last)` for each run of consecutive values of
// `values`, in the order given.
template <typename T, typename Take>
void forEachRun(const std::vector<T>& values, Take take) {
  for (std::size_t i = 0; i < values.size();) {
    std::size_t last = i;
    while (last + 1 < values.size() && values[last + 1] == values[last] + 1) {
      ++last;
    }
    take(values[i], values[last]);
    i = last + 1;
  }
}

// `codePoints` joined by ", ", each run of consecutive ones (in the order
// given) as one range: "U+4E02, U+4E04-U+4E06".
std::string codePointRanges(const std::vector<char32_t>& codePoints);

// The text of a character as the tool's texts carry it; nothing when it
// cannot be shown.
using CharacterText = std::function<std::optional<std::string>(char32_t)>;

// As codePointRanges, each range followed by its first and last character
// where both can be shown: "U+4E02 丂, U+4E04-U+4E06 丄…丆, U+1F600", as
// the page lists them. A space or a control character is never shown, as
// it would read as none.
std::string characterRanges(const std::vector<char32_t>& codePoints,
                            const CharacterText& textOf);

// `codePoint` in UTF-8.
std::string utf8Of(char32_t codePoint);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_CODE_POINTS_H_
