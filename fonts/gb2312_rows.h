// GB2312's hanzi rows in 区位 order, whatever decoder reads them.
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

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GB2312_ROWS_H_
