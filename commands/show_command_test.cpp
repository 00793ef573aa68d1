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

Outcome show(FakePlatform& platform, const std::vector<std::string_view>& args,
             const std::string& input = "", bool blocks = false) {
  MemoryConsole console(input);
  console.setShowsBlockCharacters(blocks);
  console.setOutputColumns(40);
  const int status = runShowCommand(args, console, platform);
  return {status, console.out(), console.err()};
}

std::string summary(int found, int erased, int outside) {
  return std::string(texts::kShowFoundPrefix) + std::to_string(found) +
         std::string(texts::kShowErasedPrefix) + std::to_string(erased) +
         std::string(texts::kShowOutsidePrefix) + std::to_string(outside) +
         std::string(texts::kShowOutsideSuffix) + "\n\n";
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

TEST(ShowCommand, BatchGivesBackTheBytesAsStoredErasedOnesToo) {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  const Outcome run =
      show(platform, {"d.hex", "--batch", "--polarity=lit-zero"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "1\n0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x00\n"
            "2\n0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF\n"
            "10\n0x80,0x80,0x80,0x80,0xFF,0xFF,0xFF,0xFF\n");
  const Outcome some = show(platform, {"d.hex", "--batch", "--numbers", "10"});
  EXPECT_EQ(some.out, "10\n0x80,0x80,0x80,0x80,0xFF,0xFF,0xFF,0xFF\n");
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

}  // namespace
}  // namespace quorvane
