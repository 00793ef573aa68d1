#include "fonts/bdf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_test_support.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using test::fileBytes;
using test::fixture;
using test::pictureOf;
using test::refusalOf;
using Picture = std::vector<std::string>;

std::string notAFontText() { return std::string(texts::kFontNotAFont); }

std::string lineText(int line) {
  return std::string(texts::kFontNotAFontLinePrefix) + std::to_string(line) +
         std::string(texts::kFontNotAFontLineSuffix);
}

std::string tooLargeText(const std::string& width, const std::string& height) {
  return std::string(texts::kFontTooLargePrefix) + width +
         std::string(texts::kFontTimes) + height +
         std::string(texts::kFontTooLargeSuffix);
}

// hand.bdf's glyphs as drawn by hand from its bitmaps: the box is 6 wide
// and 8 high with the baseline 2 rows above its bottom.
const Picture kA = {"..#.....", ".#.#....", "#...#...", "#####...",
                    "#...#...", "#...#...", "........", "........"};
const Picture kG = {"........", "........", "........", "..###...",
                    ".#..#...", "..###...", "....#...", ".###...."};
const Picture kJ = {".....#..", "........", ".....#..", ".....#..",
                    ".....#..", ".....#..", "#....#..", ".####..."};
const Picture kZhong = {"........", "..#.....", "#####...", "#.#.#...",
                        "#####...", "..#.....", "........", "........"};

void expectHandGlyphs(const Font& font) {
  EXPECT_EQ(pictureOf(font, U'A'), kA);  // the first glyph of 'A' wins
  EXPECT_EQ(pictureOf(font, U'g'), kG);
  EXPECT_EQ(pictureOf(font, U'j'), kJ);
  EXPECT_EQ(pictureOf(font, U'\u4E2D'), kZhong);
  EXPECT_FALSE(font.glyphFor(U'B'));
}

TEST(BdfReader, GlyphsStandOnTheBaselineOfTheFontsBox) {
  expectHandGlyphs(*openFont(fixture("hand.bdf")));
}

TEST(BdfReader, LinesMayEndInCrLf) {
  std::string bytes = fileBytes(fixture("hand.bdf"));
  std::string crlf;
  for (const char c : bytes) {
    if (c == '\n') {
      crlf.push_back('\r');
    }
    crlf.push_back(c);
  }
  expectHandGlyphs(*readFontBytes(crlf));
}

// Numbers as the page's Number() reads them; fields split at tabs too.
TEST(BdfReader, NumbersAndSpacingAsThePageReadsThem) {
  std::string bytes = fileBytes(fixture("hand.bdf"));
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
  };
  replace("ENCODING 65\n", "ENCODING\t0x41 \n");
  replace("BBX 4 5 1 -2", "BBX 4.0 5e0  +1 -2");
  replace("ENCODING 20013", "ENCODING 2.0013e4");
  expectHandGlyphs(*readFontBytes(bytes));
}

TEST(BdfReader, RefusesBrokenFontsAndGlyphsOutsideTheBox) {
  struct Case {
    const char* fixture;
    std::string reason;
  };
  const Case cases[] = {
      // A glyph one column right of the box: the box it would need.
      {"outside_box.bdf", tooLargeText("7", "8")},
      {"box_too_large.bdf", tooLargeText("16", "16")},
      {"bad_row.bdf", lineText(9)},
      // Fewer rows than BBX says: the glyph's ENDCHAR line.
      {"rows_missing.bdf", lineText(10)},
      // Cut short after its line 30, inside a glyph's bitmap.
      {"cut_in_bitmap.bdf", std::string(texts::kFontDamaged) +
                                std::string(texts::kFontBdfEndsPrefix) + "30" +
                                std::string(texts::kFontBdfEndsSuffix)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusalOf(fileBytes(fixture(c.fixture))), c.reason) << c.fixture;
  }
}

// A font cut anywhere inside a glyph, from its STARTCHAR to before the end
// of its ENDCHAR, is called damaged, whatever its last line looks like;
// cut right after ENDCHAR it still reads.
TEST(BdfReader, EveryCutInsideAGlyphIsCalledDamaged) {
  const std::string bytes = fileBytes(fixture("hand.bdf"));
  const std::string damaged(texts::kFontDamaged);
  std::size_t glyphs = 0;
  for (std::size_t start = bytes.find("STARTCHAR"); start != std::string::npos;
       start = bytes.find("STARTCHAR", start + 1)) {
    const std::size_t end = bytes.find("ENDCHAR", start) + 7;
    for (std::size_t length = start + 9; length < end; ++length) {
      const std::string refusal = refusalOf(bytes.substr(0, length));
      EXPECT_EQ(refusal.substr(0, damaged.size()), damaged) << length;
    }
    if (glyphs++ == 0) {
      EXPECT_EQ(refusalOf(bytes.substr(0, end)), "read");
      EXPECT_EQ(refusalOf(bytes.substr(0, end + 1)), "read");
    }
  }
  EXPECT_GT(glyphs, 1U);
}

