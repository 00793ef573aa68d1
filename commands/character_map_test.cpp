#include "commands/character_map.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The README's table of numbers, slots and addresses.
TEST(CharacterMap, PutsEachNumberAtItsSlotAndAddress) {
  const std::vector<PlacedCharacter> placed = {
      {1, U'A', {}},    {9, U'\t', {}},    {10, U'\xE9', {}},
      {19, 0x4E2D, {}}, {20, 0x1F600, {}}, {5119, U' ', {}},
  };
  EXPECT_EQ(characterMap(placed),
            "number\tcharacter\tcode point\tslot\taddress\n"
            "1\tA\tU+0041\t1\t0x0000\n"
            "9\t\tU+0009\t9\t0x0040\n"
            "10\t\xC3\xA9\tU+00E9\t17\t0x0080\n"
            "19\t\xE4\xB8\xAD\tU+4E2D\t26\t0x00C8\n"
            "20\t\xF0\x9F\x98\x80\tU+1F600\t33\t0x0100\n"
            "5119\t \tU+0020\t8186\t0xFFC8\n");
}

}  // namespace
}  // namespace quorvane
