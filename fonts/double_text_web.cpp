// The web build's C++ library has no floating-point from_chars/to_chars;
// its C library reads and writes doubles in the C locale, the only one it
// has.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fonts/double_text.h"

namespace quorvane {
namespace {

std::optional<ReadDouble> readWithStrtod(const std::string& text) {
  ReadDouble read;
  char* end = nullptr;
  errno = 0;
  read.value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) {
    return std::nullopt;
  }
  // A magnitude below the smallest normal double sets ERANGE too, though
  // it is read as closely as it can be; only one read as zero is lost.
  if (errno == ERANGE && std::isinf(read.value)) {
    read.range = DoubleRange::kTooLarge;
    read.value = 0;
  } else if (errno == ERANGE && read.value == 0) {
    read.range = DoubleRange::kTooSmall;
  }
  return read;
}

}  // namespace

std::optional<ReadDouble> readHexDigits(std::string_view digits) {
  if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
    return std::nullopt;
  }
  return readWithStrtod("0x" + std::string(digits));
}

std::optional<ReadDouble> readDecimal(std::string_view text) {
  if (text.empty() || text.front() == '+' || text.front() == '-') {
    return std::nullopt;
  }
  return readWithStrtod(std::string(text));
}

std::string fixedText(double value) {
  char buffer[40];
  const int size = std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return {buffer, static_cast<std::size_t>(size)};
}

std::string scientificText(double value) {
  char buffer[40];
  for (int digits = 0;; ++digits) {
    const int size =
        std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
    if (digits >= 16 || std::strtod(buffer, nullptr) == value) {
      return {buffer, static_cast<std::size_t>(size)};
    }
  }
}

}  // namespace quorvane
