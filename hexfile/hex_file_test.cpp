#include "hexfile/hex_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorvane {
namespace {

// Every record below was computed apart from the code under test, with
// its checksum worked out by hand from its bytes.

HexFile parsed(const std::string& content, const char* lineEnd = "\n") {
  auto result = HexFile::parse(content, lineEnd);
  if (const auto* error = std::get_if<HexError>(&result)) {
    ADD_FAILURE() << "refused at line " << error->lineNumber << ":\n"
                  << content;
    result = HexFile::parse("", lineEnd);
  }
  return std::get<HexFile>(std::move(result));
}

TEST(HexFileParse, RefusesEachKindOfInvalidLineWithItsNumber) {
  const struct {
    const char* content;
    std::size_t line;
    HexProblem problem;
  } cases[] = {
      {"040000000011223396\n", 1, HexProblem::kNoColon},
      {" :040000000011223396\n", 1, HexProblem::kNoColon},
      {":040000000011223396\n:04000400445566778G\n", 2,
       HexProblem::kNotHexDigit},
      {":0400000000112233 96\n", 1, HexProblem::kNotHexDigit},
      // A lone CR is no line end.
      {":040000000011223396\r:00000001FF\n", 1, HexProblem::kNotHexDigit},
      {"\n:04000000001122339\n", 2, HexProblem::kOddDigitCount},
      {":050000000011223391\n", 1, HexProblem::kLengthMismatch},
      {":0300000000112233AA\n", 1, HexProblem::kLengthMismatch},
      {":00\n", 1, HexProblem::kLengthMismatch},
      {":\n", 1, HexProblem::kLengthMismatch},
      {":040000000011223397\n", 1, HexProblem::kBadChecksum},
      {":040000000011223396\r\n\r\n:00000001FE\r\n", 3,
       HexProblem::kBadChecksum},
      {":00000006FA\n", 1, HexProblem::kUnknownType},
      {":0100000401FA\n", 1, HexProblem::kLengthForType},
      {":0100000100FE\n", 1, HexProblem::kLengthForType},
      {":00000001FF\n:040000000011223396\n", 2, HexProblem::kAfterEndOfFile},
      {":00000001FF\n\n:00000001FF", 3, HexProblem::kAfterEndOfFile},
  };
  for (const auto& c : cases) {
    const auto result = HexFile::parse(c.content, "\n");
    const auto* error = std::get_if<HexError>(&result);
    ASSERT_NE(error, nullptr) << c.content;
    EXPECT_EQ(error->lineNumber, c.line) << c.content;
    EXPECT_EQ(error->problem, c.problem) << c.content;
  }
}

TEST(HexFileRender, GivesBackAFileWithItsEndRecordByteForByte) {
  const char* files[] = {
      ":040000000011223396\n:00000001FF\n",
      ":040000000011223396\r\n\r\n:00000001FF\r\n",
      ":04000000aa112233ec\n:04000400AABBCCDDEA\n:00000001ff\n",
      // Address and start records of every kind, and empty lines anywhere.
      ("\n:020000040001F9\n:040000000011223396\n\n:020000021000EC\n"
       ":0400000500000100F6\n:0400000312345678E5\n:00000001FF\n\n\n"),
      // Lines ending differently, and a last line without its end.
      (":040000000011223396\r\n:040004004455667782\n:00000001FF"),
      ":00000001FF\n",
  };
  for (const char* content : files) {
    EXPECT_EQ(parsed(content).render(), content);
  }
}

TEST(HexFileRender, AddsTheMissingEndRecordInTheFilesCaseAndLineEnd) {
  const struct {
    const char* content;
    const char* lineEnd;
    const char* rendered;
  } cases[] = {
      {"", "\n", ":00000001FF\n"},
      {"", "\r\n", ":00000001FF\r\n"},
      {"\n", "\r\n", "\n:00000001FF\n"},
      {":04000000aa112233ec\r\n", "\n",
       ":04000000aa112233ec\r\n:00000001ff\r\n"},
      {":040000000011223396", "\r\n", ":040000000011223396\r\n:00000001FF\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parsed(c.content, c.lineEnd).render(), c.rendered) << c.content;
  }
}

struct Put {
  std::uint32_t address;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> counting(std::uint8_t first, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(first + i);
  }
  return bytes;
}

TEST(HexFilePut, ChangesCoveringRecordsAndAddsRecordsForTheRest) {
  const struct {
    const char* name;
    const char* content;
    std::vector<Put> puts;
    const char* rendered;
  } cases[] = {
      {"one byte inside a record, the other line untouched",
       ":040000000011223396\n:040004004455667782\n:00000001FF\n",
       {{0x0001, {0xAB}}},
       ":0400000000AB2233FC\n:040004004455667782\n:00000001FF\n"},
      {"each record in its own case",
       ":04000000aa112233ec\n:04000400AABBCCDDEA\n:00000001FF\n",
       {{0x0001, {0xAB}}, {0x0005, {0xCD}}},
       ":04000000aaab223352\n:04000400AACDCCDDD8\n:00000001FF\n"},
      {"part covered, part new, CR LF kept",
       ":040000000011223396\r\n:04000400AABBCCDDEA\r\n:00000001FF\r\n",
       {{0x0006, {0xAA, 0xBB, 0x01, 0x02}}},
       ":040000000011223396\r\n:04000400AABBAABB2E\r\n"
       ":020008000102F3\r\n:00000001FF\r\n"},
      {"a long run split into records of sixteen",
       ":00000001FF\n",
       {{0x0100, counting(1, 20)}},
       ":100100000102030405060708090A0B0C0D0E0F1067\n"
       ":0401100011121314A1\n:00000001FF\n"},
      {"separate runs in address order, the later value kept",
       ":00000001FF\n",
       {{0x0200, {0x02}}, {0x0100, {0x07}}, {0x0100, {0x01}}},
       ":0101000001FD\n:0102000002FB\n:00000001FF\n"},
      {"a record covered twice: both change",
       ":040000000011223396\n:020002002233A7\n:00000001FF\n",
       {{0x0002, {0xAA}}},
       ":040000000011AA330E\n:02000200AA331F\n:00000001FF\n"},
      {"a linear base in force: back to base 0 first",
       ":020000040001F9\n:040000000011223396\n:00000001FF\n",
       {{0x0000, {0x55}}},
       ":020000040001F9\n:040000000011223396\n"
       ":020000040000FA\n:0100000055AA\n:00000001FF\n"},
      {"a segment base in force: back to base 0 first",
       ":020000021000EC\n:040000000011223396\n:00000001FF\n",
       {{0x0000, {0x55}}},
       ":020000021000EC\n:040000000011223396\n"
       ":020000020000FC\n:0100000055AA\n:00000001FF\n"},
      {"a base of 0 needs no address record",
       ":020000040001F9\n:040000000011223396\n:020000040000FA\n"
       ":080010000102030405060708C4\n:00000001FF\n",
       {{0x0012, {0xFF}}, {0x0000, {0x55}}},
       ":020000040001F9\n:040000000011223396\n:020000040000FA\n"
       ":080010000102FF0405060708C8\n:0100000055AA\n:00000001FF\n"},
      {"no end record, no last line end, lowercase",
       ":020000000011ed",
       {{0x0002, {0xEE}}},
       ":020000000011ed\n:01000200ee0f\n:00000001ff\n"},
      {"empty lines after the end record stay after it",
       "\n:00000001FF\n\n",
       {{0x0012, {0xFF}}},
       "\n:01001200FFEE\n:00000001FF\n\n"},
  };
  for (const auto& c : cases) {
    HexFile file = parsed(c.content);
    for (const Put& put : c.puts) {
      file.put(put.address, put.bytes);
    }
    EXPECT_EQ(file.render(), c.rendered) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
