/*
 * Reads a glyph box from text and measures one from the dots that glyphs light. Parsing eats a
 * local view from the front, so the order of the helper calls is the grammar, and the range is
 * checked once at the end. Measuring widens four edges glyph by glyph, in any order.
 */
#include "fonts/glyph_box.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {
namespace {

constexpr int kGrid = static_cast<int>(kGlyphSize);

// A number of one digit or two (leading zeros aside) from the start of
// `text`, consumed; nothing when no digit starts it.
std::optional<int> takeNumber(std::string_view& text) {
  std::size_t digits = 0;
  int value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    // Capping at 9 keeps a long run of digits from overflowing, and 9 is still too big for the
    // grid: "12" gives 1, then 9.
    value = std::min(value * 10 + (text[digits] - '0'), kGrid + 1);
    ++digits;
  }
  if (digits == 0) {
    return std::nullopt;
  }
  text.remove_prefix(digits);
  return value;
}

bool takeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) {
    return false;
  }
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<GlyphBox> parseGlyphBox(std::string_view text) {
  GlyphBox box;
  const std::optional<int> width = takeNumber(text);
  if (!width || !(takeChar(text, 'x') || takeChar(text, 'X'))) {
    return std::nullopt;
  }
  const std::optional<int> height = takeNumber(text);
  if (!height) {
    return std::nullopt;
  }
  box.width = *width;
  box.height = *height;
  box.x = 0;
  box.y = 0;
  if (!text.empty()) {
    if (!takeChar(text, '+')) {
      return std::nullopt;
    }
    const std::optional<int> x = takeNumber(text);
    if (!x || !takeChar(text, '+')) {
      return std::nullopt;
    }
    const std::optional<int> y = takeNumber(text);
    if (!y || !text.empty()) {
      return std::nullopt;
    }
    box.x = *x;
    box.y = *y;
  }
  // 5x8+2+0 passes with sums 7 and 8; 7x7+2+0 reaches 9 and is refused.
  if (box.width < 1 || box.height < 1 || box.x + box.width > kGrid ||
      box.y + box.height > kGrid) {
    return std::nullopt;
  }
  return box;
}

void InkBox::add(const Glyph& glyph) {
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      if (glyph
              .rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        left_ = std::min(left_, x);
        right_ = std::max(right_, x);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
      }
    }
  }
}

std::optional<GlyphBox> InkBox::box() const {
  // The first lit dot sets all four edges, so testing one is enough.
  if (right_ < 0) {
    return std::nullopt;
  }
  // Both edges are inclusive, hence the 1: columns 2 to 6 are 5 wide.
  return GlyphBox{left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
}

}  // namespace quorvane
