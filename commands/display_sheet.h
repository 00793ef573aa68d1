// What a display file holds, character by character, as the page's sheet
// reads it: from an Intel HEX file (later records winning, a byte no
// record gives read as 0xFF) or from the tool's batch input.
#ifndef QUORVANE_COMMANDS_DISPLAY_SHEET_H_
#define QUORVANE_COMMANDS_DISPLAY_SHEET_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "fonts/packing.h"
#include "hexfile/hex_file.h"

namespace quorvane {

struct SheetCharacter {
  int number = 0;
  GlyphBytes bytes{};
  // All eight bytes read 0xFF: memory erased, no character written.
  bool erased = false;
};

struct DisplaySheet {
  // Every number 1 to 5119 whose slot holds a byte, in number order.
  std::vector<SheetCharacter> characters;
  std::size_t found = 0;    // characters that are not erased
  std::size_t erased = 0;   // characters that are
  std::size_t outside = 0;  // bytes at addresses of no character's slot
};

// True when the first line with anything on it starts with ':', as every
// line of a hex file does; a batch starts with a number.
bool looksLikeHexFile(std::string_view content);

DisplaySheet sheetOfHexFile(const HexFile& file);

// The characters a batch would put into the display's file with --hex:
// a number line from 1 to 5119, then a byte line of one whole character.
// A line that is no number is passed over, as the dialogue passes it over;
// a later character of the same number wins.
DisplaySheet sheetOfBatch(std::string_view content);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DISPLAY_SHEET_H_
