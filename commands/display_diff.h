// Two display files compared as the display reads them, with no I/O: the
// characters of the area slot by slot, the area's other bytes one by one,
// and the bytes beyond the area range by range. A byte no record gives
// reads as 0xFF, so a file that leaves a slot out and one that writes it
// erased hold the same memory there.
#ifndef QUORVANE_COMMANDS_DISPLAY_DIFF_H_
#define QUORVANE_COMMANDS_DISPLAY_DIFF_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/display_sheet.h"
#include "fonts/packing.h"

namespace quorvane {

// The bytes of a hex file beyond the character area, summed up range by
// range as they stream past, so that two files of any size are compared
// without either being kept. Each word of eight bytes adds to its range's
// sum its bits that differ from 0xFF times a weight for its place: the
// order of the records, their lengths and the addressing that places them
// do not count, and an erased byte counts as none. A byte given twice
// counts twice (the first is not known any more when the second comes),
// so a file that writes over its own bytes there reads as different from
// one that writes them once.
class BeyondAreaDigest {
 public:
  static constexpr std::uint64_t kRangeSize = 256;

  void add(std::uint64_t address, const std::uint8_t* bytes, std::size_t count);

  struct RangeSum {
    std::uint64_t range = 0;  // address / kRangeSize
    std::uint64_t sum = 0;
  };
  // Each range that holds a byte other than 0xFF once, in address order,
  // with its sum (never 0).
  const std::vector<RangeSum>& ranges();

 private:
  void compact();

  std::vector<RangeSum> ranges_;
  std::size_t compacted_ = 0;  // ranges_.size() after the last compact()
};

enum class CharacterChange {
  kChanged,  // a character in both, its bytes differ
  kOnlyOld,  // a character in the old file; the new one has none there
  kOnlyNew,  // a character in the new file; the old one has none there
  kErased,   // a character in the old file; the new one writes it erased
};

struct CharacterDifference {
  int number = 0;
  CharacterChange change = CharacterChange::kChanged;
  GlyphBytes oldBytes{};  // 0xFF where the file has none
  GlyphBytes newBytes{};
};

struct DisplayDifference {
  std::vector<CharacterDifference> characters;  // in number order
  std::size_t changed = 0;
  std::size_t onlyOld = 0;
  std::size_t onlyNew = 0;
  std::size_t erased = 0;
  // Bytes of the area at addresses of no character's slot that differ.
  std::size_t outside = 0;
  // Ranges of BeyondAreaDigest::kRangeSize bytes beyond the area that
  // differ.
  std::size_t beyondRanges = 0;

  [[nodiscard]] bool same() const {
    return characters.empty() && outside == 0 && beyondRanges == 0;
  }
};

// `numbers`: numbers[n] tells whether character n is compared; empty: all.
// The bytes outside the slots are compared either way.
DisplayDifference compareDisplays(const DisplaySheet& older,
                                  const DisplaySheet& newer,
                                  BeyondAreaDigest& olderBeyond,
                                  BeyondAreaDigest& newerBeyond,
                                  const std::vector<bool>& numbers);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DISPLAY_DIFF_H_
