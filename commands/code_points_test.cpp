/*
 * Holds the range texts and the UTF-8 conversions to tables of input and expected output. The
 * range tests build on utf8Of for their expected characters, and the UTF-8 tests pair it with
 * decodeUtf8.
 */
#include "commands/code_points.h"

#include <gtest/gtest.h>

#include "fonts/utf8.h"

namespace quorvane {
namespace {

// A run grows only while each value is one above the last: 4E03, 4E02 stays two entries, while
// FFFF to 10001 is one run across the end of the BMP.
TEST(CodePointRanges, JoinsRunsOfConsecutiveCodePoints) {
  const struct {
    std::vector<char32_t> codePoints;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{0x41}, "U+0041"},
      {{0x4E02, 0x4E04, 0x4E05, 0x4E06}, "U+4E02, U+4E04-U+4E06"},
      {{0x4E02, 0x4E03}, "U+4E02-U+4E03"},
      {{0x4E03, 0x4E02}, "U+4E03, U+4E02"},
      {{0x41, 0x43, 0x45}, "U+0041, U+0043, U+0045"},
      {{0xFFFF, 0x10000, 0x10001}, "U+FFFF-U+10001"},
      {{0x7, 0x1F600}, "U+0007, U+1F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codePointRanges(c.codePoints), c.text);
  }
}

// Characters follow their code points where both ends of a run can be
// shown; a space, a control character and the full-width space never are.
TEST(CharacterRanges, LeadEachRunWithItsCharactersWhereTheyCanBeShown) {
  // Refuses U+1F600 alone and would answer "[ ]" for a space, so the rows without brackets for
  // spaces and control characters show that characterRanges itself holds them back.
  const CharacterText shown = [](char32_t c) -> std::optional<std::string> {
    if (c == 0x1F600) {
      return std::nullopt;
    }
    return "[" + utf8Of(c) + "]";
  };
  const struct {
    std::vector<char32_t> codePoints;
    std::string text;
  } cases[] = {
      {{0x554A}, "U+554A [\xE5\x95\x8A]"},
      {{0x4E02, 0x4E04, 0x4E05, 0x4E06},
       "U+4E02 [\xE4\xB8\x82], U+4E04-U+4E06 [\xE4\xB8\x84]\xA1\xAD"
       "[\xE4\xB8\x86]"},
      {{0x1F600}, "U+1F600"},
      {{0x1F5FF, 0x1F600}, "U+1F5FF-U+1F600"},
      {{0x20, 0x21}, "U+0020-U+0021"},
      {{0x09, 0x7F, 0x85, 0x3000}, "U+0009, U+007F, U+0085, U+3000"},
      {{0x7E}, "U+007E [~]"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(characterRanges(c.codePoints, shown), c.text) << c.text;
  }
}

// One row for each length, from one byte to four, taken there and back.
TEST(Utf8, EncodesAndDecodesEveryLength) {
  const struct {
    char32_t codePoint;
    const char* utf8;
  } cases[] = {
      {0x41, "A"},
      {0xE9, "\xC3\xA9"},
      {0x4E2D, "\xE4\xB8\xAD"},
      {0x1F600, "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8Of(c.codePoint), c.utf8);
    EXPECT_EQ(decodeUtf8(c.utf8), std::vector<char32_t>{c.codePoint});
  }
}

// In order: a lead byte with nothing after it, a sequence cut short, an overlong zero, the
// surrogate D800, a value above 10FFFF, a lone continuation byte, and a byte UTF-8 never uses.
TEST(Utf8, RefusesWhatIsNotUtf8) {
  for (const char* text : {"caf\xE9", "\xE4\xB8", "\xC0\x80", "\xED\xA0\x80",
                           "\xF4\x90\x80\x80", "\x80", "\xFF"}) {
    EXPECT_FALSE(decodeUtf8(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace quorvane
