// The display's Intel HEX file: read and checked whole, bytes put at their
// addresses, and written back with every untouched line exactly as it was
// read. The file's text is kept once, as read; bytes are put by rewriting
// the digits of the records that cover them where they stand, so that
// reading, putting and writing cost time in proportion to the file and
// hardly any memory beside its text.
#ifndef QUORVANE_HEXFILE_HEX_FILE_H_
#define QUORVANE_HEXFILE_HEX_FILE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

// A hex file's records one line at a time, each checked as
// HexFile::parse() checks it, with the addresses HexFile::visitData()
// gives: for a reader that keeps only part of a file of any size.
class HexLineReader {
 public:
  // A data record's bytes, the first at `address` (bases applied, beyond
  // 64 KiB too).
  struct Data {
    std::uint64_t address = 0;
    const std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
    bool isData = false;  // a data record, of any count, 0 too
  };

  // Reads the record on `line` (without its line end; an empty line is
  // passed over): what is wrong with it, if anything. `data` is the
  // record's bytes when it is a data record, valid until the next line;
  // else its count is 0 and isData false.
  std::optional<HexProblem> read(std::string_view line, Data& data);

  // Whether an end-of-file record has been read.
  [[nodiscard]] bool ended() const { return ended_; }
  // The bases in force, from the last segment and linear base records.
  [[nodiscard]] std::uint64_t segmentBase() const { return segmentBase_; }
  [[nodiscard]] std::uint64_t linearBase() const { return linearBase_; }

 private:
  std::array<std::uint8_t, 260> bytes_{};
  std::uint64_t linearBase_ = 0;
  std::uint64_t segmentBase_ = 0;
  bool ended_ = false;  // an end-of-file record was read
};

class HexFile {
 public:
  // The highest address put() takes.
  static constexpr std::uint32_t kHighestAddress = 0xFFFF;

  // Reads `content` whole. An empty content is a file with no line yet;
  // such a file, and one with no line end at all, gets `defaultLineEnd`.
  static std::variant<HexFile, HexError> parse(std::string content,
                                               std::string_view defaultLineEnd);

  // Puts `bytes` at `address` and on: into each data record that covers an
  // address, and, where none does, into new records. Throws
  // std::out_of_range, the file unchanged, when a byte would lie beyond
  // kHighestAddress.
  void put(std::uint32_t address, const std::vector<std::uint8_t>& bytes);

  // Hands `visit` each byte of the file's data records, in the order of
  // the file, with its address (bases applied, beyond 64 KiB too): a
  // later record's byte comes after an earlier one's at the same address.
  // Only a file as read: the bytes put() puts are not among them.
  void visitData(const std::function<void(std::uint64_t address,
                                          std::uint8_t value)>& visit) const;

  // The file with the bytes put so far, ending in one end-of-file record.
  [[nodiscard]] std::string render() const&;
  // The same without a copy of the file: its text is moved out and the new
  // records go in where they belong, which needs no more memory when the
  // text has room for them. The HexFile is left empty.
  [[nodiscard]] std::string render() &&;

 private:
  enum class LetterCase : std::uint8_t { kNone, kLower, kUpper, kUnread };
  // A data record that put() may change: one that starts at an address it
  // reaches. Its digits stand in content_ from `at` on.
  struct Patchable {
    std::size_t at;
    std::uint32_t address;
    std::uint8_t length;
    LetterCase letterCase;  // read when first put into
  };

  HexFile() = default;
  static LetterCase letterCaseOf(std::string_view text);
  std::optional<HexError> readLines();
  // A data record that starts at `at` in content_ and reads as `data`.
  void noteData(std::size_t at, std::string_view text,
                const HexLineReader::Data& data);
  void sortPatchable();
  // Puts `value` into every record from `candidates` on that covers
  // `address`; false when none does.
  bool putCovered(std::vector<Patchable>::iterator candidates,
                  std::uint32_t address, std::uint8_t value);
  void putInto(Patchable& record, std::uint32_t address, std::uint8_t value);
  void add(std::uint32_t address, std::uint8_t value);
  // What render() inserts into the file's text, and where.
  [[nodiscard]] std::string insertion() const;
  [[nodiscard]] std::size_t insertionPoint() const;
  void appendAdditions(std::string& out) const;
  void appendRecord(std::string& out, std::uint8_t type, std::uint16_t offset,
                    const std::uint8_t* data, std::size_t count) const;

  std::string content_;
  std::string lineEnd_;
  LetterCase letterCase_ = LetterCase::kNone;  // of the first data record
  bool hasEndOfFile_ = false;
  std::size_t endOfFile_ = 0;  // in content_, where its record starts
  // The bases in force at the end-of-file record, or at the end.
  bool hasSegmentBase_ = false;
  bool hasLinearBase_ = false;
  std::vector<Patchable> patchable_;  // by address once put() starts
  bool sorted_ = false;
  std::size_t longestRecord_ = 0;  // data bytes of the longest patchable
  // Bytes no record covers, by address; empty until the first.
  std::vector<std::uint8_t> additions_;
  std::vector<bool> added_;
};

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_FILE_H_
