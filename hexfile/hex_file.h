// The display's Intel HEX file as lines: read and checked whole, bytes put
// at their addresses, and written back with every untouched line exactly
// as it was read.
#ifndef QUORVANE_HEXFILE_HEX_FILE_H_
#define QUORVANE_HEXFILE_HEX_FILE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane {

// What makes a line of the file unusable.
enum class HexProblem {
  kNoColon,         // the line does not start with ':'
  kNotHexDigit,     // a character after ':' is not a hex digit
  kOddDigitCount,   // the digits do not make whole bytes
  kLengthMismatch,  // the length byte disagrees with the bytes there are
  kBadChecksum,     // the bytes do not sum to 0
  kUnknownType,     // a record type other than 00 to 05
  kLengthForType,   // e.g. an address record without its two bytes
  kAfterEndOfFile,  // a record behind the end-of-file record
};

struct HexError {
  std::size_t lineNumber = 0;  // 1-based
  HexProblem problem = HexProblem::kNoColon;
};

class HexFile {
 public:
  // Reads `content` whole. An empty content is a file with no line yet;
  // such a file, and one with no line end at all, gets `defaultLineEnd`.
  static std::variant<HexFile, HexError> parse(std::string content,
                                               std::string_view defaultLineEnd);

  // Puts `bytes` at `address` and on: into each data record that covers an
  // address, and, where none does, into new records. Expects every address
  // to lie in 0..0xFFFF.
  void put(std::uint32_t address, const std::vector<std::uint8_t>& bytes);

  // The file with the bytes put so far, ending in one end-of-file record.
  [[nodiscard]] std::string render() const;

 private:
  enum class Kind { kEmpty, kData, kOther, kEndOfFile };
  struct Line {
    std::size_t begin = 0;   // in content_, the ':' or the line end
    std::size_t length = 0;  // without the line end
    std::size_t endLength = 0;
    Kind kind = Kind::kEmpty;
    bool changed = false;
    std::uint64_t address = 0;        // of the first data byte
    std::vector<std::uint8_t> bytes;  // the whole record, checksum last
  };
  struct Span {  // the addresses a data record covers
    std::uint64_t address;
    std::size_t line;
    bool operator<(const Span& other) const { return address < other.address; }
  };

  HexFile() = default;
  [[nodiscard]] std::string_view lineEnd(const Line& line) const;
  void renderLine(const Line& line, std::string& out) const;
  void renderAdditions(std::string& out) const;
  // The record's kind, its address, and what it tells of the whole file.
  void noteRecord(Line& line, std::string_view text, bool& caseKnown);
  void buildSpans();
  // Puts `value` into every record from `candidates` on that covers
  // `address`; false when none does.
  bool putCovered(std::vector<Span>::const_iterator candidates,
                  std::uint64_t address, std::uint8_t value);

  std::string content_;
  std::vector<Line> lines_;
  std::string lineEnd_;
  bool lowercase_ = false;
  std::size_t endOfFile_ = 0;     // index in lines_, or lines_.size()
  std::uint32_t linearBase_ = 0;  // in force at the end-of-file record
  std::uint32_t segmentBase_ = 0;
  std::vector<Span> spans_;  // by address
  bool spansBuilt_ = false;
  std::size_t longestRecord_ = 0;  // data bytes of the longest data record
  std::map<std::uint32_t, std::uint8_t> additions_;
};

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_FILE_H_
