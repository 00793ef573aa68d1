/*
 * Checks byte entry from the single entry up to the prompted line, with a MemoryConsole that
 * supplies the input and records both output streams. Tables pair each input with the values,
 * error text or verdict expected. The lenient conversion and the strict whole-character check get
 * many of the same oddities, such as a cut-short number, a missing prefix or a full-width comma,
 * which the first may let through and the second refuses.
 */
#include "records/byte_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_console.h"

namespace quorvane {
namespace {

using Values = std::vector<int>;

TEST(HexEntryValue, ReadsDigitsAfterThePrefix) {
  const struct Case {
    const char* entry;
    std::optional<int> value;
  } cases[] = {
      {"0x00", 0},
      {"0x7E", 0x7e},
      {"0x7e", 0x7e},
      {"0x1FF", 0x1ff},
      {"0x1g", 0x1},                 // stops at the first non-digit
      {"0x01\xA3\xAC", 0x1},         // ... a GBK full-width comma, too
      {"0x0000000000000012", 0x12},  // leading zeros never overflow
      {"0x7fffffff", 0x7fffffff},
      {"0x0x12", 0},
      {"0x80000000", std::nullopt},  // beyond signed 32 bits
      {"0xffffffffffffffffff", std::nullopt},
      {"0x", std::nullopt},  // no digit after the prefix
      {"0xzz", std::nullopt},
      {"0x-1", std::nullopt},
      {"0x+1", std::nullopt},
      {"0x\t1", std::nullopt},
      {"12", std::nullopt},  // no prefix at all
  };
  // The entry is streamed into the message, as one loop runs all cases and a failure would not
  // otherwise show which input it came from.
  for (const auto& c : cases) {
    EXPECT_EQ(hexEntryValue(c.entry), c.value) << c.entry;
  }
}

// One line with all it must produce: err is the complete error stream, so an empty err also proves
// that skipped entries went unreported.
struct EntryCase {
  std::string line;
  Values values;
  std::string err;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a parameter as its line
// alone.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class ConvertEntries : public ::testing::TestWithParam<EntryCase> {};

// The output stream must stay empty because the prompt belongs to getHexData, not to the
// conversion.
TEST_P(ConvertEntries, GivesTheValuesAndReportsFailures) {
  MemoryConsole console("");
  EXPECT_EQ(convertEntries(GetParam().line, console), GetParam().values);
  EXPECT_EQ(console.err(), GetParam().err);
  EXPECT_EQ(console.out(), "");
}

const std::string kFail = "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6 '";  // 无法解析 '

// In "0x12 34" the space goes before conversion, which gives 0x1234. The full-width comma is two
// bytes, neither of them ',', so the entry runs on to the next plain comma: it gives 0x01, and
// 0x02 is lost without a report. That literal is split in two because the escape \xAC would
// otherwise take the following 0 as a further hex digit.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConvertEntries,
    ::testing::Values(
        EntryCase{"0x00,0x7E,0x81", {0x00, 0x7e, 0x81}, ""},
        EntryCase{" 0x3C , 0x42", {0x3c, 0x42}, ""},
        EntryCase{"0x12 34", {0x1234}, ""},
        EntryCase{"0x3C,3C,0X3C", {0x3c}, ""},
        EntryCase{"0x01,,0x02,", {0x01, 0x02}, ""},
        EntryCase{",0x01", {0x01}, ""}, EntryCase{"0x1g", {0x1}, ""},
        EntryCase{"0x7fffffff", {0x7fffffff}, ""},
        EntryCase{"0x80000000,0x10", {0x10}, kFail + "0x80000000': stoi\n"},
        EntryCase{"0x01\xA3\xAC"
                  "0x02,0x03",
                  {0x01, 0x03},
                  ""},
        EntryCase{"0x1FF", {0x1ff}, ""}, EntryCase{"\t0x12", {}, ""},
        EntryCase{"0x12\t", {0x12}, ""}, EntryCase{"", {}, ""},
        EntryCase{" , ,", {}, ""}, EntryCase{"x", {}, ""},
        EntryCase{"0", {}, ""},
        EntryCase{"0x, 0x zz ,0x-1,0x+1,0x05",
                  {0x05},
                  kFail + "0x': stoi\n" + kFail + "0xzz': stoi\n" + kFail +
                      "0x-1': stoi\n" + kFail + "0x+1': stoi\n"},
        // The entry is echoed as typed, less its spaces, GBK and all.
        EntryCase{
            "0x\xD6\xD0 \xCE\xC4", {}, kFail + "0x\xD6\xD0\xCE\xC4': stoi\n"}));

TEST(GetHexData, PromptsReadsOneLineAndConverts) {
  MemoryConsole console("0x01,0x02\n0x03\n");
  EXPECT_EQ(getHexData(console), (Values{0x01, 0x02}));
  EXPECT_EQ(
      console.out(),
      "\n\xC7\xEB\xCA\xE4\xC8\xEB\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD"
      "\xBE\xDD\xA3\xAC\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xA3\xBA\n");
  // The second call gets 0x03, so the first consumed one line and left the rest of the input.
  EXPECT_EQ(getHexData(console), (Values{0x03}));
}

// A failed read gives no values and no error text, just as an empty line would.
TEST(GetHexData, EndOfInputReadsAsAnEmptyLine) {
  MemoryConsole console("");
  EXPECT_EQ(getHexData(console), Values{});
  EXPECT_EQ(console.err(), "");
}

// Only a line that the conversion reads whole, as one character's eight
// bytes, may go into the display's file.
TEST(IsWholeCharacter, AcceptsEightPlainBytesAndNothingElse) {
  // Several refused lines still convert: "0x100" gives 256 and "0x1G" gives 1, so counting
  // converted values would not be enough to tell them from a whole character.
  const struct Case {
    const char* line;
    bool whole;
  } cases[] = {
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", true},
      {"0x0,0x1,0x2,0x3,0x4,0x5,0x6,0x7", true},  // one digit each
      {"0xaB,0xcd,0xEF,0x00,0x00,0x00,0x00,0xff", true},
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00,", true},      // trailing comma
      {",0x00,0x7E,,0x81,0xA5,0x81,0x99,0x7E,0x00", true},     // empty entries
      {" 0x00 , 0x7E,0x8 1,0xA5,0x81,0x99,0x7E,0x00 ", true},  // spaces go
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E", false},           // seven
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00,0x00", false},  // nine
      {"0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A", false},
      {"0x18,24,0x42,0x42,0x7E,0x42,0x42,0x00", false},      // no prefix
      {"0X18,0x24,0x42,0x42,0x7E,0x42,0x42,0x00", false},    // capital X
      {"0x1G,0x24,0x42,0x42,0x7E,0x42,0x42,0x00", false},    // cut short
      {"{0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00}", false},  // a C array
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00;", false},
      {"0x100,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", false},  // three digits
      {"0x,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", false},     // no digit
      {"0x00\xA3\xAC"
       "0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00,0x00",
       false},
      {"\t0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", false},  // a tab stays
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isWholeCharacter(c.line), c.whole) << c.line;
  }
}

// The line comes back with its space and its G, though 0x1G converted to 1; a caller can thus pass
// the typed text to isWholeCharacter, which sees what the values no longer show.
TEST(GetHexData, HandsBackTheLineItRead) {
  MemoryConsole console("0x01, 0x1G\n");
  std::string line;
  EXPECT_EQ(getHexData(console, &line), (Values{0x01, 0x01}));
  EXPECT_EQ(line, "0x01, 0x1G");
}

}  // namespace
}  // namespace quorvane
