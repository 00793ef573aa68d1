#include "commands/message_map.h"

#include <gtest/gtest.h>

#include <string>

#include "texts/texts.h"

namespace quorvane {
namespace {

std::string noColumn(const char* name) {
  return std::string(texts::kMapNoColumnPrefix) + name +
         std::string(texts::kMapNoColumnSuffix);
}

TEST(MessageMap, FindsItsColumnsByTheHeadersNames) {
  // glyphs --map's columns with one more at the end, a hand-made table,
  // and the columns the other way round.
  const char* const maps[] = {
      "number\tcharacter\tcode point\tslot\taddress\tfont\n"
      "12\t\xE4\xB8\xB4\tU+4E34\t19\t0x0090\tmisaki\n"
      "5119\t \tU+0020\t20762\t0xA2C8\tmisaki\n",
      "\xEF\xBB\xBFnumber\tcharacter\r\n12\t\xE4\xB8\xB4\r\n\r\n5119\t \r\n",
      "character\tnumber\n\xE4\xB8\xB4\t12\n \t5119",
  };
  for (const char* content : maps) {
    MessageMap map;
    ASSERT_EQ(readMessageMap(content, map), std::nullopt) << content;
    EXPECT_EQ(map.numberOf(U'\u4E34'), 12) << content;
    EXPECT_EQ(map.numberOf(U' '), 5119) << content;
    EXPECT_EQ(map.numberOf(U'\u3000'), std::nullopt) << content;
  }
}

TEST(MessageMap, ACharacterAtTwoNumbersIsAtTheFirst) {
  MessageMap map;
  EXPECT_FALSE(
      readMessageMap("number\tcharacter\n7\tA\n3\tA\n7\tA\n8\t\n9\t\n", map));
  EXPECT_EQ(map.numberOf(U'A'), 7);
}

TEST(MessageMap, RefusesWhatItCannotRead) {
  const struct {
    const char* content;
    std::size_t line;
    std::string reason;
  } cases[] = {
      {"", 1, std::string(texts::kMapNoHeader)},
      {"\n1\tA\n", 1, std::string(texts::kMapNoHeader)},
      {"1\tA\n", 1, noColumn("number")},
      {"Number\tcharacter\n", 1, noColumn("number")},
      {"number\tchar\n1\tA\n", 1, noColumn("character")},
      {"number\tcharacter\n1\tA\n2\n", 3, std::string(texts::kMapTooFewCells)},
      {"x\tnumber\tcharacter\n\n1\t2\n", 3,
       std::string(texts::kMapTooFewCells)},
      {"number\tcharacter\n0\tA\n", 2, std::string(texts::kMapBadNumber)},
      {"number\tcharacter\n5120\tA\n", 2, std::string(texts::kMapBadNumber)},
      {"number\tcharacter\n\tA\n", 2, std::string(texts::kMapBadNumber)},
      {"number\tcharacter\n+1\tA\n", 2, std::string(texts::kMapBadNumber)},
      {"number\tcharacter\n1 \tA\n", 2, std::string(texts::kMapBadNumber)},
      {"number\tcharacter\n1\tAB\n", 2,
       std::string(texts::kMapNotOneCharacter)},
      {"number\tcharacter\n1\t\xE4\xB8\xB4 \n", 2,
       std::string(texts::kMapNotOneCharacter)},
      {"number\tcharacter\n1\tA\n2\tB\n1\tC\n", 4,
       std::string(texts::kMapNumberTakenPrefix) + "1" +
           std::string(texts::kMapNumberTakenMiddle) + "2" +
           std::string(texts::kMapNumberTakenSuffix)},
  };
  for (const auto& c : cases) {
    MessageMap map;
    const auto problem = readMessageMap(c.content, map);
    ASSERT_TRUE(problem) << c.content;
    EXPECT_EQ(problem->line, c.line) << c.content;
    EXPECT_EQ(problem->reason, c.reason) << c.content;
  }
}

TEST(MessageMap, TakesLinesWithTheirEndsLeftOut) {
  std::string_view text = "a\r\n\nb\nc";
  std::string_view line;
  std::string seen;
  while (takeLine(text, line)) {
    seen.append(line).push_back('|');
  }
  EXPECT_EQ(seen, "a||b|c|");
  text = "a\n";
  ASSERT_TRUE(takeLine(text, line));
  EXPECT_FALSE(takeLine(text, line));
}

}  // namespace
}  // namespace quorvane
