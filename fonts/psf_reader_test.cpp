#include "fonts/psf_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font_failures.h"
#include "fonts/font_test_support.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using test::commandOutput;
using test::fixture;
using test::pictureOf;
using test::pictureOfRows;
using test::refusalOf;

const std::string kConsoleFonts = "/usr/share/consolefonts/";

std::string notAFontText() { return std::string(texts::kFontNotAFont); }

// 字体文件已损坏或不完整：字形数据应到第 END 个字节，文件只有 SIZE 个字节。
std::string cutShortText(const std::string& end, const std::string& size) {
  return std::string(texts::kFontDamaged) + std::string(texts::kFontGlyphData) +
         std::string(texts::kFontEndsAtPrefix) + end +
         std::string(texts::kFontEndsAtMiddle) + size +
         std::string(texts::kFontEndsAtSuffix);
}

// 字体文件已损坏或不完整：字符对照表没有结束。
std::string mappingUnendedText() {
  return std::string(texts::kFontDamaged) +
         std::string(texts::kFontMappingUnended);
}

std::string tooLargeText(const std::string& width, const std::string& height) {
  return std::string(texts::kFontTooLargePrefix) + width +
         std::string(texts::kFontTimes) + height +
         std::string(texts::kFontTooLargeSuffix);
}

// The console font as gzip itself decompresses it.
std::string gunzippedConsoleFont(const std::string& name) {
  return commandOutput("gzip -dc " + kConsoleFonts + name);
}

