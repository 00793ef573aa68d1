// The table --map writes: where each character went, for the firmware or
// the message editor that must find it again.
#ifndef QUORVANE_COMMANDS_CHARACTER_MAP_H_
#define QUORVANE_COMMANDS_CHARACTER_MAP_H_

#include <cstddef>
#include <string>
#include <vector>

#include "fonts/packing.h"

namespace quorvane {

// A character of the set that a font has, with its number, its bytes and
// the font it came from (its place in the run's list of fonts).
struct PlacedCharacter {
  int number = 0;
  char32_t codePoint = 0;
  GlyphBytes bytes{};
  std::size_t font = 0;
};

// The address of the slot's first byte: (slot - 1) * 8, as "0x00C8".
std::string slotAddressText(int slot);

// A header line, then one line a character, fields joined by tabs, lines
// ended by LF: number, the character in UTF-8 (empty for a control
// character, which would break the table), code point, slot, address, and
// the name of its font, fontNames[font] in UTF-8, each tab or line end in
// it written as a space.
std::string characterMap(const std::vector<PlacedCharacter>& characters,
                         const std::vector<std::string>& fontNames);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_CHARACTER_MAP_H_
