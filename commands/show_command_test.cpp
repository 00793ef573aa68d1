#include "commands/show_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/fake_platform_test.h"
#include "console/memory_console.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using testing::FakePlatform;

// Number 1 an arrow, number 2 erased, number 10 half written.
const std::string kDisplay =
    ":08000000183C7EFF18181800DF\n"
    ":08000800FFFFFFFFFFFFFFFFF8\n"
    ":04008000808080807C\n"
    ":020048000102B3\n"
    ":00000001FF\n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// `input`, when there is any, is standard input.
Outcome show(FakePlatform& platform, const std::vector<std::string_view>& args,
             const std::string& input = "", bool blocks = false) {
  if (!input.empty()) {
    platform.input = input;
  }
  MemoryConsole console("");
  console.setShowsBlockCharacters(blocks);
  console.setOutputColumns(40);
  const int status = runShowCommand(args, console, platform);
  return {status, console.out(), console.err()};
}

std::string summary(int found, int erased, int outside) {
  return std::string(texts::kShowFoundPrefix) + std::to_string(found) +
         std::string(texts::kShowErasedPrefix) + std::to_string(erased) +
         std::string(texts::kShowOutsidePrefix) + std::to_string(outside) +
         std::string(texts::kShowOutsideSuffix) +
         std::string(texts::kFullStop) + "\n\n";
}

