// The box on the 8 x 8 grid that outline glyphs are drawn inside: the
// rows and columns the bitmap fonts before them light, or the box the
// command line names (--outline-box WxH+X+Y), or, for an outline font on
// its own, the grid less a one-dot gap on the right and at the bottom,
// the gap between characters on a sign.
#ifndef QUORVANE_FONTS_GLYPH_BOX_H_
#define QUORVANE_FONTS_GLYPH_BOX_H_

#include <optional>
#include <string_view>

#include "fonts/glyph.h"

namespace quorvane {

struct GlyphBox {
  int x = 0;  // the left column, from 0
  int y = 0;  // the top row, from 0
  int width = static_cast<int>(kGlyphSize) - 1;
  int height = static_cast<int>(kGlyphSize) - 1;

  friend bool operator==(const GlyphBox& a, const GlyphBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height;
  }
};

// WxH or WxH+X+Y (X and Y 0 when left out), a box that lies on the grid:
// W and H from 1, X + W and Y + H at most 8. Nothing for any other text.
std::optional<GlyphBox> parseGlyphBox(std::string_view text);

// The rows and columns a run of glyphs light, one glyph after another.
class InkBox {
 public:
  void add(const Glyph& glyph);
  // Nothing while no glyph lit a dot.
  [[nodiscard]] std::optional<GlyphBox> box() const;

 private:
  int left_ = static_cast<int>(kGlyphSize);
  int top_ = static_cast<int>(kGlyphSize);
  int right_ = -1;   // the last column lit
  int bottom_ = -1;  // the last row lit
};

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GLYPH_BOX_H_
