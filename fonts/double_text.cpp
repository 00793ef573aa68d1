/*
 * Converts doubles with from_chars and to_chars, which take no notice of the locale. Both readers
 * share one helper with three outcomes: a value in range, a value of 0 marked with the side on
 * which the text leaves a double's range, or nothing when the text is not read to its end.
 */
#include "fonts/double_text.h"

#include <charconv>
#include <system_error>

namespace quorvane {
namespace {

std::optional<ReadDouble> readWith(std::string_view text,
                                   std::chars_format format) {
  ReadDouble read;
  const auto [end, error] = std::from_chars(
      text.data(), text.data() + text.size(), read.value, format);
  if (error == std::errc::result_out_of_range) {
    // The magnitude tells which way: a text of many digits before an
    // exponent is large unless the exponent says otherwise.
    const std::size_t exponent = text.find_first_of("eEpP");
    // "1e-400" has its '-' right after the e and is too small; "1e400" is too large.
    const bool small = exponent != std::string_view::npos &&
                       text.substr(exponent + 1, 1) == "-";
    read.value = 0;
    read.range = small ? DoubleRange::kTooSmall : DoubleRange::kTooLarge;
    return read;
  }
  // from_chars stops without an error at the first character it cannot use, so "12x" is caught
  // only by comparing `end`.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return read;
}

}  // namespace

std::optional<ReadDouble> readHexDigits(std::string_view digits) {
  return readWith(digits, std::chars_format::hex);
}

std::optional<ReadDouble> readDecimal(std::string_view text) {
  return readWith(text, std::chars_format::general);
}

std::string fixedText(double value) {
  // Below 1e21 there are at most 21 digits and a sign. to_chars writes no terminating NUL, so
  // result.ptr marks the end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, 0);
  return {buffer, result.ptr};
}

std::string scientificText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific);
  return {buffer, result.ptr};
}

}  // namespace quorvane
