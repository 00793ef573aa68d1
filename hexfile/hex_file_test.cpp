/*
 * Checks HexFile from text to text: parse() must refuse a bad line with its number and kind,
 * render() must give back what was read plus a missing end record, and put() must change covering
 * records in place and add new ones for the rest. Most tests are tables whose rows hold the input,
 * the bytes put and the exact text expected, so checksums, letter case, line ends and record order
 * are all compared at once. The helpers parsed() and patched() turn a row's text into a HexFile,
 * and the last tests look at what the moving render() does with the text's buffer and with the
 * file it leaves.
 */
#include "hexfile/hex_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/cases/case_table.h"

namespace quorvane {
namespace {

// Every record below was computed apart from the code under test, with
// its checksum worked out by hand from its bytes.

HexFile parsed(const std::string& content, const char* lineEnd = "\n") {
  auto result = HexFile::parse(content, lineEnd);
  // A refused text is recorded as a failure and replaced by an empty file, which does parse.
  // Without the replacement, std::get below would throw std::bad_variant_access and hide which
  // line was refused.
  if (const auto* error = std::get_if<HexError>(&result)) {
    ADD_FAILURE() << "refused at line " << error->lineNumber << ":\n"
                  << content;
    result = HexFile::parse("", lineEnd);
  }
  // Getting from the moved variant moves the HexFile out instead of copying its text.
  return std::get<HexFile>(std::move(result));
}

TEST(HexFileParse, RefusesEachKindOfInvalidLineWithItsNumber) {
  // The rows also fix which problem wins when a line has several: a bad digit comes before an odd
  // count, that before a wrong length, and a bad digit behind the end record is still reported as
  // a bad digit. The longest record has 1 length byte, 2 of address, 1 of type, 255 of data and 1
  // checksum, 260 in all or 520 digits: FF, 516 zeros and 02 make exactly that, so the sum FF + 02
  // = 101 hex is what fails. Two zeros more make 261 bytes, a length mismatch.
  const struct {
    std::string content;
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
      // Characters next to the digits' ranges, and none of ASCII.
      {":0400000000112233/6\n", 1, HexProblem::kNotHexDigit},
      {":0400000000112233:6\n", 1, HexProblem::kNotHexDigit},
      {":0400000000112233@6\n", 1, HexProblem::kNotHexDigit},
      {":0400000000112233G6\n", 1, HexProblem::kNotHexDigit},
      {":0400000000112233`6\n", 1, HexProblem::kNotHexDigit},
      {":0400000000112233g6\n", 1, HexProblem::kNotHexDigit},
      {":04000000001122339\xC6\n", 1, HexProblem::kNotHexDigit},
      {":040000000011223396\xFF\n", 1, HexProblem::kNotHexDigit},
      // Longer than any record can be: looked at no further than its
      // length byte says.
      {":00" + std::string(600, '0') + "\n", 1, HexProblem::kLengthMismatch},
      {":FF" + std::string(600, '0') + "\n", 1, HexProblem::kLengthMismatch},
      {":" + std::string(601, '0') + "\n", 1, HexProblem::kOddDigitCount},
      {":" + std::string(600, '0') + "G0\n", 1, HexProblem::kNotHexDigit},
      // Just long enough for the longest record, or one byte more.
      {":FF" + std::string(516, '0') + "02\n", 1, HexProblem::kBadChecksum},
      {":FF" + std::string(518, '0') + "02\n", 1, HexProblem::kLengthMismatch},
      {":FF" + std::string(517, '0') + "\n", 1, HexProblem::kOddDigitCount},
      {":00000001FF\n:040000000011223396\n", 2, HexProblem::kAfterEndOfFile},
      {":00000001FF\n:0400000000112233G6\n", 2, HexProblem::kNotHexDigit},
      {":00000001FF\n\n:00000001FF", 3, HexProblem::kAfterEndOfFile},
  };
  for (const auto& c : cases) {
    const auto result = HexFile::parse(c.content, "\n");
    // Points into `result`, which therefore has to stay alive as a named variable while the error
    // is examined.
    const auto* error = std::get_if<HexError>(&result);
    // Ends the test at a line wrongly accepted, since the checks below dereference the pointer.
    ASSERT_NE(error, nullptr) << c.content;
    EXPECT_EQ(error->lineNumber, c.line) << c.content;
    EXPECT_EQ(error->problem, c.problem) << c.content;
  }
}

// The table the page's reader is held to as well: each record's byte
// count, type and digits at the ends of their ranges and one beyond.
TEST(HexFileParse, TakesAndRefusesTheRecordsOfTheSharedTable) {
  // Maps the names used in the table's last column to the enum. A name missing here makes at()
  // throw below, so a new kind of problem in the table cannot pass unnoticed.
  const std::map<std::string, HexProblem> problems = {
      {"noColon", HexProblem::kNoColon},
      {"notHexDigit", HexProblem::kNotHexDigit},
      {"oddDigitCount", HexProblem::kOddDigitCount},
      {"lengthMismatch", HexProblem::kLengthMismatch},
      {"badChecksum", HexProblem::kBadChecksum},
      {"unknownType", HexProblem::kUnknownType},
      {"lengthForType", HexProblem::kLengthForType},
      {"afterEndOfFile", HexProblem::kAfterEndOfFile},
  };
  // Column 0 labels the case, 1 is the file's text, 2 the number of the refused line and 3 either
  // "taken" or the name of the problem. Column 2 is read only for refused rows, so a taken row
  // needs no number there.
  for (const cases::Case& c : cases::table("hex_records.tsv", 4)) {
    const auto result = HexFile::parse(c[1], "\n");
    const auto* error = std::get_if<HexError>(&result);
    if (c[3] == "taken") {
      EXPECT_EQ(error, nullptr) << c[0];
      continue;
    }
    ASSERT_NE(error, nullptr) << c[0];
    EXPECT_EQ(error->lineNumber, std::stoul(c[2])) << c[0];
    EXPECT_EQ(error->problem, problems.at(c[3])) << c[0];
  }
}

TEST(HexFileRender, GivesBackAFileWithItsEndRecordByteForByte) {
  // Each of these already has its end record, so nothing may be added, not even a line end after a
  // last line that lacks one. Lowercase digits, mixed line ends and empty lines have to survive as
  // well.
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
    HexFile file = parsed(content);
    // The copying render() has to come first: the moving one on the next line leaves the file
    // empty. Comparing both holds the two overloads to the same text.
    EXPECT_EQ(file.render(), content);
    EXPECT_EQ(std::move(file).render(), content);
  }
}

TEST(HexFileRender, AddsTheMissingEndRecordInTheFilesCaseAndLineEnd) {
  // The given line end counts only when the text has none: "\n" read with a default of CR LF still
  // gets LF. In the last row the record lacks its line end, so the default is put both after it
  // and after the new end record. The lowercase letters of the data record make the end record's
  // FF lowercase.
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
    HexFile file = parsed(c.content, c.lineEnd);
    EXPECT_EQ(file.render(), c.rendered) << c.content;
    EXPECT_EQ(std::move(file).render(), c.rendered) << c.content;
  }
}

