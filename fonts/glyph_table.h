// The glyphs of a font by code point, each kept as eight row bytes (bit 7
// the leftmost dot): a few bytes a character even for the largest font.
#ifndef QUORVANE_FONTS_GLYPH_TABLE_H_
#define QUORVANE_FONTS_GLYPH_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "fonts/font.h"
#include "fonts/glyph.h"

namespace quorvane {

using GlyphRows = std::array<std::uint8_t, kGlyphSize>;

Glyph glyphOfRows(const GlyphRows& rows);

class GlyphTable {
 public:
  // A code point added again keeps the glyph it was first added with.
  void add(char32_t codePoint, const GlyphRows& rows);
  // Ends the adding: find and size need it.
  void finish();
  [[nodiscard]] std::optional<Glyph> find(char32_t codePoint) const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<char32_t, GlyphRows>> entries_;
};

// A font read whole into its table.
class TableFont final : public Font {
 public:
  explicit TableFont(GlyphTable table) : table_(std::move(table)) {
    table_.finish();
  }
  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    return table_.find(codePoint);
  }

 private:
  GlyphTable table_;
};

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GLYPH_TABLE_H_
