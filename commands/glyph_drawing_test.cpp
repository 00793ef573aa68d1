#include "commands/glyph_drawing.h"

#include <gtest/gtest.h>

#include "texts/texts.h"

namespace quorvane {
namespace {

// An arrow: rows 0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x00 under row,
// msb-first, lit-one.
const GlyphBytes kArrow = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x00};
const GlyphBytes kCorner = {0x80, 0, 0, 0, 0, 0, 0, 0x01};

TEST(DrawCharacters, AsciiOneRowALineEachUnderItsNumber) {
  const std::vector<SheetCharacter> characters = {{7, kArrow, false},
                                                  {5119, kCorner, false}};
  EXPECT_EQ(drawCharacters(characters, Packing{}, 80, DrawingStyle::kAscii),
            "7         5119\n"
            "...##...  #.......\n"
            "..####..  ........\n"
            ".######.  ........\n"
            "########  ........\n"
            "...##...  ........\n"
            "...##...  ........\n"
            "...##...  ........\n"
            "........  .......#\n"
            "\n");
}

TEST(DrawCharacters, BlocksTwoRowsALine) {
  const std::string u(texts::kUpperHalfBlock);
  const std::string l(texts::kLowerHalfBlock);
  const std::string f(texts::kFullBlock);
  const std::vector<SheetCharacter> characters = {{1, kArrow, false}};
  EXPECT_EQ(drawCharacters(characters, Packing{}, 80, DrawingStyle::kBlocks),
            "1\n"  //
            "  " +
                l + f + f + l + "\n" +                  // rows 0 and 1
                l + f + f + f + f + f + f + l + "\n" +  // rows 2 and 3
                "   " + f + f + "\n" +                  // rows 4 and 5
                "   " + u + u + "\n" + "\n");           // rows 6 and 7
}

TEST(DrawCharacters, FillsTheWidthAndUnpacksUnderThePacking) {
  std::vector<SheetCharacter> characters;
  for (int n = 1; n <= 3; ++n) {
    characters.push_back({n, kCorner, false});
  }
  // 28 columns take three glyphs (8 + 2 + 8 + 2 + 8); 27 only two.
  const Packing columnLsb{Scan::kColumn, BitOrder::kLsbFirst,
                          Polarity::kLitZero};
  // Under column, lsb-first, lit-zero: byte 0 is column 0, whose bit 7
  // (its bottom dot) is set, so dark; 0x00 lights a whole column; byte 7's
  // bit 0 darkens the top dot of column 7.
  const std::string expected =
      "1         2         3\n"
      "#######.  #######.  #######.\n"
      "########  ########  ########\n"
      "########  ########  ########\n"
      "########  ########  ########\n"
      "########  ########  ########\n"
      "########  ########  ########\n"
      "########  ########  ########\n"
      ".#######  .#######  .#######\n"
      "\n";
  EXPECT_EQ(drawCharacters(characters, columnLsb, 28, DrawingStyle::kAscii),
            expected);
  const std::string narrow =
      drawCharacters(characters, columnLsb, 27, DrawingStyle::kAscii);
  EXPECT_EQ(narrow.substr(0, narrow.find('\n')), "1         2");
  const std::string tiny =
      drawCharacters(characters, columnLsb, 3, DrawingStyle::kAscii);
  EXPECT_EQ(tiny.substr(0, tiny.find('\n')), "1");
}

}  // namespace
}  // namespace quorvane