// Cut short inside a glyph after line `line`.
std::string endsAfter(const std::string& line) {
  return std::string(texts::kFontDamaged) +
         std::string(texts::kFontBdfEndsPrefix) + line +
         std::string(texts::kFontBdfEndsSuffix);
}

// Small variations of one font, each refused as the page refuses it.
TEST(BdfReader, RefusalsOfEditedFonts) {
  const std::string font =
      "STARTFONT 2.1\n"
      "FONTBOUNDINGBOX 8 8 0 -1\n"
      "STARTCHAR a\n"
      "ENCODING 97\n"
      "BBX 8 2 0 0\n"
      "BITMAP\n"
      "FF\n"
      "81\n"
      "ENDCHAR\n"
      "ENDFONT\n";
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string bytes = font;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  struct Case {
    std::string bytes;
    std::string reason;
  };
  const Case cases[] = {
      {font, "read"},
      {edited("STARTFONT 2.1", "STARTFONT"), notAFontText()},
      {edited("FONTBOUNDINGBOX 8 8 0 -1\n", ""), notAFontText()},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 8 8 0"),
       lineText(2)},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 8 8 0 x"),
       lineText(2)},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 8 0.5 0 -1"),
       lineText(2)},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 0 8 0 -1"),
       notAFontText()},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 9 8 0 -1"),
       tooLargeText("9", "8")},
      {edited("FONTBOUNDINGBOX 8 8 0 -1", "FONTBOUNDINGBOX 8 1e21 0 -1"),
       tooLargeText("8", "1e+21")},
      {edited("ENCODING 97", "ENCODING"), lineText(4)},
      {edited("ENCODING 97", "ENCODING -1"),
       std::string(texts::kFontNoUnicode)},
      {edited("BBX 8 2 0 0\n", ""), lineText(5)},
      {edited("BBX 8 2 0 0", "BBX 8 2 0 -3"), tooLargeText("8", "10")},
      // Above the box: the page's sum names the box's own height.
      {edited("BBX 8 2 0 0", "BBX 8 2 0 7"), tooLargeText("8", "8")},
      {edited("BBX 8 2 0 0", "BBX 8 2 -1 0"), tooLargeText("8", "8")},
      {edited("81\n", "8\n"), lineText(9)},
      {edited("81\n", "\n"), lineText(8)},
      // ENDFONT read as a bitmap row.
      {edited("ENDCHAR\n", ""), lineText(9)},
      // A glyph with no ENDCHAR before the file ends, after a whole one:
      // the file was cut short after its line 15.
      {font + "STARTCHAR b\nENCODING 98\nBBX 1 1 0 0\nBITMAP\n80",
       endsAfter("15")},
      // Cut inside a glyph, then blank lines (an editor's, a transfer's):
      // cut after the last line that holds anything.
      {font + "STARTCHAR b\nENCODING 98\n\n\n", endsAfter("12")},
      {font + "STARTCHAR b\nENCODING 98\r\n\r\n\r\n", endsAfter("12")},
      {font + "STARTCHAR b\nENCODING 98\n\n\n\n\n", endsAfter("12")},
      {font + "STARTCHAR b\n\n", endsAfter("11")},
      {font + "STARTCHAR b\nENCODING 98\nBBX 1 1 0 0\n\n", endsAfter("13")},
      // Within a bitmap a blank line is a row that is not one: named.
      {font + "STARTCHAR b\nENCODING 98\nBBX 1 1 0 0\nBITMAP\n\n\n",
       lineText(15)},
      {font + "STARTCHAR b\nENCODING 98\nBBX 1 2 0 0\nBITMAP\n80\n\n\n",
       lineText(16)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusalOf(c.bytes), c.reason) << c.bytes;
  }
}

// The table the page's reader is held to as well: ENCODING, the box and
// BBX at each end of their ranges and one beyond.
TEST(BdfReader, ReadsAndRefusesTheFontsOfTheSharedTable) {
  test::expectFontCases("bdf_fonts.tsv");
}

// Bits past a glyph's width are no dots of it, however the rows are
// padded: a row of FF in a box 5 wide draws five dots.
TEST(BdfReader, BitsPastTheWidthAreLeftOut) {
  std::string font =
      "STARTFONT 2.1\n"
      "FONTBOUNDINGBOX 8 8 0 0\n"
      "STARTCHAR a\n"
      "ENCODING 97\n"
      "BBX 5 8 0 0\n"
      "BITMAP\n";
  for (int row = 0; row < 8; ++row) {
    font += "FF\n";
  }
  font += "ENDCHAR\nENDFONT\n";
  const auto read = readBdf(font);
  EXPECT_EQ(pictureOf(*read, U'a'), Picture(8, "#####..."));
}

}  // namespace
}  // namespace quorvane
