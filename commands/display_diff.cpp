#include "commands/display_diff.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

constexpr std::uint8_t kErasedByte = 0xFF;
constexpr std::size_t kAreaSize = 0x10000;
// Ranges kept before the first merge of those that came out of order.
constexpr std::size_t kFirstCompaction = 4096;

// A range's bytes are summed eight at a time: each word of eight with its
// bits that differ from 0xFF, times the word's weight. Weights are odd, so that
// a change of any one word always moves the sum, and drawn from SplitMix64, so
// that changes of several words cancel out only by chance.
constexpr std::size_t kWordBytes = 8;
constexpr std::size_t kWords = BeyondAreaDigest::kRangeSize / kWordBytes;
using Weights = std::array<std::uint64_t, kWords>;

constexpr Weights makeWeights() {
  Weights weights{};
  std::uint64_t state = 0;
  for (std::uint64_t& weight : weights) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t x = state;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    weight = (x ^ (x >> 31U)) | 1U;
  }
  return weights;
}

constexpr Weights kWeights = makeWeights();

// The word of eight bytes at `bytes`, in the machine's own order: both
// files are summed on one machine, so the order only has to be the same
// for every word, whole or in pieces.
std::uint64_t wordAt(const std::uint8_t* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A piece of a word: `count` bytes at `inWord`, its other bytes read as
// erased.
std::uint64_t pieceAt(std::size_t inWord, const std::uint8_t* bytes,
                      std::size_t count) {
  std::uint8_t piece[kWordBytes];
  std::memset(piece, kErasedByte, sizeof piece);
  std::memcpy(piece + inWord, bytes, count);
  return wordAt(piece);
}

// The share of `count` bytes from `place` of a range on: each word's bits
// that differ from 0xFF times its weight, a word given in pieces adding
// what it adds whole.
std::uint64_t shareOf(std::size_t place, const std::uint8_t* bytes,
                      std::size_t count) {
  std::uint64_t sum = 0;
  const std::size_t inWord = place % kWordBytes;
  if (inWord != 0) {
    const std::size_t head = std::min(count, kWordBytes - inWord);
    sum += kWeights[place / kWordBytes] * ~pieceAt(inWord, bytes, head);
    place += head;
    bytes += head;
    count -= head;
  }
  // One past the last weight when the head ends the range: never read then.
  const std::uint64_t* weight = kWeights.data() + place / kWordBytes;
  for (; count >= kWordBytes; count -= kWordBytes, bytes += kWordBytes) {
    sum += *weight++ * ~wordAt(bytes);
  }
  if (count > 0) {
    sum += *weight * ~pieceAt(0, bytes, count);
  }
  return sum;
}

// Which addresses of the area lie in some character's slot.
std::vector<bool> slotAddresses() {
  std::vector<bool> inSlot(kAreaSize);
  for (int number = kFirstCharacterNumber; number <= kLastCharacterNumber;
       ++number) {
    const auto start =
        static_cast<std::size_t>(slotOf(number) - 1) * kGlyphSize;
    std::fill_n(inSlot.begin() + static_cast<std::ptrdiff_t>(start), kGlyphSize,
                true);
  }
  return inSlot;
}

// Each number's character in `sheet`, or null.
std::vector<const SheetCharacter*> byNumber(const DisplaySheet& sheet) {
  std::vector<const SheetCharacter*> index(kLastCharacterNumber + 1);
  for (const SheetCharacter& character : sheet.characters) {
    index[static_cast<std::size_t>(character.number)] = &character;
  }
  return index;
}

GlyphBytes bytesOf(const SheetCharacter* character) {
  GlyphBytes bytes;
  bytes.fill(kErasedByte);
  return character == nullptr ? bytes : character->bytes;
}

bool isGlyph(const SheetCharacter* character) {
  return character != nullptr && !character->erased;
}

void compareCharacters(const DisplaySheet& older, const DisplaySheet& newer,
                       const std::vector<bool>& numbers,
                       DisplayDifference& difference) {
  const auto olderIndex = byNumber(older);
  const auto newerIndex = byNumber(newer);
  for (int number = kFirstCharacterNumber; number <= kLastCharacterNumber;
       ++number) {
    const auto n = static_cast<std::size_t>(number);
    if (!numbers.empty() && !numbers[n]) {
      continue;
    }
    CharacterDifference character{number, CharacterChange::kChanged,
                                  bytesOf(olderIndex[n]),
                                  bytesOf(newerIndex[n])};
    if (character.oldBytes == character.newBytes) {
      continue;
    }
    // Bytes that differ: at least one side holds a character.
    if (!isGlyph(olderIndex[n])) {
      character.change = CharacterChange::kOnlyNew;
      ++difference.onlyNew;
    } else if (!isGlyph(newerIndex[n])) {
      character.change = newerIndex[n] == nullptr ? CharacterChange::kOnlyOld
                                                  : CharacterChange::kErased;
      ++(newerIndex[n] == nullptr ? difference.onlyOld : difference.erased);
    } else {
      ++difference.changed;
    }
    difference.characters.push_back(character);
  }
}

std::size_t outsideBytesThatDiffer(const DisplaySheet& older,
                                   const DisplaySheet& newer) {
  static const std::vector<bool> inSlot = slotAddresses();
  std::size_t count = 0;
  for (std::size_t address = 0; address < kAreaSize; ++address) {
    if (!inSlot[address] && older.area[address] != newer.area[address]) {
      ++count;
    }
  }
  return count;
}

// Ranges that one digest has and the other lacks, or that sum up
// differently.
std::size_t rangesThatDiffer(const std::vector<BeyondAreaDigest::RangeSum>& a,
                             const std::vector<BeyondAreaDigest::RangeSum>& b) {
  std::size_t count = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && a[i].range < b[j].range)) {
      ++count;
      ++i;
    } else if (i == a.size() || b[j].range < a[i].range) {
      ++count;
      ++j;
    } else {
      count += a[i].sum != b[j].sum ? 1 : 0;
      ++i;
      ++j;
    }
  }
  return count;
}

}  // namespace

