#include "fonts/packing.h"

#include <array>
#include <cstddef>
#include <string>

namespace quorvane {
namespace {

// Dot p of byte k under the scan: of row k, or of column k.
// cppcheck-suppress constParameter ; the dot is written through the result
bool& dotOf(Glyph& glyph, Scan scan, std::size_t k, std::size_t p) {
  return scan == Scan::kRow ? glyph.rows[k][p] : glyph.rows[p][k];
}

std::uint8_t bitOf(BitOrder order, std::size_t p) {
  const std::size_t shift =
      order == BitOrder::kMsbFirst ? kGlyphSize - 1 - p : p;
  return static_cast<std::uint8_t>(1U << shift);
}

std::uint8_t applyPolarity(Polarity polarity, std::uint8_t byte) {
  return polarity == Polarity::kLitOne
             ? byte
             : static_cast<std::uint8_t>(byte ^ 0xFFU);
}

}  // namespace

GlyphBytes pack(const Glyph& glyph, Packing packing) {
  Glyph copy = glyph;
  GlyphBytes bytes{};
  for (std::size_t k = 0; k < kGlyphSize; ++k) {
    std::uint8_t byte = 0;
    for (std::size_t p = 0; p < kGlyphSize; ++p) {
      if (dotOf(copy, packing.scan, k, p)) {
        byte = static_cast<std::uint8_t>(byte | bitOf(packing.bitOrder, p));
      }
    }
    bytes[k] = applyPolarity(packing.polarity, byte);
  }
  return bytes;
}

Glyph unpack(const GlyphBytes& bytes, Packing packing) {
  Glyph glyph;
  for (std::size_t k = 0; k < kGlyphSize; ++k) {
    const std::uint8_t byte = applyPolarity(packing.polarity, bytes[k]);
    for (std::size_t p = 0; p < kGlyphSize; ++p) {
      dotOf(glyph, packing.scan, k, p) =
          (byte & bitOf(packing.bitOrder, p)) != 0;
    }
  }
  return glyph;
}

std::string byteLine(const GlyphBytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Written into an array and made a string once: a whole font's lines are
  // written one after another.
  std::array<char, kGlyphSize * 5 - 1> line{};
  std::size_t at = 0;
  for (std::size_t k = 0; k < kGlyphSize; ++k) {
    if (k != 0) {
      line[at++] = ',';
    }
    line[at++] = '0';
    line[at++] = 'x';
    line[at++] = kDigits[bytes[k] >> 4U];
    line[at++] = kDigits[bytes[k] & 0x0FU];
  }
  return std::string(line.data(), line.size());
}

}  // namespace quorvane
