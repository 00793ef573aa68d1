#include "hexfile/hex_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "records/hex_digits.h"

namespace quorvane {
namespace {

constexpr std::uint8_t kData = 0x00;
constexpr std::uint8_t kEndOfFile = 0x01;
constexpr std::uint8_t kSegmentBase = 0x02;
constexpr std::uint8_t kLinearBase = 0x04;
constexpr std::uint8_t kLastType = 0x05;
// Length, two address bytes, type, checksum.
constexpr std::size_t kFrameBytes = 5;
constexpr std::size_t kMaxRecordBytes = 255 + kFrameBytes;
// ':' and the digits of the length, address and type.
constexpr std::size_t kFirstDataDigit = 9;
constexpr std::size_t kMaxNewRecordBytes = 16;
constexpr std::size_t kAddressSpace = std::size_t{HexFile::kHighestAddress} + 1;

// The length a record of `type` must have; -1 for any length.
int requiredLength(std::uint8_t type) {
  switch (type) {
    case kEndOfFile:
      return 0;
    case kSegmentBase:
    case kLinearBase:
      return 2;
    case kData:
      return -1;
    default:  // start addresses
      return 4;
  }
}

// Each character's value as a hex digit, kNotDigit for any other: read
// by table, the text of a big file is checked at the speed of memory.
constexpr std::uint8_t kNotDigit = 0x10;
using DigitTable = std::array<std::uint8_t, 256>;

const DigitTable& digitTable() {
  static const DigitTable table = [] {
    DigitTable values{};
    for (std::size_t c = 0; c < values.size(); ++c) {
      const int value = hexDigitValue(static_cast<char>(c));
      values[c] = value < 0 ? kNotDigit : static_cast<std::uint8_t>(value);
    }
    return values;
  }();
  return table;
}

std::uint8_t digitValue(const DigitTable& table, char c) {
  return table[static_cast<unsigned char>(c)];
}

std::uint8_t byteAt(const DigitTable& table, const char* digits) {
  return static_cast<std::uint8_t>(digitValue(table, digits[0]) << 4 |
                                   digitValue(table, digits[1]));
}

bool allHexDigits(const DigitTable& table, std::string_view text) {
  return std::all_of(text.begin(), text.end(), [&table](char c) {
    return digitValue(table, c) != kNotDigit;
  });
}

// Checks the digits of a record no longer than kMaxRecordBytes and decodes
// them into `bytes` in the same pass; false when one is not a hex digit.
// An odd last digit is only checked.
bool decodeDigits(const DigitTable& table, std::string_view digits,
                  std::uint8_t* bytes) {
  unsigned seen = 0;
  const std::size_t count = digits.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t high = digitValue(table, digits[2 * i]);
    const std::uint8_t low = digitValue(table, digits[2 * i + 1]);
    seen |= high | low;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  if (digits.size() % 2 != 0) {
    seen |= digitValue(table, digits.back());
  }
  return (seen & kNotDigit) == 0;
}

// The problem of a line too long for any record.
HexProblem overlongProblem(const DigitTable& table, std::string_view digits) {
  if (!allHexDigits(table, digits)) {
    return HexProblem::kNotHexDigit;
  }
  return digits.size() % 2 != 0 ? HexProblem::kOddDigitCount
                                : HexProblem::kLengthMismatch;
}

// Checks the record in `text` and decodes it into `bytes`, which has room
// for kMaxRecordBytes; the problem, if any.
std::optional<HexProblem> decode(std::string_view text, std::uint8_t* bytes) {
  if (text.front() != ':') {
    return HexProblem::kNoColon;
  }
  const DigitTable& table = digitTable();
  const std::string_view digits = text.substr(1);
  if (digits.size() > 2 * kMaxRecordBytes) {
    return overlongProblem(table, digits);
  }
  if (!decodeDigits(table, digits, bytes)) {
    return HexProblem::kNotHexDigit;
  }
  if (digits.size() % 2 != 0) {
    return HexProblem::kOddDigitCount;
  }
  const std::size_t count = digits.size() / 2;
  if (count < kFrameBytes || bytes[0] + kFrameBytes != count) {
    return HexProblem::kLengthMismatch;
  }
  unsigned sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    sum += bytes[i];
  }
  if ((sum & 0xFFu) != 0) {
    return HexProblem::kBadChecksum;
  }
  const std::uint8_t type = bytes[3];
  if (type > kLastType) {
    return HexProblem::kUnknownType;
  }
  const int length = requiredLength(type);
  if (length >= 0 && bytes[0] != length) {
    return HexProblem::kLengthForType;
  }
  return std::nullopt;
}

// ':' and the digits of the longest record put() adds.
constexpr std::size_t kMaxNewRecordText =
    1 + 2 * (kMaxNewRecordBytes + kFrameBytes);

// A line of a file's text from `begin` on: the text without its line end,
// the line end itself, and where the next line begins.
struct Line {
  std::string_view text;
  std::string_view end;
  std::size_t next;
};

Line lineAt(std::string_view all, std::size_t begin) {
  const std::size_t newline = all.find('\n', begin);
  const std::size_t next =
      newline == std::string_view::npos ? all.size() : newline + 1;
  std::size_t stop = std::min(newline, all.size());
  if (newline != std::string_view::npos && stop > begin &&
      all[stop - 1] == '\r') {
    --stop;
  }
  return Line{all.substr(begin, stop - begin), all.substr(stop, next - stop),
              next};
}

}  // namespace