struct Put {
  std::uint32_t address;
  std::vector<std::uint8_t> bytes;
};

// `content` read, with each of `puts` put into it in turn.
HexFile patched(const std::string& content, const std::vector<Put>& puts) {
  HexFile file = parsed(content);
  // Applied one after another to the same file, so where two puts meet at an address the later
  // value is the one expected.
  for (const Put& put : puts) {
    file.put(put.address, put.bytes);
  }
  return file;
}

std::vector<std::uint8_t> counting(std::uint8_t first, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The cast keeps the low eight bits, so a run passing FF would go on at 00; counting(1, 20)
    // gives 01 to 14 in hex.
    bytes[i] = static_cast<std::uint8_t>(first + i);
  }
  return bytes;
}

TEST(HexFilePut, ChangesCoveringRecordsAndAddsRecordsForTheRest) {
  // In the part-covered row the record at 0004 reaches 0007, so AA BB overwrite CC DD and 01 02 go
  // into a new record at 0008; its neighbour's checksum becomes 2E. Twenty new bytes from 0100
  // split into sixteen there and four at 0110. Where a base is in force at the insertion point, a
  // record with offset 0000 would land at that base, not at address 0, so an address record
  // setting it back to 0 must precede the new ones.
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
    HexFile file = patched(c.content, c.puts);
    EXPECT_EQ(file.render(), c.rendered) << c.name;
    EXPECT_EQ(std::move(file).render(), c.rendered) << c.name;
  }
}

