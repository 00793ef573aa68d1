#include "fonts/char_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "fonts/font_test_support.h"
#include "fonts/utf8.h"

namespace quorvane {
namespace {

using Chars = std::vector<char32_t>;

Chars charsOf(const std::string& set) {
  const auto parsed = parseCharSet(set);
  EXPECT_TRUE(std::holds_alternative<Chars>(parsed)) << set;
  return std::holds_alternative<Chars>(parsed) ? std::get<Chars>(parsed)
                                               : Chars{};
}

std::string refusedPart(const std::string& set) {
  const auto parsed = parseCharSet(set);
  return std::holds_alternative<CharSetError>(parsed)
             ? std::get<CharSetError>(parsed).part
             : "(parsed)";
}

// The expected lists of GB2312's hanzi: Python's gb2312 codec's, see
// fixtures/make_fixtures.py.
Chars pythonsLevel(int level) {
  const std::string lines = test::fileBytes(test::fixture("gb2312_hanzi.txt"));
  const std::size_t end = lines.find('\n');
  const std::string line =
      level == 1 ? lines.substr(0, end)
                 : lines.substr(end + 1, lines.find('\n', end + 1) - end - 1);
  return decodeUtf8(line).value_or(Chars{});
}

// GB2312's symbols as Python's codecs list them (rows 1-9, gaps left out,
// each cell read as GBK reads it), see fixtures/make_fixtures.py.
Chars pythonsSymbols() {
  const std::string lines =
      test::fileBytes(test::fixture("gb2312_symbols.txt"));
  return decodeUtf8(lines.substr(0, lines.find('\n'))).value_or(Chars{});
}

TEST(CharSet, CodePointsRangesAndText) {
  EXPECT_EQ(charsOf("U+4E2D"), Chars{0x4E2D});
  EXPECT_EQ(charsOf("u+41-u+43"), (Chars{0x41, 0x42, 0x43}));
  EXPECT_EQ(charsOf("U+41-43"), (Chars{0x41, 0x42, 0x43}));
  EXPECT_EQ(charsOf(" U+41 .. U+42 "), (Chars{0x41, 0x42}));
  EXPECT_EQ(charsOf("U+41~U+42"), (Chars{0x41, 0x42}));
  EXPECT_EQ(charsOf("U+41\xE2\x80\x93U+42"), (Chars{0x41, 0x42}));
  EXPECT_EQ(charsOf("U+10FFFF"), Chars{0x10FFFF});
  EXPECT_EQ(charsOf("U+0-U+2").size(), 3U);
  EXPECT_EQ(charsOf("\xE6\xAC\xA2\xE8\xBF\x8E"), (Chars{0x6B22, 0x8FCE}));
  // Literal text keeps the spaces inside it, not those around it; parts
  // join with commas.
  EXPECT_EQ(charsOf("a b,U+4E00"), (Chars{'a', ' ', 'b', 0x4E00}));
  EXPECT_EQ(charsOf("x, y z ,U+20"), (Chars{'x', 'y', ' ', 'z'}));
  EXPECT_EQ(charsOf("U+4E00-U+61FE").size(), 0x61FEU - 0x4E00U + 1);
  // An empty part adds nothing, as on the page.
  EXPECT_EQ(charsOf("a,,b"), (Chars{'a', 'b'}));
  EXPECT_EQ(charsOf("a, ,b,"), (Chars{'a', 'b'}));
  EXPECT_EQ(charsOf(",U+41"), Chars{'A'});
  // gb2312- starts a set's name only when no space follows it.
  EXPECT_EQ(charsOf("gb2312-1 x"),
            (Chars{'g', 'b', '2', '3', '1', '-', ' ', 'x'}));
}

TEST(CharSet, ACharacterGivenTwiceKeepsItsFirstPlace) {
  EXPECT_EQ(charsOf("cab,U+61-U+63,ac"), (Chars{'c', 'a', 'b'}));
  const Chars both = charsOf("\xE5\x95\x8A,gb2312-1");  // 啊 first
  EXPECT_EQ(both.size(), 3755U);
  EXPECT_EQ(both.front(), 0x554AU);
}

TEST(CharSet, PartsThatDoNotParseAreNamed) {
  // A set of empty parts is no part that does not parse: it is empty.
  for (const char* empty : {"", " , ,", ",", ",,,"}) {
    EXPECT_TRUE(charsOf(empty).empty()) << empty;
  }
  // No set but gb2312-1, gb2312-2 and gb2312-symbols has a name of that
  // form.
  EXPECT_EQ(refusedPart("gb2312-9,A"), "gb2312-9");
  EXPECT_EQ(refusedPart("gb2312-symbol"), "gb2312-symbol");
  EXPECT_EQ(refusedPart("gb2312-symbolsx"), "gb2312-symbolsx");
  EXPECT_EQ(refusedPart("gb2312-0"), "gb2312-0");
  EXPECT_EQ(refusedPart("A, GB2312-"), " GB2312-");
  EXPECT_EQ(refusedPart("gb2312-3"), "gb2312-3");
  EXPECT_EQ(refusedPart("gb2312-12"), "gb2312-12");
  EXPECT_EQ(refusedPart("gb2312-1x"), "gb2312-1x");
  EXPECT_EQ(refusedPart("U+61FE-U+4E00"), "U+61FE-U+4E00");
  EXPECT_EQ(refusedPart("a,U+110000"), "U+110000");
  EXPECT_EQ(refusedPart("U+10FFFF-U+110000"), "U+10FFFF-U+110000");
  EXPECT_EQ(refusedPart("U+1234567"), "U+1234567");
  EXPECT_EQ(refusedPart("U+"), "U+");
  EXPECT_EQ(refusedPart("U+4E00-"), "U+4E00-");
  EXPECT_EQ(refusedPart("U+4E00-U+4E10x"), "U+4E00-U+4E10x");
  EXPECT_EQ(refusedPart("U+0041-U+0043 x"), "U+0041-U+0043 x");
  EXPECT_EQ(refusedPart("U+zz"), "U+zz");
  EXPECT_EQ(refusedPart("ok,\xE6\xAC"), "\xE6\xAC");
  EXPECT_EQ(refusedPart("\xC0\xAF"), "\xC0\xAF");          // overlong
  EXPECT_EQ(refusedPart("\xED\xA0\x80"), "\xED\xA0\x80");  // surrogate
}

// GB2312's hanzi from the platform's decoder, in 区位 order, as Python's
// gb2312 codec lists them.
TEST(CharSet, Gb2312LevelsInQuweiOrderAsAnotherDecoderHasThem) {
  const Chars level1 = gb2312Hanzi(1);
  const Chars level2 = gb2312Hanzi(2);
  EXPECT_EQ(level1.size(), 3755U);
  EXPECT_EQ(level2.size(), 3008U);
  EXPECT_EQ(level1.front(), 0x554AU);  // 啊
  EXPECT_EQ(level1.back(), 0x5EA7U);   // 座
  EXPECT_EQ(level1, pythonsLevel(1));
  EXPECT_EQ(level2, pythonsLevel(2));
  EXPECT_EQ(charsOf("gb2312-1"), level1);
  EXPECT_EQ(charsOf(" GB2312-2 "), level2);
  EXPECT_TRUE(gb2312Hanzi(3).empty());
  EXPECT_TRUE(gb2312Hanzi(0).empty());
}

// Rows 1-9 as another decoder reads them, the rows' gaps (row 2's first
// sixteen cells, row 9's first three, ...) left out.
TEST(CharSet, Gb2312SymbolsAreRowsOneToNineAsAnotherDecoderHasThem) {
  const Chars symbols = gb2312Symbols();
  EXPECT_EQ(symbols.size(), 682U);
  EXPECT_EQ(symbols, pythonsSymbols());
  EXPECT_EQ(symbols.front(), 0x3000U);  // the ideographic space, A1A1
  EXPECT_EQ(symbols.back(), 0x254BU);   // the last box drawing, A9EF
  EXPECT_EQ(charsOf("gb2312-symbols"), symbols);
  EXPECT_EQ(charsOf(" GB2312-Symbols "), symbols);
  const Chars sentence = charsOf("\xEF\xBC\x8C,gb2312-symbols");  // ，
  EXPECT_EQ(sentence.size(), 682U);
  EXPECT_EQ(sentence.front(), 0xFF0CU);
}

// gb2312 is all of GB2312 in its order: symbols, level 1, level 2.
TEST(CharSet, Gb2312IsSymbolsThenBothLevels) {
  Chars expected = pythonsSymbols();
  for (const int level : {1, 2}) {
    const Chars hanzi = pythonsLevel(level);
    expected.insert(expected.end(), hanzi.begin(), hanzi.end());
  }
  EXPECT_EQ(expected.size(), 682U + 3755U + 6763U - 3755U);
  EXPECT_EQ(charsOf("gb2312"), expected);
  EXPECT_EQ(charsOf("GB2312 , gb2312-1"), expected);
}

// ascii is the printable ASCII characters, the space first.
TEST(CharSet, AsciiIsThePrintableCharacters) {
  const std::string printable(
      " !\"#$%&'()*+,-./0123456789:;<=>?@"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
      "abcdefghijklmnopqrstuvwxyz{|}~");
  Chars expected;
  std::transform(printable.begin(), printable.end(),
                 std::back_inserter(expected),
                 [](char c) { return static_cast<char32_t>(c); });
  EXPECT_EQ(charsOf("ascii"), expected);
  EXPECT_EQ(charsOf("ASCII"), expected);
  EXPECT_EQ(charsOf("z,ascii").front(), U'z');
  EXPECT_EQ(charsOf("z,ascii").size(), 95U);
  // A name only when it is the whole part.
  EXPECT_EQ(charsOf("ascii x"), (Chars{'a', 's', 'c', 'i', ' ', 'x'}));
}

}  // namespace
}  // namespace quorvane