TEST(ShowCommand, CountsAndDrawsTheCharactersLeavingErasedOut) {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  const Outcome run = show(platform, {"d.hex"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, summary(2, 1, 2) +
                         "1         10\n"
                         "...##...  #.......\n"
                         "..####..  #.......\n"
                         ".######.  #.......\n"
                         "########  #.......\n"
                         "...##...  ########\n"
                         "...##...  ########\n"
                         "...##...  ########\n"
                         "........  ########\n"
                         "\n");
}

TEST(ShowCommand, AllNumbersAndBlocks) {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  const Outcome all = show(platform, {"d.hex", "--all", "--numbers", "2-9"});
  EXPECT_EQ(all.out, summary(2, 1, 2) +
                         "2\n"
                         "########\n########\n########\n########\n"
                         "########\n########\n########\n########\n\n");
  const Outcome blocks = show(platform, {"d.hex", "--numbers=1"}, "", true);
  EXPECT_NE(blocks.out.find(std::string(texts::kFullBlock)), std::string::npos);
  EXPECT_EQ(blocks.out.find('#'), std::string::npos);
  const Outcome ascii = show(platform, {"d.hex", "--ascii"}, "", true);
  EXPECT_EQ(ascii.out.find(std::string(texts::kFullBlock)), std::string::npos);
}

// Erased slots stay out of the batch unless --all: fed into another
// display file, they would erase its glyphs at those numbers.
TEST(ShowCommand, BatchGivesBackTheBytesAsStoredErasedOnesOnlyWithAll) {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  const std::string one = "1\n0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x00\n";
  const std::string two = "2\n0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF\n";
  const std::string ten = "10\n0x80,0x80,0x80,0x80,0xFF,0xFF,0xFF,0xFF\n";
  const Outcome run =
      show(platform, {"d.hex", "--batch", "--polarity=lit-zero"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, one + ten);
  const Outcome all = show(platform, {"d.hex", "--batch", "--all"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, one + two + ten);
  const Outcome some = show(platform, {"d.hex", "--batch", "--numbers", "10"});
  EXPECT_EQ(some.out, ten);
}

// Each number --numbers asks for that is not shown is named, as ranges:
// erased slots (unless --all shows them) and slots the file holds no byte
// of; the run then ends with status 1.
TEST(ShowCommand, NumbersItCannotShowAreNamed) {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  const std::string erased = std::string(texts::kNumbersErasedPrefix);
  const std::string noData = std::string(texts::kNumbersNoDataPrefix);
  const std::string stop(texts::kFullStop);
  const struct {
    std::vector<std::string_view> args;
    int status;
    std::string err;
  } cases[] = {
      {{"d.hex", "--numbers", "1,10"}, 0, ""},
      {{"d.hex", "--numbers", "2"}, 1, erased + "2" + stop + "\n"},
      {{"d.hex", "--numbers", "2", "--all"}, 0, ""},
      {{"d.hex", "--numbers", "1-4,9,11,5118-5119", "--batch"},
       1,
       erased + "2" + stop + "\n" + noData + "3-4, 9, 11, 5118-5119" + stop +
           "\n"},
      {{"d.hex", "--numbers", "5119", "--all"},
       1,
       noData + "5119" + stop + "\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = show(platform, c.args);
    EXPECT_EQ(run.status, c.status) << c.args[2];
    EXPECT_EQ(run.err, c.err) << c.args[2];
  }
}

// An extended segment address moves what follows by its base times 16:
// 0x0010 puts the record's offset 0x0000 at 0x0100, number 20's slot.
TEST(ShowCommand, ExtendedSegmentAddressesMoveTheCharacters) {
  FakePlatform platform;
  platform.files.content["seg.hex"] =
      ":020000020010EC\n"
      ":08000000183C7EFF18181800DF\n"
      ":00000001FF\n";
  const Outcome run = show(platform, {"seg.hex", "--batch"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "20\n0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x00\n");
}

TEST(ShowCommand, ReadsABatchFromStandardInput) {
  FakePlatform platform;
  const Outcome run = show(platform, {"-", "--batch"},
                           "\n5\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
  const Outcome hex = show(platform, {"-", "--batch"}, kDisplay);
  EXPECT_EQ(hex.out.substr(0, 2), "1\n");
}

TEST(ShowCommand, RefusesWhatItCannotRead) {
  FakePlatform platform;
  platform.files.content["bad.hex"] = ":00000001FF\n:0100000011EE\n";
  platform.files.content["sum.hex"] = "\n:0100000011EF\n";
  platform.files.refused["dir"] = HexStoreFailure::Kind::kNotRegularFile;
  const struct {
    const char* path;
    std::string err;
  } cases[] = {
      {"none.hex", std::string(texts::kFileCannotReadPrefix) + "none.hex" +
                       std::string(texts::kHexCannotUseSeparator) +
                       std::string(texts::kNotFound) + "\n"},
      {"dir", std::string(texts::kFileCannotReadPrefix) + "dir" +
                  std::string(texts::kHexCannotUseSeparator) +
                  std::string(texts::kHexNotRegularFile) + "\n"},
      {"bad.hex", std::string(texts::kHexFilePrefix) + "bad.hex" +
                      std::string(texts::kHexLineAt) + "2" +
                      std::string(texts::kHexLineSeparator) +
                      std::string(texts::kHexAfterEndOfFile) + "\n"},
      {"sum.hex", std::string(texts::kHexFilePrefix) + "sum.hex" +
                      std::string(texts::kHexLineAt) + "2" +
                      std::string(texts::kHexLineSeparator) +
                      std::string(texts::kHexBadChecksum) + "\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = show(platform, {c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.out, "") << c.path;
    EXPECT_EQ(run.err, c.err) << c.path;
  }
}

// What is neither a hex file nor a batch is no display: refused with its
// path and the reason, status 2, rather than shown as an empty one.
TEST(ShowCommand, RefusesWhatIsNoDisplay) {
  FakePlatform platform;
  platform.files.content["map.tsv"] =
      "number\tcharacter\tcode point\tslot\taddress\n"
      "1\tA\tU+0041\t1\t0x0000\n";
  platform.files.content["font.ttf"] = std::string("\0\1\0\0\0\x0D", 6);
  platform.files.content["display.bin"] = std::string("\x18\x3C\x00\xFF", 4);
  platform.files.content["empty.hex"] = "";
  platform.files.content["blank.txt"] = "\n \r\n\t\n";
  platform.files.content["words.txt"] = "hello\n0x00,0x7E\n";
  const auto refusal = [](const std::string& path, std::string_view reason) {
    return std::string(texts::kFileCannotReadPrefix) + path +
           std::string(texts::kHexCannotUseSeparator) + std::string(reason) +
           "\n";
  };
  const struct {
    const char* path;
    std::string_view reason;
  } cases[] = {
      {"map.tsv", texts::kNoDisplayLines},
      {"font.ttf", texts::kBinaryFile},
      {"display.bin", texts::kBinaryFile},
      {"empty.hex", texts::kEmptyFile},
      {"blank.txt", texts::kEmptyFile},
      {"words.txt", texts::kNoDisplayLines},
  };
  for (const auto& c : cases) {
    for (const char* batch : {"--ascii", "--batch"}) {
      const Outcome run = show(platform, {c.path, batch});
      EXPECT_EQ(run.status, 2) << c.path;
      EXPECT_EQ(run.out, "") << c.path;
      EXPECT_EQ(run.err, refusal(c.path, c.reason)) << c.path;
    }
  }
  const Outcome input = show(platform, {"-"}, std::string("\0", 1));
  EXPECT_EQ(input.status, 2);
  EXPECT_EQ(input.err, refusal("-", texts::kBinaryFile));
}

// Each line of a batch that is not what it should be is named with its
// line number; the good characters are still shown, and the run ends with
// status 1. Blank lines and a Windows line end are no fault.
TEST(ShowCommand, NamesTheBadLinesOfABatch) {
  FakePlatform platform;
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08";
  platform.files.content["b.txt"] = "5\r\n" + bytes + "\r\n\n" +
                                    "hello\n"         // 4
                                    "6\n0x00,0x7E\n"  // 6
                                    "0\n"             // 7
                                    "7\n" +
                                    bytes +
                                    "\n"      //
                                    "5120\n"  // 10
                                    "8\n";    // 11
  const auto line = [](int number, std::string_view reason) {
    return std::string(texts::kBatchFilePrefix) + "b.txt" +
           std::string(texts::kHexLineAt) + std::to_string(number) +
           std::string(texts::kHexLineSeparator) + std::string(reason) + "\n";
  };
  const Outcome run = show(platform, {"b.txt", "--batch"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "5\n" + bytes + "\n7\n" + bytes + "\n");
  EXPECT_EQ(run.err, line(4, texts::kBatchNotNumber) +
                         line(6, texts::kBatchNotCharacter) +
                         line(7, texts::kBatchNotNumber) +
                         line(10, texts::kBatchNotNumber) +
                         line(11, texts::kBatchNoBytes));
  platform.files.content["good.txt"] = "\n5\n" + bytes + "\n\n";
  const Outcome good = show(platform, {"good.txt"});
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.err, "");
}

// However the file is cut into pieces as it is read, show says the same:
// the sheet, the batch, the bad lines, the refusals.
TEST(ShowCommand, ReadsAFileInPiecesOfAnySize) {
  FakePlatform platform;
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08";
  platform.files.content["d.hex"] = kDisplay;
  platform.files.content["crlf.hex"] =
      ":08000000183C7EFF18181800DF\r\n:00000001FF\r\n";
  platform.files.content["b.txt"] =
      "\n5\r\n" + bytes + "\r\nhello\n6\n0x00\n7\n" + bytes + "\n8";
  platform.files.content["bad.hex"] = ":00000001FF\n:0100000011EE\n";
  platform.files.content["sum.hex"] = "\n:0100000011EF\n";
  platform.files.content["late.bin"] = "5\n" + bytes + "\n" + '\0';
  platform.files.content["blank.txt"] = "\n \r\n\t";
  for (const char* path : {"d.hex", "crlf.hex", "b.txt", "bad.hex", "sum.hex",
                           "late.bin", "blank.txt"}) {
    for (const char* option : {"--ascii", "--batch"}) {
      platform.files.pieceSize = 0;
      const Outcome whole = show(platform, {path, option});
      for (std::size_t size = 1; size <= 4; ++size) {
        platform.files.pieceSize = size;
        const Outcome run = show(platform, {path, option});
        EXPECT_EQ(run.status, whole.status) << path << size;
        EXPECT_EQ(run.out, whole.out) << path << size;
        EXPECT_EQ(run.err, whole.err) << path << size;
      }
    }
  }
}

// Standard input is read as a file of the same bytes is: the same status,
// the same output, the same reason (its name aside), CRs and all.
TEST(ShowCommand, StandardInputReadsAsAFileOfTheSameBytes) {
  const std::string record = ":080000000102030405060708D4";
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08";
  const struct {
    std::string content;
    int status;
  } cases[] = {
      {record + "\n:00000001FF\n", 0},
      {record + "\r\n:00000001FF\r\n", 0},
      {record + "\n:00000001FF", 0},
      // Two CRs before the LF: one is the line end, the other a byte of
      // the record, which is no hex digit.
      {record + "\r\r\n:00000001FF\n", 2},
      // A CR that ends the text ends no line.
      {record + "\n:00000001FF\r", 2},
      {record + "\r", 2},
      // A number and a byte line each with a CR too many: no good line.
      {"5\r\r\n" + bytes + "\n", 2},
      {"5\n" + bytes + "\r\r\n", 1},
      {"5\r\n" + bytes + "\r", 0},
      {"5\n" + bytes + "\r\n6\n" + bytes + "\r", 0},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.files.content["d.hex"] = c.content;
    for (const char* option : {"--ascii", "--batch"}) {
      const Outcome file = show(platform, {"d.hex", option});
      const Outcome input = show(platform, {"-", option}, c.content);
      EXPECT_EQ(file.status, c.status) << c.content << option;
      EXPECT_EQ(input.status, c.status) << c.content << option;
      EXPECT_EQ(input.out, file.out) << c.content << option;
      std::string err = file.err;
      for (std::size_t at = err.find("'d.hex'"); at != std::string::npos;
           at = err.find("'d.hex'")) {
        err.replace(at, 7, "'-'");
      }
      EXPECT_EQ(input.err, err) << c.content << option;
    }
  }
}

// The display and the message cannot both be standard input: it can be
// read only once. Refused, naming both, before anything is read.
TEST(ShowCommand, RefusesTwoInputsFromOneStandardInput) {
  FakePlatform platform;
  platform.files.content["map.tsv"] = "number\tcharacter\n1\tA\n";
  const Outcome run = show(
      platform, {"-", "--map", "map.tsv", "--message-from", "-"}, kDisplay);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string(texts::kDisplayFileRole) + " '-" +
                         std::string(texts::kSameFileMiddle) +
                         "--message-from '-" +
                         std::string(texts::kOneStandardInputSuffix) + "\n");
  // One of them from standard input is no fault.
  platform.files.content["d.hex"] = kDisplay;
  platform.input = "A\n";
  const Outcome message =
      show(platform, {"d.hex", "--map", "map.tsv", "--message-from", "-"});
  EXPECT_EQ(message.status, 0);
  EXPECT_EQ(message.out.substr(0, 9), "...##...\n");
}

// A batch that old Windows editors end with a Ctrl+Z alone on its last
// line ends there; anywhere else the Ctrl+Z is a line like any other.
TEST(ShowCommand, ABatchEndsAtALastLineOfCtrlZ) {
  FakePlatform platform;
  const std::string bytes = "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08";
  platform.files.content["z.txt"] = "5\r\n" + bytes + "\r\n\x1A";
  platform.files.content["zlf.txt"] = "5\n" + bytes + "\n\x1A\r\n\n";
  platform.files.content["mid.txt"] = "5\n" + bytes + "\n\x1A\n\n7\n" + bytes;
  const Outcome z = show(platform, {"z.txt", "--batch"});
  EXPECT_EQ(z.status, 0);
  EXPECT_EQ(z.out, "5\n" + bytes + "\n");
  EXPECT_EQ(z.err, "");
  const Outcome zlf = show(platform, {"zlf.txt", "--batch"});
  EXPECT_EQ(zlf.status, 0);
  EXPECT_EQ(zlf.err, "");
  const Outcome mid = show(platform, {"mid.txt", "--batch"});
  EXPECT_EQ(mid.status, 1);
  EXPECT_EQ(mid.out, "5\n" + bytes + "\n7\n" + bytes + "\n");
  EXPECT_EQ(mid.err, std::string(texts::kBatchFilePrefix) + "mid.txt" +
                         std::string(texts::kHexLineAt) + "3" +
                         std::string(texts::kHexLineSeparator) +
                         std::string(texts::kBatchNotNumber) + "\n");
}

}  // namespace
}  // namespace quorvane
