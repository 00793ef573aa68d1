#include "fonts/packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// A glyph drawn as eight rows of '#' (lit) and '.'.
Glyph picture(const std::vector<std::string>& rows) {
  Glyph glyph;
  for (std::size_t y = 0; y < kGlyphSize; ++y) {
    for (std::size_t x = 0; x < kGlyphSize; ++x) {
      glyph.rows[y][x] = rows[y][x] == '#';
    }
  }
  return glyph;
}

std::vector<Packing> allPackings() {
  std::vector<Packing> packings;
  for (const Scan scan : {Scan::kRow, Scan::kColumn}) {
    for (const BitOrder order : {BitOrder::kMsbFirst, BitOrder::kLsbFirst}) {
      for (const Polarity polarity : {Polarity::kLitOne, Polarity::kLitZero}) {
        // cppcheck-suppress useStlAlgorithm
        packings.push_back({scan, order, polarity});
      }
    }
  }
  return packings;
}

std::string nameOf(Packing packing) {
  return std::string(packing.scan == Scan::kRow ? "row" : "column") + "/" +
         (packing.bitOrder == BitOrder::kMsbFirst ? "msb-first" : "lsb-first") +
         "/" + (packing.polarity == Polarity::kLitOne ? "lit-one" : "lit-zero");
}

// Only the top-left dot and the dot right of it lit, and the one below
// it: which byte and which bit each lands in tells the scan and the bit
// order apart.
const Glyph kCorner = picture({"##......", "#.......", "........", "........",
                               "........", "........", "........", "........"});

// Worked out by hand from the page's definitions (逐行/逐列, 顺向/逆向,
// 阴码/阳码), not by the code.
TEST(Packing, CornerUnderEachOfTheEightWays) {
  struct Case {
    Packing packing;
    GlyphBytes bytes;
  };
  const Case cases[] = {
      {{Scan::kRow, BitOrder::kMsbFirst, Polarity::kLitOne},
       {0xC0, 0x80, 0, 0, 0, 0, 0, 0}},
      {{Scan::kRow, BitOrder::kLsbFirst, Polarity::kLitOne},
       {0x03, 0x01, 0, 0, 0, 0, 0, 0}},
      {{Scan::kColumn, BitOrder::kMsbFirst, Polarity::kLitOne},
       {0xC0, 0x80, 0, 0, 0, 0, 0, 0}},
      {{Scan::kColumn, BitOrder::kLsbFirst, Polarity::kLitOne},
       {0x03, 0x01, 0, 0, 0, 0, 0, 0}},
      {{Scan::kRow, BitOrder::kMsbFirst, Polarity::kLitZero},
       {0x3F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {{Scan::kRow, BitOrder::kLsbFirst, Polarity::kLitZero},
       {0xFC, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {{Scan::kColumn, BitOrder::kMsbFirst, Polarity::kLitZero},
       {0x3F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {{Scan::kColumn, BitOrder::kLsbFirst, Polarity::kLitZero},
       {0xFC, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pack(kCorner, c.packing), c.bytes) << nameOf(c.packing);
    EXPECT_EQ(unpack(c.bytes, c.packing), kCorner) << nameOf(c.packing);
  }
}

// The row/column cases above coincide for a glyph symmetric about its
// diagonal; this one is not.
TEST(Packing, ColumnScanReadsDownTheColumns) {
  const Glyph bar = picture({"########", "........", "........", "........",
                             "........", "........", "........", "........"});
  EXPECT_EQ(pack(bar, {Scan::kRow, BitOrder::kMsbFirst, Polarity::kLitOne}),
            (GlyphBytes{0xFF, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pack(bar, {Scan::kColumn, BitOrder::kMsbFirst, Polarity::kLitOne}),
            (GlyphBytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));
  EXPECT_EQ(pack(bar, {Scan::kColumn, BitOrder::kLsbFirst, Polarity::kLitOne}),
            (GlyphBytes{0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}));
}

// The page's smiley in its default way, and its example line.
TEST(Packing, DefaultIsRowMsbFirstLitOne) {
  const Glyph smiley =
      picture({"........", ".######.", "#......#", "#.#..#.#", "#......#",
               "#..##..#", ".######.", "........"});
  const GlyphBytes bytes = pack(smiley, Packing{});
  EXPECT_EQ(byteLine(bytes), "0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00");
}

// Every value of a byte at every position, under every way, comes back as
// it went in; and a byte's value decides its own row or column alone.
TEST(Packing, EveryByteAtEveryPositionRoundTrips) {
  for (const Packing packing : allPackings()) {
    for (std::size_t position = 0; position < kGlyphSize; ++position) {
      for (unsigned value = 0; value < 256; ++value) {
        const std::uint8_t blank =
            packing.polarity == Polarity::kLitOne ? 0x00 : 0xFF;
        GlyphBytes bytes;
        bytes.fill(blank);
        bytes[position] = static_cast<std::uint8_t>(value);
        const Glyph glyph = unpack(bytes, packing);
        ASSERT_EQ(pack(glyph, packing), bytes)
            << nameOf(packing) << " byte " << position << " = " << value;
        // The lit dots are exactly the set bits (or clear ones) of that
        // byte, in its row or column.
        std::size_t lit = 0;
        for (const auto& row : glyph.rows) {
          lit += static_cast<std::size_t>(
              std::count(row.begin(), row.end(), true));
        }
        const auto litBits = static_cast<std::size_t>(__builtin_popcount(
            packing.polarity == Polarity::kLitOne ? value : value ^ 0xFFU));
        ASSERT_EQ(lit, litBits) << nameOf(packing);
        const std::size_t p =
            packing.bitOrder == BitOrder::kMsbFirst ? 0 : kGlyphSize - 1;
        const bool firstBitLit =
            ((packing.polarity == Polarity::kLitOne ? value : ~value) &
             0x80U) != 0;
        const bool dot = packing.scan == Scan::kRow ? glyph.rows[position][p]
                                                    : glyph.rows[p][position];
        ASSERT_EQ(dot, firstBitLit) << nameOf(packing);
      }
    }
  }
}

TEST(Packing, ByteLineHasLowercaseXAndUppercaseDigits) {
  EXPECT_EQ(byteLine({0x00, 0x0A, 0xAB, 0xFF, 0x10, 0x01, 0xC3, 0x9E}),
            "0x00,0x0A,0xAB,0xFF,0x10,0x01,0xC3,0x9E");
}

}  // namespace
}  // namespace quorvane
