#include "commands/character_map.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/cases/case_table.h"

namespace quorvane {
namespace {

// The README's table of numbers, slots and addresses.
TEST(CharacterMap, PutsEachNumberAtItsSlotAndAddress) {
  const std::vector<PlacedCharacter> placed = {
      {1, U'A', {}, 0},    {9, U'\t', {}, 0},    {10, U'\xE9', {}, 0},
      {19, 0x4E2D, {}, 0}, {20, 0x1F600, {}, 0}, {5119, U' ', {}, 0},
  };
  EXPECT_EQ(characterMap(placed, {"a.bdf"}),
            "number\tcharacter\tcode point\tslot\taddress\tfont\n"
            "1\tA\tU+0041\t1\t0x0000\ta.bdf\n"
            "9\t\tU+0009\t9\t0x0040\ta.bdf\n"
            "10\t\xC3\xA9\tU+00E9\t17\t0x0080\ta.bdf\n"
            "19\t\xE4\xB8\xAD\tU+4E2D\t26\t0x00C8\ta.bdf\n"
            "20\t\xF0\x9F\x98\x80\tU+1F600\t33\t0x0100\ta.bdf\n"
            "5119\t \tU+0020\t8186\t0xFFC8\ta.bdf\n");
}

// Each character names its own font; a name's tabs and line ends cannot
// break the table.
TEST(CharacterMap, NamesEachCharactersFont) {
  const std::vector<PlacedCharacter> placed = {
      {1, U'A', {}, 1}, {2, U'B', {}, 0}, {3, U'C', {}, 2}};
  EXPECT_EQ(characterMap(placed, {"\xE5\xAD\x97.bdf", "misaki_gothic.ttf",
                                  "a\tb\r\nc.psf"}),
            "number\tcharacter\tcode point\tslot\taddress\tfont\n"
            "1\tA\tU+0041\t1\t0x0000\tmisaki_gothic.ttf\n"
            "2\tB\tU+0042\t2\t0x0008\t\xE5\xAD\x97.bdf\n"
            "3\tC\tU+0043\t3\t0x0010\ta b  c.psf\n");
}

// The table the page's map.tsv is held to as well: a control character's
// cell is empty, at each end of both control ranges; the characters beside
// them and beyond the BMP are written whole.
TEST(CharacterMap, LeavesTheCellOfEachControlCharacterEmpty) {
  for (const cases::Case& c : cases::table("map_characters.tsv", 2)) {
    const auto codePoint =
        static_cast<char32_t>(std::stoul(c[0].substr(2), nullptr, 16));
    EXPECT_EQ(characterMap({{1, codePoint, {}, 0}}, {"f"}),
              "number\tcharacter\tcode point\tslot\taddress\tfont\n1\t" + c[1] +
                  "\t" + c[0] + "\t1\t0x0000\tf\n")
        << c[0];
  }
}

}  // namespace
}  // namespace quorvane
