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

}  // namespace quorvane
