#include "commands/display_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "commands/text_lines.h"
#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "records/byte_entry.h"

namespace quorvane {
namespace {

constexpr std::size_t kSlotSpace = 0x10000;
constexpr std::uint8_t kErasedByte = 0xFF;
// Ctrl+Z, with which old Windows editors end a text.
constexpr std::string_view kEndOfText = "\x1A";

std::size_t slotStart(int number) {
  return static_cast<std::size_t>(slotOf(number) - 1) * kGlyphSize;
}

// The memory below 64 KiB byte by byte, and which bytes a record gave;
// a byte beyond it is only counted, as often as records give it (telling
// them apart would take memory as large as the file).
struct Memory {
  void put(std::uint64_t address, std::uint8_t value) {
    if (address < kSlotSpace) {
      bytes[address] = value;
      written[address] = true;
    } else {
      ++above;
    }
  }
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kSlotSpace);
  std::vector<bool> written = std::vector<bool>(kSlotSpace);
  std::uint64_t above = 0;
};

DisplaySheet sheetOf(const Memory& memory) {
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
  const auto writtenCount = static_cast<std::size_t>(
      std::count(memory.written.begin(), memory.written.end(), true));
  sheet.outside = writtenCount - inSlots;
  sheet.area.resize(kSlotSpace);
  for (std::size_t address = 0; address < kSlotSpace; ++address) {
    sheet.area[address] =
        memory.written[address] ? memory.bytes[address] : kErasedByte;
  }
  sheet.above = memory.above;
  return sheet;
}

// What each byte tells of the text it is in.
constexpr std::uint8_t kBinaryByte = 1;  // no text has it
constexpr std::uint8_t kBlankByte = 2;   // white space
using ByteKinds = std::array<std::uint8_t, 256>;

const ByteKinds& byteKinds() {
  static const ByteKinds kinds = [] {
    ByteKinds table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
      const char c = static_cast<char>(byte);
      if (byte < 0x20 && std::string_view("\t\n\v\f\r\x1A").find(c) ==
                             std::string_view::npos) {
        table[byte] |= kBinaryByte;
      }
      if (std::string_view(" \t\r\n\v\f").find(c) != std::string_view::npos) {
        table[byte] |= kBlankByte;
      }
    }
    return table;
  }();
  return kinds;
}

// What HexFile::parse() would find wrong with a line too long to keep.
HexProblem cutLineProblem(const TextLine& line) {
  if (line.text.front() != ':') {
    return HexProblem::kNoColon;
  }
  // A CR that ends the text is no line end there: a digit that is none.
  if (!line.hexDigitsAfterFirst || (line.endsText && line.endsInReturn)) {
    return HexProblem::kNotHexDigit;
  }
  // The colon is one byte of the line: its digits are odd when it is even.
  return line.oddLength ? HexProblem::kLengthMismatch
                        : HexProblem::kOddDigitCount;
}

// A batch's lines one at a time: a number line from 1 to 5119, then a
// byte line of one whole character.
class BatchReader {
 public:
  // `line` without its line end; `cut` when it was too long to keep, and
  // `blank` when it holds nothing but blanks.
  void take(std::size_t lineNumber, std::string_view line, bool cut,
            bool blank);
  DisplaySheet finish();

 private:
  void judge(std::size_t lineNumber, std::string_view line, bool cut,
             bool blank);

  Memory memory_;
  std::vector<BatchLineProblem> badLines_;
  std::size_t goodLines_ = 0;
  int number_ = 0;  // of the byte line to come; 0 before a number line
  std::size_t numberLine_ = 0;
  // The line of a lone Ctrl+Z, while nothing but blank lines followed it:
  // the end of the text if nothing else does.
  std::size_t endMark_ = 0;
  MemoryConsole quiet_{""};
};

void BatchReader::take(std::size_t lineNumber, std::string_view line, bool cut,
                       bool blank) {
  if (endMark_ != 0) {
    if (blank) {
      return;
    }
    // Not the end after all: the mark is a line like any other. The blank
    // lines after it come after a number line's fault or in place of one,
    // where they are no fault either way.
    judge(std::exchange(endMark_, 0), kEndOfText, false, false);
  }
  if (!cut && line == kEndOfText) {
    endMark_ = lineNumber;
    return;
  }
  judge(lineNumber, line, cut, blank);
}

void BatchReader::judge(std::size_t lineNumber, std::string_view line, bool cut,
                        bool blank) {
  using Kind = BatchLineProblem::Kind;
  if (number_ == 0) {
    const std::string text(cut ? std::string_view() : line);
    number_ =
        !cut && isValidNumber(text) ? toCharacterNumber(text).value_or(0) : 0;
    if (number_ != 0) {
      ++goodLines_;
      numberLine_ = lineNumber;
    } else if (!blank) {
      badLines_.push_back({lineNumber, Kind::kNotNumber});
    }
    return;
  }
  if (!cut && isWholeCharacter(line)) {
    ++goodLines_;
    const std::vector<int> values = convertEntries(line, quiet_);
    const std::size_t start = slotStart(number_);
    for (std::size_t k = 0; k < kGlyphSize; ++k) {
      memory_.put(start + k, static_cast<std::uint8_t>(values[k]));
    }
  } else {
    badLines_.push_back({lineNumber, Kind::kNotCharacter});
  }
  number_ = 0;
}

