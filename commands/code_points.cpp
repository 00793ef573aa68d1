#include "commands/code_points.h"

#include <cstddef>
#include <cstdint>

namespace quorvane {

std::string codePointName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  auto rest = static_cast<std::uint32_t>(codePoint);
  do {
    digits.insert(digits.begin(), kDigits[rest & 0xFU]);
    rest >>= 4U;
  } while (rest != 0);
  if (digits.size() < 4) {
    digits.insert(0, 4 - digits.size(), '0');
  }
  return "U+" + digits;
}

std::string codePointRanges(const std::vector<char32_t>& codePoints) {
  std::string text;
  for (std::size_t i = 0; i < codePoints.size();) {
    std::size_t last = i;
    while (last + 1 < codePoints.size() &&
           codePoints[last + 1] == codePoints[last] + 1) {
      ++last;
    }
    if (!text.empty()) {
      text.append(", ");
    }
    text.append(codePointName(codePoints[i]));
    if (last != i) {
      text.append("-").append(codePointName(codePoints[last]));
    }
    i = last + 1;
  }
  return text;
}

std::string utf8Of(char32_t codePoint) {
  const auto c = static_cast<std::uint32_t>(codePoint);
  std::string out;
  const auto byte = [&out](std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFFU));
  };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0U | c >> 6U);
    byte(0x80U | (c & 0x3FU));
  } else if (c < 0x10000) {
    byte(0xE0U | c >> 12U);
    byte(0x80U | (c >> 6U & 0x3FU));
    byte(0x80U | (c & 0x3FU));
  } else {
    byte(0xF0U | c >> 18U);
    byte(0x80U | (c >> 12U & 0x3FU));
    byte(0x80U | (c >> 6U & 0x3FU));
    byte(0x80U | (c & 0x3FU));
  }
  return out;
}

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
      length = 2;
      value = lead & 0x1FU;
      least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
      length = 3;
      value = lead & 0x0FU;
      least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
      length = 4;
      value = lead & 0x07U;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) {
        return std::nullopt;
      }
      value = value << 6U | (next & 0x3FU);
    }
    if (value < least || value > 0x10FFFF ||
        (value >= 0xD800 && value <= 0xDFFF)) {
      return std::nullopt;
    }
    codePoints.push_back(static_cast<char32_t>(value));
    i += length;
  }
  return codePoints;
}

}  // namespace quorvane
