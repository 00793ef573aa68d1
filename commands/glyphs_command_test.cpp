/*
 * Runs the glyphs command against a fake platform and an in-memory console, and compares the exit
 * status, both streams and the saved files with exact expectations. Each test sets up which
 * characters, files and drawings the fake offers, sends an argument list through one helper, and
 * then reads the fake's records of commits, opened fonts and outline boxes. The expected messages
 * are put together from the shared text constants, so a change of wording needs no edit here. The
 * usage table also calls the option parser directly and holds the command's message to the problem
 * the parser reports.
 */
#include "commands/glyphs_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/display_sheet.h"
#include "commands/fake_platform_test.h"
#include "commands/glyphs_options.h"
#include "console/memory_console.h"
#include "tests/cases/case_table.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using testing::FakePlatform;

// What one run leaves behind apart from the platform's state, copied out so that it outlives the
// console.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Each call gets a console of its own, so an Outcome holds the text of that run alone. The
// platform is the caller's and lives on between calls: files, commits and the count of opened
// fonts carry over when a test runs the command twice on it.
Outcome glyphs(FakePlatform& platform,
               const std::vector<std::string_view>& args) {
  MemoryConsole console("");
  // The run has to finish before the console is read, because the command writes its text there as
  // it goes.
  const int status = runGlyphsCommand(args, console, platform);
  return {status, console.out(), console.err()};
}

// A message as it appears on a stream, where it ends its line. Tests compare whole streams, so a
// missing or doubled line end fails them.
std::string said(std::string_view text) { return std::string(text) + "\n"; }

// 字体中缺少 N 个字符：LIST。
std::string missingLine(const std::string& count, const std::string& list) {
  // The count is that of characters, not of the ranges in the list: U+4E02, U+4E04-U+4E06 goes
  // with 4.
  return std::string(texts::kMissingPrefix) + count +
         std::string(texts::kMissingMiddle) + list +
         std::string(texts::kFullStop) + "\n";
}

// ROLE 'PATH' 与 ROLE 'PATH' 是同一个文件：….
std::string sameFile(std::string_view firstRole, const std::string& first,
                     std::string_view secondRole, const std::string& second) {
  // Only the opening quotes are added here. The closing ones have to come with the middle and
  // suffix constants for the line to have the form given above.
  return said(std::string(firstRole) + " '" + first +
              std::string(texts::kSameFileMiddle) + std::string(secondRole) +
              " '" + second + std::string(texts::kSameFileSuffix));
}

