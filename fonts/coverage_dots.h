// An outline's dots from how much of each dot its ink covers: the outline
// is drawn large, with anti-aliasing, and each dot of the box gets the
// share of its area under ink. A dot is lit when half of it is ink, and
// a thinner stroke keeps the dots along its middle, where it covers more
// than its neighbours on either side; a glyph with any ink lights at least
// the dots it covers most.
#ifndef QUORVANE_FONTS_COVERAGE_DOTS_H_
#define QUORVANE_FONTS_COVERAGE_DOTS_H_

#include <cstdint>
#include <vector>

#include "fonts/glyph.h"
#include "fonts/glyph_box.h"

namespace quorvane {

// The ink on each dot of a box, row after row from the top, each from 0
// to `full`.
struct Coverage {
  int width = 0;
  int height = 0;
  std::uint32_t full = 1;
  std::vector<std::uint32_t> ink;

  [[nodiscard]] std::uint32_t at(int x, int y) const {
    return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// The glyph whose dots in `box` are those `coverage` (of the box's size)
// lights; no dot outside the box.
Glyph dotsOf(const Coverage& coverage, const GlyphBox& box);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_COVERAGE_DOTS_H_
