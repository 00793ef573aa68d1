/*
 * Checks compareDisplays() on whole Intel HEX texts and BeyondAreaDigest on raw bytes. For the
 * comparison, record() and base() write the text, read() streams it through a DisplayFileReader
 * that fills a sheet and a digest at once, and compare() hands both pairs to compareDisplays().
 * The expected results therefore rest on the reader as well as on the comparison. The digest tests
 * at the end call add() directly, with the same bytes cut and ordered in different ways, and
 * compare the resulting ranges.
 */
#include "commands/display_diff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// An Intel HEX data record of `bytes` at `address` (below 64 KiB), its
// checksum worked out here.
std::string record(unsigned address, const std::vector<std::uint8_t>& bytes,
                   unsigned type = 0) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The length field is one byte, so `bytes` may hold at most 255. The four header bytes go
  // through the same loop as the data because the checksum covers them too.
  std::vector<std::uint8_t> all = {static_cast<std::uint8_t>(bytes.size()),
                                   static_cast<std::uint8_t>(address >> 8U),
                                   static_cast<std::uint8_t>(address & 0xFFU),
                                   static_cast<std::uint8_t>(type)};
  all.insert(all.end(), bytes.begin(), bytes.end());
  unsigned sum = 0;
  std::string line(":");
  for (const std::uint8_t byte : all) {
    sum += byte;
    line.push_back(kDigits[byte >> 4U]);
    line.push_back(kDigits[byte & 0xFU]);
  }
  // The checksum brings the sum of the record's bytes to 0 modulo 256. For record(0, {0x18, 0x24})
  // the bytes 02 00 00 00 18 24 add up to 0x3E, 0x100 - 0x3E is 0xC2, and the line reads
  // :020000001824C2. A sum whose low byte is 0 gives 0x100, which the cast cuts to 0x00.
  const auto check = static_cast<std::uint8_t>(0x100U - (sum & 0xFFU));
  line.push_back(kDigits[check >> 4U]);
  line.push_back(kDigits[check & 0xFU]);
  return line + "\n";
}

// The linear base record for the 64 KiB from `base` * 0x10000 on.
std::string base(unsigned base) {
  // The base stays in force for the records after it until another one comes, so base(0) leads
  // back into the character area.
  return record(0,
                {static_cast<std::uint8_t>(base >> 8U),
                 static_cast<std::uint8_t>(base & 0xFFU)},
                4);
}

// Both halves of one file: what lies below 0x10000 ends up in the sheet, what lies above it in the
// digest.
struct Read {
  DisplaySheet sheet;
  BeyondAreaDigest beyond;
};

Read read(const std::string& text) {
  Read result;
  DisplayFileReader reader;
  // Set before the first piece, since the reader passes the bytes on while it takes the text. The
  // callback refers to the local `result`, which outlives the reader.
  reader.setBeyondArea([&result](std::uint64_t address,
                                 const std::uint8_t* bytes, std::size_t count) {
    result.beyond.add(address, bytes, count);
  });
  reader.take(text);
  // finish() has to run before sheet(), as it is what builds the sheet. EXPECT is used because
  // ASSERT needs a function that returns void.
  EXPECT_EQ(reader.finish(), DisplayFileReader::Problem::kNone) << text;
  result.sheet = reader.sheet();
  return result;
}

DisplayDifference compare(const std::string& older, const std::string& newer,
                          const std::vector<bool>& numbers = {}) {
  // Named variables, since compareDisplays() takes the digests by non-const reference.
  Read a = read(older);
  Read b = read(newer);
  return compareDisplays(a.sheet, b.sheet, a.beyond, b.beyond, numbers);
}

const std::vector<std::uint8_t> kA = {0x18, 0x24, 0x42, 0x7E,
                                      0x42, 0x42, 0x42, 0x00};
const std::vector<std::uint8_t> kErased(8, 0xFF);
// Number 10's slot is slot 17, at 0x80; slot 10 (0x48) is no number's.
constexpr unsigned kNumber10 = 0x80;