// kbd's psfgettable's table of a PSF file: code point to glyph index.
std::vector<std::pair<char32_t, std::size_t>> psfTable(
    const std::string& path) {
  std::vector<std::pair<char32_t, std::size_t>> table;
  std::istringstream lines(commandOutput("psfgettable " + path + " -"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string index;
    fields >> index;
    if (index.rfind("0x", 0) != 0) {
      continue;
    }
    std::string code;
    while (fields >> code) {
      if (code.rfind("U+", 0) == 0) {
        table.emplace_back(std::stoul(code.substr(2), nullptr, 16),
                           std::stoul(index, nullptr, 16));
      }
    }
  }
  return table;
}

// Every printable ASCII character and every Latin-1 letter of Debian's
// Lat15-VGA8, read through the gzip file, is the glyph whose rows the
// test reads straight from the decompressed file at the index kbd's
// psfgettable gives for it.
TEST(PsfReader, ConsoleFontGlyphsAreTheFilesOwnRows) {
  const std::string path = kConsoleFonts + "Lat15-VGA8.psf.gz";
  const std::string bytes = gunzippedConsoleFont("Lat15-VGA8.psf.gz");
  ASSERT_EQ(bytes.substr(0, 2), std::string("\x36\x04", 2));
  const std::size_t height = static_cast<unsigned char>(bytes[3]);
  ASSERT_EQ(height, 8U);
  const auto font = openFont(path);
  // psfgettable reads the font uncompressed.
  const std::string plain = testing::TempDir() + "psf_reader_test_Lat15.psf";
  test::writeFile(plain, bytes);
  const auto table = psfTable(plain);
  static_cast<void>(std::remove(plain.c_str()));
  ASSERT_GT(table.size(), 200U);
  std::vector<bool> seen(0x10000, false);
  std::size_t checked = 0;
  for (const auto& [codePoint, index] : table) {
    if (codePoint >= seen.size() || seen[codePoint]) {
      continue;  // the first glyph listed for a character is its glyph
    }
    seen[codePoint] = true;
    EXPECT_EQ(pictureOf(*font, codePoint),
              pictureOfRows(bytes.substr(4 + index * height, height)))
        << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
    ++checked;
  }
  EXPECT_GT(checked, 200U);
  for (char32_t c = 0x20; c <= 0x7E; ++c) {
    EXPECT_TRUE(seen[c]) << static_cast<char>(c);
  }
  // A character the font lacks.
  EXPECT_FALSE(font->glyphFor(U'\u4E2D'));
}

// Without its Unicode table the same font is ASCII only: glyph k is
// character k for the first 128 glyphs, nothing beyond.
// Of 256 glyphs and, in Uni2-VGA8, of 512 (whose mode byte has its own bit).
TEST(PsfReader, WithoutTableOnlyTheFirst128GlyphsAreCharacters) {
  for (const char* name : {"Lat15-VGA8.psf.gz", "Uni2-VGA8.psf.gz"}) {
    std::string bytes = gunzippedConsoleFont(name);
    const std::size_t count = (bytes[2] & 0x01) != 0 ? 512 : 256;
    bytes[2] = static_cast<char>(bytes[2] & ~0x06);
    bytes.resize(4 + count * 8);
    const auto font = readFontBytes(bytes);
    for (std::size_t index = 0; index < 128; ++index) {
      EXPECT_EQ(pictureOf(*font, static_cast<char32_t>(index)),
                pictureOfRows(bytes.substr(4 + index * 8, 8)))
          << name << " " << index;
    }
    for (const char32_t beyond : {U'\u0080', U'\u00E9', U'\u00FF', U'\u0100'}) {
      EXPECT_FALSE(font->glyphFor(beyond)) << name;
    }
  }
}

// A PSF 2 font narrower and shorter than the grid lies in its top left;
// a glyph's characters all map to it, sequences are skipped and the first
// glyph to name a character keeps it.
TEST(PsfReader, Psf2TableMapsEachCharacterToItsFirstGlyph) {
  const auto font = readFontBytes(test::fileBytes(fixture("table5x6.psf")));
  const std::vector<std::string> a = {"..#.....", ".#.#....", "#...#...",
                                      "#####...", "#...#...", "#...#...",
                                      "........", "........"};
  EXPECT_EQ(pictureOf(*font, U'A'), a);
  EXPECT_EQ(pictureOf(*font, U'\u0391'), a);
  EXPECT_EQ(pictureOf(*font, U'\u00E9'),
            (std::vector<std::string>{"...#....", "..#.....", ".###....",
                                      "#...#...", "#####...", "#.......",
                                      "........", "........"}));
  EXPECT_EQ(pictureOf(*font, U'B'),
            (std::vector<std::string>{"####....", "#...#...", "####....",
                                      "#...#...", "#...#...", "####....",
                                      "........", "........"}));
  // 'e' and U+0301 appear only in a sequence.
  EXPECT_FALSE(font->glyphFor(U'e'));
  EXPECT_FALSE(font->glyphFor(U'\u0301'));
}

// Each glyph's characters are read as a browser's fatal UTF-8 decoder
// reads a text: a byte order mark at its start is dropped, one after it
// is a character.
TEST(PsfReader, Psf2TableEntriesDropALeadingByteOrderMark) {
  std::string bytes = test::fileBytes(fixture("table5x6.psf"));
  const std::string last("BA\xFF", 3);
  ASSERT_EQ(bytes.substr(bytes.size() - last.size()), last);
  bytes.replace(bytes.size() - last.size(), last.size(),
                "\xEF\xBB\xBF"
                "B\xEF\xBB\xBF"
                "\xFF");
  const auto font = readFontBytes(bytes);
  EXPECT_TRUE(font->glyphFor(U'B'));
  EXPECT_EQ(pictureOf(*font, U'\uFEFF'), pictureOf(*font, U'B'));
  bytes.replace(bytes.size() - 8, 8,
                "\xEF\xBB\xBF"
                "B"
                "\xFF");
  EXPECT_FALSE(readFontBytes(bytes)->glyphFor(U'\uFEFF'));
}

TEST(PsfReader, Psf1TableSkipsSequencesAndKeepsTheFirstGlyph) {
  const auto font = readFontBytes(test::fileBytes(fixture("psf1_table4.psf")));
  EXPECT_EQ(pictureOf(*font, U'x'),
            (std::vector<std::string>{"#......#", ".#....#.", "..#..#..",
                                      "...##...", "........", "........",
                                      "........", "........"}));
  EXPECT_EQ(pictureOf(*font, U'y'),
            (std::vector<std::string>{"...##...", "...##...", "...##...",
                                      "...##...", "........", "........",
                                      "........", "........"}));
  EXPECT_FALSE(font->glyphFor(U'z'));
  EXPECT_FALSE(font->glyphFor(U'\u0301'));
}

// A header, a glyph count or a table that does not fit the file (a file
// damaged or cut short, saying where its data should end), and glyphs
// larger than the grid, named by their size.
TEST(PsfReader, RefusesWhatDoesNotFitTheFileOrTheGrid) {
  struct Case {
    const char* fixture;
    std::string reason;
  };
  const Case cases[] = {
      // 32 bytes of header and 1000 glyphs of 6 bytes, in 50 bytes.
      {"count_past_end.psf", cutShortText("6032", "50")},
      {"table_cut.psf", mappingUnendedText()},
      {"table_not_utf8.psf", notAFontText()},
      {"header_past_end.psf", cutShortText("4294967286", "38")},
      {"char_size_mismatch.psf", notAFontText()},
      // 4 bytes of header and 256 glyphs of 16 bytes, in 2052 bytes.
      {"psf1_cut.psf", cutShortText("4100", "2052")},
      {"psf1_table_cut.psf", mappingUnendedText()},
      {"wide9x6.psf", tooLargeText("9", "6")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusalOf(test::fileBytes(fixture(c.fixture))), c.reason)
        << c.fixture;
  }
  EXPECT_EQ(test::refusalOfFile(kConsoleFonts + "Lat15-VGA16.psf.gz"),
            tooLargeText("8", "16"));
}

// Cut short anywhere before its table's end, a font is refused, called
// damaged once its header is whole; never read past its end (the
// sanitizer build would see it).
TEST(PsfReader, EveryCutOfARealFontIsRefused) {
  const std::string bytes = gunzippedConsoleFont("Lat15-VGA8.psf.gz");
  const std::size_t header = bytes.substr(0, 2) == "\x36\x04" ? 4 : 32;
  const std::string damaged(texts::kFontDamaged);
  for (std::size_t length = 0; length < bytes.size(); length += 7) {
    const std::string cut = bytes.substr(0, length);
    const std::string refusal = refusalOf(cut);
    EXPECT_NE(refusal, "read") << length;
    if (length >= header) {
      EXPECT_EQ(refusal.substr(0, damaged.size()), damaged) << length;
    }
  }
}

// A PSF 2 font of `count` glyphs `width` dots wide and 8 high, every row
// of every glyph `row`, and `table` as its Unicode table when not empty.
std::string psf2Font(std::uint32_t width, std::uint32_t count,
                     unsigned char row, const std::string& table) {
  std::string bytes("\x72\xB5\x4A\x86", 4);
  const std::uint32_t fields[] = {
      0, 32, table.empty() ? 0U : 1U, count, 8 * ((width + 7) / 8), 8, width};
  for (const std::uint32_t field : fields) {
    for (int k = 0; k < 4; ++k) {
      bytes.push_back(static_cast<char>((field >> (8 * k)) & 0xFFU));
    }
  }
  bytes.append(std::size_t{count} * 8 * ((width + 7) / 8),
               static_cast<char>(row));
  return bytes + table;
}

// Bits past a glyph's width are no dots of it: a row of FF in a font 5
// dots wide draws five.
TEST(PsfReader, BitsPastTheWidthAreLeftOut) {
  const auto font = readFontBytes(psf2Font(5, 1, 0xFF, "A\xFF"));
  EXPECT_EQ(pictureOf(*font, U'A'), std::vector<std::string>(8, "#####..."));
}

// A table that gives no glyph a character leaves nothing to ask for: the
// font is refused for that, not read as a font that lacks every character.
TEST(PsfReader, ATableThatMapsNothingIsRefused) {
  const std::string noUnicode(texts::kFontNoUnicode);
  EXPECT_EQ(refusalOf(psf2Font(8, 2, 0x18, "\xFF\xFF")), noUnicode);
  // Only sequences, which one grid cannot stand for.
  EXPECT_EQ(refusalOf(psf2Font(8, 1, 0x18,
                               "\xFE"
                               "e\xCC\x81\xFF")),
            noUnicode);
  EXPECT_EQ(refusalOf(psf2Font(8, 1, 0x18, "e\xFF")), "read");
}

// The table the page's reader is held to as well: each header field at
// the ends of its range and one beyond, and the table's code points.
TEST(PsfReader, ReadsAndRefusesTheFontsOfTheSharedTable) {
  test::expectFontCases("psf_fonts.tsv");
}

}  // namespace
}  // namespace quorvane
