/*
 * Gathers packed glyphs by code point and unpacks one when it is looked up. Entries stay in the
 * order added until finish sorts them and drops repeats; the binary search in find relies on that
 * order.
 */
#include "fonts/glyph_table.h"

#include <algorithm>

namespace quorvane {

Glyph glyphOfRows(const GlyphRows& rows) {
  Glyph glyph;
  for (std::size_t y = 0; y < kGlyphSize; ++y) {
    for (std::size_t x = 0; x < kGlyphSize; ++x) {
      // Column x tests bit 7 - x: a row of 0xA0 lights columns 0 and 2.
      glyph.rows[y][x] = (rows[y] & (0x80U >> x)) != 0;
    }
  }
  return glyph;
}

void GlyphTable::add(char32_t codePoint, const GlyphRows& rows) {
  entries_.emplace_back(codePoint, rows);
}

// A stable sort keeps, of the entries of one code point, the one added
// first in front, and only that one stays.
void GlyphTable::finish() {
  std::stable_sort(
      entries_.begin(), entries_.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  entries_.erase(std::unique(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) {
                               return a.first == b.first;
                             }),
                 entries_.end());
  entries_.shrink_to_fit();
}

std::optional<Glyph> GlyphTable::find(char32_t codePoint) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), codePoint,
      [](const auto& entry, char32_t wanted) { return entry.first < wanted; });
  // The search stops at the first code point not below the wanted one, which may be a larger one.
  if (found == entries_.end() || found->first != codePoint) {
    return std::nullopt;
  }
  return glyphOfRows(found->second);
}

}  // namespace quorvane
