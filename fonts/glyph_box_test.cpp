/*
 * Checks how a box on the eight-by-eight glyph grid is read from text and how one is measured from
 * lit dots. Parsing must give the exact box or nothing at all. Measuring feeds glyphs one by one
 * into a single InkBox, so each expected box covers the dots of all glyphs added before it.
 */
#include "fonts/glyph_box.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace quorvane {
namespace {

TEST(GlyphBox, ParsesSizeAndPlaceOnTheGrid) {
  // Text gives size before place, the box place before size: "6x5+1+2" is column 1, row 2, 6 wide,
  // 5 high.
  const struct {
    const char* text;
    GlyphBox box;
  } cases[] = {
      {"7x7", {0, 0, 7, 7}},         {"7X6", {0, 0, 7, 6}},
      {"8x8", {0, 0, 8, 8}},         {"1x1+7+7", {7, 7, 1, 1}},
      {"6x5+1+2", {1, 2, 6, 5}},     {"8x8+0+0", {0, 0, 8, 8}},
      {"07x007+00+1", {0, 1, 7, 7}}, {"3x8+5+0", {5, 0, 3, 8}},
  };
  for (const auto& c : cases) {
    const std::optional<GlyphBox> box = parseGlyphBox(c.text);
    // Stops the test here on a refusal, as the next line dereferences the result.
    ASSERT_TRUE(box.has_value()) << c.text;
    EXPECT_EQ(*box, c.box) << c.text;
  }
}

TEST(GlyphBox, RefusesBoxesOffTheGridAndOtherText) {
  // Size and place can each fit while their sum does not: "2x2+7+0" would need columns 7 and 8,
  // and the last is 7.
  for (const char* text : {"",
                           "7",
                           "7x",
                           "x7",
                           "0x7",
                           "7x0",
                           "9x1",
                           "1x9",
                           "8x8+1+0",
                           "8x8+0+1",
                           "2x2+7+0",
                           "2x2+0+7",
                           "7x7+1",
                           "7x7+",
                           "7x7++1",
                           "7x7+1+",
                           "7x7+1+1+",
                           "7x7-1-1",
                           "-7x7",
                           "7*7",
                           "7 x 7",
                           " 7x7",
                           "7x7 ",
                           "7x7+a+1",
                           "99999999999x1",
                           "1x99999999999",
                           "7x7+99999999999+0"}) {
    EXPECT_FALSE(parseGlyphBox(text).has_value()) << text;
  }
  // 7×7 with a multiplication sign, not an x.
  EXPECT_FALSE(parseGlyphBox(std::string("7") + "\xC3\x97" + "7"));
}

Glyph glyphLighting(std::initializer_list<std::pair<int, int>> dots) {
  Glyph glyph;
  for (const auto& [x, y] : dots) {
    // Pairs are column then row, but rows is indexed row first; both must be 0 to 7.
    glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
  }
  return glyph;
}

TEST(GlyphBox, InkBoxIsTheRowsAndColumnsAnyGlyphLights) {
  InkBox ink;
  EXPECT_FALSE(ink.box().has_value());
  ink.add(Glyph{});
  EXPECT_FALSE(ink.box().has_value());
  ink.add(glyphLighting({{3, 4}}));
  EXPECT_EQ(ink.box(), (GlyphBox{3, 4, 1, 1}));
  ink.add(glyphLighting({{1, 6}, {5, 2}}));
  // Columns 1 to 5 and rows 2 to 6 are now covered, both ends counted, hence 5 by 5.
  EXPECT_EQ(ink.box(), (GlyphBox{1, 2, 5, 5}));
  ink.add(glyphLighting({{0, 0}}));
  EXPECT_EQ(ink.box(), (GlyphBox{0, 0, 6, 7}));
  ink.add(glyphLighting({{7, 7}}));
  EXPECT_EQ(ink.box(), (GlyphBox{0, 0, 8, 8}));
}

TEST(GlyphBox, TheDefaultKeepsAGapRightAndBelow) {
  // Columns and rows 0 to 6 are inside, leaving 7 free.
  EXPECT_EQ(GlyphBox{}, (GlyphBox{0, 0, 7, 7}));
}

}  // namespace
}  // namespace quorvane
