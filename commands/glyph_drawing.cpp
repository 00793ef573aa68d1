/*
 * Draws characters as text in bands that fit a terminal's width. drawCharacters works out how many
 * fit, unpacks that many into glyphs and passes them to appendBand, which writes the numbers and
 * then joins the glyphs line by line through appendGlyphLine.
 */
#include "commands/glyph_drawing.h"

#include <algorithm>
#include <string_view>

#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr std::size_t kGap = 2;

std::string_view blockOf(bool top, bool bottom) {
  if (top && bottom) {
    return texts::kFullBlock;
  }
  if (top) {
    return texts::kUpperHalfBlock;
  }
  return bottom ? texts::kLowerHalfBlock : std::string_view(" ");
}

void appendBand(std::string& out, const std::vector<Glyph>& glyphs,
                const std::vector<SheetCharacter>& characters,
                std::size_t first, DrawingStyle style) {
  std::string line;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::string number = std::to_string(characters[first + i].number);
    // Pads to ten columns, so "5119" gets six spaces. The subtraction is unsigned, so a number
    // must not be longer than that.
    line.append(number).append(kGlyphSize + kGap - number.size(), ' ');
  }
  trimRight(line);
  out.append(line).push_back('\n');
  const std::size_t step = style == DrawingStyle::kAscii ? 1 : 2;
  for (std::size_t row = 0; row < kGlyphSize; row += step) {
    line.clear();
    for (const Glyph& glyph : glyphs) {
      appendGlyphLine(line, glyph, row, style);
      line.append(kGap, ' ');
    }
    // With blocks, dark dots at the right edge are spaces and go too.
    trimRight(line);
    out.append(line).push_back('\n');
  }
  out.push_back('\n');
}

}  // namespace

// With blocks, `row` + 1 is read as well, so `row` must stay below the last one.
void appendGlyphLine(std::string& line, const Glyph& glyph, std::size_t row,
                     DrawingStyle style) {
  for (std::size_t x = 0; x < kGlyphSize; ++x) {
    if (style == DrawingStyle::kAscii) {
      line.push_back(glyph.rows[row][x] ? '#' : '.');
    } else {
      line.append(blockOf(glyph.rows[row][x], glyph.rows[row + 1][x]));
    }
  }
}

void trimRight(std::string& line) {
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
}

std::string drawCharacters(const std::vector<SheetCharacter>& characters,
                           Packing packing, std::size_t columns,
                           DrawingStyle style) {
  // The last glyph needs no gap, so one is added to the width: (28 + 2) / 10 gives 3, (27 + 2) /
  // 10 gives 2. The minimum of 1 also keeps the loop advancing.
  const std::size_t perBand =
      std::max<std::size_t>(1, (columns + kGap) / (kGlyphSize + kGap));
  std::string out;
  std::vector<Glyph> glyphs;
  for (std::size_t first = 0; first < characters.size(); first += perBand) {
    const std::size_t count = std::min(perBand, characters.size() - first);
    glyphs.clear();
    for (std::size_t i = 0; i < count; ++i) {
      glyphs.push_back(unpack(characters[first + i].bytes, packing));
    }
    appendBand(out, glyphs, characters, first, style);
  }
  return out;
}

}  // namespace quorvane
