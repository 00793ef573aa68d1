/*
 * Feeds small maps written as string literals to readMessageMap and takeLine, then checks what the
 * MessageMap answers, or the line and reason that come back. An empty result means the map was
 * read, so EXPECT_FALSE around a call asserts success. Expected reasons are put together from the
 * same texts constants the reader uses, so rewording a message there needs no change here.
 */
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
  // Each map puts U+4E34 (bytes E4 B8 B4) at 12 and a space at 5119. A space is a character like
  // another; only a cell with nothing in it counts as empty. The second map adds a byte order
  // mark, CR LF and an empty line, and the third ends without a line end.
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
  // The second "7 A" agrees with the first and is accepted. Numbers 8 and 9 have empty cells and
  // are passed over.
  EXPECT_FALSE(
      readMessageMap("number\tcharacter\n7\tA\n3\tA\n7\tA\n8\t\n9\t\n", map));
  EXPECT_EQ(map.numberOf(U'A'), 7);
}

// The later line gives another number: a reader that lets the last line
// win puts A at 3.
TEST(MessageMap, TheFirstNumberWinsOverALaterOne) {
  MessageMap map;
  EXPECT_FALSE(readMessageMap("number\tcharacter\n7\tA\n3\tA\n", map));
  EXPECT_EQ(map.numberOf(U'A'), 7);
  // The two directions need not mirror each other: 3 still leads to A, though A leads to 7.
  EXPECT_EQ(map.characterAt(3), U'A');
  // U+1F600 lies above the basic plane, so this goes through the hash map rather than the array
  // indexed by code point.
  MessageMap beyond;
  EXPECT_FALSE(readMessageMap(
      "number\tcharacter\n9\t\xF0\x9F\x98\x80\n2\t\xF0\x9F\x98\x80\n", beyond));
  EXPECT_EQ(beyond.numberOf(U'\U0001F600'), 9);
}

// Maps read in order into one: the first map's number wins, a number the
// maps agree on is no conflict, empty character cells are counted.
TEST(MessageMap, SeveralMapsReadAsOne) {
  MessageMap map;
  ASSERT_FALSE(readMessageMap("number\tcharacter\n7\tA\n8\t\n", map, 0));
  // The second map has its columns the other way round, since each header is looked up afresh. Its
  // "A 7" repeats what map 0 said, and its empty cell at 10 joins the one at 8 to make the count
  // of 2.
  ASSERT_FALSE(
      readMessageMap("character\tnumber\nA\t3\nA\t7\nB\t9\n\t10\n", map, 1));
  EXPECT_EQ(map.numberOf(U'A'), 7);
  EXPECT_EQ(map.numberOf(U'B'), 9);
  EXPECT_EQ(map.characterAt(3), U'A');
  EXPECT_EQ(map.characterAt(8), std::nullopt);
  EXPECT_EQ(map.characterAt(5119), std::nullopt);
  EXPECT_EQ(map.linesWithoutCharacter(), 2U);
}

// A number an earlier map gave another character is named with that
// map and line; within one map the reason says the line.
TEST(MessageMap, ANumberTwoMapsGiveTwoCharactersIsRefused) {
  MessageMap map;
  ASSERT_FALSE(readMessageMap("number\tcharacter\n1\tA\n\n5\tB\n", map, 0));
  ASSERT_FALSE(readMessageMap("number\tcharacter\n6\tC\n", map, 1));
  const auto problem =
      readMessageMap("number\tcharacter\n2\tD\n5\tE\n", map, 2);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->line, 3U);
  EXPECT_TRUE(problem->reason.empty());
  ASSERT_TRUE(problem->takenByEarlierMap);
  EXPECT_EQ(problem->takenByEarlierMap->number, 5);
  EXPECT_EQ(problem->takenByEarlierMap->file, 0U);
  EXPECT_EQ(problem->takenByEarlierMap->line, 4U);
  const auto within =
      readMessageMap("number\tcharacter\n40\tF\n40\tG\n", map, 3);
  ASSERT_TRUE(within);
  EXPECT_FALSE(within->takenByEarlierMap);
  EXPECT_EQ(within->line, 3U);
}

TEST(MessageMap, RefusesWhatItCannotRead) {
  // The line is where the reader stops. An empty first line is refused as a missing header, though
  // later ones are passed over, and a header lacking both columns is reported for "number", which
  // is looked up first. In the "x" case the character is the third cell, so the two cells of
  // "1\t2" are too few. Numbers must be digits alone, hence no "+1" and no "1 ".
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
    // A new map for each case, because lines entered before a refusal stay in it and would reach
    // the next case.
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
    // The bar closes each line, so the empty second line shows up as two bars in a row. The final
    // "c" has no line end and is still taken.
    seen.append(line).push_back('|');
  }
  EXPECT_EQ(seen, "a||b|c|");
  text = "a\n";
  ASSERT_TRUE(takeLine(text, line));
  // Nothing is left after the LF, so "a\n" is one line and not two.
  EXPECT_FALSE(takeLine(text, line));
}

}  // namespace
}  // namespace quorvane
