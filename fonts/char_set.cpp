#include "fonts/char_set.h"

#include <optional>
#include <string>
#include <utility>

#include "fonts/utf8.h"

namespace quorvane {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kMaxHexDigits = 6;

struct Range {
  char32_t from;
  char32_t to;
};

std::string_view trimmed(std::string_view text) {
  const std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t start = text.find_first_not_of(kSpace);
  if (start == std::string_view::npos) {
    return {};
  }
  return text.substr(start, text.find_last_not_of(kSpace) - start + 1);
}

bool startsWithCodePointPrefix(std::string_view text) {
  return text.size() >= 2 && (text[0] == 'U' || text[0] == 'u') &&
         text[1] == '+';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// One to six hex digits from the start of `text`, consumed.
std::optional<char32_t> takeHex(std::string_view& text) {
  char32_t value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && digits <= kMaxHexDigits &&
         hexDigit(text[digits]) >= 0) {
    value = value * 16 + static_cast<char32_t>(hexDigit(text[digits]));
    ++digits;
  }
  if (digits == 0 || digits > kMaxHexDigits) {
    return std::nullopt;
  }
  text.remove_prefix(digits);
  return value;
}

// The separators the page takes between a range's ends.
bool takeSeparator(std::string_view& text) {
  for (const std::string_view separator : {"-", "\xE2\x80\x93", "~", ".."}) {
    if (text.substr(0, separator.size()) == separator) {
      text.remove_prefix(separator.size());
      return true;
    }
  }
  return false;
}

// U+XXXX or U+XXXX-U+YYYY as the page writes a range (the second U+ may
// be left out; – ~ .. also separate), whatever its ends' order.
std::optional<Range> rangeOf(std::string_view part) {
  std::string_view rest = trimmed(part);
  if (!startsWithCodePointPrefix(rest)) {
    return std::nullopt;
  }
  rest.remove_prefix(2);
  const std::optional<char32_t> from = takeHex(rest);
  if (!from) {
    return std::nullopt;
  }
  rest = trimmed(rest);
  if (rest.empty()) {
    return Range{*from, *from};
  }
  if (!takeSeparator(rest)) {
    return std::nullopt;
  }
  rest = trimmed(rest);
  if (startsWithCodePointPrefix(rest)) {
    rest.remove_prefix(2);
  }
  const std::optional<char32_t> to = takeHex(rest);
  if (!to || !rest.empty()) {
    return std::nullopt;
  }
  return Range{*from, *to};
}

// The set's characters in order, each once.
class Collector {
 public:
  void add(char32_t codePoint) {
    if (codePoint >= seen_.size()) {
      seen_.resize(static_cast<std::size_t>(codePoint) + 1, false);
    }
    if (!seen_[codePoint]) {
      seen_[codePoint] = true;
      characters_.push_back(codePoint);
    }
  }
  std::vector<char32_t> take() { return std::move(characters_); }

 private:
  std::vector<bool> seen_;
  std::vector<char32_t> characters_;
};

// Adds the part's characters; false when it does not parse.
bool addPart(std::string_view part, Collector& collector) {
  if (trimmed(part).empty()) {
    return false;
  }
  std::string name(trimmed(part));
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (name == "gb2312-1" || name == "gb2312-2") {
    for (const char32_t hanzi : gb2312Hanzi(name.back() - '0')) {
      collector.add(hanzi);
    }
    return true;
  }
  if (startsWithCodePointPrefix(trimmed(part))) {
    const std::optional<Range> range = rangeOf(part);
    if (!range || range->to < range->from || range->to > kLastCodePoint) {
      return false;
    }
    for (char32_t codePoint = range->from; codePoint <= range->to;
         ++codePoint) {
      collector.add(codePoint);
    }
    return true;
  }
  const std::optional<std::vector<char32_t>> text = decodeUtf8(trimmed(part));
  if (!text) {
    return false;
  }
  for (const char32_t codePoint : *text) {
    collector.add(codePoint);
  }
  return true;
}

}  // namespace

std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
    std::string_view set) {
  Collector collector;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = set.find(',', start);
    const std::string_view part = set.substr(start, comma - start);
    if (!addPart(part, collector)) {
      return CharSetError{std::string(part)};
    }
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  return collector.take();
}

}  // namespace quorvane