std::optional<HexProblem> HexLineReader::read(std::string_view line,
                                              Data& data) {
  static_assert(std::tuple_size_v<decltype(bytes_)> == kMaxRecordBytes);
  data.count = 0;
  data.isData = false;
  if (line.empty()) {
    return std::nullopt;
  }
  if (const std::optional<HexProblem> problem = decode(line, bytes_.data())) {
    return problem;
  }
  if (ended_) {
    return HexProblem::kAfterEndOfFile;
  }
  const std::uint64_t value = std::uint64_t{bytes_[4]} << 8 | bytes_[5];
  switch (bytes_[3]) {
    case kData:
      data.address = linearBase_ + segmentBase_ +
                     (std::uint64_t{bytes_[1]} << 8 | bytes_[2]);
      data.bytes = &bytes_[4];
      data.count = bytes_[0];
      data.isData = true;
      break;
    case kEndOfFile:
      ended_ = true;
      break;
    case kSegmentBase:
      segmentBase_ = value << 4;
      break;
    case kLinearBase:
      linearBase_ = value << 16;
      break;
    default:  // start addresses tell nothing of the data
      break;
  }
  return std::nullopt;
}

// The letters of `text`: lowercase only, none, or uppercase (alone or
// mixed with lowercase, as a record's digits are written back then).
HexFile::LetterCase HexFile::letterCaseOf(std::string_view text) {
  bool lower = false;
  for (const char c : text) {
    if (c >= 'A' && c <= 'F') {
      return LetterCase::kUpper;
    }
    lower = lower || (c >= 'a' && c <= 'f');
  }
  return lower ? LetterCase::kLower : LetterCase::kNone;
}

std::variant<HexFile, HexError> HexFile::parse(
    std::string content, std::string_view defaultLineEnd) {
  HexFile file;
  file.content_ = std::move(content);
  if (const std::optional<HexError> error = file.readLines()) {
    return *error;
  }
  if (file.lineEnd_.empty()) {
    file.lineEnd_ = defaultLineEnd;
  }
  return file;
}

// One pass over the text, each record checked and decoded by the line
// reader; only what put() and render() need is kept of it.
std::optional<HexError> HexFile::readLines() {
  HexLineReader reader;
  HexLineReader::Data data;
  const std::string_view all = content_;
  std::size_t number = 0;
  for (std::size_t begin = 0; begin < all.size();) {
    ++number;
    const Line line = lineAt(all, begin);
    if (lineEnd_.empty()) {
      lineEnd_ = line.end;
    }
    if (const std::optional<HexProblem> problem =
            reader.read(line.text, data)) {
      return HexError{number, *problem};
    }
    // The line reader refuses any record after the end record, so the
    // first time it has ended is at that record's line.
    if (data.isData) {
      noteData(begin, line.text, data);
    } else if (reader.ended() && !hasEndOfFile_) {
      hasEndOfFile_ = true;
      endOfFile_ = begin;
    }
    begin = line.next;
  }
  hasSegmentBase_ = reader.segmentBase() != 0;
  hasLinearBase_ = reader.linearBase() != 0;
  return std::nullopt;
}

