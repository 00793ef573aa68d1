// show FILE --map MAP --bdf: the characters a display holds, as a BDF 2.1
// font that bdftopcf, FreeType and bitmap font editors take, and that
// glyphs reads back into the same bytes.
#ifndef QUORVANE_COMMANDS_DISPLAY_BDF_H_
#define QUORVANE_COMMANDS_DISPLAY_BDF_H_

#include <cstddef>
#include <string>
#include <vector>

#include "commands/display_sheet.h"
#include "commands/message_map.h"
#include "commands/platform.h"
#include "console/console.h"
#include "fonts/glyph.h"
#include "fonts/packing.h"

namespace quorvane {

// One glyph of the font: the character the map puts at `number`, drawn
// as the display holds it.
struct BdfCharacter {
  int number = 0;
  char32_t codePoint = 0;
  Glyph glyph;
};

// The glyphs the font gets, in number order, and what was left out.
struct BdfSelection {
  std::vector<BdfCharacter> characters;
  std::size_t erased = 0;  // mapped, but the slot reads as erased memory
  std::size_t noData = 0;  // mapped, but the file holds no byte of it
  std::size_t withoutCharacter = 0;  // map lines with an empty character
};

// Each number the map gives a character (at the character's first number
// only, as message reads the map), read from `sheet` under `packing`.
// Erased slots are left out unless `withErased` (a blank glyph written
// lit-zero reads as one).
BdfSelection selectBdfCharacters(const DisplaySheet& sheet,
                                 const MessageMap& map, Packing packing,
                                 bool withErased);

// The font's header, up to and including its CHARS line; `characters`
// must not be empty. Every glyph fills the 8 x 8 cell (FONTBOUNDINGBOX
// and each BBX 8 8 0 -1, ascent 7, descent 1), so any reader places its
// rows exactly where the display has them.
std::string bdfHead(const std::vector<BdfCharacter>& characters);

// STARTCHAR to ENDCHAR of one glyph, named after its number.
std::string bdfGlyph(const BdfCharacter& character);

inline constexpr std::string_view kBdfEnd = "ENDFONT\n";

struct BdfRequest {
  std::vector<std::string> maps;  // read in order
  Packing packing;
  bool withErased = false;  // --all
};

// Reads the maps, writes the font on standard output and counts what it
// left out on standard error. Returns 0; 1 when no character could be
// written (nothing is). Throws FileRefused for a map it cannot read (said
// why), and what the console throws.
int writeDisplayBdf(const DisplaySheet& sheet, const BdfRequest& request,
                    Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DISPLAY_BDF_H_
