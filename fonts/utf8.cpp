/*
 * Decodes a whole string or nothing. decodeUtf8 takes ASCII itself, asks leadOf what any other
 * first byte promises, then checks and folds in that many continuation bytes. One bad byte
 * discards everything decoded before it.
 */
#include "fonts/utf8.h"

#include <cstdint>

namespace quorvane {
namespace {

struct Lead {
  std::size_t continuations;
  char32_t bits;
  // The bounds of the first continuation byte, which rule out overlong
  // forms, surrogates and code points past U+10FFFF.
  std::uint8_t lowest;
  std::uint8_t highest;
};

// Gives nothing for a byte that cannot start a multi-byte sequence: ASCII, 0x80 to 0xC1, and 0xF5
// up.
std::optional<Lead> leadOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    return Lead{1, byte & 0x1FU, 0x80, 0xBF};
  }
  if (byte >= 0xE0 && byte <= 0xEF) {
    const std::uint8_t lowest = byte == 0xE0 ? 0xA0 : 0x80;
    // 0xED 0xA0 would begin 0xD800, the first surrogate.
    const std::uint8_t highest = byte == 0xED ? 0x9F : 0xBF;
    return Lead{2, byte & 0x0FU, lowest, highest};
  }
  if (byte >= 0xF0 && byte <= 0xF4) {
    const std::uint8_t lowest = byte == 0xF0 ? 0x90 : 0x80;
    const std::uint8_t highest = byte == 0xF4 ? 0x8F : 0xBF;
    return Lead{3, byte & 0x07U, lowest, highest};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t i = 0;
  while (i < text.size()) {
    // Where char is signed, bytes from 0x80 up would otherwise be negative and pass as ASCII.
    const auto byte = static_cast<std::uint8_t>(text[i]);
    ++i;
    if (byte < 0x80) {
      codePoints.push_back(byte);
      continue;
    }
    const std::optional<Lead> lead = leadOf(byte);
    // `i` is already past the lead byte, so this keeps text[i + k] in bounds.
    if (!lead || text.size() - i < lead->continuations) {
      return std::nullopt;
    }
    char32_t codePoint = lead->bits;
    for (std::size_t k = 0; k < lead->continuations; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      const std::uint8_t lowest = k == 0 ? lead->lowest : 0x80;
      const std::uint8_t highest = k == 0 ? lead->highest : 0xBF;
      if (next < lowest || next > highest) {
        return std::nullopt;
      }
      // For 0xE0 0xA0 0x80 the value goes 0, 0x20, 0x800.
      codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    i += lead->continuations;
    codePoints.push_back(codePoint);
  }
  return codePoints;
}

}  // namespace quorvane
