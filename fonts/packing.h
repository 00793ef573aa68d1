// How a glyph becomes the eight bytes of its slot, and back: the page's
// 取模方式, so that the command line and the page agree byte for byte.
#ifndef QUORVANE_FONTS_PACKING_H_
#define QUORVANE_FONTS_PACKING_H_

#include <array>
#include <cstdint>
#include <string>

#include "fonts/glyph.h"

namespace quorvane {

using GlyphBytes = std::array<std::uint8_t, kGlyphSize>;

// row: byte k is row k, read from its left dot; column: byte k is column
// k, read from its top dot.
enum class Scan : std::uint8_t { kRow, kColumn };
// msbFirst: the first dot read is bit 7; lsbFirst: it is bit 0.
enum class BitOrder : std::uint8_t { kMsbFirst, kLsbFirst };
// litOne: a lit dot is a 1 bit; litZero: a 0 bit.
enum class Polarity : std::uint8_t { kLitOne, kLitZero };

struct Packing {
  Scan scan = Scan::kRow;
  BitOrder bitOrder = BitOrder::kMsbFirst;
  Polarity polarity = Polarity::kLitOne;
};

GlyphBytes pack(const Glyph& glyph, Packing packing);
Glyph unpack(const GlyphBytes& bytes, Packing packing);

// The byte line as the page writes it and the byte prompt reads it:
// "0x00,0x7E,..." (lowercase x, uppercase digits).
std::string byteLine(const GlyphBytes& bytes);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_PACKING_H_
