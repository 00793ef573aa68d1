#include "records/record_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "records/byte_entry.h"
#include "records/hex_digits.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr std::int64_t kSlotSize = 8;
constexpr std::int64_t kHighestAddress = 0xFFFF;
constexpr int kHighestValue = 0xFF;

// Address of the slot's first byte. Wide enough that no slot number can
// overflow it.
std::int64_t slotStart(int idx) {
  return (static_cast<std::int64_t>(idx) - 1) * kSlotSize;
}

std::string valueTooLarge(int value) {
  std::string line;
  line.append(texts::kValueTooLargePrefix)
      .append(intToHexString(value))
      .append(texts::kValueTooLargeSuffix)
      .push_back('\n');
  return line;
}

// A block goes into the display's file only when its line is one whole
// character: a ninth byte would overwrite the next character's slot, and
// a skipped or cut entry would shift or change the bytes after it.
// The message begins with the character's number: in a long batch the
// slot alone would not tell the user which character to look at.
void giveToSink(BlockSink& sink, Console& console, std::string_view line,
                const std::vector<int>& values, int idx, int characterNumber) {
  if (!isWholeCharacter(line)) {
    std::string text(texts::kBlockNumberPrefix);
    text.append(std::to_string(characterNumber))
        .append(texts::kFullWidthColon)
        .append(texts::kHexNotWholeCharacter)
        .push_back('\n');
    console.writeErr(text);
    sink.miss();
    return;
  }
  Block block{static_cast<std::uint32_t>(slotStart(idx)), {}};
  block.bytes.assign(values.begin(), values.end());
  sink.take(std::move(block));
}

}  // namespace

std::string intToHexString(int num) {
  if (num < 0) {
    char low[2];
    putHexByte(low,
               static_cast<std::uint8_t>(static_cast<unsigned>(num) & 0xFFu));
    return std::string(low, 2);
  }
  std::string text;
  auto rest = static_cast<unsigned>(num);
  do {
    text.insert(text.begin(), kDigits[rest & 0xF]);
    rest >>= 4;
  } while (rest != 0);
  if (text.size() < 2) {
    text.insert(text.begin(), '0');
  }
  return text;
}

std::string recordLine(int address, int value) {
  const auto high = static_cast<std::uint8_t>((address >> 8) & 0xFF);
  const auto low = static_cast<std::uint8_t>(address & 0xFF);
  const auto data = static_cast<std::uint8_t>(value & 0xFF);
  const auto checksum =
      static_cast<std::uint8_t>(0x100u - ((1u + high + low + data) & 0xFFu));
  char line[] = ":01aaaa00ddcc\n";
  char* out = line + 3;
  out = putHexByte(out, high);
  out = putHexByte(out, low);
  out = putHexByte(out + 2, data);
  putHexByte(out, checksum);
  return std::string(line, sizeof line - 1);
}

void writeBlock(Console& console, const std::vector<int>& values, int idx) {
  std::string header;
  header.append("\n").append(texts::kHeader).append("\n\n");
  console.writeOut(header);
  const int start = static_cast<int>(slotStart(idx));
  for (std::size_t i = 0; i < values.size(); ++i) {
    console.writeOut(recordLine(start + static_cast<int>(i), values[i]));
  }
  console.writeOut("\n");
}

std::optional<std::string> refusal(const std::vector<int>& values, int idx) {
  const auto tooLarge = std::find_if(
      values.begin(), values.end(),
      [](int value) { return value < 0 || value > kHighestValue; });
  if (tooLarge != values.end()) {
    return valueTooLarge(*tooLarge);
  }
  const std::int64_t first = slotStart(idx);
  const auto count = static_cast<std::int64_t>(values.size());
  if (first < 0 || first + count - 1 > kHighestAddress) {
    std::string line(texts::kAddressOutOfRange);
    line.push_back('\n');
    return line;
  }
  return std::nullopt;
}

void translate(Console& console, int idx, BlockSink* sink,
               int characterNumber) {
  std::string line;
  const std::vector<int> values =
      getHexData(console, sink != nullptr ? &line : nullptr);
  std::optional<std::string> reason;
  if (values.empty()) {
    reason = std::string(texts::kEmptyList).append("\n");
  } else {
    reason = refusal(values, idx);
  }
  if (reason) {
    console.writeErr(*reason);
    if (sink != nullptr) {
      sink->miss();
    }
    return;
  }
  writeBlock(console, values, idx);
  if (sink != nullptr) {
    giveToSink(*sink, console, line, values, idx, characterNumber);
  }
}

}  // namespace quorvane