// Shows how the fake font draws, which the other expectations rely on: row 0 is the low byte of
// the code point and row 7 the high byte. U+4E00 therefore gives 0x00 first and 0x4E last, and
// U+41 gives 0x41 and seven zeros. Each glyph takes two lines, its number and its eight bytes.
TEST(GlyphsCommand, WritesNumberAndByteLinesFromTheFirstNumberOn) {
  FakePlatform platform;
  const Outcome run =
      glyphs(platform, {"font.psf", "--chars", "U+41,U+4E00", "--first", "9"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "9\n0x41,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n"
            "10\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n");
  EXPECT_EQ(run.err, "");
}

// The table the page's 整套加入 is held to as well: a run whose last
// number is 5119 is taken, one beyond is refused whole.
TEST(GlyphsCommand, TakesTheRunsOfTheSharedTableUpTo5119) {
  // The columns are the first number, the count of characters and the verdict, where "taken"
  // stands for an accepted run and anything else for a refusal.
  for (const cases::Case& c : cases::table("number_runs.tsv", 3)) {
    // Builds the end of a range that starts at U+41: a count of 3 gives 43 and so U+41-U+43. The
    // sum is written in decimal but read as hexadecimal, so the range has exactly that many
    // characters only for counts from 1 to 9.
    const std::string last = "U+" + std::to_string(40 + std::stoi(c[1]));
    const std::string chars = "U+41-" + last;
    FakePlatform platform;
    const Outcome run =
        glyphs(platform, {"font.psf", "--chars", chars, "--first", c[0]});
    EXPECT_EQ(run.status, c[2] == "taken" ? 0 : 2) << c[0] << " " << c[1];
    // A refused run prints nothing at all, not even the glyphs whose numbers would still have
    // fitted.
    EXPECT_EQ(run.out.empty(), c[2] != "taken") << c[0] << " " << c[1];
  }
}

// The last number may be exactly 5119.
TEST(GlyphsCommand, TheLastNumberMayBe5119) {
  FakePlatform platform;
  const Outcome run =
      glyphs(platform, {"font.psf", "--chars", "U+41", "--first", "5119"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5119\n0x41,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n");
  // The last number is the first plus the count less one, so two characters from 5118 on end at
  // 5119 exactly.
  const Outcome two =
      glyphs(platform, {"font.psf", "--chars", "U+41-U+42", "--first", "5118"});
  EXPECT_EQ(two.status, 0);
  // Five characters cover the first number and its line end. The bytes are not compared here,
  // since the limit is what this test is about.
  EXPECT_EQ(two.out.substr(0, 5), "5118\n");
}

// All three packing options at once, and both ways of giving a value, after a space and after an
// equals sign. With column scan each byte is one column, so a lit top dot gives 0x01, which
// lit-zero inverts to 0xFE, while an empty column turns from 0x00 into 0xFF.
TEST(GlyphsCommand, PacksUnderTheChosenWay) {
  FakePlatform platform;
  const Outcome run =
      glyphs(platform, {"font.psf", "--chars=U+C1", "--scan", "column",
                        "--bit-order=lsb-first", "--polarity", "lit-zero"});
  // Row 0 is 1100 0001: columns 0, 1 and 7 have their top dot lit, which
  // lsb-first puts in bit 0, and lit-zero clears.
  EXPECT_EQ(run.out, "1\n0xFE,0xFE,0xFF,0xFF,0xFF,0xFF,0xFF,0xFE\n");
}

// Of the eight characters U+4E00 to U+4E07 the font lacks the third, fifth, sixth and seventh. The
// others keep the number of their place in the set, so 1, 2, 4 and 8 are written and the gaps stay
// open instead of being closed up.
TEST(GlyphsCommand, NamesTheMissingAsRangesAndKeepsTheOthersNumbers) {
  FakePlatform platform;
  platform.lacking = {0x4E02, 0x4E04, 0x4E05, 0x4E06};
  // Both passes expect the same output and the same message. --skip-missing changes the exit
  // status alone, from 1 to 0.
  for (const bool skip : {false, true}) {
    std::vector<std::string_view> args = {"font.psf", "--chars",
                                          "U+4E00-U+4E07"};
    if (skip) {
      args.emplace_back("--skip-missing");
    }
    const Outcome run = glyphs(platform, args);
    EXPECT_EQ(run.status, skip ? 0 : 1);
    EXPECT_EQ(run.out,
              "1\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n"
              "2\n0x01,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n"
              "4\n0x03,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n"
              "8\n0x07,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n");
    // A lone character stands by itself and neighbours are joined into a range, so four missing
    // characters make two entries.
    EXPECT_EQ(run.err, missingLine("4", "U+4E02, U+4E04-U+4E06"));
  }
}

// The missing are named by their characters too, where the tool's texts
// can carry them.
TEST(GlyphsCommand, NamesTheMissingByTheirCharactersWhereTheyCanBeShown) {
  FakePlatform platform;
  platform.lacking = {0x4E01, 0x4E02, 0x4E04};
  // The fake shows a character as its decimal code point in angle brackets, 0x4E01 as <19969>.
  // U+4E04 is left out of this set on purpose, so its entry has the code point alone.
  platform.showable = {0x4E01, 0x4E02};
  const Outcome run =
      glyphs(platform, {"font.psf", "--chars", "U+4E00-U+4E04"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            missingLine("3", "U+4E01-U+4E02 <19969>\xA1\xAD<19970>, U+4E04"));
}

// --skip-missing forgives gaps, but not a set of which nothing is left: the status is still 1.
// Neither the map nor the hex file is created, although both were asked for.
TEST(GlyphsCommand, ASetTheFontHasNoneOfWritesNothingAndFails) {
  FakePlatform platform;
  platform.lacking = {0x41, 0x42};
  const Outcome run =
      glyphs(platform, {"font.psf", "--chars", "U+41-U+42", "--skip-missing",
                        "--map", "m.tsv", "--hex", "d.hex"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Code points are padded to at least four hexadecimal digits, so U+41 from the argument comes
  // back as U+0041.
  EXPECT_EQ(run.err, missingLine("2", "U+0041-U+0042"));
  EXPECT_TRUE(platform.files.content.empty());
}

TEST(GlyphsCommand, WritesTheHexFileOnceAndSaysOnlyTheConfirmation) {
  FakePlatform platform;
  // A file with a single data byte, 0x11 at address 0, and the end record. It lies outside the
  // slots the run fills, so it has to come through unchanged.
  platform.files.content["d.hex"] = ":0100000011EE\n:00000001FF\n";
  const Outcome run = glyphs(platform, {"font.psf", "--chars", "U+41,U+42",
                                        "--first", "10", "--hex", "d.hex"});
  EXPECT_EQ(run.status, 0);
  // With --hex the glyphs go into the file and standard output has only this line. The figure
  // counts bytes: two characters of eight bytes each are 16.
  EXPECT_EQ(run.out, std::string(texts::kHexSavedPrefix) + "16" +
                         std::string(texts::kHexSavedSuffix) + "\n");
  // Both glyphs go in with a single commit, so no state with only one of them is ever saved.
  EXPECT_EQ(platform.files.commits["d.hex"], 1);
  const auto parsed = HexFile::parse(platform.files.content["d.hex"], "\n");
  // std::get throws if the saved text did not parse as a hex file, which also fails the test. The
  // file is then read back as a display sheet, so the check is on numbers and glyphs and not on
  // the layout of the records.
  const DisplaySheet sheet = sheetOfHexFile(std::get<HexFile>(parsed));
  // The byte at 0 stays; numbers 10 and 11 are slots 17 and 18.
  ASSERT_EQ(sheet.characters.size(), 3U);
  EXPECT_EQ(sheet.characters[1].number, 10);
  // The outer parentheses are needed: the preprocessor does not treat braces as grouping, and the
  // commas inside them would split the macro's arguments.
  EXPECT_EQ(sheet.characters[1].bytes, (GlyphBytes{0x41, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sheet.characters[2].number, 11);
  EXPECT_EQ(sheet.characters[2].bytes, (GlyphBytes{0x42, 0, 0, 0, 0, 0, 0, 0}));
  // Looks for the old record word for word, which shows that existing data is kept as it was
  // written and not merely with the same value.
  EXPECT_NE(platform.files.content["d.hex"].find(":0100000011EE\n"),
            std::string::npos);
}

// The map is written even though the run ends with 1, and it lists only what was placed: U+4E01
// would have been number 10, so the rows go from 9 to 11. The address is the slot less one, times
// eight: slot 9 is at 0x0040 and slot 18 at 0x0088. Numbers and slots part ways after 9, so
// neither can stand in for the other.
TEST(GlyphsCommand, WritesTheMapOfWhatWentWhere) {
  FakePlatform platform;
  platform.lacking = {0x4E01};
  const Outcome run = glyphs(platform, {"font.psf", "--chars", "U+4E00-U+4E02",
                                        "--first", "9", "--map", "m.tsv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(platform.files.content["m.tsv"],
            "number\tcharacter\tcode point\tslot\taddress\tfont\n"
            "9\t\xE4\xB8\x80\tU+4E00\t9\t0x0040\t<font.psf>\n"
            "11\t\xE4\xB8\x82\tU+4E02\t18\t0x0088\t<font.psf>\n");
}

// Each character comes from the first font that has it, at the number the
// set gives it; only what no font has is missing. dir/more.bdf's glyphs
// have their row 3 lit (0xFF), and the map names it by its file name.
TEST(GlyphsCommand, TakesEachCharacterFromTheFirstFontThatHasIt) {
  // The three cases are the plain font first, the same two fonts turned round, and one font given
  // twice. In the second, more.bdf has everything font.psf could offer, so font.psf supplies
  // nothing. In the third, the repeated font fills no gap, so B, C and D stay missing.
  const struct {
    std::vector<std::string_view> fonts;
    std::string out;
    std::string map;
  } cases[] = {
      {{"font.psf", "dir/more.bdf"},
       "5\n0x41,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n"
       "6\n0x42,0x00,0x00,0xFF,0x00,0x00,0x00,0x00\n"
       "8\n0x44,0x00,0x00,0xFF,0x00,0x00,0x00,0x00\n",
       "number\tcharacter\tcode point\tslot\taddress\tfont\n"
       "5\tA\tU+0041\t5\t0x0020\t<font.psf>\n"
       "6\tB\tU+0042\t6\t0x0028\t<more.bdf>\n"
       "8\tD\tU+0044\t8\t0x0038\t<more.bdf>\n"},
      {{"dir/more.bdf", "font.psf"},
       "5\n0x41,0x00,0x00,0xFF,0x00,0x00,0x00,0x00\n"
       "6\n0x42,0x00,0x00,0xFF,0x00,0x00,0x00,0x00\n"
       "8\n0x44,0x00,0x00,0xFF,0x00,0x00,0x00,0x00\n",
       "number\tcharacter\tcode point\tslot\taddress\tfont\n"
       "5\tA\tU+0041\t5\t0x0020\t<more.bdf>\n"
       "6\tB\tU+0042\t6\t0x0028\t<more.bdf>\n"
       "8\tD\tU+0044\t8\t0x0038\t<more.bdf>\n"},
      {{"font.psf", "font.psf"},
       "5\n0x41,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n",
       "number\tcharacter\tcode point\tslot\taddress\tfont\n"
       "5\tA\tU+0041\t5\t0x0020\t<font.psf>\n"},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    // Here lacking is for font.psf and moreLacking for dir/more.bdf. C is in both, so no order of
    // the fonts can supply it, and its number 7 stays free in the first two cases.
    platform.lacking = {U'B', U'C', U'D'};
    platform.moreLacking = {U'C'};
    std::vector<std::string_view> args = c.fonts;
    // The options go after the fonts, which shows that any number of operands may come before the
    // first option.
    args.insert(args.end(),
                {"--chars", "U+41-U+44", "--first", "5", "--map", "m.tsv"});
    const Outcome run = glyphs(platform, args);
    const std::string name(c.fonts[0]);
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.out, c.out) << name;
    EXPECT_EQ(platform.files.content["m.tsv"], c.map) << name;
    // False only for the case that names one font twice, the one where the second font cannot help
    // and three characters are missing instead of one.
    const bool moreUsed = c.fonts[0] != c.fonts[1];
    EXPECT_EQ(run.err, missingLine(moreUsed ? "1" : "3",
                                   moreUsed ? "U+0043" : "U+0042-U+0044"))
        << name;
  }
}

// The set comes first, so A is number 1. From the file, B becomes 2, the second A is dropped
// without using up a number, U+4E00 becomes 3 and C becomes 4. The byte order mark and both kinds
// of line end count as no character.
TEST(GlyphsCommand, TakesTheCharactersOfAFileAfterTheSetEachOnce) {
  FakePlatform platform;
  // The literal is split on purpose. A hexadecimal escape takes in all hexadecimal digits that
  // follow, so in one literal the B and the A would become part of \xBF.
  platform.files.content["chars.txt"] =
      "\xEF\xBB\xBF"
      "BA\r\n\xE4\xB8\x80\nC";
  const Outcome run = glyphs(
      platform, {"font.psf", "--chars", "U+41", "--chars-from", "chars.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "1\n0x41,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n"
            "2\n0x42,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n"
            "3\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x4E\n"
            "4\n0x43,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n");
}

// Every refusal: status 2, a message, nothing on standard output, no
// file written, the hex file untouched.
// Where the arguments' character set is ASCII alone, a byte above it in
// an argument read as text is refused, naming the option and showing the
// bytes, before anything is read; ASCII reads as ever, and elsewhere the
// same bytes are converted.
TEST(GlyphsCommand, BytesAboveAsciiInAnAsciiLocaleAreRefused) {
  const std::string notAscii = "\xD3\xAD";  // GBK 迎, UTF-8 U+04ED
  // The shown form escapes only the bytes above ASCII. The rest of the argument stays readable, so
  // U+41 before or after them appears as it was typed.
  const struct {
    std::string set;
    std::string shown;
  } cases[] = {
      {notAscii, "\\xD3\\xAD"},
      {"U+41," + notAscii, "U+41,\\xD3\\xAD"},
      {"A\x80", "A\\x80"},
      {"\xFF,U+41", "\\xFF,U+41"},
  };
  // One platform serves all the cases, so the single check of fontsOpened after the loop covers
  // every refused run together.
  FakePlatform platform;
  platform.asciiOnly = true;
  for (const auto& c : cases) {
    const Outcome run = glyphs(platform, {"font.psf", "--chars", c.set});
    EXPECT_EQ(run.status, 2) << c.shown;
    EXPECT_EQ(run.out, "") << c.shown;
    EXPECT_EQ(run.err, said("--chars '" + c.shown +
                            std::string(texts::kNotAsciiArgumentSuffix)));
  }
  EXPECT_EQ(platform.fontsOpened, 0);
  const Outcome ascii = glyphs(platform, {"font.psf", "--chars", "U+41"});
  EXPECT_EQ(ascii.status, 0);
  EXPECT_EQ(ascii.err, "");
  // The same platform and the same bytes, with only the locale changed, so any difference comes
  // from the conversion.
  platform.asciiOnly = false;
  const Outcome converted = glyphs(platform, {"font.psf", "--chars", notAscii});
  // Only the absence of the refusal is checked. Which character the bytes become, and whether the
  // font has it, does not matter here.
  EXPECT_EQ(converted.err.find("--chars '"), std::string::npos);
}

// The number of opened fonts shows where in the order of checks each refusal falls. Options, set,
// numbers, the map and clashes between paths come before any font, so they expect 0. A font that
// fails counts as opened, and a bad hex file is noticed only after all the fonts, so it expects 1
// or 2. In the first case two characters from 5119 on would end at 5120, and the message offers
// 5118 as the highest first number that works.
TEST(GlyphsCommand, RefusalsWriteNothing) {
  const std::string hexContent = ":0100000011EE\n:00000001FF\n";
  const struct {
    const char* name;
    std::vector<std::string_view> args;
    std::string err;  // empty: only checked not to be
    int fontsOpened;
  } cases[] = {
      {"numbers past 5119",
       {"font.psf", "--chars", "U+41-U+42", "--first", "5119"},
       said(std::string(texts::kNumbersBeyondPrefix) + "5119" +
            std::string(texts::kNumbersBeyondMiddle) + "2" +
            std::string(texts::kNumbersBeyondSuffix) +
            std::string(texts::kNumbersFirstTakes) +
            std::string(texts::kNumbersFirstTo) + "5118" +
            std::string(texts::kNumbersFirstEnd) +
            std::string(texts::kFullStop)),
       0},
      {"a part that does not parse",
       {"font.psf", "--chars", "U+41,zz"},
       said(std::string(texts::kCharSetBadPartPrefix) + "zz" +
            std::string(texts::kCharSetMadeOf)),
       0},
      {"no --chars-from file",
       {"font.psf", "--chars-from", "none.txt"},
       said(std::string(texts::kFileCannotReadPrefix) + "none.txt" +
            std::string(texts::kHexCannotUseSeparator) +
            std::string(texts::kNotFound)),
       0},
      {"an unreadable --chars-from file",
       {"font.psf", "--chars-from", "locked.txt"},
       {},
       0},
      {"a --chars-from file not in UTF-8",
       {"font.psf", "--chars-from", "latin1.txt"},
       said(std::string(texts::kFileCannotReadPrefix) + "latin1.txt" +
            std::string(texts::kHexCannotUseSeparator) +
            std::string(texts::kNotUtf8)),
       0},
      {"a map that cannot be written",
       {"font.psf", "--chars", "U+41", "--map", "ro.tsv", "--hex", "d.hex"},
       said(std::string(texts::kMapCannotUsePrefix) + "ro.tsv" +
            std::string(texts::kHexCannotUseSeparator) +
            std::string(texts::kHexReadOnly)),
       0},
      {"not a font",
       {"other.bin", "--chars", "U+41", "--map", "m.tsv", "--hex", "d.hex"},
       said(std::string(texts::kFontCannotUsePrefix) + "other.bin" +
            std::string(texts::kHexCannotUseSeparator) + "not a font"),
       1},
      {"a hex file that cannot be used",
       {"font.psf", "--chars", "U+41", "--map", "m.tsv", "--hex", "ro.hex"},
       {},
       1},
      {"a second font that is no font",
       {"font.psf", "other.bin", "--chars", "U+41", "--map", "m.tsv", "--hex",
        "d.hex"},
       said(std::string(texts::kFontCannotUsePrefix) + "other.bin" +
            std::string(texts::kHexCannotUseSeparator) + "not a font"),
       2},
      {"a first font that is no font, before a good one",
       {"extra.psf", "font.psf", "--chars", "U+41", "--map", "m.tsv"},
       said(std::string(texts::kFontCannotUsePrefix) + "extra.psf" +
            std::string(texts::kHexCannotUseSeparator) + "not a font"),
       1},
      {"a hex file that cannot be used, after two fonts",
       {"font.psf", "dir/more.bdf", "--chars", "U+41", "--hex", "ro.hex"},
       {},
       2},
      {"an invalid hex file",
       {"font.psf", "--chars", "U+41", "--map", "m.tsv", "--hex", "bad.hex"},
       {},
       1},
      {"--map the --hex file",
       {"font.psf", "--chars", "U+41", "--map", "d.hex", "--hex", "d.hex"},
       sameFile("--hex", "d.hex", "--map", "d.hex"),
       0},
      {"--map another spelling of the --hex file",
       {"font.psf", "--chars", "U+41", "--hex", "d.hex", "--map", "./d.hex"},
       sameFile("--hex", "d.hex", "--map", "./d.hex"),
       0},
      {"--map the font",
       {"font.psf", "--chars", "U+41", "--map", "FONT.PSF"},
       sameFile(texts::kFontRole, "font.psf", "--map", "FONT.PSF"),
       0},
      {"--map the --chars-from file",
       {"font.psf", "--chars-from", "chars.txt", "--map", "chars.txt"},
       sameFile("--chars-from", "chars.txt", "--map", "chars.txt"),
       0},
      {"--hex the font",
       {"font.psf", "--chars", "U+41", "--hex", "link.psf"},
       sameFile(texts::kFontRole, "font.psf", "--hex", "link.psf"),
       0},
      {"--map the second font",
       {"font.psf", "dir/more.bdf", "--chars", "U+41", "--map", "dir/more.bdf"},
       sameFile(texts::kFontRole, "dir/more.bdf", "--map", "dir/more.bdf"),
       0},
      {"--hex the --chars-from file",
       {"font.psf", "--chars-from", "chars.txt", "--hex", "./chars.txt"},
       sameFile("--chars-from", "chars.txt", "--hex", "./chars.txt"),
       0},
  };
  // Every case gets a new platform with the same files, so counts start at zero and no case can
  // profit from what another one did.
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.files.content["d.hex"] = hexContent;
    platform.files.content["bad.hex"] = "nonsense\n";
    platform.files.content["latin1.txt"] = "caf\xE9";
    platform.files.refused["locked.txt"] = HexStoreFailure::Kind::kSystem;
    platform.files.refused["ro.tsv"] = HexStoreFailure::Kind::kReadOnly;
    platform.files.refused["ro.hex"] = HexStoreFailure::Kind::kReadOnly;
    platform.files.content["chars.txt"] = "A";
    // Makes different spellings count as one file, as a dot path, a file system that ignores case
    // or a link would. Comparing the path strings alone would miss these clashes.
    platform.sameFileAs = {{"./d.hex", "d.hex"},
                           {"FONT.PSF", "font.psf"},
                           {"link.psf", "font.psf"},
                           {"./chars.txt", "chars.txt"}};
    // A copy taken after the set-up, so the comparison below catches new files as well as changed
    // ones.
    const auto before = platform.files.content;
    const Outcome run = glyphs(platform, c.args);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    if (c.err.empty()) {
      EXPECT_NE(run.err, "") << c.name;
    } else {
      EXPECT_EQ(run.err, c.err) << c.name;
    }
    EXPECT_EQ(platform.files.content, before) << c.name;
    // Comparing contents alone would not notice a file saved again with the same text, but a
    // commit would still be recorded.
    EXPECT_TRUE(platform.files.commits.empty()) << c.name;
    EXPECT_EQ(platform.fontsOpened, c.fontsOpened) << c.name;
  }
}

// A font that finds a glyph outside the grid only when it is asked for it
// (FreeType's) refuses the run as a font refused at opening does: every
// glyph is asked for before anything is written, the last one too.
TEST(GlyphsCommand, AGlyphRefusedWhenAskedForRefusesTheRunBeforeAnyWrite) {
  // The refused glyph is the last of three, so a command that wrote while it was still fetching
  // would already have put out B. The second argument list makes sure the same holds for the map
  // and the hex file.
  const std::string hexContent = ":0100000011EE\n:00000001FF\n";
  const std::vector<std::vector<std::string_view>> runs = {
      {"font.psf", "--chars", "U+41-U+43"},
      {"font.psf", "--chars", "U+41-U+43", "--map", "m.tsv", "--hex", "d.hex"},
  };
  for (const auto& args : runs) {
    FakePlatform platform;
    platform.files.content["d.hex"] = hexContent;
    platform.refusedGlyphs = {U'C'};
    // A is missing as well, yet the expected message is the refusal alone: a run that is refused
    // does not report its missing characters.
    platform.lacking = {U'A'};
    const auto before = platform.files.content;
    const Outcome run = glyphs(platform, args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_EQ(run.out, "") << args.size();
    EXPECT_EQ(
        run.err,
        said(std::string(texts::kFontCannotUsePrefix) + "font.psf" +
             std::string(texts::kHexCannotUseSeparator) + "glyph too large"))
        << args.size();
    EXPECT_EQ(platform.files.content, before) << args.size();
    EXPECT_TRUE(platform.files.commits.empty()) << args.size();
  }
}

// A later font is asked only for what the fonts before it lack: its glyph
// outside the grid refuses the run, named, only when it is asked for.
TEST(GlyphsCommand, ALaterFontIsAskedOnlyForWhatTheFontsBeforeItLack) {
  const std::vector<std::string_view> args = {
      "font.psf", "dir/more.bdf", "--chars", "U+41-U+42",
      "--map",    "m.tsv",        "--hex",   "d.hex"};
  {
    // font.psf has A, so dir/more.bdf is asked for B only, and its unusable A never comes up. The
    // run succeeds and saves each file once.
    FakePlatform platform;
    platform.files.content["d.hex"] = ":0100000011EE\n:00000001FF\n";
    platform.lacking = {U'B'};
    platform.moreRefusedGlyphs = {U'A'};
    const Outcome run = glyphs(platform, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(platform.files.commits["d.hex"], 1);
    EXPECT_EQ(platform.files.commits["m.tsv"], 1);
  }
  {
    // The same fonts and arguments, but now the unusable glyph is the one that dir/more.bdf has to
    // supply. The message names that font, not the first one.
    FakePlatform platform;
    platform.files.content["d.hex"] = ":0100000011EE\n:00000001FF\n";
    platform.lacking = {U'B'};
    platform.moreRefusedGlyphs = {U'B'};
    const auto before = platform.files.content;
    const Outcome run = glyphs(platform, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err,
        said(std::string(texts::kFontCannotUsePrefix) + "dir/more.bdf" +
             std::string(texts::kHexCannotUseSeparator) + "glyph too large"));
    EXPECT_EQ(platform.files.content, before);
    EXPECT_TRUE(platform.files.commits.empty());
  }
}

TEST(GlyphsCommand, AUsageErrorSaysWhatIsWrongAndOpensNothing) {
  using F = UsageFault;
  // Each problem is given as fault, argument, value and other. The last is the option that helps:
  // the likely spelling for an unknown one, the alternative for a missing one, or the one that has
  // to be given too. An option followed by another option has no value, so --map --hex is reported
  // for --map. Here 0 and 5120 are bad values by themselves, while 5119 is refused only when the
  // set is too long for it.
  const struct {
    std::vector<std::string_view> args;
    UsageProblem problem;
  } cases[] = {
      {{"font.psf", "--chars", "U+41", "--frist", "2"},
       {F::kUnknownOption, "--frist", "", "--first"}},
      {{"font.psf", "--chars", "U+41", "--first", "0"},
       {F::kBadValue, "--first", "0", ""}},
      {{"font.psf", "--chars", "U+41", "--first", "5120"},
       {F::kBadValue, "--first", "5120", ""}},
      {{"font.psf", "--chars", "U+41", "--first=1x"},
       {F::kBadValue, "--first", "1x", ""}},
      {{"font.psf", "--chars", "U+41", "--scan", "diagonal"},
       {F::kBadValue, "--scan", "diagonal", ""}},
      {{"font.psf", "--bit-order=msb", "--chars", "U+41"},
       {F::kBadValue, "--bit-order", "msb", ""}},
      {{"font.psf", "--chars", "U+41", "--polarity", "dark"},
       {F::kBadValue, "--polarity", "dark", ""}},
      {{"font.psf"}, {F::kMissingOption, "--chars", "", "--chars-from"}},
      {{"--chars", "U+41"},
       {F::kMissingOperand, std::string(texts::kUsageMissingFont), "", ""}},
      {{"font.psf", "--chars"}, {F::kMissingValue, "--chars", "", ""}},
      {{"font.psf", "--chars="}, {F::kMissingValue, "--chars", "", ""}},
      {{"font.psf", "--chars", "U+41", "--map", "--hex"},
       {F::kMissingValue, "--map", "", ""}},
      {{"font.psf", "--chars", "U+41", "--hex="},
       {F::kMissingValue, "--hex", "", ""}},
      {{"font.psf", "--chars", "U+41", "--chars-from"},
       {F::kMissingValue, "--chars-from", "", ""}},
      {{"font.psf", "--chars", "U+41", "--chars", "U+42"},
       {F::kGivenTwice, "--chars", "", ""}},
      {{"font.psf", "--chars", "U+41", "--scan", "row", "--scan=column"},
       {F::kGivenTwice, "--scan", "", ""}},
      {{"font.psf", "--polarity=lit-zero", "--chars", "U+41", "--polarity",
        "lit-zero"},
       {F::kGivenTwice, "--polarity", "", ""}},
      {{"font.psf", "--chars", "U+41", "--skip-missing", "--skip-missing"},
       {F::kGivenTwice, "--skip-missing", "", ""}},
      {{"font.psf", "--chars", "U+41", "--skip-missing=yes"},
       {F::kUnexpectedValue, "--skip-missing", "yes", ""}},
      {{"font.psf", "--chars", "U+41", "-x.psf"},
       {F::kUnknownOption, "-x.psf", "", ""}},
      {{"font.psf", "--chars", "U+41", "--chars-fro", "a.txt"},
       {F::kUnknownOption, "--chars-fro", "", "--chars-from"}},
      {{"font.psf", "--chars", "U+41", ""}, {F::kStrayArgument, "", "", ""}},
      {{"font.psf", "--chars", "U+41", "dir/more.bdf", "--first"},
       {F::kMissingValue, "--first", "", ""}},
      // --outline-size: 6 to 12, once, and only with --outlines.
      {{"font.psf", "--chars", "U+41", "--outlines", "--outline-size", "5"},
       {F::kBadValue, "--outline-size", "5", ""}},
      {{"font.psf", "--chars", "U+41", "--outlines", "--outline-size=13"},
       {F::kBadValue, "--outline-size", "13", ""}},
      {{"font.psf", "--chars", "U+41", "--outline-size", "8"},
       {F::kNeeds, "--outline-size", "", "--outlines"}},
      {{"font.psf", "--chars", "U+41", "--outlines", "--outlines"},
       {F::kGivenTwice, "--outlines", "", ""}},
      {{"font.psf", "--chars", "U+41", "--outlines", "--outline-size"},
       {F::kMissingValue, "--outline-size", "", ""}},
      {{"font.psf", "--chars", "U+41", "--outlines", "--outline-size", "8",
        "--outline-size", "9"},
       {F::kGivenTwice, "--outline-size", "", ""}},
  };
  const CommandHelp help = glyphsCommandHelp();
  for (const auto& c : cases) {
    const std::string name = c.problem.argument + " " + c.problem.value;
    const auto parsed = parseGlyphsOptions(c.args);
    // An assertion and not an expectation, because std::get on the next line would throw if the
    // arguments had been accepted.
    ASSERT_TRUE(std::holds_alternative<UsageProblem>(parsed)) << name;
    const auto& problem = std::get<UsageProblem>(parsed);
    EXPECT_EQ(problem.fault, c.problem.fault) << name;
    EXPECT_EQ(problem.argument, c.problem.argument) << name;
    EXPECT_EQ(problem.value, c.problem.value) << name;
    EXPECT_EQ(problem.other, c.problem.other) << name;
    FakePlatform platform;
    const Outcome run = glyphs(platform, c.args);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    // The reason, then only this command's usage and where its help is.
    MemoryConsole console("");
    // The expected text uses the problem the parser really returned, so the message and the parser
    // cannot drift apart. The comparison is of the whole stream, which rules out any extra line.
    EXPECT_EQ(run.err,
              usageReason(console, problem, help.options) + usageLines(help) +
                  std::string(texts::kSeeHelpPrefix) + "glyphs --help\n")
        << name;
    EXPECT_EQ(platform.fontsOpened, 0) << name;
  }
}

TEST(GlyphsCommand, EachFontIsOpenedForOutlinesAtTheSizeAsked) {
  const struct {
    std::vector<std::string_view> more;
    // No value means that outlines were not asked for, which is not the same as kFitToBox, where
    // they were asked for without a size.
    OutlinePixels asked;
  } cases[] = {
      {{}, std::nullopt},
      {{"--outlines"}, kFitToBox},
      {{"--outlines", "--outline-size", "6"}, 6},
      {{"--outline-size", "12", "--outlines"}, 12},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    std::vector<std::string_view> args = {"font.psf", "dir/more.bdf", "--chars",
                                          "U+41"};
    // The last case gives the size before --outlines, so the rule that one needs the other must
    // not depend on their order.
    args.insert(args.end(), c.more.begin(), c.more.end());
    EXPECT_EQ(glyphs(platform, args).status, 0);
    // One entry for each opening, so this checks both that two fonts were opened and that the
    // second got the same request as the first. The parentheses keep the comma between the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(platform.outlinesAsked,
              std::vector<OutlinePixels>({c.asked, c.asked}));
  }
}

// 字体 'PATH'：N 个字符由轮廓按 S 点字号画出[，其中 M 个在 S 点时放不进框，
// 缩小画出：RANGES]。
std::string outlinesLine(const std::string& path, const std::string& count,
                         const std::string& size, const std::string& smaller,
                         const std::string& ranges) {
  std::string text = std::string(texts::kOutlinesDrawnPrefix) + path +
                     std::string(texts::kOutlinesDrawnCountMiddle) + count +
                     std::string(texts::kOutlinesDrawnSizeMiddle) + size +
                     std::string(texts::kOutlinesDrawnSuffix);
  // An empty count leaves out the whole clause about smaller drawings. The size appears twice in
  // the full line, once for the drawing and once for what did not fit at it.
  if (!smaller.empty()) {
    text += std::string(texts::kOutlinesSmallerPrefix) + smaller +
            std::string(texts::kOutlinesSmallerMiddle) + size +
            std::string(texts::kOutlinesSmallerSuffix) + ranges;
  }
  return said(text + std::string(texts::kFullStop));
}

// 字体 'PATH'：N 个字符由轮廓画在 W × H 的框内。
std::string boxLine(const std::string& path, const std::string& count,
                    const std::string& box) {
  // Shares its beginning with the line above but gives the box in place of a size. It is the form
  // expected when --outlines comes without --outline-size.
  return said(std::string(texts::kOutlinesDrawnPrefix) + path +
              std::string(texts::kOutlinesDrawnCountMiddle) + count +
              std::string(texts::kOutlinesBoxMiddle) + box +
              std::string(texts::kOutlinesBoxSuffix) +
              std::string(texts::kFullStop));
}

TEST(GlyphsCommand, SaysHowManyEachFontDrewFromOutlinesAndWhichSmaller) {
  // U+41 to U+47: the first font lacks U+42 to U+47; the second draws U+42
  // as a bitmap, U+43, U+45 and U+47 from outlines, U+44 and U+46 smaller.
  FakePlatform platform;
  // font.psf is left with A alone. Of the six others B is a bitmap and is not counted, so
  // dir/more.bdf reports 5 from outlines, C to G. Three of these, D, E and F, are smaller, and as
  // neighbours they form the one range U+0044-U+0046.
  platform.lacking = {U'B', U'C', U'D', U'E', U'F', U'G'};
  platform.moreDrawings = {{U'C', Drawing::kOutline},
                           {U'D', Drawing::kSmallerOutline},
                           {U'E', Drawing::kSmallerOutline},
                           {U'F', Drawing::kSmallerOutline},
                           {U'G', Drawing::kOutline}};
  Outcome run =
      glyphs(platform, {"font.psf", "dir/more.bdf", "--chars", "U+41-U+47",
                        "--outlines", "--outline-size", "7"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            outlinesLine("dir/more.bdf", "5", "7", "3", "U+0044-U+0046"));

  platform.moreDrawings = {{U'C', Drawing::kOutline}};
  // font.psf still lacks B to G, so C, now the only outline, again comes from dir/more.bdf, and
  // the count is 1.
  run = glyphs(platform, {"font.psf", "dir/more.bdf", "--chars", "U+41-U+45",
                          "--outlines"});
  EXPECT_EQ(run.err, boxLine("dir/more.bdf", "1", "7 \xA1\xC1 7"));

  // Bitmaps alone: nothing said.
  platform.moreDrawings.clear();
  run = glyphs(platform, {"font.psf", "dir/more.bdf", "--chars", "U+41-U+45",
                          "--outlines"});
  EXPECT_EQ(run.err, "");
}

// Outlines are drawn in the box the bitmap fonts before them light for the
// set, in the one --outline-box names, or, with no bitmap dot before them,
// in 7 x 7 at the top left.
TEST(GlyphsCommand, OutlinesAreDrawnInTheBitmapFontsBoxOrTheOneAskedFor) {
  // font.psf's A lights columns 1 and 7 of row 0, its B columns 1 and 6,
  // its U+4E2D columns 2, 4, 5, 7 of row 0 and 1, 4, 5, 6 of row 7.
  const struct {
    std::vector<std::string_view> arguments;
    std::vector<char32_t> lacking;
    // Given as x, y, width and height. A and B together light columns 1 to 7 of row 0, hence 1, 0,
    // 7, 1. U+4E2D also lights row 7, which makes the height 8. The option has another order, size
    // before position: 5x4+1+2 is 1, 2, 5, 4.
    GlyphBox box;
  } cases[] = {
      {{"font.psf", "outline.ttf", "--chars", "U+41-U+43"},
       {U'C'},
       {1, 0, 7, 1}},
      {{"font.psf", "outline.ttf", "--chars", "U+42,U+43"},
       {U'C'},
       {1, 0, 6, 1}},
      {{"font.psf", "outline.ttf", "--chars", "U+43,U+4E2D"},
       {U'C'},
       {1, 0, 7, 8}},
      {{"font.psf", "outline.ttf", "--chars", "U+41-U+43", "--outline-box",
        "5x4+1+2"},
       {U'C'},
       {1, 2, 5, 4}},
      {{"outline.ttf", "--chars", "U+41-U+43"}, {}, {0, 0, 7, 7}},
      // The bitmap font after the outline font has no say.
      {{"outline.ttf", "font.psf", "--chars", "U+41-U+43"}, {}, {0, 0, 7, 7}},
      // Nor one that lights no dot for the set (U+00 lights none).
      {{"font.psf", "outline.ttf", "--chars", "U+0,U+43"},
       {U'C'},
       {0, 0, 7, 7}},
      {{"outline.ttf", "--chars", "U+41-U+43", "--outline-box", "8x8"},
       {},
       {0, 0, 8, 8}},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    // Applies to font.psf, which lacks U+43 in the cases where it comes first, so that there is
    // something left for the outline font to draw.
    platform.lacking = std::set<char32_t>(c.lacking.begin(), c.lacking.end());
    std::vector<std::string_view> arguments = c.arguments;
    // Added here for all the cases, since --outline-box is tried only together with --outlines.
    arguments.emplace_back("--outlines");
    const Outcome run = glyphs(platform, arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[0] << c.arguments[3] << run.err;
    ASSERT_FALSE(platform.outlineBoxes.empty()) << c.arguments[3];
    // Every recorded box has to match, not just the first. An empty list would pass this loop
    // without checking anything, which is why it is ruled out beforehand.
    for (const GlyphBox& box : platform.outlineBoxes) {
      EXPECT_EQ(box, c.box) << c.arguments[3] << " " << box.x << "," << box.y
                            << " " << box.width << "x" << box.height;
    }
  }
}

}  // namespace
}  // namespace quorvane
