/*
 * Checks decodeUtf8 at the edges of the ranges it accepts, then on strings it must refuse whole.
 */
#include "fonts/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using Chars = std::vector<char32_t>;

// The boundaries of each sequence length, and what a browser's fatal
// decoder refuses.
TEST(Utf8, DecodesWhatTheFatalDecoderTakes) {
  // Empty text is valid and gives an empty vector, not nullopt.
  EXPECT_EQ(decodeUtf8(""), Chars{});
  EXPECT_EQ(decodeUtf8("\x7F"), Chars{0x7F});
  // The extra parentheses keep the macro from splitting its argument at the braces' comma.
  EXPECT_EQ(decodeUtf8("\xC2\x80\xDF\xBF"), (Chars{0x80, 0x7FF}));
  EXPECT_EQ(decodeUtf8("\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"),
            (Chars{0x800, 0xD7FF, 0xE000, 0xFFFF}));
  EXPECT_EQ(decodeUtf8("\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"),
            (Chars{0x10000, 0x10FFFF}));
  // A leading byte order mark is kept as a code point.
  EXPECT_EQ(decodeUtf8("\xEF\xBB\xBF"), Chars{0xFEFF});
}

TEST(Utf8, RefusesWhatTheFatalDecoderRefuses) {
  // The last entry shows that a good prefix does not save a truncated end.
  for (const char* bad :
       {"\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xC2", "\xC2\x41",
        "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xE4\xB8",
        "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF",
        "\xFE", "a\xE4\xB8"}) {
    EXPECT_FALSE(decodeUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace quorvane