DisplaySheet BatchReader::finish() {
  if (number_ != 0) {
    badLines_.push_back({numberLine_, BatchLineProblem::Kind::kNoBytes});
    number_ = 0;
  }
  DisplaySheet sheet = sheetOf(memory_);
  sheet.badLines = std::move(badLines_);
  sheet.goodLines = goodLines_;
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
  file.visitData([&memory](std::uint64_t address, std::uint8_t value) {
    memory.put(address, value);
  });
  return sheetOf(memory);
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
  BatchReader reader;
  std::size_t number = 0;
  forEachLine(content, [&](std::string_view line) {
    reader.take(++number, line, false, isBlankText(line));
  });
  return reader.finish();
}

struct DisplayFileReader::State {
  enum class Kind { kUndecided, kHex, kBatch };

  void take(std::string_view piece);
  void takeLine(const TextLine& line);
  void takeHexLine(const TextLine& line);
  Problem finish();

  TextLines lines{[this](const TextLine& line) { takeLine(line); }};
  std::size_t lineNumber = 0;
  Kind kind = Kind::kUndecided;
  bool binary = false;
  bool blank = true;
  HexLineReader hex;
  std::optional<HexError> hexError;
  std::unique_ptr<Memory> memory;  // of a hex file
  std::unique_ptr<BatchReader> batch;
  BeyondArea beyondArea;
  DisplaySheet sheet;
};

DisplayFileReader::DisplayFileReader() : state_(std::make_unique<State>()) {}
DisplayFileReader::~DisplayFileReader() = default;

void DisplayFileReader::setBeyondArea(BeyondArea take) {
  state_->beyondArea = std::move(take);
}

void DisplayFileReader::take(std::string_view piece) { state_->take(piece); }

DisplayFileReader::Problem DisplayFileReader::finish() {
  return state_->finish();
}

const DisplaySheet& DisplayFileReader::sheet() const { return state_->sheet; }

HexError DisplayFileReader::hexError() const {
  return state_->hexError.value_or(HexError{});
}

void DisplayFileReader::State::take(std::string_view piece) {
  const ByteKinds& kinds = byteKinds();
  for (const char c : piece) {
    const std::uint8_t byteKind = kinds[static_cast<unsigned char>(c)];
    binary = binary || (byteKind & kBinaryByte) != 0;
    blank = blank && (byteKind & kBlankByte) != 0;
  }
  // Past a bad line of a hex file, only a binary byte could change what
  // is said.
  if (!hexError) {
    lines.take(piece);
  }
}

void DisplayFileReader::State::takeLine(const TextLine& line) {
  ++lineNumber;
  std::string_view text = line.text;
  if (!line.cut && !text.empty() && text.back() == '\r') {
    text.remove_suffix(1);
  }
  if (kind == Kind::kUndecided) {
    if (text.empty() && !line.cut) {
      return;
    }
    kind = text.front() == ':' ? Kind::kHex : Kind::kBatch;
    if (kind == Kind::kHex) {
      memory = std::make_unique<Memory>();
    } else {
      batch = std::make_unique<BatchReader>();
    }
  }
  if (kind == Kind::kHex) {
    takeHexLine(line);
  } else {
    batch->take(lineNumber, text, line.cut,
                line.cut ? line.blank : isBlankText(text));
  }
}

// A hex file's line loses its CR only before an LF, as HexFile reads it.
void DisplayFileReader::State::takeHexLine(const TextLine& line) {
  if (hexError) {
    return;
  }
  std::optional<HexProblem> problem;
  if (line.cut) {
    problem = cutLineProblem(line);
  } else {
    std::string_view text = line.text;
    if (!line.endsText && !text.empty() && text.back() == '\r') {
      text.remove_suffix(1);
    }
    HexLineReader::Data data;
    problem = hex.read(text, data);
    for (std::size_t k = 0; k < data.count; ++k) {
      memory->put(data.address + k, data.bytes[k]);
    }
    const std::uint64_t end = data.address + data.count;
    if (beyondArea && end > kSlotSpace) {
      const std::uint64_t first =
          std::max<std::uint64_t>(data.address, kSlotSpace);
      const auto skipped = static_cast<std::size_t>(first - data.address);
      beyondArea(first, data.bytes + skipped, data.count - skipped);
    }
  }
  if (problem) {
    hexError = HexError{lineNumber, *problem};
  }
}

DisplayFileReader::Problem DisplayFileReader::State::finish() {
  if (!hexError) {
    lines.finish();
  }
  if (binary) {
    return Problem::kBinary;
  }
  if (blank) {
    return Problem::kBlank;
  }
  if (kind == Kind::kHex) {
    if (hexError) {
      return Problem::kHexLine;
    }
    sheet = sheetOf(*memory);
    return Problem::kNone;
  }
  if (!batch) {
    batch = std::make_unique<BatchReader>();
  }
  sheet = batch->finish();
  return sheet.goodLines == 0 ? Problem::kNoDisplayLines : Problem::kNone;
}

}  // namespace quorvane