// A data record of the 255 bytes 00 to FE at address 0, its last byte and
// checksum as given: the longest record there can be.
std::string longestRecord(const char* lastByteAndChecksum) {
  const char* digits = "0123456789ABCDEF";
  std::string text = ":FF000000";
  // Writes the 254 bytes 00 to FD, high digit first; the caller's text supplies the 255th byte and
  // the checksum, which makes the count of FF true. With FE as last byte the checksum is 80; AB is
  // 53 hex less, so the checksum rises to D3.
  for (int i = 0; i < 254; ++i) {
    text.push_back(digits[i >> 4]);
    text.push_back(digits[i & 0xF]);
  }
  return text + lastByteAndChecksum + "\n";
}

TEST(HexFilePut, FindsEveryRecordThatCoversAByteWhereverItLies) {
  // Rows for records that are easy to miss: they start well before the byte, stand out of address
  // order, or get their address from a base. Segment base 0FFF times 16 is FFF0, plus offset 8 is
  // FFF8, so FFFA is that record's third byte. Linear FFFF0000 plus segment 10000 is 100000000
  // hex: cut to 32 bits it would look like address 0 and the record would be changed wrongly. Both
  // bases are then in force, so both are set back before the new record.
  const struct {
    const char* name;
    std::string content;
    std::vector<Put> puts;
    std::string rendered;
  } cases[] = {
      {"records out of address order",
       ":0400100001020304E2\n:0400000005060708E2\n:00000001FF\n",
       {{0x0012, {0xEE}}, {0x0002, {0xDD}}},
       ":040010000102EE04F7\n:040000000506DD080C\n:00000001FF\n"},
      {"the last byte of a record longer than sixteen",
       ":20000000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D"
       "1E1FF0\n:00000001FF\n",
       {{0x001F, {0x99}}},
       ":20000000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D"
       "1E9976\n:00000001FF\n"},
      {"the last byte of the longest record there can be",
       longestRecord("FE80") + ":00000001FF\n",
       {{0x00FE, {0xAB}}},
       longestRecord("ABD3") + ":00000001FF\n"},
      {"a record from below 0x10000 to beyond it",
       ":10FFF80000000000000000000000000000000000F9\n:00000001FF\n",
       {{0xFFFF, {0x77}}},
       ":10FFF8000000000000000077000000000000000082\n:00000001FF\n"},
      {"a segment base that leaves a record below 0x10000",
       ":020000020FFFEE\n:0400080001020304EA\n:00000001FF\n",
       {{0xFFFA, {0x5A}}},
       ":020000020FFFEE\n:0400080001025A0493\n:00000001FF\n"},
      {"a linear base that takes a record beyond 0xFFFF",
       ":020000040001F9\n:0400000001020304F2\n:020000040000FA\n"
       ":00000001FF\n",
       {{0x0000, {0x55}}},
       ":020000040001F9\n:0400000001020304F2\n:020000040000FA\n"
       ":0100000055AA\n:00000001FF\n"},
      {"bases that add up past 32 bits wrap to no low address",
       ":02000004FFFFFC\n:020000021000EC\n:0400000001020304F2\n"
       ":00000001FF\n",
       {{0x0000, {0x55}}},
       ":02000004FFFFFC\n:020000021000EC\n:0400000001020304F2\n"
       ":020000020000FC\n:020000040000FA\n:0100000055AA\n:00000001FF\n"},
      {"a record of no bytes covers nothing",
       ":0000000000\n:00000001FF\n",
       {{0x0000, {0x55}}},
       ":0000000000\n:0100000055AA\n:00000001FF\n"},
      {"the same byte again and again: the checksum follows each",
       ":040000001122334452\n:00000001FF\n",
       {{0x0001, {0x55}}, {0x0001, {0x22}}, {0x0001, {0x99}}},
       ":0400000011993344DB\n:00000001FF\n"},
      {"a new record at the top of the addresses",
       ":00000001FF\n",
       {{0xFFF8, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}}},
       ":08FFF800A0A1A2A3A4A5A6A7E5\n:00000001FF\n"},
      {"no bytes change nothing",
       ":040000001122334452\n",
       {{0x0000, {}}},
       ":040000001122334452\n:00000001FF\n"},
  };
  for (const auto& c : cases) {
    // patched() returns a temporary, so this calls the moving render(); here the copying one is
    // not compared.
    EXPECT_EQ(patched(c.content, c.puts).render(), c.rendered) << c.name;
  }
}