TEST(CompareDisplays, TellsEachChangeOfACharacter) {
  // An unchanged character in both files: it must not be listed, and it keeps the side without
  // number 10 from being an empty text, which the reader refuses.
  const std::string one = record(0, kA);
  const std::vector<std::uint8_t> kOneDot = {0x18, 0x24, 0x42, 0x7F,
                                             0x42, 0x42, 0x42, 0x00};
  // A slot that is absent and one written as 0xFF both count as no character on the old side,
  // hence kOnlyNew for either. On the new side they are told apart: absent gives kOnlyOld, written
  // erased gives kErased. A half-written slot is still a character, its last four bytes reading
  // 0xFF.
  const struct {
    const char* name;
    std::string older;
    std::string newer;
    CharacterChange change;
  } cases[] = {
      {"one dot", record(kNumber10, kA), record(kNumber10, kOneDot),
       CharacterChange::kChanged},
      {"half a slot written", record(kNumber10, kA),
       record(kNumber10, {0x18, 0x24, 0x42, 0x7E}), CharacterChange::kChanged},
      {"removed", one + record(kNumber10, kA), one, CharacterChange::kOnlyOld},
      {"added", one, one + record(kNumber10, kA), CharacterChange::kOnlyNew},
      {"added over an erased slot", one + record(kNumber10, kErased),
       one + record(kNumber10, kA), CharacterChange::kOnlyNew},
      {"erased", one + record(kNumber10, kA), one + record(kNumber10, kErased),
       CharacterChange::kErased},
  };
  for (const auto& c : cases) {
    const DisplayDifference difference = compare(c.older, c.newer);
    ASSERT_EQ(difference.characters.size(), 1U) << c.name;
    const CharacterDifference& character = difference.characters[0];
    EXPECT_EQ(character.number, 10) << c.name;
    EXPECT_EQ(character.change, c.change) << c.name;
    // The four counters together make 1, so a character is counted under one kind and not under a
    // second as well.
    EXPECT_EQ(difference.changed + difference.onlyOld + difference.onlyNew +
                  difference.erased,
              1U)
        << c.name;
    EXPECT_EQ(difference.changed,
              c.change == CharacterChange::kChanged ? 1U : 0U)
        << c.name;
    EXPECT_EQ(difference.onlyOld,
              c.change == CharacterChange::kOnlyOld ? 1U : 0U)
        << c.name;
    EXPECT_EQ(difference.onlyNew,
              c.change == CharacterChange::kOnlyNew ? 1U : 0U)
        << c.name;
    EXPECT_EQ(difference.erased, c.change == CharacterChange::kErased ? 1U : 0U)
        << c.name;
    EXPECT_FALSE(difference.same()) << c.name;
    EXPECT_EQ(difference.outside, 0U) << c.name;
  }
}

