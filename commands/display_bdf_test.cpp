#include "commands/display_bdf.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

// A glyph with the top-left dot and the bottom row lit, as a column-scan
// display holds it, the first dot the lowest bit: column 0 has its top
// and bottom dots, the others their bottom dot.
constexpr GlyphBytes kColumnBytes = {0x81, 0x80, 0x80, 0x80,
                                     0x80, 0x80, 0x80, 0x80};
constexpr Packing kColumns{Scan::kColumn, BitOrder::kLsbFirst,
                           Polarity::kLitOne};
constexpr GlyphBytes kErased = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

DisplaySheet sheet() {
  DisplaySheet sheet;
  sheet.characters = {{1, kColumnBytes, false},
                      {2, kErased, true},
                      {5, GlyphBytes{}, false},
                      {6, kColumnBytes, false}};
  return sheet;
}

MessageMap map() {
  MessageMap map;
  // 6 gives A a second number; 3 holds no data; 4 and 8 no character.
  EXPECT_FALSE(readMessageMap(
      "number\tcharacter\n1\tA\n2\tB\n3\tC\n4\t\n5\t \n6\tA\n8\t\n", map));
  return map;
}

TEST(DisplayBdf, TakesEachMappedCharacterAtItsFirstNumber) {
  const BdfSelection selection =
      selectBdfCharacters(sheet(), map(), kColumns, false);
  ASSERT_EQ(selection.characters.size(), 2U);
  EXPECT_EQ(selection.characters[0].number, 1);
  EXPECT_EQ(selection.characters[0].codePoint, U'A');
  // The blank glyph (all zero) is a glyph like any other.
  EXPECT_EQ(selection.characters[1].number, 5);
  EXPECT_EQ(selection.characters[1].codePoint, U' ');
  EXPECT_EQ(selection.characters[1].glyph, Glyph{});
  EXPECT_EQ(selection.erased, 1U);
  EXPECT_EQ(selection.noData, 1U);
  EXPECT_EQ(selection.withoutCharacter, 2U);
  const BdfSelection all = selectBdfCharacters(sheet(), map(), kColumns, true);
  ASSERT_EQ(all.characters.size(), 3U);
  EXPECT_EQ(all.characters[1].codePoint, U'B');
  EXPECT_EQ(all.erased, 0U);
}

TEST(DisplayBdf, WritesTheRowsAsTheDisplayShowsThem) {
  const BdfSelection selection =
      selectBdfCharacters(sheet(), map(), kColumns, false);
  EXPECT_EQ(bdfGlyph(selection.characters[0]),
            "STARTCHAR number1\n"
            "ENCODING 65\n"
            "SWIDTH 960 0\n"
            "DWIDTH 8 0\n"
            "BBX 8 8 0 -1\n"
            "BITMAP\n"
            "80\n00\n00\n00\n00\n00\n00\nFF\n"
            "ENDCHAR\n");
  Glyph right;
  right.rows[3][7] = true;
  EXPECT_NE(bdfGlyph({5119, 0x4E34, right})
                .find("STARTCHAR number5119\n"
                      "ENCODING 20020\n"),
            std::string::npos);
  EXPECT_NE(bdfGlyph({5119, 0x4E34, right}).find("00\n00\n00\n01\n00\n"),
            std::string::npos);
}

TEST(DisplayBdf, TheHeadCountsTheGlyphsAndFallsBackOnTheSpace) {
  const BdfSelection selection =
      selectBdfCharacters(sheet(), map(), kColumns, false);
  const std::string head = bdfHead(selection.characters);
  EXPECT_EQ(head.rfind("STARTFONT 2.1\n", 0), 0U);
  EXPECT_NE(head.find("\nDEFAULT_CHAR 32\n"), std::string::npos);
  EXPECT_EQ(head.substr(head.size() - 23), "\nENDPROPERTIES\nCHARS 2\n");
  const std::string noSpace = bdfHead({selection.characters[0]});
  EXPECT_NE(noSpace.find("\nDEFAULT_CHAR 65\n"), std::string::npos);
  EXPECT_NE(noSpace.find("\nCHARS 1\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvane
