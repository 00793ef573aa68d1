// The FreeType reader against an independent drawing of the same font:
// otf2bdf's bitmaps of Misaki Gothic at 8 pixels, placed by the outline
// boxes fontTools reads, as a BDF read by the BDF reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font.h"
#include "fonts/font_test_support.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using test::commandOutput;
using test::pictureOf;

const std::string kMisaki =
    "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf";

std::string scratch(const std::string& name) {
  return testing::TempDir() + "freetype_fonts_test_" + name;
}

// The font's characters from..to at `pixels` as otf2bdf draws them, each
// placed by its outline's box (fixtures/placed_bdf.py): what the page
// shows of a pixel font at its own size.
std::string placedBdf(const std::string& font, int pixels, char32_t from,
                      char32_t to) {
  return commandOutput("/usr/bin/python3 " + test::fixture("placed_bdf.py") +
                       " " + font + " " + std::to_string(pixels) + " " +
                       std::to_string(from) + " " + std::to_string(to));
}

void expectSameGlyphs(const Font& font, const Font& oracle, char32_t from,
                      char32_t to, std::size_t expectedCount) {
  std::size_t present = 0;
  for (char32_t c = from; c <= to; ++c) {
    EXPECT_EQ(pictureOf(font, c), pictureOf(oracle, c))
        << "U+" << std::hex << static_cast<std::uint32_t>(c);
    present += font.glyphFor(c) ? 1 : 0;
  }
  EXPECT_GE(present, expectedCount);
}

TEST(FreetypeFonts, MisakiStrikeIsOtf2bdfsBitmapOnTheFontsBaseline) {
  const auto font = openFont(kMisaki);
  const auto oracle = readFontBytes(placedBdf(kMisaki, 8, 0x4E00, 0x4FFF));
  expectSameGlyphs(*font, *oracle, 0x4E00, 0x4FFF, 200);
  const auto latin = readFontBytes(placedBdf(kMisaki, 8, 0x20, 0x7E));
  expectSameGlyphs(*font, *latin, 0x21, 0x7E, 94);
  // 一 as Misaki draws it, written by hand.
  EXPECT_EQ(pictureOf(*font, U'\u4E00'),
            (std::vector<std::string>{"........", "........", ".....#..",
                                      "#######.", "........", "........",
                                      "........", "........"}));
}

// A character the font lacks is missing, never drawn from .notdef.
TEST(FreetypeFonts, MissingCharactersAreMissing) {
  const auto font = openFont(kMisaki);
  EXPECT_FALSE(font->glyphFor(U'\u4E02'));  // 丂
  EXPECT_FALSE(font->glyphFor(U'\u4FFF'));
  EXPECT_FALSE(font->glyphFor(U'\U0010FFFF'));
  EXPECT_TRUE(font->glyphFor(U'\u4E01'));
}

// PCF through FreeType: Misaki's own 8-pixel bitmaps, turned into PCF by
// bdftopcf, read as the TrueType file is read.
TEST(FreetypeFonts, PcfOfTheSameBitmapsReadsTheSame) {
  const std::string bdf = scratch("misaki8.bdf");
  const std::string pcf = scratch("misaki8.pcf");
  test::writeFile(bdf, placedBdf(kMisaki, 8, 0x4E00, 0x4FFF));
  ASSERT_EQ(test::shell("bdftopcf -o " + pcf + " " + bdf), 0);
  expectSameGlyphs(*openFont(pcf), *openFont(kMisaki), 0x4E00, 0x4FFF, 200);
  static_cast<void>(std::remove(bdf.c_str()));
  static_cast<void>(std::remove(pcf.c_str()));
}

TEST(FreetypeFonts, FontsWithoutASmallStrikeAreRefusedWithTheirSizes) {
  const std::string bdf = scratch("misaki16.bdf");
  const std::string pcf = scratch("misaki16.pcf");
  test::writeFile(bdf, commandOutput("otf2bdf -p 16 -r 72 -l '19968_19970' " +
                                     kMisaki + " 2>/dev/null"));
  ASSERT_EQ(test::shell("bdftopcf -o " + pcf + " " + bdf), 0);
  const std::string refusal = test::refusalOfFile(pcf);
  EXPECT_EQ(refusal.rfind(std::string(texts::kFontNoSmallStrikePrefix), 0), 0U)
      << refusal;
  EXPECT_NE(refusal.find(std::string(texts::kFontTimes) + "16"),
            std::string::npos)
      << refusal;
  static_cast<void>(std::remove(bdf.c_str()));
  static_cast<void>(std::remove(pcf.c_str()));
  // An outline font: the refusal adds that --outlines draws it.
  EXPECT_EQ(
      test::refusalOfFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
      std::string(texts::kFontNoStrike) +
          std::string(texts::kFontOutlinesWouldDraw));
}

