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
  for (const auto& c : cases) {
    EXPECT_EQ(hexEntryValue(c.entry), c.value) << c.entry;
  }
}

struct EntryCase {
  std::string line;
  Values values;
  std::string err;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class ConvertEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ConvertEntries, GivesTheValuesAndReportsFailures) {
  MemoryConsole console("");
  EXPECT_EQ(convertEntries(GetParam().line, console), GetParam().values);
  EXPECT_EQ(console.err(), GetParam().err);
  EXPECT_EQ(console.out(), "");
}

const std::string kFail = "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6 '";  // 无法解析 '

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
  EXPECT_EQ(getHexData(console), (Values{0x03}));
}

TEST(GetHexData, EndOfInputReadsAsAnEmptyLine) {
  MemoryConsole console("");
  EXPECT_EQ(getHexData(console), Values{});
  EXPECT_EQ(console.err(), "");
}

}  // namespace
}  // namespace quorvane
