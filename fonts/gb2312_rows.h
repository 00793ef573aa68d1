// GB2312's symbol and hanzi rows in 区位 order, whatever decoder reads
// them.
#ifndef QUORVANE_FONTS_GB2312_ROWS_H_
#define QUORVANE_FONTS_GB2312_ROWS_H_

#include <cstdint>
#include <vector>

namespace quorvane {

// The two bytes of one GB2312 position (row and cell each plus 0xA0).
struct Gb2312Code {
  std::uint8_t lead;
  std::uint8_t trail;
};

// The hanzi of `level` (1: rows 16-55, 2: rows 56-87), cell after cell,
// as `decode` reads each position (0 where it reads none). Only CJK
// ideographs count: a decoder that gives an unassigned position a private
// character adds nothing.
template <typename Decode>
std::vector<char32_t> hanziOfLevel(int level, Decode decode) {
  constexpr int kFirstRow[] = {16, 56};
  constexpr int kLastRow[] = {55, 87};
  constexpr int kCells = 94;
  constexpr std::uint8_t kOffset = 0xA0;
  std::vector<char32_t> hanzi;
  if (level != 1 && level != 2) {
    return hanzi;
  }
  const auto at = static_cast<std::size_t>(level - 1);
  for (int row = kFirstRow[at]; row <= kLastRow[at]; ++row) {
    for (int cell = 1; cell <= kCells; ++cell) {
      const char32_t character =
          decode(Gb2312Code{static_cast<std::uint8_t>(kOffset + row),
                            static_cast<std::uint8_t>(kOffset + cell)});
      if (character >= 0x4E00 && character <= 0x9FFF) {
        hanzi.push_back(character);
      }
    }
  }
  return hanzi;
}

// GB2312's symbols (rows 1-9), cell after cell, as `decode` reads each
// position. Only the cells GB2312 assigns count: a decoder of a larger
// code (GBK adds small roman numerals in row 2 and vertical forms in row 6)
// fills some of the gaps, and those are not GB2312's.
template <typename Decode>
std::vector<char32_t> symbolsOfRows(Decode decode) {
  struct Cells {
    int row;
    int first;
    int last;
  };
  static constexpr Cells kAssigned[] = {
      {1, 1, 94},  {2, 17, 66}, {2, 69, 78}, {2, 81, 92}, {3, 1, 94},
      {4, 1, 83},  {5, 1, 86},  {6, 1, 24},  {6, 33, 56}, {7, 1, 33},
      {7, 49, 81}, {8, 1, 26},  {8, 37, 73}, {9, 4, 79}};
  constexpr std::uint8_t kOffset = 0xA0;
  std::vector<char32_t> symbols;
  for (const Cells& cells : kAssigned) {
    for (int cell = cells.first; cell <= cells.last; ++cell) {
      const char32_t character =
          decode(Gb2312Code{static_cast<std::uint8_t>(kOffset + cells.row),
                            static_cast<std::uint8_t>(kOffset + cell)});
      if (character != 0) {
        symbols.push_back(character);
      }
    }
  }
  return symbols;
}

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GB2312_ROWS_H_