// With outlines asked for, an outline font draws its glyphs, each saying
// whether it was drawn at the size asked for or smaller (that is, did not
// fit the box at it); a font with a small strike still gives its bitmaps;
// one of large bitmaps alone is refused as without.
TEST(FreetypeFonts, OutlinesAreDrawnOnlyWhenAskedAndOnlyWhereNoSmallStrikeIs) {
  const std::string microHeiPath =
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  const auto microHei = openFont(microHeiPath, kFitToBox);
  const auto huan = microHei->drawnGlyphFor(U'\u6B22');
  ASSERT_TRUE(huan);
  EXPECT_EQ(huan->drawing, Drawing::kOutline);
  EXPECT_EQ(microHei->glyphFor(U'\u6B22'), huan->glyph);
  EXPECT_TRUE(microHei->drawsOutlines());
  EXPECT_FALSE(microHei->drawnGlyphFor(U'\U0001F600'));
  EXPECT_FALSE(microHei->drawnGlyphIn(U'\U0001F600', GlyphBox{}));

  // 欢 fits 7 x 7 at 6 pixels per em, not at 12.
  const auto small = openFont(microHeiPath, 6)->drawnGlyphFor(U'\u6B22');
  ASSERT_TRUE(small);
  EXPECT_EQ(small->drawing, Drawing::kOutline);
  EXPECT_EQ(small->pixelsPerEm, 6);
  const auto large = openFont(microHeiPath, 12)->drawnGlyphFor(U'\u6B22');
  ASSERT_TRUE(large);
  EXPECT_EQ(large->drawing, Drawing::kSmallerOutline);
  EXPECT_LT(large->pixelsPerEm, 12);
  EXPECT_GE(large->pixelsPerEm, 7);
  // ， is small at any of these sizes: never drawn smaller.
  for (const int size : {6, 8, 12}) {
    const auto comma = openFont(microHeiPath, size)->drawnGlyphFor(U'\uFF0C');
    ASSERT_TRUE(comma);
    EXPECT_EQ(comma->drawing, Drawing::kOutline) << size;
    EXPECT_EQ(comma->pixelsPerEm, size);
  }

  // 埃 U+57C3 is more than 7 dots tall at 8 pixels in AR PL SungtiL GB.
  const auto sungti =
      openFont("/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf", 8);
  const auto ai = sungti->drawnGlyphFor(U'\u57C3');
  ASSERT_TRUE(ai);
  EXPECT_EQ(ai->drawing, Drawing::kSmallerOutline);

  const auto misaki = openFont(kMisaki, 8);
  const auto oracle = openFont(kMisaki);
  const auto ding = misaki->drawnGlyphFor(U'\u4E01');
  ASSERT_TRUE(ding);
  EXPECT_EQ(ding->drawing, Drawing::kBitmap);
  EXPECT_EQ(ding->glyph, oracle->glyphFor(U'\u4E01'));
  EXPECT_FALSE(misaki->drawsOutlines());
  // A bitmap is as the font holds it, whatever the box.
  EXPECT_EQ(misaki->drawnGlyphIn(U'\u4E01', GlyphBox{3, 3, 2, 2})->glyph,
            ding->glyph);
}

// An outline is drawn inside the box it is given, wherever the box lies,
// and a glyph with ink lights at least one dot, however small the box.
TEST(FreetypeFonts, OutlinesStayInsideTheirBoxAndAreNeverBlank) {
  const auto microHei =
      openFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", kFitToBox);
  const GlyphBox boxes[] = {{0, 0, 7, 7}, {0, 0, 8, 8}, {1, 1, 6, 6},
                            {2, 0, 5, 8}, {0, 3, 8, 5}, {7, 7, 1, 1},
                            {3, 2, 2, 3}};
  // 国 needs the whole box; 一 is flat; ， and . are small.
  for (const char32_t c : {U'\u56FD', U'\u4E00', U'\uFF0C', U'.', U'g'}) {
    for (const GlyphBox& box : boxes) {
      const auto drawn = microHei->drawnGlyphIn(c, box);
      ASSERT_TRUE(drawn);
      int lit = 0;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (drawn->glyph.rows[static_cast<std::size_t>(y)]
                               [static_cast<std::size_t>(x)]) {
            ++lit;
            EXPECT_TRUE(x >= box.x && x < box.x + box.width && y >= box.y &&
                        y < box.y + box.height)
                << static_cast<unsigned>(c) << " lights " << x << "," << y;
          }
        }
      }
      EXPECT_GT(lit, 0) << static_cast<unsigned>(c);
    }
  }
  // A space has no ink and lights nothing.
  const auto space = microHei->drawnGlyphIn(U' ', GlyphBox{});
  ASSERT_TRUE(space);
  EXPECT_EQ(space->glyph, Glyph{});
}