// Only the digits of the bytes put and of the checksum are written, in the
// record's own letter case; a record without letters takes the file's,
// which is that of its first data record with letters.
TEST(HexFilePut, WritesDigitsInTheRecordsLetterCaseOrElseTheFiles) {
  // In the first row the second record has no letters, so ab and the new checksum fb take the
  // file's lowercase: 11 became AB, 9A hex more, and 95 less 9A is FB. A record with letters of
  // both cases gets uppercase for what is written, while its other digits stay. Letters in an
  // address record do not count toward the file's case, as the last row shows with its lowercase
  // fa and ff.
  const struct {
    const char* name;
    const char* content;
    std::vector<Put> puts;
    const char* rendered;
  } cases[] = {
      {"a record without letters in a lowercase file",
       ":04000000aa112233ec\n:040004001111113095\n:00000001FF\n",
       {{0x0005, {0xAB}}},
       ":04000000aa112233ec\n:0400040011ab1130fb\n:00000001FF\n"},
      {"a record of both cases: the other digits stay as they are",
       ":04000000aB112233EB\n:00000001FF\n",
       {{0x0001, {0xCD}}},
       ":04000000aBCD22332F\n:00000001FF\n"},
      {"a first data record without letters: the later one's case decides",
       ":040000001111113099\n:04000400aa112233e8\n:00000001FF\n",
       {{0x0100, {0xCD}}},
       ":040000001111113099\n:04000400aa112233e8\n:01010000cd31\n"
       ":00000001FF\n"},
      {"a data record of no bytes is a data record: its letters decide",
       ":0000ab0055\n:040000001111113099\n:00000001FF\n",
       {{0x0100, {0xCD}}},
       ":0000ab0055\n:040000001111113099\n:01010000cd31\n:00000001FF\n"},
      {"no data record with letters: uppercase, whatever other records have",
       ":020000040000fa\n:040000001111113099\n:00000001ff\n",
       {{0x0001, {0xAB}}, {0x0100, {0xCD}}},
       ":020000040000fa\n:0400000011AB1130FF\n:01010000CD31\n"
       ":00000001ff\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(patched(c.content, c.puts).render(), c.rendered) << c.name;
  }
}

// A file whose only hex letter is one of a-f or A-F, in a data byte or
// in the checksum: its new records and end record are written in that
// letter's case, each letter at both ends of both ranges. Beside a letter
// of the other case, it makes them uppercase.
TEST(HexFilePut, NewRecordsFollowTheCaseOfEachLetterOfTheFile) {
  // In the first two record columns the letter under test is the only one in the record, so
  // nothing else can settle the case. For a, the data byte 0a at 0060 gives checksum 95, and the
  // data byte 56 at 0000 gives a9. The third column puts the letter next to one of the other case.
  const struct {
    const char* letter;
    const char* inData;
    const char* inChecksum;
    const char* besideTheOtherCase;
  } cases[] = {
      {"a", ":010060000a95", ":0100000056a9", ":01000000aA55"},
      {"b", ":010060000b94", ":0100000046b9", ":01000000bA45"},
      {"c", ":010060000c93", ":0100000036c9", ":01000000cA35"},
      {"d", ":010059000d99", ":0100000026d9", ":01000000dA25"},
      {"e", ":010058000e99", ":0100000016e9", ":01000000eA15"},
      {"f", ":010057000f99", ":0100000006f9", ":01000000fA05"},
      {"A", ":010060000A95", ":0100000056A9", ":01000000Aa55"},
      {"B", ":010060000B94", ":0100000046B9", ":01000000Ba45"},
      {"C", ":010060000C93", ":0100000036C9", ":01000000Ca35"},
      {"D", ":010059000D99", ":0100000026D9", ":01000000Da25"},
      {"E", ":010058000E99", ":0100000016E9", ":01000000Ea15"},
      {"F", ":010057000F99", ":0100000006F9", ":01000000Fa05"},
  };
  for (const auto& c : cases) {
    // In ASCII the uppercase letters come before the lowercase ones, so this comparison alone
    // separates A to F from a to f.
    const bool lower = c.letter[0] >= 'a';
    const std::string added =
        lower ? ":0102000012eb\n:00000001ff\n" : ":0102000012EB\n:00000001FF\n";
    for (const char* record : {c.inData, c.inChecksum}) {
      const std::string content = std::string(record) + "\n";
      // No record reaches 0200, so the byte needs a new record; its checksum EB and the end
      // record's FF are the digits whose case is judged.
      EXPECT_EQ(patched(content, {{0x0200, {0x12}}}).render(), content + added)
          << record;
    }
    const std::string mixed = std::string(c.besideTheOtherCase) + "\n";
    EXPECT_EQ(patched(mixed, {{0x0200, {0x12}}}).render(),
              mixed + ":0102000012EB\n:00000001FF\n")
        << mixed;
  }
}

TEST(HexFilePut, RefusesABytePastTheHighestAddressAndChangesNothing) {
  // The first row's first byte would fit and only its second lies at 10000, so the range has to be
  // checked before anything is put. In the third, address plus count is 100000000 hex, which a
  // 32-bit sum would turn into 0 and take for a valid end. The last row starts at 0 and is one
  // byte longer than the whole address range.
  const Put cases[] = {
      {0xFFFF, {0x01, 0x02}},
      {0x10000, {0x01}},
      {0xFFFFFFFF, {0x01}},
      {0x0000, std::vector<std::uint8_t>(0x10001, 0x01)},
  };
  const char* content = ":040000001122334452\n:00000001FF\n";
  for (const Put& put : cases) {
    HexFile file = parsed(content);
    EXPECT_THROW(file.put(put.address, put.bytes), std::out_of_range)
        << put.address;
    EXPECT_EQ(file.render(), content) << put.address;
  }
  HexFile file = parsed(content);
  // The highest address itself is still taken. The record's bytes 01 + FF + FF + 00 + 01 sum to
  // 200 hex, so its checksum is 00.
  file.put(0xFFFF, {0x01});
  EXPECT_EQ(file.render(), ":040000001122334452\n:01FFFF000100\n:00000001FF\n");
}

// What keeps a save of a big file from holding it twice in memory.
TEST(HexFileRender, MovedOutTheTextKeepsItsBufferWhenItHasRoom) {
  std::string content;
  // Room for the text and for the record inserted later. With too little capacity the insertion
  // would have to move the text to another buffer, and the address compared at the end would
  // differ.
  content.reserve(4096);
  content = ":040000001122334452\n:00000001FF\n";
  // Where the buffer lies, and no more: the moved-from string is not read.
  const auto buffer = reinterpret_cast<std::uintptr_t>(content.data());
  // parse() takes its text by value, so the move hands over the buffer; passing `content` as it is
  // would copy it into another one.
  auto result = HexFile::parse(std::move(content), "\n");
  ASSERT_TRUE(std::holds_alternative<HexFile>(result));
  auto& file = std::get<HexFile>(result);
  // The two puts take different ways: the first rewrites digits within the text, the second needs
  // a new record, which makes the text 14 characters longer when rendered.
  file.put(0x0001, {0x99});
  file.put(0x0100, {0xCD});
  const std::string rendered = std::move(file).render();
  EXPECT_EQ(rendered, ":0400000011993344DB\n:01010000CD31\n:00000001FF\n");
  // The same address shows that parsing, putting and rendering worked in the one buffer, with no
  // second copy of the text taking its place.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(rendered.data()), buffer);
}

TEST(HexFileRender, MovedOutTheFileIsLeftEmptyWithItsLineEnd) {
  HexFile file = parsed(":040000001122334452\r\n:00000001FF\r\n");
  file.put(0x0100, {0xCD});
  // The cast discards the [[nodiscard]] result on purpose; only the state left behind matters. The
  // render() after it must show neither the old record nor the byte put at 0100, only an end
  // record with the CR LF the file was read with.
  static_cast<void>(std::move(file).render());
  // NOLINTNEXTLINE(bugprone-use-after-move): what it is left as is defined.
  EXPECT_EQ(file.render(), ":00000001FF\r\n");
}

}  // namespace
}  // namespace quorvane
