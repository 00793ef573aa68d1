#include "fonts/coverage_dots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// A coverage from rows of percentages (full = 100).
Coverage coverageOf(const std::vector<std::vector<std::uint32_t>>& rows) {
  Coverage coverage;
  coverage.height = static_cast<int>(rows.size());
  coverage.width = static_cast<int>(rows.front().size());
  coverage.full = 100;
  for (const auto& row : rows) {
    coverage.ink.insert(coverage.ink.end(), row.begin(), row.end());
  }
  return coverage;
}

// The glyph's rows as '#' and '.', rows joined by '/'.
std::string picture(const Glyph& glyph) {
  std::string text;
  for (const auto& row : glyph.rows) {
    if (!text.empty()) {
      text += '/';
    }
    for (const bool lit : row) {
      text += lit ? '#' : '.';
    }
  }
  return text;
}

// The box's rows of the glyph, as picture() writes them.
std::string boxPicture(const Glyph& glyph, const GlyphBox& box) {
  std::string text;
  for (int y = box.y; y < box.y + box.height; ++y) {
    if (!text.empty()) {
      text += '/';
    }
    for (int x = box.x; x < box.x + box.width; ++x) {
      text +=
          glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
              ? '#'
              : '.';
    }
  }
  return text;
}

TEST(CoverageDots, ADotIsLitFromHalfItsAreaAndAStrokesMiddleFromAThird) {
  const struct {
    const char* what;
    std::vector<std::vector<std::uint32_t>> rows;
    const char* lit;  // the box's first row, as '#' and '.'
  } cases[] = {
      {"half and more", {{50, 49, 100, 0}}, "#.#."},
      {"a thin vertical stroke's middle", {{0, 35, 0, 60}}, ".#.#"},
      {"below 35% is no stroke", {{0, 34, 0, 60}}, "...#"},
      {"the stroke's edge beside its middle", {{10, 40, 45, 10}}, "..#."},
      {"two equal dots are no middle", {{40, 40, 0, 60}}, "...#"},
      {"the box's edge counts as no ink", {{40, 0, 0, 40}}, "#..#"},
  };
  for (const auto& c : cases) {
    // The row three times over: no dot is the middle of a stroke down.
    const std::vector<std::vector<std::uint32_t>> rows(3, c.rows.front());
    const GlyphBox box{0, 0, 4, 3};
    EXPECT_EQ(boxPicture(dotsOf(coverageOf(rows), box), box),
              std::string(c.lit) + "/" + c.lit + "/" + c.lit)
        << c.what;
  }
}

TEST(CoverageDots, AThinHorizontalStrokeKeepsItsMiddleRow) {
  const GlyphBox box{0, 0, 3, 3};
  EXPECT_EQ(
      boxPicture(
          dotsOf(coverageOf({{10, 10, 10}, {40, 45, 40}, {10, 10, 10}}), box),
          box),
      ".../###/...");
}

TEST(CoverageDots, GlyphsWithInkAreNeverBlank) {
  // Too faint for any dot: the dots it covers most are lit, every one of
  // them.
  const GlyphBox wide{0, 0, 3, 2};
  EXPECT_EQ(boxPicture(dotsOf(coverageOf({{0, 3, 0}, {1, 0, 3}}), wide), wide),
            ".#./..#");
  const GlyphBox square{0, 0, 2, 2};
  EXPECT_EQ(boxPicture(dotsOf(coverageOf({{0, 0}, {0, 1}}), square), square),
            "../.#");
  // No ink, no dot.
  EXPECT_EQ(picture(dotsOf(coverageOf({{0, 0}, {0, 0}}), square)),
            picture(Glyph{}));
}

TEST(CoverageDots, DotsGoWhereTheBoxIsAndNowhereElse) {
  const Coverage full = coverageOf({{100, 100}, {100, 100}, {100, 100}});
  EXPECT_EQ(picture(dotsOf(full, GlyphBox{5, 4, 2, 3})),
            "......../......../......../......../"
            ".....##./.....##./.....##./........");
  EXPECT_EQ(picture(dotsOf(coverageOf({{100}}), GlyphBox{7, 7, 1, 1})),
            "......../......../......../......../"
            "......../......../......../.......#");
}

}  // namespace
}  // namespace quorvane
