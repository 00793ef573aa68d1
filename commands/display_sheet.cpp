#include "commands/display_sheet.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "records/byte_entry.h"

namespace quorvane {
namespace {

constexpr std::size_t kSlotSpace = 0x10000;
constexpr std::uint8_t kErasedByte = 0xFF;

std::size_t slotStart(int number) {
  return static_cast<std::size_t>(slotOf(number) - 1) * kGlyphSize;
}

// The memory below 64 KiB byte by byte, and which bytes a record gave.
struct Memory {
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kSlotSpace);
  std::vector<bool> written = std::vector<bool>(kSlotSpace);
};

DisplaySheet sheetOf(const Memory& memory, std::size_t writtenCount) {
  DisplaySheet sheet;
  std::size_t inSlots = 0;
  for (int number = kFirstCharacterNumber; number <= kLastCharacterNumber;
       ++number) {
    const std::size_t start = slotStart(number);
    SheetCharacter character{number, {}, true};
    std::size_t count = 0;
    for (std::size_t k = 0; k < kGlyphSize; ++k) {
      const bool written = memory.written[start + k];
      count += written ? 1 : 0;
      character.bytes[k] = written ? memory.bytes[start + k] : kErasedByte;
      character.erased = character.erased && character.bytes[k] == kErasedByte;
    }
    if (count == 0) {
      continue;
    }
    inSlots += count;
    (character.erased ? sheet.erased : sheet.found) += 1;
    sheet.characters.push_back(character);
  }
  sheet.outside = writtenCount - inSlots;
  return sheet;
}

// The lines of `content`, without their line ends, one at a time.
template <typename Take>
void forEachLine(std::string_view content, Take take) {
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    take(line);
    if (end == std::string_view::npos) {
      break;
    }
    content.remove_prefix(end + 1);
  }
}

}  // namespace

bool looksLikeHexFile(std::string_view content) {
  bool hex = false;
  bool decided = false;
  forEachLine(content, [&](std::string_view line) {
    if (!decided && !line.empty()) {
      hex = line.front() == ':';
      decided = true;
    }
  });
  return hex;
}

DisplaySheet sheetOfHexFile(const HexFile& file) {
  Memory memory;
  std::set<std::uint64_t> high;
  file.visitData([&](std::uint64_t address, std::uint8_t value) {
    if (address < kSlotSpace) {
      memory.bytes[address] = value;
      memory.written[address] = true;
    } else {
      high.insert(address);
    }
  });
  const auto writtenCount = static_cast<std::size_t>(
      std::count(memory.written.begin(), memory.written.end(), true));
  DisplaySheet sheet = sheetOf(memory, writtenCount);
  sheet.outside += high.size();
  return sheet;
}

bool isBlankText(std::string_view content) {
  return content.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

bool looksBinary(std::string_view content) {
  return std::any_of(content.begin(), content.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 &&
           std::string_view("\t\n\v\f\r\x1A").find(c) == std::string_view::npos;
  });
}

DisplaySheet sheetOfBatch(std::string_view content) {
  using Kind = BatchLineProblem::Kind;
  Memory memory;
  DisplaySheet sheet;
  int number = 0;  // of the byte line to come; 0 before a number line
  std::size_t lineNumber = 0;
  std::size_t numberLine = 0;
  MemoryConsole quiet("");
  forEachLine(content, [&](std::string_view line) {
    ++lineNumber;
    if (number == 0) {
      const std::string text(line);
      number = isValidNumber(text) ? toCharacterNumber(text).value_or(0) : 0;
      if (number != 0) {
        ++sheet.goodLines;
        numberLine = lineNumber;
      } else if (!isBlankText(line)) {
        sheet.badLines.push_back({lineNumber, Kind::kNotNumber});
      }
      return;
    }
    if (isWholeCharacter(line)) {
      ++sheet.goodLines;
      const std::vector<int> values = convertEntries(line, quiet);
      const std::size_t start = slotStart(number);
      for (std::size_t k = 0; k < kGlyphSize; ++k) {
        memory.bytes[start + k] = static_cast<std::uint8_t>(values[k]);
        memory.written[start + k] = true;
      }
    } else {
      sheet.badLines.push_back({lineNumber, Kind::kNotCharacter});
    }
    number = 0;
  });
  if (number != 0) {
    sheet.badLines.push_back({numberLine, Kind::kNoBytes});
  }
  const auto writtenCount = static_cast<std::size_t>(
      std::count(memory.written.begin(), memory.written.end(), true));
  DisplaySheet counted = sheetOf(memory, writtenCount);
  counted.badLines = std::move(sheet.badLines);
  counted.goodLines = sheet.goodLines;
  return counted;
}

}  // namespace quorvane
