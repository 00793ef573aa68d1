#include "hexfile/hex_file_sink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// 已写入 hex 文件：
const std::string kSaved =
    "\xD2\xD1\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA";
// 个字节。
const std::string kBytes = " \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3\n";
// 写入 hex 文件失败。
const std::string kSaveFailure =
    "\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xCA\xA7\xB0\xDC\xA1\xA3\n";
// hex 文件第 N 行：校验和错误。
std::string badChecksumAt(int line) {
  return "hex \xCE\xC4\xBC\xFE\xB5\xDA " + std::to_string(line) +
         " \xD0\xD0\xA3\xBA\xD0\xA3\xD1\xE9\xBA\xCD\xB4\xED\xCE\xF3\xA1\xA3\n";
}

// A file in memory whose every step can be made to fail.
class MemoryStore : public HexStore {
 public:
  explicit MemoryStore(std::optional<std::string> content)
      : content(std::move(content)) {}

  std::optional<std::string> read() override {
    if (readFails) {
      throw HexStoreFailure(HexStoreFailure::Kind::kSystem, "read");
    }
    return content;
  }
  void checkWritable() override {}
  bool lock() override {
    EXPECT_FALSE(locked) << "locked twice";
    if (lockHeld) {
      throw HexStoreFailure(HexStoreFailure::Kind::kLocked, "lock");
    }
    locked = true;
    return false;
  }
  void commit(std::string_view text) override {
    EXPECT_TRUE(locked) << "written without the lock";
    locked = false;
    if (commitFails) {
      throw HexStoreFailure(HexStoreFailure::Kind::kSystem, "commit");
    }
    content = std::string(text);
    ++commits;
  }
  void unlock() noexcept override { locked = false; }
  [[nodiscard]] std::string lockPath() const override { return "f.lock"; }
  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

  std::optional<std::string> content;
  bool readFails = false;
  bool lockHeld = false;
  bool commitFails = false;
  bool locked = false;
  int commits = 0;
};

const std::string kFile = ":040000000011223396\n:00000001FF\n";

TEST(HexFileSink, GathersBlocksAndSavesThemOnceIntoTheFileAsItIsThen) {
  MemoryStore store(kFile);
  MemoryConsole console("");
  HexFileSink sink(store, console, false);
  sink.take({0x0001, {0xAB}});
  sink.take({0x0008, {0x01, 0x02}});
  EXPECT_EQ(store.commits, 0);
  // Another program's change made before the save is kept.
  store.content = ":040000000011223396\n:010010007778\n:00000001FF\n";
  sink.save();
  EXPECT_EQ(store.content,
            ":0400000000AB2233FC\n:010010007778\n:020008000102F3\n"
            ":00000001FF\n");
  EXPECT_EQ(console.out(), kSaved + "3" + kBytes);
  // Nothing gathered: nothing to save, nothing said.
  sink.save();
  sink.finish();
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(console.out(), kSaved + "3" + kBytes);
}

TEST(HexFileSink, SavesEachBlockAtOnceWhenAskedTo) {
  MemoryStore store(std::nullopt);
  MemoryConsole console("");
  HexFileSink sink(store, console, true);
  sink.take({0x0000, {0x55}});
  EXPECT_EQ(store.content, ":0100000055AA\n:00000001FF\n");
  sink.take({0x0001, {0x01, 0x02}});
  EXPECT_EQ(store.commits, 2);
  EXPECT_EQ(console.out(), kSaved + "1" + kBytes + kSaved + "2" + kBytes);
}

TEST(HexFileSink, AFailedSaveSaysWhyLeavesTheFileAndReleasesTheLock) {
  const struct {
    const char* name;
    std::string content;
    bool readFails, lockHeld, commitFails;
    std::string said;
  } cases[] = {
      {"file became invalid", ":00000001FF\n\n:00000001FE\n", false, false,
       false, badChecksumAt(3)},
      {"file became unreadable", kFile, true, false, false,
       "\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1 hex \xCE\xC4\xBC\xFE\xA1\xA3\n"},
      {"lock held by another", kFile, false, true, false,
       std::string(texts::kHexLocked) + "\n"},
      {"write failed", kFile, false, false, true, kSaveFailure},
  };
  for (const auto& c : cases) {
    MemoryStore store(c.content);
    store.readFails = c.readFails;
    store.lockHeld = c.lockHeld;
    store.commitFails = c.commitFails;
    MemoryConsole console("");
    HexFileSink sink(store, console, false);
    sink.take({0x0001, {0xAB}});
    EXPECT_THROW(sink.save(), SinkFailure) << c.name;
    EXPECT_EQ(store.content, c.content) << c.name;
    EXPECT_FALSE(store.locked) << c.name;
    EXPECT_EQ(console.err().rfind(c.said, 0), 0u) << c.name;
    EXPECT_EQ(console.out(), "") << c.name;
  }
}

TEST(HexFileSink, CheckRefusesAnUnusableFileAndAcceptsAMissingOne) {
  const struct {
    std::optional<std::string> content;
    bool readFails;
    bool usable;
    std::string said;
  } cases[] = {
      {std::nullopt, false, true, ""},
      {std::string(""), false, true, ""},
      {kFile, false, true, ""},
      {std::string(":040000000011223396\n\n:00000001FE\n"), false, false,
       badChecksumAt(3)},
      {kFile, true, false,
       "\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1 hex \xCE\xC4\xBC\xFE\xA1\xA3\n"},
  };
  for (const auto& c : cases) {
    MemoryStore store(c.content);
    store.readFails = c.readFails;
    MemoryConsole console("");
    HexFileSink sink(store, console, false);
    EXPECT_EQ(sink.check(), c.usable) << c.said;
    EXPECT_EQ(console.err(), c.said);
    EXPECT_EQ(store.content, c.content);
  }
}

const BannerSettings kSettings{"https://example.com/dot-matrix",
                               "maker@example.com"};

TEST(HexFileSinkInTheDialogue, PrintedBlocksAreSavedAtTheEndOfInput) {
  MemoryStore store(std::nullopt);
  // Slot 17 (number 10) at 0x0080; then a value too large, an address
  // beyond 0xFFFF and no entry at all, none of which may reach the file.
  MemoryConsole console(
      "10\n0x3C,0x42\n1\n0x100\n5119\n0,1,2,3,4,5,6,7,8\n2\nxyz\n");
  HexFileSink sink(store, console, false);
  EXPECT_EQ(runDialogue(console, kSettings, &sink), 0);
  EXPECT_EQ(store.content, ":020080003C4200\n:00000001FF\n");
  EXPECT_EQ(store.commits, 1);
  const std::string tail = kSaved + "2" + kBytes;
  EXPECT_EQ(console.out().substr(console.out().size() - tail.size()), tail);
}

TEST(HexFileSinkInTheDialogue, AFailedSaveEndsTheRunWithStatusOne) {
  MemoryStore store(kFile);
  store.commitFails = true;
  MemoryConsole console("1\n0x01\n2\n0x02\n");
  HexFileSink sink(store, console, true);
  EXPECT_EQ(runDialogue(console, kSettings, &sink), 1);
  EXPECT_EQ(console.err(), kSaveFailure);
  // The run stopped at the first block: the second was never asked for.
  EXPECT_EQ(console.transcript().find("<pause>"), std::string::npos);
  EXPECT_EQ(store.content, kFile);
}

}  // namespace
}  // namespace quorvane