void BeyondAreaDigest::add(std::uint64_t address, const std::uint8_t* bytes,
                           std::size_t count) {
  while (count > 0) {
    const auto place = static_cast<std::size_t>(address % kRangeSize);
    const std::size_t here = std::min<std::size_t>(count, kRangeSize - place);
    // An erased byte adds nothing, as a byte no record gives.
    const std::uint64_t sum = shareOf(place, bytes, here);
    if (sum != 0) {
      const std::uint64_t range = address / kRangeSize;
      if (ranges_.empty() || ranges_.back().range != range) {
        // Records out of order leave a range in pieces: merged now and
        // then, so that the pieces never outgrow the ranges.
        if (ranges_.size() >= std::max(kFirstCompaction, 2 * compacted_)) {
          compact();
        }
        ranges_.push_back({range, 0});
      }
      ranges_.back().sum += sum;
    }
    address += here;
    bytes += here;
    count -= here;
  }
}

const std::vector<BeyondAreaDigest::RangeSum>& BeyondAreaDigest::ranges() {
  compact();
  return ranges_;
}

void BeyondAreaDigest::compact() {
  const auto byRange = [](const RangeSum& a, const RangeSum& b) {
    return a.range < b.range;
  };
  // Records in address order, as a programmer's image has them, leave
  // nothing to sort.
  if (!std::is_sorted(ranges_.begin(), ranges_.end(), byRange)) {
    std::sort(ranges_.begin(), ranges_.end(), byRange);
  }
  std::size_t kept = 0;
  // Merged in place: `kept` never passes the piece read (a copy).
  for (const RangeSum piece : ranges_) {
    if (kept > 0 && ranges_[kept - 1].range == piece.range) {
      ranges_[kept - 1].sum += piece.sum;
    } else {
      // A range whose pieces sum up to nothing holds erased bytes only
      // (or cancels out by chance): no range kept.
      kept -= kept > 0 && ranges_[kept - 1].sum == 0 ? 1 : 0;
      ranges_[kept++] = piece;
    }
  }
  kept -= kept > 0 && ranges_[kept - 1].sum == 0 ? 1 : 0;
  ranges_.resize(kept);
  compacted_ = kept;
}

DisplayDifference compareDisplays(const DisplaySheet& older,
                                  const DisplaySheet& newer,
                                  BeyondAreaDigest& olderBeyond,
                                  BeyondAreaDigest& newerBeyond,
                                  const std::vector<bool>& numbers) {
  DisplayDifference difference;
  compareCharacters(older, newer, numbers, difference);
  difference.outside = outsideBytesThatDiffer(older, newer);
  difference.beyondRanges =
      rangesThatDiffer(olderBeyond.ranges(), newerBeyond.ranges());
  return difference;
}

}  // namespace quorvane
