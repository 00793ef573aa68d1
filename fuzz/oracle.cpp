/*
 * Builds the results a run should give from the raw input, and parses the records a run did give,
 * so that the two can be compared. Input is cut into lines, a line into comma-separated entries,
 * and the entries into values plus the error text for those that fail to convert. The values then
 * go to two functions that must agree: one gives the block's records, the other the message for a
 * block that gets none. Nothing is shared between calls, and a malformed record ends the process
 * through require.
 */
#include "fuzz/oracle.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace quorvane::fuzz {
namespace {

// The error line is spelled out here rather than taken from the tool's
// texts: 无法解析 ' in GBK.
constexpr std::string_view kCannotParse = "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6 '";
// 没有有效的十六进制数据输入。
constexpr std::string_view kNoValue =
    "\xC3\xBB\xD3\xD0\xD3\xD0\xD0\xA7\xB5\xC4\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6"
    "\xCA\xFD\xBE\xDD\xCA\xE4\xC8\xEB\xA1\xA3\n";
// 数据 0x, then the value, then 超出单字节范围 (0x00-0xff)，未生成记录。
constexpr std::string_view kValueAbove = "\xCA\xFD\xBE\xDD 0x";
constexpr std::string_view kValueAboveEnd =
    " \xB3\xAC\xB3\xF6\xB5\xA5\xD7\xD6\xBD\xDA\xB7\xB6\xCE\xA7 (0x00-0xff)"
    "\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9\xBC\xC7\xC2\xBC\xA1\xA3\n";
// 地址超出 0xffff，未生成记录。
constexpr std::string_view kAddressBeyond =
    "\xB5\xD8\xD6\xB7\xB3\xAC\xB3\xF6 0xffff"
    "\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9\xBC\xC7\xC2\xBC\xA1\xA3\n";

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
         (c >= 'A' && c <= 'F');
}

bool isLowerHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Spaces inside an entry go too, so "0x 1 2" becomes "0x12"; tabs stay.
std::string withoutSpaces(std::string_view piece) {
  std::string entry;
  std::copy_if(piece.begin(), piece.end(), std::back_inserter(entry),
               [](char c) { return c != ' '; });
  return entry;
}

// The pieces before each comma, and the piece after the last one when it
// is not empty.
std::vector<std::string_view> pieces(std::string_view line) {
  // An empty piece between two commas is kept, so "a,,b" gives three pieces while "a," gives one.
  // The views point into `line` and must not outlive it.
  std::vector<std::string_view> result;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',') {
      result.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < line.size()) {
    result.push_back(line.substr(start));
  }
  return result;
}

// strtol reads "0x" followed by no digit as the number 0; the tool
// refuses such an entry, as a conversion that finds no digit fails.
std::optional<long> convert(const std::string& entry) {
  // The caller has already matched "0x", so index 2 is where the first digit must stand; this also
  // refuses a sign, as in "0x-1". Text after the digits is ignored: "0x1fzz" gives 31.
  if (entry.size() < 3 || !isHexDigit(entry[2])) {
    return std::nullopt;
  }
  // strtol sets errno only on failure, so an earlier ERANGE would otherwise count against this
  // entry.
  errno = 0;
  const long value = std::strtol(entry.c_str(), nullptr, 16);
  if (errno == ERANGE || value > INT_MAX) {
    return std::nullopt;
  }
  return value;
}

long hexField(std::string_view line, std::size_t at, std::size_t digits) {
  long value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    require(isLowerHexDigit(line[i]), "record digits are lowercase hex");
    value = value * 16 + (line[i] <= '9' ? line[i] - '0' : line[i] - 'a' + 10);
  }
  return value;
}

Record parseRecord(std::string_view line) {
  // The length comes first because the checks below read fixed positions.
  require(line.size() == 13, "a record line is 13 bytes long");
  require(line.substr(0, 3) == ":01", "a record holds one byte");
  require(line.substr(7, 2) == "00", "a record is a data record");
  const long address = hexField(line, 3, 4);
  const long value = hexField(line, 9, 2);
  const long checksum = hexField(line, 11, 2);
  // The leading 1 is the length byte; the type, 00, adds nothing. For ":0100100041ae" the sum is 1
  // + 0 + 0x10 + 0x41 + 0xae = 0x100.
  const long sum = 1 + (address >> 8) + (address & 0xFF) + value + checksum;
  require(sum % 256 == 0, "a record's checksum is right");
  return {address, static_cast<int>(value)};
}

}  // namespace

// Unlike assert, this still checks when NDEBUG is defined.
void require(bool holds, const char* property) {
  if (!holds) {
    static_cast<void>(std::fprintf(stderr, "property broken: %s\n", property));
    std::abort();
  }
}

Entries expectedEntries(std::string_view line) {
  Entries result;
  for (const std::string_view piece : pieces(line)) {
    const std::string entry = withoutSpaces(piece);
    // Entries without a lowercase "0x", empty ones included, are dropped without an error.
    if (entry.compare(0, 2, "0x") != 0) {
      continue;
    }
    if (const std::optional<long> value = convert(entry)) {
      result.values.push_back(*value);
    } else {
      result.errors.append(kCannotParse).append(entry).append("': stoi\n");
    }
  }
  return result;
}

std::vector<std::string> inputLines(std::string_view input) {
  std::vector<std::string> lines;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    std::string line(input.substr(0, end));
    // A last line without LF keeps its CR: "a\r\nb\r" gives "a" and "b\r".
    if (end == std::string_view::npos) {
      lines.push_back(line);
      break;
    }
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
    input.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<Record> readRecords(std::string_view output) {
  std::vector<Record> records;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    const std::string_view line = output.substr(0, end);
    if (!line.empty() && line.front() == ':') {
      records.push_back(parseRecord(line));
    }
    // npos + 1 wraps to 0, which would remove nothing and loop forever.
    output.remove_prefix(end == std::string_view::npos ? output.size()
                                                       : end + 1);
  }
  return records;
}

std::vector<Record> expectedBlock(const std::vector<long>& values,
                                  long firstAddress) {
  const long lastAddress = firstAddress + static_cast<long>(values.size()) - 1;
  if (values.empty() || firstAddress < 0 || lastAddress > 0xFFFF) {
    return {};
  }
  std::vector<Record> records;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 0 || values[i] > 0xFF) {
      // One value out of range empties the whole block, including records already built.
      return {};
    }
    records.push_back(
        {firstAddress + static_cast<long>(i), static_cast<int>(values[i])});
  }
  return records;
}

std::string expectedRefusal(const std::vector<long>& values,
                            long firstAddress) {
  if (values.empty()) {
    return std::string(kNoValue);
  }
  const auto above = std::find_if(values.begin(), values.end(),
                                  [](long value) { return value > 0xFF; });
  if (above != values.end()) {
    char digits[32];
    static_cast<void>(std::snprintf(digits, sizeof digits, "%02lx", *above));
    return std::string(kValueAbove).append(digits).append(kValueAboveEnd);
  }
  const long lastAddress = firstAddress + static_cast<long>(values.size()) - 1;
  // The same bounds as in expectedBlock; change both together. From 0xFFFE two values fit, three
  // do not.
  if (firstAddress < 0 || lastAddress > 0xFFFF) {
    return std::string(kAddressBeyond);
  }
  return "";
}

std::size_t countOf(std::string_view haystack, std::string_view needle) {
  std::size_t count = 0;
  // Matches do not overlap: "aa" occurs once in "aaa". The needle must not be empty, or the search
  // would never advance.
  for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
       at = haystack.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

}  // namespace quorvane::fuzz
