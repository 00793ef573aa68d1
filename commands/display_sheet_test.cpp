#include "commands/display_sheet.h"

#include <gtest/gtest.h>

#include <variant>

namespace quorvane {
namespace {

TEST(LooksLikeHexFile, GoesByTheFirstLineWithAnythingOnIt) {
  const struct {
    const char* content;
    bool hex;
  } cases[] = {
      {":00000001FF\n", true},
      {"\n\r\n\n:00000001FF", true},
      {"1\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n", false},
      {"\n12\n:00000001FF\n", false},
      {" :00000001FF\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(looksLikeHexFile(c.content), c.hex) << c.content;
  }
}

DisplaySheet sheetOfHexText(const std::string& text) {
  auto parsed = HexFile::parse(text, "\n");
  return sheetOfHexFile(std::get<HexFile>(parsed));
}

TEST(SheetOfHexFile, ReadsSlotsAsThePageDoes) {
  const DisplaySheet sheet = sheetOfHexText(
      ":080000000102030405060708D4\n"  // number 1
      ":04000800AABBCCDDE6\n"          // half of number 2
      ":08001000FFFFFFFFFFFFFFFFF0\n"  // number 3, erased
      ":020048000102B3\n"              // slot 10: no number's
      ":010000009966\n"                // a later byte of number 1
      ":020000040001F9\n"              // from here on beyond 64 KiB
      ":03000000050607EB\n"
      ":00000001FF\n");
  ASSERT_EQ(sheet.characters.size(), 3U);
  EXPECT_EQ(sheet.characters[0].number, 1);
  EXPECT_EQ(sheet.characters[0].bytes,
            (GlyphBytes{0x99, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}));
  EXPECT_FALSE(sheet.characters[0].erased);
  EXPECT_EQ(sheet.characters[1].number, 2);
  EXPECT_EQ(sheet.characters[1].bytes,
            (GlyphBytes{0xAA, 0xBB, 0xCC, 0xDD, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(sheet.characters[1].erased);
  EXPECT_EQ(sheet.characters[2].number, 3);
  EXPECT_TRUE(sheet.characters[2].erased);
  EXPECT_EQ(sheet.found, 2U);
  EXPECT_EQ(sheet.erased, 1U);
  EXPECT_EQ(sheet.outside, 5U);
}

TEST(SheetOfHexFile, NumberTenIsSlotSeventeen) {
  const DisplaySheet sheet =
      sheetOfHexText(":080080001111111111111111F0\n:00000001FF\n");
  ASSERT_EQ(sheet.characters.size(), 1U);
  EXPECT_EQ(sheet.characters[0].number, 10);
  EXPECT_EQ(sheet.outside, 0U);
}

TEST(SheetOfBatch, TakesWholeCharactersAsTheDialogueWouldSaveThem) {
  const DisplaySheet sheet = sheetOfBatch(
      "1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n"
      "abc\n"
      "2\n0x01,0x02\n"
      "3\r\n0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF\r\n"
      "6000\n"
      "10\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x0\n"
      "1\n0x21,0x22,0x23,0x24,0x25,0x26,0x27,0x28");
  ASSERT_EQ(sheet.characters.size(), 3U);
  EXPECT_EQ(sheet.characters[0].number, 1);
  EXPECT_EQ(sheet.characters[0].bytes,
            (GlyphBytes{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28}));
  EXPECT_EQ(sheet.characters[1].number, 3);
  EXPECT_TRUE(sheet.characters[1].erased);
  EXPECT_EQ(sheet.characters[2].number, 10);
  EXPECT_EQ(sheet.characters[2].bytes,
            (GlyphBytes{0x00, 0x7E, 0x81, 0xA5, 0x81, 0x99, 0x7E, 0x00}));
  EXPECT_EQ(sheet.found, 2U);
  EXPECT_EQ(sheet.erased, 1U);
  EXPECT_EQ(sheet.outside, 0U);
}

}  // namespace
}  // namespace quorvane
