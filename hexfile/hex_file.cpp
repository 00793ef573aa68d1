#include "hexfile/hex_file.h"

#include <algorithm>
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
constexpr std::size_t kMaxNewRecordBytes = 16;
constexpr std::uint64_t kHighestBlockAddress = 0xFFFF;

std::uint8_t checksumOf(const std::uint8_t* bytes, std::size_t count) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    sum += bytes[i];
  }
  return static_cast<std::uint8_t>(0x100u - (sum & 0xFFu));
}

// A whole record from its fields, as the file writes it.
std::string recordText(std::uint8_t type, std::uint16_t offset,
                       const std::uint8_t* data, std::size_t count,
                       bool lowercase) {
  std::vector<std::uint8_t> bytes{
      static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(offset >> 8),
      static_cast<std::uint8_t>(offset & 0xFF), type};
  bytes.insert(bytes.end(), data, data + count);
  bytes.push_back(checksumOf(bytes.data(), bytes.size()));
  std::string text(1 + 2 * bytes.size(), ':');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    putHexByte(&text[1 + 2 * i], bytes[i], lowercase);
  }
  return text;
}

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

// Decodes the record in `text` into `bytes`; the problem, if any.
std::variant<std::monostate, HexProblem> decode(
    std::string_view text, std::vector<std::uint8_t>& bytes) {
  if (text.front() != ':') {
    return HexProblem::kNoColon;
  }
  const std::string_view digits = text.substr(1);
  if (std::any_of(digits.begin(), digits.end(),
                  [](char c) { return hexDigitValue(c) < 0; })) {
    return HexProblem::kNotHexDigit;
  }
  if (digits.size() % 2 != 0) {
    return HexProblem::kOddDigitCount;
  }
  bytes.resize(digits.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(hexDigitValue(digits[2 * i]) * 16 +
                                         hexDigitValue(digits[2 * i + 1]));
  }
  if (bytes.size() < kFrameBytes || bytes[0] + kFrameBytes != bytes.size()) {
    return HexProblem::kLengthMismatch;
  }
  if (checksumOf(bytes.data(), bytes.size() - 1) != bytes.back()) {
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
  return std::monostate{};
}

// Lowercase when the text's letters are all lowercase; `otherwise` when it
// has none.
bool isLowercase(std::string_view text, bool otherwise) {
  const bool lower = text.find_first_of("abcdef") != std::string_view::npos;
  const bool upper = text.find_first_of("ABCDEF") != std::string_view::npos;
  if (!lower && !upper) {
    return otherwise;
  }
  return lower && !upper;
}

bool hasLetter(std::string_view text) {
  return text.find_first_of("abcdefABCDEF") != std::string_view::npos;
}

}  // namespace

std::variant<HexFile, HexError> HexFile::parse(
    std::string content, std::string_view defaultLineEnd) {
  HexFile file;
  file.content_ = std::move(content);
  const std::string_view all = file.content_;
  bool caseKnown = false;
  bool endSeen = false;
  std::size_t pos = 0;
  while (pos < all.size()) {
    Line line;
    line.begin = pos;
    const std::size_t newline = all.find('\n', pos);
    const std::size_t stop =
        newline == std::string_view::npos ? all.size() : newline;
    line.length = stop - pos;
    if (newline != std::string_view::npos) {
      line.endLength = 1;
      if (line.length > 0 && all[stop - 1] == '\r') {
        --line.length;
        line.endLength = 2;
      }
      if (file.lineEnd_.empty()) {
        file.lineEnd_ =
            std::string(all.substr(pos + line.length, line.endLength));
      }
    }
    pos = newline == std::string_view::npos ? all.size() : newline + 1;
    const std::string_view text = all.substr(line.begin, line.length);
    if (!text.empty()) {
      const auto decoded = decode(text, line.bytes);
      if (const auto* problem = std::get_if<HexProblem>(&decoded)) {
        return HexError{file.lines_.size() + 1, *problem};
      }
      if (endSeen) {
        return HexError{file.lines_.size() + 1, HexProblem::kAfterEndOfFile};
      }
      file.noteRecord(line, text, caseKnown);
      if (line.kind == Kind::kEndOfFile) {
        endSeen = true;
        file.endOfFile_ = file.lines_.size();
      }
    }
    file.lines_.push_back(std::move(line));
  }
  if (!endSeen) {
    file.endOfFile_ = file.lines_.size();
  }
  if (file.lineEnd_.empty()) {
    file.lineEnd_ = defaultLineEnd;
  }
  return file;
}

void HexFile::noteRecord(Line& line, std::string_view text, bool& caseKnown) {
  const std::uint8_t type = line.bytes[3];
  if (type == kData) {
    line.kind = Kind::kData;
    line.address = std::uint64_t{linearBase_} + segmentBase_ +
                   (line.bytes[1] << 8 | line.bytes[2]);
    if (!caseKnown && hasLetter(text)) {
      lowercase_ = isLowercase(text, false);
      caseKnown = true;
    }
    return;
  }
  line.kind = type == kEndOfFile ? Kind::kEndOfFile : Kind::kOther;
  // Address records are checked to hold their two bytes.
  if (type == kSegmentBase || type == kLinearBase) {
    const auto value =
        static_cast<std::uint32_t>(line.bytes[4] << 8 | line.bytes[5]);
    if (type == kSegmentBase) {
      segmentBase_ = value << 4;
    } else {
      linearBase_ = value << 16;
    }
  }
}

