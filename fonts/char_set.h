// The characters a command is asked for, in order: parts joined by commas,
// each a code point (U+4E2D), a range (U+4E00-U+61FE), a named set
// (gb2312-1, gb2312-2: GB2312's level-1 and level-2 hanzi in 区位 order;
// gb2312-symbols: its symbols, rows 1-9; gb2312: all three, symbols first;
// ascii: U+0020-U+007E) or literal text (spaces around a part dropped). A
// character given twice keeps its first place.
#ifndef QUORVANE_FONTS_CHAR_SET_H_
#define QUORVANE_FONTS_CHAR_SET_H_

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane {

// The part that does not parse, as it was given.
struct CharSetError {
  std::string part;
};

// An empty set (",,,") is no error: its caller says it is empty.
// `set` is UTF-8; the command converts its argument from the locale's
// character set (or the wide command line on Windows) first.
std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
    std::string_view set);

// GB2312's hanzi of `level` (1: 3755, 2: 3008) in 区位 order, derived from
// the platform's own GB2312 decoder.
std::vector<char32_t> gb2312Hanzi(int level);

// GB2312's 682 symbols (rows 1-9) in 区位 order, the rows' gaps left out,
// derived from the platform's own GB2312 decoder.
std::vector<char32_t> gb2312Symbols();

}  // namespace quorvane

#endif  // QUORVANE_FONTS_CHAR_SET_H_
