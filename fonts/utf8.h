// Strict UTF-8, as a browser's fatal decoder reads it: no overlong forms,
// no surrogates, nothing past U+10FFFF.
#ifndef QUORVANE_FONTS_UTF8_H_
#define QUORVANE_FONTS_UTF8_H_

#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

// The code points of `text`, or nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_UTF8_H_
