// One character of the display: 8 x 8 dots, as a font draws it before it is
// packed into the eight bytes the tool reads.
#ifndef QUORVANE_FONTS_GLYPH_H_
#define QUORVANE_FONTS_GLYPH_H_

#include <array>
#include <cstddef>

namespace quorvane {

inline constexpr std::size_t kGlyphSize = 8;

// rows[y][x], y from the top, x from the left; true is a lit dot.
struct Glyph {
  std::array<std::array<bool, kGlyphSize>, kGlyphSize> rows{};

  friend bool operator==(const Glyph& a, const Glyph& b) {
    return a.rows == b.rows;
  }
  friend bool operator!=(const Glyph& a, const Glyph& b) { return !(a == b); }
};

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GLYPH_H_