TEST(CompareDisplays, GivesBothSidesBytesAsTheDisplayReadsThem) {
  // The old file gives only bytes 0 and 1 of the slot, the new one only byte 6 (address 0x86).
  // Each side must be filled up with 0xFF, not with zeros or with the other side's bytes.
  const DisplayDifference difference =
      compare(record(kNumber10, {0x18, 0x24}), record(kNumber10 + 6, {0x01}));
  ASSERT_EQ(difference.characters.size(), 1U);
  EXPECT_EQ(difference.characters[0].oldBytes,
            (GlyphBytes{0x18, 0x24, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(difference.characters[0].newBytes,
            (GlyphBytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xFF}));
}

// What reads as the same memory, however the files write it.
TEST(CompareDisplays, FindsNothingWhereTheMemoryIsTheSame) {
  // The overwriting case stays inside the area, where the later record wins; beyond it a byte
  // given twice would count twice. In the last case base(0) is needed before the area's records,
  // or they would land at 0x20000 and up.
  const struct {
    const char* name;
    std::string older;
    std::string newer;
  } cases[] = {
      {"a slot left out and one written erased", record(0, kA),
       record(0, kA) + record(kNumber10, kErased)},
      {"erased bytes outside the slots", record(0, kA),
       record(0, kA) + record(0x48, {0xFF, 0xFF})},
      {"erased bytes beyond the area", record(0, kA),
       record(0, kA) + base(1) + record(0, {0xFF, 0xFF})},
      {"a byte written over by a later record", record(0, kA),
       record(0, {0x00}) + record(0, kA)},
      {"records of another length and order",
       record(0, kA) + base(2) + record(0x10, {1, 2, 3, 4}),
       base(2) + record(0x12, {3, 4}) + record(0x10, {1, 2}) + base(0) +
           record(4, {0x42, 0x42, 0x42, 0x00}) +
           record(0, {0x18, 0x24, 0x42, 0x7E})},
  };
  for (const auto& c : cases) {
    const DisplayDifference difference = compare(c.older, c.newer);
    EXPECT_TRUE(difference.same()) << c.name;
    EXPECT_EQ(difference.characters.size(), 0U) << c.name;
  }
}

TEST(CompareDisplays, CountsBytesOutsideTheSlotsApart) {
  // The byte at 0x48 is 1 in both files and so does not count, while its neighbours do.
  const DisplayDifference difference =
      compare(record(0, kA) + record(0x48, {1, 2, 3}) + record(0x7F, {9}),
              record(0, kA) + record(0x48, {1, 7}) + record(0xFFF8, {5}) +
                  record(0xFFFF, {6}));
  // 0x49 changed, 0x4A and 0x7F gone (read 0xFF now), 0xFFF8 and 0xFFFF
  // new: the area's last slot, 0xFFF8 to 0xFFFF, is no number's either.
  EXPECT_EQ(difference.outside, 5U);
  EXPECT_TRUE(difference.characters.empty());
  // No character differs here, so the bytes outside the slots alone must keep same() from being
  // true.
  EXPECT_FALSE(difference.same());
}

TEST(CompareDisplays, ComparesOnlyTheNumbersAskedFor) {
  const std::string older = record(0, kA) + record(8, kA);
  const std::string newer =
      record(0, kErased) + record(8, kErased) + record(0x48, {1});
  // One entry for each number from 0 to 5119, so that a character's number is its index; entry 0
  // belongs to no character.
  std::vector<bool> numbers(5120);
  numbers[2] = true;
  const DisplayDifference difference = compare(older, newer, numbers);
  ASSERT_EQ(difference.characters.size(), 1U);
  EXPECT_EQ(difference.characters[0].number, 2);
  // The other erased character was not asked for, so it must be missing from the counter as well
  // as from the list.
  EXPECT_EQ(difference.erased, 1U);
  // The bytes outside the slots are compared whatever the numbers.
  EXPECT_EQ(difference.outside, 1U);
  // Without a list of numbers both erased characters are found.
  EXPECT_EQ(compare(older, newer).characters.size(), 2U);
}

TEST(CompareDisplays, CountsRangesBeyondTheAreaThatDiffer) {
  // Goes in front of both texts, so neither is blank where a case leaves one side empty. It comes
  // before any base record, so it stays at address 0.
  const std::string area = record(0, kA);
  // A range is address / 256: 0x100FF lies in range 0x100 and 0x10100 in 0x101, so two
  // neighbouring bytes can make two ranges. The same byte at 0x10020 and 0x20020 also makes two,
  // as each range is filled on one side only. The straddling record puts four erased bytes at
  // 0xFFFC to 0xFFFF and its last two at 0x10000 and 0x10001.
  const struct {
    const char* name;
    std::string older;
    std::string newer;
    std::size_t ranges;
  } cases[] = {
      {"one byte", base(1) + record(0x10, {1, 2}),
       base(1) + record(0x10, {1, 3}), 1},
      {"the last byte of a range and the first of the next",
       base(1) + record(0xFF, {1, 2}), base(1) + record(0xFF, {3, 4}), 2},
      {"a byte only the old file has", base(1) + record(0x20, {1}), "", 1},
      {"a byte only the new file has", "", base(0x100) + record(0x20, {1}), 1},
      {"the same bytes 64 KiB apart", base(1) + record(0x20, {1}),
       base(2) + record(0x20, {1}), 2},
      {"two bytes swapped", base(1) + record(0x20, {1, 2}),
       base(1) + record(0x20, {2, 1}), 1},
      {"a record straddling the area's end",
       record(0xFFFC, {0xFF, 0xFF, 0xFF, 0xFF, 1, 2}),
       record(0xFFFC, {0xFF, 0xFF, 0xFF, 0xFF, 1, 3}), 1},
  };
  for (const auto& c : cases) {
    const DisplayDifference difference =
        compare(area + c.older, area + c.newer);
    EXPECT_EQ(difference.beyondRanges, c.ranges) << c.name;
    EXPECT_EQ(difference.outside, 0U) << c.name;
    EXPECT_TRUE(difference.characters.empty()) << c.name;
    EXPECT_FALSE(difference.same()) << c.name;
  }
}

// A record across 0xFFFF/0x10000: its bytes below count in the area, those
// above beyond it, each once.
TEST(CompareDisplays, CountsARecordAcrossTheAreasEndOnEachSide) {
  // Of the four bytes from 0xFFFE on, the first two fall in the area's last slot, which is no
  // number's, and the other two in range 0x100. In "both" the bytes at 0xFFFF and 0x10000 differ,
  // one on each side of the boundary.
  const struct {
    const char* name;
    std::vector<std::uint8_t> older;
    std::vector<std::uint8_t> newer;
    std::size_t outside;
    std::size_t ranges;
  } cases[] = {
      {"below", {1, 2, 3, 4}, {9, 2, 3, 4}, 1, 0},
      {"above", {1, 2, 3, 4}, {1, 2, 3, 9}, 0, 1},
      {"both", {1, 2, 3, 4}, {1, 9, 9, 4}, 1, 1},
  };
  for (const auto& c : cases) {
    const DisplayDifference difference =
        compare(record(0xFFFE, c.older), record(0xFFFE, c.newer));
    EXPECT_EQ(difference.outside, c.outside) << c.name;
    EXPECT_EQ(difference.beyondRanges, c.ranges) << c.name;
  }
}

// Bytes out of order, in more pieces than are kept before a merge, sum up
// as the same bytes in order do.
TEST(BeyondAreaDigest, SumsRangesWhateverTheOrder) {
  BeyondAreaDigest inOrder;
  BeyondAreaDigest shuffled;
  constexpr std::uint64_t kBytes =
      std::uint64_t{3} * 4096 * BeyondAreaDigest::kRangeSize;
  std::vector<std::uint8_t> values(kBytes);
  for (std::uint64_t k = 0; k < kBytes; ++k) {
    // Since 7 is odd, k * 7 + 1 takes each byte value once in 256 steps. Each range thus holds 255
    // bytes other than 0xFF, and none may be dropped as erased.
    values[k] = static_cast<std::uint8_t>(k * 7 + 1);
  }
  inOrder.add(0x10000, values.data(), values.size());
  // Every other range first, then the rest, backwards.
  const std::uint64_t ranges = kBytes / BeyondAreaDigest::kRangeSize;
  for (const std::uint64_t parity : {0U, 1U}) {
    // Testing before the decrement lets the unsigned counter run down to 0 and stop there.
    for (std::uint64_t r = ranges; r-- > 0;) {
      if (r % 2 == parity) {
        const std::uint64_t at = r * BeyondAreaDigest::kRangeSize;
        shuffled.add(0x10000 + at, values.data() + at,
                     BeyondAreaDigest::kRangeSize);
      }
    }
  }
  // The first ranges once more, a byte at a time, backwards: no whole
  // word of eight comes in one piece.
  BeyondAreaDigest bytewise;
  // Three whole ranges and five bytes of a fourth, 773 bytes in all, hence the four ranges
  // expected below.
  constexpr std::uint64_t kBytewise = 3 * BeyondAreaDigest::kRangeSize + 5;
  for (std::uint64_t k = kBytewise; k-- > 0;) {
    bytewise.add(0x10000 + k, &values[k], 1);
  }
  BeyondAreaDigest whole;
  whole.add(0x10000, values.data(), kBytewise);
  const auto& a = inOrder.ranges();
  const auto& b = shuffled.ranges();
  ASSERT_EQ(a.size(), ranges);
  ASSERT_EQ(b.size(), ranges);
  for (std::size_t k = 0; k < a.size(); ++k) {
    // 0x10000 / 256 is 0x100, the first range beyond the area.
    EXPECT_EQ(a[k].range, 0x100 + k);
    EXPECT_EQ(a[k].range, b[k].range);
    EXPECT_EQ(a[k].sum, b[k].sum);
  }
  ASSERT_EQ(bytewise.ranges().size(), 4U);
  ASSERT_EQ(whole.ranges().size(), 4U);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(bytewise.ranges()[k].sum, whole.ranges()[k].sum) << k;
  }
  // Stops at three: the fourth range holds only five bytes here but all 256 in `inOrder`, so its
  // sum is checked against `whole` alone.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(bytewise.ranges()[k].sum, a[k].sum) << k;
  }
}

TEST(BeyondAreaDigest, KeepsNoRangeOfErasedBytesOnly) {
  BeyondAreaDigest digest;
  // 600 bytes from 0x10000 touch ranges 0x100 to 0x102. The single byte then goes to 0x101FF, the
  // last of range 0x101, so only that range may remain; the 0xFF given there before adds nothing.
  const std::vector<std::uint8_t> erased(600, 0xFF);
  digest.add(0x10000, erased.data(), erased.size());
  const std::uint8_t one = 1;
  digest.add(0x10000 + 0x1FF, &one, 1);
  ASSERT_EQ(digest.ranges().size(), 1U);
  EXPECT_EQ(digest.ranges()[0].range, 0x101U);
}

}  // namespace
}  // namespace quorvane