// Glyphs are loaded when asked for: a font whose one glyph falls below
// the grid opens, gives its other glyphs and refuses that one, by size.
TEST(FreetypeFonts, AGlyphOutsideTheGridIsRefusedWhenAskedFor) {
  const std::string bdf = scratch("low.bdf");
  const std::string pcf = scratch("low.pcf");
  test::writeFile(bdf,
                  "STARTFONT 2.1\nFONT -test-low-medium-r-normal--8-80-75-75-"
                  "c-80-iso10646-1\nSIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 -1\n"
                  "STARTPROPERTIES 5\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
                  "PIXEL_SIZE 8\nCHARSET_REGISTRY \"ISO10646\"\n"
                  "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 2\n"
                  "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
                  "BBX 8 2 0 0\nBITMAP\nFF\n81\nENDCHAR\n"
                  "STARTCHAR B\nENCODING 66\nSWIDTH 500 0\nDWIDTH 8 0\n"
                  "BBX 8 3 0 -3\nBITMAP\nFF\n81\nFF\nENDCHAR\nENDFONT\n");
  ASSERT_EQ(test::shell("bdftopcf -o " + pcf + " " + bdf), 0);
  const auto font = openFont(pcf);
  EXPECT_EQ(pictureOf(*font, U'A'),
            (std::vector<std::string>{"........", "........", "........",
                                      "........", "........", "########",
                                      "#......#", "........"}));
  EXPECT_FALSE(font->glyphFor(U'C'));
  try {
    static_cast<void>(font->glyphFor(U'B'));
    ADD_FAILURE() << "B is drawn";
  } catch (const FontFailure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              std::string(texts::kFontTooLargePrefix) + "8" +
                  std::string(texts::kFontTimes) + "10" +
                  std::string(texts::kFontTooLargeSuffix));
  }
  static_cast<void>(std::remove(bdf.c_str()));
  static_cast<void>(std::remove(pcf.c_str()));
}

// A PCF without CHARSET_REGISTRY and CHARSET_ENCODING has no Unicode map:
// it is refused as such, while the same glyphs with the two properties
// read as the BDF reader reads them.
TEST(FreetypeFonts, APcfWithoutItsCharsetIsRefusedForLackingUnicode) {
  const std::string bdf = test::fileBytes(test::fixture("hand.bdf"));
  ASSERT_EQ(bdf.find("CHARSET_"), std::string::npos);
  const std::string withCharset = std::string(bdf).replace(
      bdf.find("STARTPROPERTIES 2\n"), 18,
      "STARTPROPERTIES 4\nCHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\n");
  const std::string pcf = scratch("hand.pcf");
  const std::string source = scratch("hand.bdf");
  const struct {
    std::string bdf;
    std::string refusal;
  } cases[] = {{bdf, std::string(texts::kFontNoUnicode)},
               {withCharset, "read"}};
  for (const auto& c : cases) {
    test::writeFile(source, c.bdf);
    ASSERT_EQ(
        test::shell(
            std::string("bdftopcf -o ").append(pcf).append(" ").append(source)),
        0);
    EXPECT_EQ(test::refusalOfFile(pcf), c.refusal);
  }
  const auto read = openFont(pcf);
  const auto oracle = readFontBytes(withCharset);
  expectSameGlyphs(*read, *oracle, U'g', U'j', 2);
  static_cast<void>(std::remove(source.c_str()));
  static_cast<void>(std::remove(pcf.c_str()));
}

