/*
 * Writes the characters of a display sheet as a BDF font. The maps decide which numbers become
 * glyphs, the sheet supplies their bytes, and the selection carries both the glyphs and the counts
 * of what was left out. Dots are unpacked under the requested packing and packed again as BDF
 * rows, so the font looks the same however the display stores them. The font goes out first, head,
 * glyphs and end line, and the counts are said after it.
 */
#include "commands/display_bdf.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "commands/message_input.h"
#include "console/say.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr int kLastNumber = 5119;
constexpr char32_t kSpace = U' ';

// The glyph's rows as BDF writes them: row bytes, bit 7 the left dot.
GlyphBytes rowsOf(const Glyph& glyph) { return pack(glyph, Packing{}); }

// High half first and always two digits: 0x0A gives "0A".
void appendHex(std::string& text, std::uint8_t byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  text.push_back(kDigits[byte >> 4U]);
  text.push_back(kDigits[byte & 0x0FU]);
}

// A character the font falls back on for a code point it lacks: the
// space when the display has one, else its first glyph.
char32_t defaultCharacter(const std::vector<BdfCharacter>& characters) {
  const auto space =
      std::find_if(characters.begin(), characters.end(),
                   [](const BdfCharacter& c) { return c.codePoint == kSpace; });
  // front() needs at least one character; writeDisplayBdf calls bdfHead only then.
  return space != characters.end() ? kSpace : characters.front().codePoint;
}

void sayLeftOut(Console& console, std::size_t count, std::string_view prefix,
                std::string_view suffix) {
  if (count != 0) {
    tryToSay(console,
             std::string(prefix).append(std::to_string(count)).append(suffix));
  }
}

}  // namespace

BdfSelection selectBdfCharacters(const DisplaySheet& sheet,
                                 const MessageMap& map, Packing packing,
                                 bool withErased) {
  // Indexed by number, 0 to 5119, with null where the sheet has no character. The index is not
  // checked, so the sheet's numbers must lie in that range; the pointers lead into `sheet`.
  std::vector<const SheetCharacter*> slots(kLastNumber + 1);
  for (const SheetCharacter& character : sheet.characters) {
    slots[static_cast<std::size_t>(character.number)] = &character;
  }
  BdfSelection selection;
  selection.withoutCharacter = map.linesWithoutCharacter();
  for (int number = 1; number <= kLastNumber; ++number) {
    const std::optional<char32_t> character = map.characterAt(number);
    // A character at two numbers is at its first, as message has it.
    if (!character || map.numberOf(*character) != number) {
      // Skipped without being counted: with A at 1 and 6, number 6 adds to none of the totals.
      continue;
    }
    const SheetCharacter* slot = slots[static_cast<std::size_t>(number)];
    if (slot == nullptr) {
      ++selection.noData;
    } else if (slot->erased && !withErased) {
      ++selection.erased;
    } else {
      selection.characters.push_back(
          {number, *character, unpack(slot->bytes, packing)});
    }
  }
  return selection;
}

std::string bdfHead(const std::vector<BdfCharacter>& characters) {
  // The 17 counts the property lines from FOUNDRY to DEFAULT_CHAR and has to change with them.
  // AVERAGE_WIDTH is in tenths of a pixel, so 80 is the 8-dot cell.
  std::string head(
      "STARTFONT 2.1\n"
      "FONT -Quorvane-Display-Medium-R-Normal--8-80-75-75-C-80-ISO10646-1\n"
      "SIZE 8 75 75\n"
      "FONTBOUNDINGBOX 8 8 0 -1\n"
      "STARTPROPERTIES 17\n"
      "FOUNDRY \"Quorvane\"\n"
      "FAMILY_NAME \"Display\"\n"
      "WEIGHT_NAME \"Medium\"\n"
      "SLANT \"R\"\n"
      "SETWIDTH_NAME \"Normal\"\n"
      "ADD_STYLE_NAME \"\"\n"
      "PIXEL_SIZE 8\n"
      "POINT_SIZE 80\n"
      "RESOLUTION_X 75\n"
      "RESOLUTION_Y 75\n"
      "SPACING \"C\"\n"
      "AVERAGE_WIDTH 80\n"
      "CHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\n"
      "FONT_ASCENT 7\n"
      "FONT_DESCENT 1\n"
      "DEFAULT_CHAR ");
  head.append(std::to_string(defaultCharacter(characters)))
      .append("\nENDPROPERTIES\nCHARS ")
      .append(std::to_string(characters.size()))
      .push_back('\n');
  return head;
}

std::string bdfGlyph(const BdfCharacter& character) {
  std::string text("STARTCHAR number");
  // ENCODING is decimal: 0x4E34 is written as 20020. SWIDTH follows from the 8-dot width at 8
  // points and 75 dpi: 8 * 72000 / (8 * 75) = 960.
  text.append(std::to_string(character.number))
      .append("\nENCODING ")
      .append(std::to_string(character.codePoint))
      .append(
          "\nSWIDTH 960 0\n"
          "DWIDTH 8 0\n"
          "BBX 8 8 0 -1\n"
          "BITMAP\n");
  // Column bytes 81 80 80 80 80 80 80 80, lowest bit on top, come out here as the rows 80 00 00 00
  // 00 00 00 FF.
  for (const std::uint8_t row : rowsOf(character.glyph)) {
    appendHex(text, row);
    text.push_back('\n');
  }
  text.append("ENDCHAR\n");
  return text;
}

int writeDisplayBdf(const DisplaySheet& sheet, const BdfRequest& request,
                    Console& console, Platform& platform) {
  // Loaded before any output, so a refused map leaves no partial font behind.
  const MessageMap map = loadMessageMaps(console, platform, request.maps);
  const BdfSelection selection =
      selectBdfCharacters(sheet, map, request.packing, request.withErased);
  if (!selection.characters.empty()) {
    // The head states the number of glyphs, so the loop has to write every selected character.
    console.writeOut(bdfHead(selection.characters));
    for (const BdfCharacter& character : selection.characters) {
      console.writeOut(bdfGlyph(character));
    }
    console.writeOut(kBdfEnd);
    console.flush();
  }
  sayLeftOut(console, selection.erased, texts::kBdfLeftOutPrefix,
             texts::kBdfErasedSuffix);
  sayLeftOut(console, selection.noData, texts::kBdfLeftOutPrefix,
             texts::kBdfNoDataSuffix);
  sayLeftOut(console, selection.withoutCharacter, texts::kBdfNoCharacterPrefix,
             texts::kBdfNoCharacterSuffix);
  // The counts above are said in this case too, and tell why nothing was left to write.
  if (selection.characters.empty()) {
    tryToSay(console, texts::kBdfNothing);
    return 1;
  }
  return 0;
}

}  // namespace quorvane
