// Characters drawn side by side in a terminal, each under its number.
#ifndef QUORVANE_COMMANDS_GLYPH_DRAWING_H_
#define QUORVANE_COMMANDS_GLYPH_DRAWING_H_

#include <cstddef>
#include <string>
#include <vector>

#include "commands/display_sheet.h"
#include "fonts/packing.h"

namespace quorvane {

enum class DrawingStyle {
  kBlocks,  // ▀ ▄ █ and space, two rows of dots a line (GB18030 bytes)
  kAscii,   // '#' lit, '.' dark, one row a line
};

// Appends line `row` of the glyph: dot row `row` (and row + 1 with
// blocks), eight columns.
void appendGlyphLine(std::string& line, const Glyph& glyph, std::size_t row,
                     DrawingStyle style);

// Takes the spaces off the end of `line`.
void trimRight(std::string& line);

// As many characters a band as `columns` takes (each 8 wide, two spaces
// between, at least one a band); a band is a line of numbers, the glyphs'
// lines, and an empty line. The bytes are unpacked under `packing`.
// Lines carry no trailing spaces.
std::string drawCharacters(const std::vector<SheetCharacter>& characters,
                           Packing packing, std::size_t columns,
                           DrawingStyle style);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_GLYPH_DRAWING_H_