// Each font of the BDF table (tests/cases/) that the BDF reader reads, made
// a PCF by bdftopcf with the properties it needs, gives the same glyphs
// through FreeType: ENCODING 0, boxes 1 and 8 wide and high, a glyph at
// each edge of its box. PCF has no code point above U+FFFF.
TEST(FreetypeFonts, PcfsOfTheSharedBdfTableReadAsItSays) {
  const std::string bdf = scratch("table.bdf");
  const std::string pcf = scratch("table.pcf");
  std::size_t compared = 0;
  for (const cases::Case& c : cases::table("bdf_fonts.tsv", 3)) {
    // A font cut short after a whole glyph reads here, not in bdftopcf.
    if (test::expectedRefusal(c[2]) != "read" ||
        c[2].find("U+10FFFF") != std::string::npos ||
        c[1].find("ENDFONT") == std::string::npos) {
      continue;
    }
    const std::size_t boxAt = c[1].find("FONTBOUNDINGBOX ");
    std::istringstream boxFields(
        c[1].substr(boxAt + 16, c[1].find('\n', boxAt) - boxAt - 16));
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    boxFields >> width >> height >> x >> y;
    std::vector<std::string> glyphLines;
    std::istringstream lines(c[1]);
    for (std::string line; std::getline(lines, line);) {
      glyphLines.push_back(line);
    }
    const std::string header =
        "FONT -test-table-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
        "SIZE 8 75 75\n";
    const std::string properties =
        "STARTPROPERTIES 5\nPIXEL_SIZE 8\nFONT_ASCENT " +
        std::to_string(height + y) + "\nFONT_DESCENT " + std::to_string(-y) +
        "\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
        "ENDPROPERTIES\nCHARS " +
        std::to_string(std::count_if(
            glyphLines.begin(), glyphLines.end(),
            [](const std::string& line) { return line == "STARTCHAR g"; })) +
        "\n";
    std::string text = c[1];
    text.insert(text.find('\n', boxAt) + 1, properties);
    text.insert(boxAt, header);
    for (std::size_t at = text.find("\nBBX "); at != std::string::npos;
         at = text.find("\nBBX ", at + 30)) {
      text.insert(at + 1, "SWIDTH 500 0\nDWIDTH 8 0\n");
    }
    test::writeFile(bdf, text);
    ASSERT_EQ(
        test::shell(
            std::string("bdftopcf -o ").append(pcf).append(" ").append(bdf)),
        0)
        << c[0];
    const auto font = openFont(pcf);
    std::istringstream glyphs(c[2]);
    std::string glyph;
    while (std::getline(glyphs, glyph, ';')) {
      const std::size_t equals = glyph.find('=');
      const auto codePoint = static_cast<char32_t>(
          std::stoul(glyph.substr(2, equals - 2), nullptr, 16));
      EXPECT_EQ(pictureOf(*font, codePoint),
                test::expectedPicture(glyph.substr(equals + 1)))
          << c[0] << ": " << glyph;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0U);
  static_cast<void>(std::remove(bdf.c_str()));
  static_cast<void>(std::remove(pcf.c_str()));
}

// A font cut short (a broken download) is called damaged, not a font
// without a strike: Misaki's last table, FFTM, ends at byte 1171204.
// Only the whole of a font without strikes is called outline only.
TEST(FreetypeFonts, AFontCutShortIsCalledDamaged) {
  const std::string bytes = test::fileBytes(kMisaki);
  ASSERT_EQ(bytes.size(), 1171204U);
  EXPECT_EQ(test::refusalOf(bytes.substr(0, 600000)),
            std::string(texts::kFontDamaged) +
                std::string(texts::kFontTablePrefix) + "FFTM" +
                std::string(texts::kFontTableSuffix) +
                std::string(texts::kFontEndsAtPrefix) + "1171204" +
                std::string(texts::kFontEndsAtMiddle) + "600000" +
                std::string(texts::kFontEndsAtSuffix));
  const std::string damaged(texts::kFontDamaged);
  for (const std::size_t length :
       {std::size_t{100}, std::size_t{300000}, bytes.size() - 4}) {
    const std::string refusal = test::refusalOf(bytes.substr(0, length));
    EXPECT_EQ(refusal.substr(0, damaged.size()), damaged) << length;
  }
  // The padding a sloppy font leaves out of its last table is no damage.
  EXPECT_EQ(test::refusalOf(bytes.substr(0, bytes.size() - 1)), "read");
}

TEST(FreetypeFonts, NoReaderTakesOtherFiles) {
  EXPECT_EQ(test::refusalOf("hello, world\n"),
            std::string(texts::kFontNotAnyFont));
  EXPECT_EQ(test::refusalOf(std::string("\0\1\0\0garbage", 11)),
            std::string(texts::kFontNotAnyFont));
  EXPECT_EQ(test::refusalOf(""), std::string(texts::kFontNotAnyFont));
}

}  // namespace
}  // namespace quorvane
