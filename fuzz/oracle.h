// What the fuzz targets hold the tool's output against, worked out apart
// from the tool's own code: entries are converted by the C library's
// strtol and records are read back by a parser of their own.
#ifndef QUORVANE_FUZZ_ORACLE_H_
#define QUORVANE_FUZZ_ORACLE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::fuzz {

// Ends the run as a finding when `holds` is false.
void require(bool holds, const char* property);

// The values of a byte line and the error text its entries cause.
struct Entries {
  std::vector<long> values;
  std::string errors;
};
Entries expectedEntries(std::string_view line);

// The lines of an input as a console reads them: cut at LF, less a CR
// right before it; bytes after the last LF form a last line.
std::vector<std::string> inputLines(std::string_view input);

struct Record {
  long address;
  int value;
};
inline bool operator==(const Record& a, const Record& b) {
  return a.address == b.address && a.value == b.value;
}

// The records among the lines of `output`: every line that starts with
// ':' must be a one-byte data record, lowercase, with a right checksum.
std::vector<Record> readRecords(std::string_view output);

// The records of `values` written from `firstAddress` on, or none when
// the block must be refused (a value above 0xFF, an address beyond
// 0xFFFF, or no value at all).
std::vector<Record> expectedBlock(const std::vector<long>& values,
                                  long firstAddress);

// What the error stream says of a block that gets no records (nothing for
// one that gets them): no value, the first value above 0xFF, or an address
// beyond 0xFFFF, in that order.
std::string expectedRefusal(const std::vector<long>& values, long firstAddress);

// The last line of a run that a failed write ends: 输出写入失败。
inline constexpr std::string_view kOutputFailureLine =
    "\xCA\xE4\xB3\xF6\xD0\xB4\xC8\xEB\xCA\xA7\xB0\xDC\xA1\xA3\n";

// Occurrences of `needle` in `haystack`.
std::size_t countOf(std::string_view haystack, std::string_view needle);

}  // namespace quorvane::fuzz

#endif  // QUORVANE_FUZZ_ORACLE_H_
