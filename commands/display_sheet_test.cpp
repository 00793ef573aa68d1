/*
 * Checks how display file text, either Intel HEX records or batch lines, becomes a DisplaySheet of
 * numbered characters with counts and bad lines. The first tests hand whole texts to
 * sheetOfHexFile and sheetOfBatch. The DisplayFileReader tests go through readInPieces, which cuts
 * the text at chosen sizes, because the cuts must not change the result. HEX text needs correct
 * checksums wherever a sheet is expected, since a failed parse yields a HexError instead.
 */
#include "commands/display_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/text_lines.h"

namespace quorvane {
namespace {

// Only CR and LF are skipped in the search for the deciding line. A leading space already counts
// as content, so " :00000001FF" is not HEX, and neither is empty text.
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

// The text must parse: std::get throws std::bad_variant_access when HexFile::parse returned a
// HexError.
DisplaySheet sheetOfHexText(const std::string& text) {
  auto parsed = HexFile::parse(text, "\n");
  return sheetOfHexFile(std::get<HexFile>(parsed));
}

TEST(SheetOfHexFile, ReadsSlotsAsThePageDoes) {
  // A slot is eight bytes, so address 0x0048 (72) lies in slot 72 / 8 + 1 = 10. The type 04 record
  // sets the upper address half to 1, which puts the next three bytes at 0x10000.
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
  // The later one-byte record at address 0 replaces 0x01 with 0x99 and leaves the other seven
  // bytes as they were.
  EXPECT_EQ(sheet.characters[0].bytes,
            (GlyphBytes{0x99, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}));
  EXPECT_FALSE(sheet.characters[0].erased);
  EXPECT_EQ(sheet.characters[1].number, 2);
  // Bytes the file does not give read as 0xFF, so a half-filled slot is still a whole character.
  EXPECT_EQ(sheet.characters[1].bytes,
            (GlyphBytes{0xAA, 0xBB, 0xCC, 0xDD, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(sheet.characters[1].erased);
  EXPECT_EQ(sheet.characters[2].number, 3);
  EXPECT_TRUE(sheet.characters[2].erased);
  // An erased character stays in the list but is counted apart: three characters are two found and
  // one erased.
  EXPECT_EQ(sheet.found, 2U);
  EXPECT_EQ(sheet.erased, 1U);
  // Slot 10's two bytes; the three beyond 64 KiB are no part of the area.
  EXPECT_EQ(sheet.outside, 2U);
}

TEST(SheetOfHexFile, NumberTenIsSlotSeventeen) {
  // Address 0x0080 is 128, and 128 / 8 = 16 slots come before it, so the record fills slot 17.
  const DisplaySheet sheet =
      sheetOfHexText(":080080001111111111111111F0\n:00000001FF\n");
  ASSERT_EQ(sheet.characters.size(), 1U);
  EXPECT_EQ(sheet.characters[0].number, 10);
  EXPECT_EQ(sheet.outside, 0U);
}

TEST(SheetOfBatch, TakesWholeCharactersAsTheDialogueWouldSaveThem) {
  // A number line is followed by its byte line. "abc" and the short bytes of 2 yield no character.
  // 6000 is refused at once without waiting for bytes, so the 10 after it still starts a
  // character. "0x0" is taken as a byte, and the second 1 replaces the first even without a final
  // line end.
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

// What the reader finds reading `content` in pieces of `size` bytes (whole
// when 0).
struct Reading {
  DisplayFileReader::Problem problem;
  // Left default-constructed unless the problem is kNone.
  DisplaySheet sheet;
  HexError error;
};

Reading readInPieces(std::string_view content, std::size_t size) {
  DisplayFileReader reader;
  if (size == 0) {
    reader.take(content);
  }
  // The size test keeps a step of 0 from looping forever. The last piece may be shorter, as substr
  // stops at the end of the text.
  for (std::size_t at = 0; size != 0 && at < content.size(); at += size) {
    reader.take(content.substr(at, size));
  }
  // The reader is asked for its sheet or error only after finish(), which has to follow the last
  // piece.
  const DisplayFileReader::Problem problem = reader.finish();
  return {problem,
          problem == DisplayFileReader::Problem::kNone ? reader.sheet()
                                                       : DisplaySheet{},
          reader.hexError()};
}

// A line too long to keep is refused as HexFile::parse refuses it whole,
// with the same problem and line, however it is cut into pieces.
TEST(DisplayFileReader, JudgesHexLinesTooLongToKeepAsTheHexFileDoes) {
  // Ten characters past the limit keep the line too long with or without its colon.
  const std::string digits(TextLine::kLongestKeptLine + 10, 'A');
  const std::string cases[] = {
      ":0100000011EE\n:" + digits + "\n",     // even digits
      ":0100000011EE\n:" + digits + "A\r\n",  // odd digits
      ":0100000011EE\n:" + digits + "A\r",    // a CR that ends the text
      ":0100000011EE\n:" + digits + "\r",     // (the CR a digit)
      ":0100000011EE\n:" + digits + "G" + digits + "\n",  // not a digit
      ":0100000011EE\n" + digits + "\n",                  // no colon
      ":0100000011EE\r\n\r\n:" + digits + "\r\n",         // line 3
  };
  for (const std::string& content : cases) {
    // The expected error comes from the whole-text parser, so the test holds the two to the same
    // verdict.
    const auto parsed = HexFile::parse(content, "\n");
    ASSERT_TRUE(std::holds_alternative<HexError>(parsed));
    const HexError expected = std::get<HexError>(parsed);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000},
                                   std::size_t{65535}, std::size_t{65537}}) {
      const Reading reading = readInPieces(content, size);
      EXPECT_EQ(reading.problem, DisplayFileReader::Problem::kHexLine);
      EXPECT_EQ(reading.error.lineNumber, expected.lineNumber) << size;
      EXPECT_EQ(reading.error.problem, expected.problem)
          << content.substr(content.size() - 3) << size;
    }
  }
}

// A batch line too long to keep is a bad line, or no fault when blank.
TEST(DisplayFileReader, JudgesBatchLinesTooLongToKeep) {
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n";
  const std::string blank(TextLine::kLongestKeptLine + 1, ' ');
  const std::string word(TextLine::kLongestKeptLine + 1, 'x');
  // The lines count as 1 "5", 2 its bytes, 3 blank, 4 word, 5 "6", 6 word, 7 "7", 8 its bytes. The
  // blank line is counted but not reported.
  const Reading reading = readInPieces(
      "5\n" + bytes + blank + "\r\n" + word + "\n6\n" + word + "\n7\n" + bytes,
      4096);
  ASSERT_EQ(reading.problem, DisplayFileReader::Problem::kNone);
  ASSERT_EQ(reading.sheet.badLines.size(), 2U);
  EXPECT_EQ(reading.sheet.badLines[0].line, 4U);
  EXPECT_EQ(reading.sheet.badLines[0].kind, BatchLineProblem::Kind::kNotNumber);
  EXPECT_EQ(reading.sheet.badLines[1].line, 6U);
  EXPECT_EQ(reading.sheet.badLines[1].kind,
            BatchLineProblem::Kind::kNotCharacter);
  ASSERT_EQ(reading.sheet.characters.size(), 2U);
  EXPECT_EQ(reading.sheet.characters[1].number, 7);
}

// Only the character area is kept: data beyond it, a record that crosses
// 0x10000 with its bytes from there on, leave the sheet as the area alone
// gives it.
TEST(DisplayFileReader, KeepsTheCharacterAreaAlone) {
  const std::string area =
      ":080000000102030405060708D4\n"
      ":08FFF800A1A2A3A4A5A6A7A8DD\n"
      ":00000001FF\n";
  // The sixteen-byte record starts at 0xFFF8, so A1 to A8 fill the area's last eight bytes and B1
  // to B8 fall from 0x10000 on. The type 02 record sets a segment of 0x1000, and 0x1000 * 16 is
  // 0x10000 again, so the four bytes after it are beyond the area too.
  const std::string image =
      ":080000000102030405060708D4\n"
      ":10FFF800A1A2A3A4A5A6A7A8B1B2B3B4B5B6B7B831\n"
      ":020000040001F9\n"
      ":03000000050607EB\n"
      ":020000021000EC\n"
      ":040000001122334452\n"
      ":00000001FF\n";
  const Reading expected = readInPieces(area, 0);
  ASSERT_EQ(expected.problem, DisplayFileReader::Problem::kNone);
  // The eight bytes at 0xFFF8 are inside the area but in a slot without a number, so they count as
  // outside.
  EXPECT_EQ(expected.sheet.outside, 8U);
  // Sizes 1 and 7 cut within records, so the reader must carry a partial line from one piece to
  // the next.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
    const Reading reading = readInPieces(image, size);
    ASSERT_EQ(reading.problem, DisplayFileReader::Problem::kNone);
    ASSERT_EQ(reading.sheet.characters.size(),
              expected.sheet.characters.size());
    EXPECT_EQ(reading.sheet.characters[0].bytes,
              expected.sheet.characters[0].bytes);
    EXPECT_EQ(reading.sheet.found, expected.sheet.found);
    EXPECT_EQ(reading.sheet.outside, expected.sheet.outside);
  }
}

TEST(SheetOfBatch, ALoneCtrlZOnTheLastLineEndsIt) {
  using Kind = BatchLineProblem::Kind;
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08";
  const struct {
    std::string content;
    std::size_t characters;
    std::vector<BatchLineProblem> bad;
  } cases[] = {
      {"5\n" + bytes + "\n\x1A", 1, {}},
      {"5\r\n" + bytes + "\r\n\x1A\r\n\r\n \n", 1, {}},
      {"5\n\x1A\n", 0, {{1, Kind::kNoBytes}}},
      {"5\n" + bytes + "\n\x1A\n\n6\n" + bytes, 2, {{3, Kind::kNotNumber}}},
      {"5\n\x1A\n\n" + bytes,
       0,
       {{2, Kind::kNotCharacter}, {4, Kind::kNotNumber}}},
      {"5\n" + bytes + "\x1A\n", 0, {{2, Kind::kNotCharacter}}},
      {"\x1A\x1A\n", 0, {{1, Kind::kNotNumber}}},
  };
  for (const auto& c : cases) {
    const DisplaySheet sheet = sheetOfBatch(c.content);
    EXPECT_EQ(sheet.characters.size(), c.characters) << c.content;
    // Stops the test on a different count, as the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(sheet.badLines.size(), c.bad.size()) << c.content;
    for (std::size_t i = 0; i < c.bad.size(); ++i) {
      EXPECT_EQ(sheet.badLines[i].line, c.bad[i].line) << c.content;
      EXPECT_EQ(sheet.badLines[i].kind, c.bad[i].kind) << c.content;
    }
  }
}

}  // namespace
}  // namespace quorvane
