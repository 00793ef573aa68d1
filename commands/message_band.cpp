#include "commands/message_band.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/glyph_drawing.h"
#include "dialogue/dialogue.h"
#include "fonts/utf8.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// A place of the band: the glyph, or none for a framed blank.
using Cell = std::optional<Glyph>;

// Line `line` of a framed blank, eight columns; `lines` lines high.
void appendFrameLine(std::string& out, std::size_t line, std::size_t lines) {
  if (line == 0 || line + 1 == lines) {
    out.append("+------+");
  } else {
    out.append("|      |");
  }
}

void appendBand(std::string& out, const std::vector<Cell>& cells,
                std::size_t first, std::size_t count, DrawingStyle style) {
  const std::size_t step = style == DrawingStyle::kAscii ? 1 : 2;
  const std::size_t lines = kGlyphSize / step;
  std::string text;
  for (std::size_t line = 0; line < lines; ++line) {
    text.clear();
    for (std::size_t i = first; i < first + count; ++i) {
      if (cells[i]) {
        appendGlyphLine(text, *cells[i], line * step, style);
      } else {
        appendFrameLine(text, line, lines);
      }
    }
    trimRight(text);
    out.append(text).push_back('\n');
  }
}

// The sheet's characters by number; null where a slot holds nothing.
std::vector<const SheetCharacter*> byNumber(const DisplaySheet& sheet) {
  std::vector<const SheetCharacter*> found(kLastCharacterNumber + 1);
  for (const SheetCharacter& character : sheet.characters) {
    found[static_cast<std::size_t>(character.number)] = &character;
  }
  return found;
}

}  // namespace

int drawMessageBands(const DisplaySheet& sheet,
                     const MessageBandRequest& request, Console& console,
                     Platform& platform) {
  std::optional<MessageMap> map;
  std::string message;
  try {
    map = loadMessageMap(console, platform, request.map);
    message = loadMessage(console, platform, request.message, "--message");
  } catch (const MessageRefused&) {
    return 2;
  }
  const DrawingStyle style = request.ascii || !console.showsBlockCharacters()
                                 ? DrawingStyle::kAscii
                                 : DrawingStyle::kBlocks;
  const std::vector<const SheetCharacter*> slots = byNumber(sheet);
  const std::size_t perBand =
      std::max<std::size_t>(1, console.outputColumns() / kGlyphSize);
  std::size_t undrawn = 0;
  std::string_view rest = message;
  std::string_view line;
  std::vector<Cell> cells;
  for (std::size_t at = 1; takeLine(rest, line); ++at) {
    // Checked whole when it was read.
    const std::vector<char32_t> characters = *decodeUtf8(line);
    cells.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const std::optional<int> number = map->numberOf(characters[i]);
      const SheetCharacter* slot =
          number ? slots[static_cast<std::size_t>(*number)] : nullptr;
      if (slot == nullptr || slot->erased) {
        ++undrawn;
        sayCharacter(
            console, at, i + 1, characters[i],
            number ? texts::kMessageSlotEmpty : texts::kMessageNotInMap);
        cells.emplace_back();
      } else {
        cells.emplace_back(unpack(slot->bytes, request.packing));
      }
    }
    // Each band, and each part of a band the width wraps, stands apart.
    std::string out(cells.empty() ? "\n" : "");
    for (std::size_t first = 0; first < cells.size(); first += perBand) {
      appendBand(out, cells, first, std::min(perBand, cells.size() - first),
                 style);
      out.push_back('\n');
    }
    console.writeOut(out);
  }
  console.flush();
  if (undrawn != 0) {
    sayCount(console, undrawn, texts::kMessageUndrawnCountSuffix);
    return 1;
  }
  return 0;
}

}  // namespace quorvane
