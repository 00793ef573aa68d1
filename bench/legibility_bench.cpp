// How legible outline glyphs drawn in a 7 x 7 box are: for each outline
// font named, the mean number of dots (of 64) in which its glyphs differ
// from a hand-drawn 8-pixel bitmap font's on the level-1 GB2312 hanzi both
// have, with the mean intersection over union of their lit dots, and how
// many with ink were drawn blank. The bitmap font is the reference only:
// the outlines are drawn as the glyphs command draws them alone.
//
//   legibility_bench [--check] BITMAP_FONT OUTLINE_FONT...
//
// --check fails (status 1) unless every outline font differs by at most
// kGoalDots on average, draws no hanzi blank, and shares enough characters
// with the reference for the mean to mean something.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fonts/char_set.h"
#include "fonts/font.h"
#include "fonts/glyph_box.h"

namespace {

constexpr double kGoalDots = 14.0;
constexpr std::size_t kFewestShared = 1000;

struct Figures {
  std::size_t shared = 0;
  std::size_t blank = 0;
  double meanDifferent = 0;
  double meanOverlap = 0;
};

Figures measure(const quorvane::Font& reference, const quorvane::Font& outlines,
                const std::vector<char32_t>& characters) {
  const quorvane::GlyphBox box{0, 0, 7, 7};
  Figures figures;
  double different = 0;
  double overlap = 0;
  for (const char32_t c : characters) {
    const std::optional<quorvane::Glyph> hand = reference.glyphFor(c);
    if (!hand) {
      continue;
    }
    const std::optional<quorvane::DrawnGlyph> drawn =
        outlines.drawnGlyphIn(c, box);
    if (!drawn) {
      continue;
    }
    int both = 0;
    int either = 0;
    int lit = 0;
    for (std::size_t y = 0; y < quorvane::kGlyphSize; ++y) {
      for (std::size_t x = 0; x < quorvane::kGlyphSize; ++x) {
        const bool a = hand->rows[y][x];
        const bool b = drawn->glyph.rows[y][x];
        both += a && b ? 1 : 0;
        either += a || b ? 1 : 0;
        lit += b ? 1 : 0;
        different += a != b ? 1 : 0;
      }
    }
    overlap += either == 0 ? 1.0 : static_cast<double>(both) / either;
    figures.blank += lit == 0 ? 1 : 0;
    ++figures.shared;
  }
  if (figures.shared != 0) {
    figures.meanDifferent = different / static_cast<double>(figures.shared);
    figures.meanOverlap = overlap / static_cast<double>(figures.shared);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  if (check) {
    ++first;
  }
  if (argc - first < 2) {
    (void)std::fprintf(stderr,
                       "usage: legibility_bench [--check] BITMAP_FONT "
                       "OUTLINE_FONT...\n");
    return 2;
  }
  try {
    const std::unique_ptr<quorvane::Font> reference =
        quorvane::openFont(argv[first]);
    const std::vector<char32_t> hanzi = quorvane::gb2312Hanzi(1);
    bool good = true;
    std::printf("%-24s %6s %10s %8s %6s\n", "font", "chars", "dots-diff", "IoU",
                "blank");
    for (int i = first + 1; i < argc; ++i) {
      const std::unique_ptr<quorvane::Font> outlines =
          quorvane::openFont(argv[i], quorvane::kFitToBox);
      const Figures figures = measure(*reference, *outlines, hanzi);
      const char* name = std::strrchr(argv[i], '/');
      std::printf("%-24s %6zu %10.2f %8.3f %6zu\n",
                  name != nullptr ? name + 1 : argv[i], figures.shared,
                  figures.meanDifferent, figures.meanOverlap, figures.blank);
      good = good && figures.shared >= kFewestShared &&
             figures.meanDifferent <= kGoalDots && figures.blank == 0 &&
             figures.meanOverlap > 0 && figures.meanOverlap <= 1;
    }
    if (check && !good) {
      (void)std::fprintf(stderr,
                         "legibility_bench: a font misses the goal of %.0f "
                         "dots, draws a hanzi blank or shares too few\n",
                         kGoalDots);
      return 1;
    }
  } catch (const std::exception& failure) {
    (void)std::fprintf(stderr, "legibility_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
