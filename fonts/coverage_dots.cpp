#include "fonts/coverage_dots.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {
namespace {

// The share of a dot, in hundredths, that lights it outright, and the
// share that lights it where it is the middle of a stroke. Chosen by the
// legibility benchmark (bench/legibility_bench.cpp) over two fonts of
// different design.
constexpr std::uint64_t kLitPercent = 50;
constexpr std::uint64_t kStrokePercent = 35;

bool atLeast(std::uint32_t ink, std::uint32_t full, std::uint64_t percent) {
  return std::uint64_t{ink} * 100 >= std::uint64_t{full} * percent;
}

// The ink beside (x, y) at (x + dx, y + dy), none outside the box.
std::uint32_t inkBeside(const Coverage& coverage, int x, int y, int dx,
                        int dy) {
  const int nx = x + dx;
  const int ny = y + dy;
  if (nx < 0 || ny < 0 || nx >= coverage.width || ny >= coverage.height) {
    return 0;
  }
  return coverage.at(nx, ny);
}

// Whether (x, y) covers more than the dots on both sides of it across a
// vertical stroke (left and right) or a horizontal one (above and below).
bool middleOfStroke(const Coverage& coverage, int x, int y) {
  const std::uint32_t ink = coverage.at(x, y);
  const bool across = ink > inkBeside(coverage, x, y, -1, 0) &&
                      ink > inkBeside(coverage, x, y, 1, 0);
  const bool down = ink > inkBeside(coverage, x, y, 0, -1) &&
                    ink > inkBeside(coverage, x, y, 0, 1);
  return across || down;
}

void light(Glyph& glyph, const GlyphBox& box, int x, int y) {
  glyph.rows[static_cast<std::size_t>(box.y) + static_cast<std::size_t>(y)]
            [static_cast<std::size_t>(box.x) + static_cast<std::size_t>(x)] =
      true;
}

}  // namespace

Glyph dotsOf(const Coverage& coverage, const GlyphBox& box) {
  Glyph glyph;
  bool any = false;
  std::uint32_t most = 0;
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const std::uint32_t ink = coverage.at(x, y);
      most = std::max(most, ink);
      if (atLeast(ink, coverage.full, kLitPercent) ||
          (atLeast(ink, coverage.full, kStrokePercent) &&
           middleOfStroke(coverage, x, y))) {
        light(glyph, box, x, y);
        any = true;
      }
    }
  }
  if (any || most == 0) {
    return glyph;
  }
  // Ink too faint for any dot of its own (a dot of punctuation drawn
  // small) still shows where it is thickest: no glyph with ink is blank.
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (coverage.at(x, y) == most) {
        light(glyph, box, x, y);
      }
    }
  }
  return glyph;
}

}  // namespace quorvane