void HexFile::buildSpans() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // Blocks only reach the first 64 KiB.
    if (line.kind == Kind::kData && line.address <= kHighestBlockAddress) {
      spans_.push_back(Span{line.address, i});
      longestRecord_ = std::max<std::size_t>(longestRecord_, line.bytes[0]);
    }
  }
  // A file in address order, as tools write it, needs no sorting.
  if (!std::is_sorted(spans_.begin(), spans_.end())) {
    std::stable_sort(spans_.begin(), spans_.end());
  }
  spansBuilt_ = true;
}

// A record covers an address only when it starts less than the longest
// record's length before it: with 16-byte records, one or two to look at.
// The block's addresses rise one by one, so the first candidate only ever
// moves forward.
void HexFile::put(std::uint32_t address,
                  const std::vector<std::uint8_t>& bytes) {
  if (!spansBuilt_) {
    buildSpans();
  }
  const std::uint64_t reach = longestRecord_ == 0 ? 0 : longestRecord_ - 1;
  const auto earliestFor = [reach](std::uint64_t at) {
    return Span{at < reach ? 0 : at - reach, 0};
  };
  auto candidates =
      std::lower_bound(spans_.begin(), spans_.end(), earliestFor(address));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint64_t at = std::uint64_t{address} + i;
    while (candidates != spans_.end() && *candidates < earliestFor(at)) {
      ++candidates;
    }
    if (!putCovered(candidates, at, bytes[i])) {
      additions_[static_cast<std::uint32_t>(at)] = bytes[i];
    }
  }
}

bool HexFile::putCovered(std::vector<Span>::const_iterator candidates,
                         std::uint64_t address, std::uint8_t value) {
  bool covered = false;
  for (auto span = candidates; span != spans_.end() && span->address <= address;
       ++span) {
    Line& line = lines_[span->line];
    if (address < span->address + line.bytes[0]) {
      line.bytes[4 + (address - span->address)] = value;
      line.changed = true;
      covered = true;
    }
  }
  return covered;
}

std::string_view HexFile::lineEnd(const Line& line) const {
  return std::string_view(content_).substr(line.begin + line.length,
                                           line.endLength);
}

void HexFile::renderLine(const Line& line, std::string& out) const {
  const std::string_view text =
      std::string_view(content_).substr(line.begin, line.length);
  if (!line.changed) {
    out.append(text).append(lineEnd(line));
    return;
  }
  std::string record(text);
  const bool lowercase = isLowercase(text, lowercase_);
  const std::size_t last = line.bytes.size() - 1;
  for (std::size_t i = 4; i < last; ++i) {
    putHexByte(&record[1 + 2 * i], line.bytes[i], lowercase);
  }
  putHexByte(&record[1 + 2 * last], checksumOf(line.bytes.data(), last),
             lowercase);
  out.append(record).append(lineEnd(line));
}

void HexFile::renderAdditions(std::string& out) const {
  if (additions_.empty()) {
    return;
  }
  const std::uint8_t zero[2] = {0, 0};
  if (segmentBase_ != 0) {
    out.append(recordText(kSegmentBase, 0, zero, 2, lowercase_))
        .append(lineEnd_);
  }
  if (linearBase_ != 0) {
    out.append(recordText(kLinearBase, 0, zero, 2, lowercase_))
        .append(lineEnd_);
  }
  auto it = additions_.begin();
  while (it != additions_.end()) {
    const std::uint32_t start = it->first;
    std::vector<std::uint8_t> run;
    while (it != additions_.end() && it->first == start + run.size() &&
           run.size() < kMaxNewRecordBytes) {
      run.push_back(it->second);
      ++it;
    }
    out.append(recordText(kData, static_cast<std::uint16_t>(start), run.data(),
                          run.size(), lowercase_))
        .append(lineEnd_);
  }
}

std::string HexFile::render() const {
  std::string out;
  out.reserve(content_.size() + additions_.size() * 3 + 64);
  for (std::size_t i = 0; i < endOfFile_; ++i) {
    renderLine(lines_[i], out);
  }
  // A last line without its line end gets one before anything follows it.
  if (endOfFile_ == lines_.size() && !lines_.empty() &&
      lines_.back().endLength == 0) {
    out.append(lineEnd_);
  }
  renderAdditions(out);
  if (endOfFile_ == lines_.size()) {
    const std::uint8_t none = 0;
    out.append(recordText(kEndOfFile, 0, &none, 0, lowercase_))
        .append(lineEnd_);
  }
  for (std::size_t i = endOfFile_; i < lines_.size(); ++i) {
    renderLine(lines_[i], out);
  }
  return out;
}

}  // namespace quorvane
