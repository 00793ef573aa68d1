#include "commands/message_band.h"

#include <algorithm>
#include <optional>
#include <string>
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

// The bands of the message as it is read: each drawn as soon as it is
// full, so that only one console width of glyphs is ever held.
class BandWriter : public MessageSink {
 public:
  BandWriter(const DisplaySheet& sheet, const MessageMap& map,
             const MessageBandRequest& request, Console& console)
      : slots_(byNumber(sheet)),
        map_(map),
        packing_(request.packing),
        console_(console),
        style_(request.ascii || !console.showsBlockCharacters()
                   ? DrawingStyle::kAscii
                   : DrawingStyle::kBlocks),
        perBand_(
            std::max<std::size_t>(1, console.outputColumns() / kGlyphSize)) {}

  void character(std::size_t line, std::size_t column,
                 char32_t character) override {
    const std::optional<int> number = map_.numberOf(character);
    const SheetCharacter* slot =
        number ? slots_[static_cast<std::size_t>(*number)] : nullptr;
    if (slot == nullptr || slot->erased) {
      ++undrawn_;
      sayCharacter(console_, line, column, character,
                   number ? texts::kMessageSlotEmpty : texts::kMessageNotInMap);
      cells_.emplace_back();
    } else {
      cells_.emplace_back(unpack(slot->bytes, packing_));
    }
    lineDrawn_ = true;
    if (cells_.size() == perBand_) {
      drawBand();
    }
  }

  // Each band, and each part of a band the width wraps, stands apart; an
  // empty line is an empty line.
  void lineEnd(std::size_t /*line*/) override {
    if (!cells_.empty()) {
      drawBand();
    } else if (!lineDrawn_) {
      console_.writeOut("\n");
    }
    lineDrawn_ = false;
  }

  [[nodiscard]] std::size_t undrawn() const { return undrawn_; }

 private:
  void drawBand() {
    out_.clear();
    appendBand(out_, cells_, 0, cells_.size(), style_);
    out_.push_back('\n');
    console_.writeOut(out_);
    cells_.clear();
  }

  const std::vector<const SheetCharacter*> slots_;
  const MessageMap& map_;
  const Packing packing_;
  Console& console_;
  const DrawingStyle style_;
  const std::size_t perBand_;
  std::vector<Cell> cells_;  // of the band being filled
  bool lineDrawn_ = false;   // the line has a character
  std::string out_;
  std::size_t undrawn_ = 0;
};

}  // namespace

int drawMessageBands(const DisplaySheet& sheet,
                     const MessageBandRequest& request, Console& console,
                     Platform& platform) {
  try {
    const MessageMap map = loadMessageMaps(console, platform, request.maps);
    BandWriter writer(sheet, map, request, console);
    readMessage(console, platform, request.message, writer, "--message");
    console.flush();
    if (writer.undrawn() != 0) {
      sayCount(console, writer.undrawn(), texts::kMessageUndrawnCountSuffix);
      return 1;
    }
    return 0;
  } catch (const MessageRefused&) {
    return 2;
  }
}

}  // namespace quorvane