void HexFile::visitData(
    const std::function<void(std::uint64_t, std::uint8_t)>& visit) const {
  HexLineReader reader;
  HexLineReader::Data data;
  const std::string_view all = content_;
  for (std::size_t begin = 0; begin < all.size();) {
    const Line line = lineAt(all, begin);
    begin = line.next;
    // parse() has checked every line: each reads, as the line reader
    // reads show's files, bases and all.
    if (reader.read(line.text, data)) {
      continue;
    }
    for (std::size_t k = 0; k < data.count; ++k) {
      visit(data.address + k, data.bytes[k]);
    }
  }
}

void HexFile::noteData(std::size_t at, std::string_view text,
                       const HexLineReader::Data& data) {
  if (letterCase_ == LetterCase::kNone) {
    letterCase_ = letterCaseOf(text);
  }
  // Blocks only reach the first 64 KiB.
  if (data.count == 0 || data.address > kHighestAddress) {
    return;
  }
  patchable_.push_back(Patchable{at, static_cast<std::uint32_t>(data.address),
                                 static_cast<std::uint8_t>(data.count),
                                 LetterCase::kUnread});
  longestRecord_ = std::max<std::size_t>(longestRecord_, data.count);
}

void HexFile::sortPatchable() {
  if (sorted_) {
    return;
  }
  const auto byAddress = [](const Patchable& a, const Patchable& b) {
    return a.address < b.address;
  };
  // A file in address order, as tools write it, needs no sorting.
  if (!std::is_sorted(patchable_.begin(), patchable_.end(), byAddress)) {
    std::stable_sort(patchable_.begin(), patchable_.end(), byAddress);
  }
  sorted_ = true;
}

// A record covers an address only when it starts less than the longest
// record's length before it: with 16-byte records, one or two to look at.
// The block's addresses rise one by one, so the first candidate only ever
// moves forward.
void HexFile::put(std::uint32_t address,
                  const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) {
    return;
  }
  if (std::uint64_t{address} + bytes.size() - 1 > kHighestAddress) {
    throw std::out_of_range("a byte beyond the highest address");
  }
  sortPatchable();
  const std::uint32_t reach =
      longestRecord_ == 0 ? 0 : static_cast<std::uint32_t>(longestRecord_ - 1);
  const auto earliestFor = [reach](std::uint32_t at) {
    return at < reach ? 0 : at - reach;
  };
  const auto startsBefore = [](const Patchable& record, std::uint32_t at) {
    return record.address < at;
  };
  auto candidates = std::lower_bound(patchable_.begin(), patchable_.end(),
                                     earliestFor(address), startsBefore);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto at = static_cast<std::uint32_t>(address + i);
    while (candidates != patchable_.end() &&
           candidates->address < earliestFor(at)) {
      ++candidates;
    }
    if (!putCovered(candidates, at, bytes[i])) {
      add(at, bytes[i]);
    }
  }
}

bool HexFile::putCovered(std::vector<Patchable>::iterator candidates,
                         std::uint32_t address, std::uint8_t value) {
  bool covered = false;
  for (auto record = candidates;
       record != patchable_.end() && record->address <= address; ++record) {
    if (address < record->address + record->length) {
      putInto(*record, address, value);
      covered = true;
    }
  }
  return covered;
}

