#include "fonts/char_set.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "fonts/utf8.h"

namespace quorvane {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kMaxHexDigits = 6;
constexpr char32_t kFirstPrintableAscii = 0x20;
constexpr char32_t kLastPrintableAscii = 0x7E;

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
  static constexpr std::string_view kSeparators[] = {"-", "\xE2\x80\x93", "~",
                                                     ".."};
  const auto* found =
      std::find_if(std::begin(kSeparators), std::end(kSeparators),
                   [&](std::string_view separator) {
                     return text.substr(0, separator.size()) == separator;
                   });
  if (found == std::end(kSeparators)) {
    return false;
  }
  text.remove_prefix(found->size());
  return true;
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

// gb2312- and whatever follows up to the part's end, without spaces, names
// a set, as on the page, and so do gb2312 and ascii alone.
bool isSetName(std::string_view name) {
  constexpr std::string_view kPrefix = "gb2312-";
  return name == "gb2312" || name == "ascii" ||
         (name.substr(0, kPrefix.size()) == kPrefix &&
          name.find_first_of(" \t\n\v\f\r") == std::string_view::npos);
}

// The named set's characters in order, or nothing for a name of a set's
// form that names none.
std::optional<std::vector<char32_t>> namedSet(std::string_view name) {
  if (name == "gb2312-1" || name == "gb2312-2") {
    return gb2312Hanzi(name.back() - '0');
  }
  if (name == "gb2312-symbols") {
    return gb2312Symbols();
  }
  if (name == "gb2312") {
    std::vector<char32_t> all = gb2312Symbols();
    for (const int level : {1, 2}) {
      const std::vector<char32_t> hanzi = gb2312Hanzi(level);
      all.insert(all.end(), hanzi.begin(), hanzi.end());
    }
    return all;
  }
  if (name == "ascii") {
    std::vector<char32_t> printable;
    for (char32_t c = kFirstPrintableAscii; c <= kLastPrintableAscii; ++c) {
      printable.push_back(c);
    }
    return printable;
  }
  return std::nullopt;
}

// Adds the part's characters; false when it does not parse. An empty part
// adds nothing.
bool addPart(std::string_view part, Collector& collector) {
  if (trimmed(part).empty()) {
    return true;
  }
  std::string name(trimmed(part));
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (isSetName(name)) {
    const std::optional<std::vector<char32_t>> characters = namedSet(name);
    if (!characters) {
      return false;
    }
    for (const char32_t character : *characters) {
      collector.add(character);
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
  // Spaces around a part only set it apart from the comma (U+20 asks for
  // a space).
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
  // A set of empty parts parses: it is empty, which the command says as
  // such, not as a part it cannot parse.
  return collector.take();
}

}  // namespace quorvane
