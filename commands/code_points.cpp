/*
 * Writes code points as U+ names, as lists of ranges and as UTF-8 bytes. Both range functions take
 * one path: forEachRun splits the list into runs, and characterRanges writes each run's names and,
 * where textOf yields them, its end characters. Nothing is sorted on the way, so the caller's
 * order decides the runs.
 */
#include "commands/code_points.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvane {
namespace {

// "…" in GBK, between the first and the last character of a run.
constexpr std::string_view kEllipsis = "\xA1\xAD";

}  // namespace

std::string codePointName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  auto rest = static_cast<std::uint32_t>(codePoint);
  // The test comes last so that 0 still yields a digit. Digits come out lowest first, hence the
  // insertion at the front.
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
  return characterRanges(codePoints,
                         [](char32_t) { return std::optional<std::string>(); });
}

std::string characterRanges(const std::vector<char32_t>& codePoints,
                            const CharacterText& textOf) {
  const auto shown = [&textOf](char32_t c) -> std::optional<std::string> {
    // Tested before textOf is asked, so a caller's textOf need not know about spaces and control
    // characters.
    const bool visible =
        c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0x3000;
    return visible ? textOf(c) : std::nullopt;
  };
  std::string text;
  forEachRun(codePoints, [&](char32_t first, char32_t last) {
    if (!text.empty()) {
      text.append(", ");
    }
    text.append(codePointName(first));
    if (last != first) {
      text.append("-").append(codePointName(last));
    }
    const std::optional<std::string> firstText = shown(first);
    const std::optional<std::string> lastText =
        last == first ? firstText : shown(last);
    // One end without text drops the other too, and the range stands by its names alone.
    if (firstText && lastText) {
      text.append(" ").append(*firstText);
      if (last != first) {
        text.append(kEllipsis).append(*lastText);
      }
    }
  });
  return text;
}

std::string utf8Of(char32_t codePoint) {
  const auto c = static_cast<std::uint32_t>(codePoint);
  std::string out;
  const auto byte = [&out](std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFFU));
  };
  // U+4E2D takes the three-byte branch: E0|4, 80|38, 80|2D, that is E4 B8 AD. Surrogates are not
  // screened here; characterMap does so before it calls.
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