// The byte's two digits and the checksum's are rewritten where they
// stand: the checksum changes by what the byte does, the other way. The
// record's letter case is read when it is first put into, not for every
// record of the file.
void HexFile::putInto(Patchable& record, std::uint32_t address,
                      std::uint8_t value) {
  char* const text = &content_[record.at];
  if (record.letterCase == LetterCase::kUnread) {
    const std::size_t digits = 2 * (std::size_t{record.length} + kFrameBytes);
    record.letterCase = letterCaseOf(std::string_view(text + 1, digits));
  }
  const bool lowercase = (record.letterCase == LetterCase::kNone
                              ? letterCase_
                              : record.letterCase) == LetterCase::kLower;
  char* const digits =
      text + kFirstDataDigit + 2 * std::size_t{address - record.address};
  char* const checksum =
      text + kFirstDataDigit + 2 * std::size_t{record.length};
  const DigitTable& table = digitTable();
  const std::uint8_t old = byteAt(table, digits);
  const std::uint8_t sum = byteAt(table, checksum);
  putHexByte(digits, value, lowercase);
  putHexByte(checksum, static_cast<std::uint8_t>(sum + old - value), lowercase);
}

void HexFile::add(std::uint32_t address, std::uint8_t value) {
  if (added_.empty()) {
    additions_.assign(kAddressSpace, 0);
    added_.assign(kAddressSpace, false);
  }
  additions_[address] = value;
  added_[address] = true;
}

std::string HexFile::render() const& {
  const std::string inserted = insertion();
  const std::size_t at = insertionPoint();
  std::string out;
  out.reserve(content_.size() + inserted.size());
  out.append(content_, 0, at).append(inserted).append(content_, at);
  return out;
}

std::string HexFile::render() && {
  const std::string inserted = insertion();
  const std::size_t at = insertionPoint();
  std::string out = std::move(content_);
  out.insert(at, inserted);
  HexFile emptied;
  emptied.lineEnd_ = std::move(lineEnd_);
  *this = std::move(emptied);
  return out;
}

// New records go in before the end-of-file record, which stays where it
// was with whatever follows it; a file without one gets one at its end.
std::size_t HexFile::insertionPoint() const {
  return hasEndOfFile_ ? endOfFile_ : content_.size();
}

std::string HexFile::insertion() const {
  std::string text;
  // A last line without its line end gets one before anything follows it.
  if (!hasEndOfFile_ && !content_.empty() && content_.back() != '\n') {
    text.append(lineEnd_);
  }
  appendAdditions(text);
  if (!hasEndOfFile_) {
    appendRecord(text, kEndOfFile, 0, nullptr, 0);
  }
  return text;
}

void HexFile::appendAdditions(std::string& out) const {
  if (added_.empty()) {
    return;
  }
  const std::uint8_t zero[2] = {0, 0};
  if (hasSegmentBase_) {
    appendRecord(out, kSegmentBase, 0, zero, 2);
  }
  if (hasLinearBase_) {
    appendRecord(out, kLinearBase, 0, zero, 2);
  }
  std::size_t address = 0;
  while (address < kAddressSpace) {
    std::size_t count = 0;
    while (count < kMaxNewRecordBytes && address + count < kAddressSpace &&
           added_[address + count]) {
      ++count;
    }
    if (count > 0) {
      appendRecord(out, kData, static_cast<std::uint16_t>(address),
                   &additions_[address], count);
    }
    address += std::max<std::size_t>(count, 1);
  }
}

// A whole record from its fields, in the file's letter case and line end.
void HexFile::appendRecord(std::string& out, std::uint8_t type,
                           std::uint16_t offset, const std::uint8_t* data,
                           std::size_t count) const {
  std::array<std::uint8_t, kMaxNewRecordBytes + kFrameBytes> bytes{
      static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(offset >> 8),
      static_cast<std::uint8_t>(offset & 0xFF), type};
  std::copy(data, data + count, bytes.begin() + 4);
  unsigned sum = 0;
  for (std::size_t i = 0; i < count + 4; ++i) {
    sum += bytes[i];
  }
  bytes[count + 4] = static_cast<std::uint8_t>(0x100u - (sum & 0xFFu));
  const bool lowercase = letterCase_ == LetterCase::kLower;
  char text[kMaxNewRecordText];
  text[0] = ':';
  for (std::size_t i = 0; i < count + kFrameBytes; ++i) {
    putHexByte(&text[1 + 2 * i], bytes[i], lowercase);
  }
  out.append(text, 1 + 2 * (count + kFrameBytes)).append(lineEnd_);
}

}  // namespace quorvane
