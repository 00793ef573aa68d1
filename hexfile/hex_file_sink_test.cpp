/*
 * Drives HexFileSink through its check, take and save steps with the disk and the terminal
 * replaced by objects in memory, then through the dialogue that feeds it. MemoryStore holds the
 * file's text and a lock flag; its fault fields choose which step throws, and its expectations
 * catch calls made out of order, such as a read without the lock. The tests compare the text left
 * in the store, the number of commits, the lock flag and what the console was told on each stream.
 */
#include "hexfile/hex_file_sink.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "console/memory_console.h"
#include "console/transcoding_posix.h"
#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

// The expected texts are written in Chinese and encoded by the C library,
// not taken from the tool's own tables.
std::string gbk(const char* utf8) {
  return Transcoder("UTF-8", "GBK").convert(utf8);
}

// A save's message is these two texts with the decimal byte count between them; the line end
// belongs to kBytes, so the messages of successive saves can simply be joined.
const std::string kSaved = gbk(u8"已写入 hex 文件：");
const std::string kBytes = gbk(u8" 个字节。") + "\n";

// Where a store's step fails, and how.
enum class Fault { kNone, kSystem, kNotRegular, kReadOnly, kLocked, kMemory };

// `error`: the errno a system failure carries; ENOENT stands for a folder
// that is gone.
void raise(Fault fault, int error) {
  const char* what = std::strerror(error);
  switch (fault) {
    case Fault::kNone:
      return;
    case Fault::kSystem:
      // The last field marks a missing folder. With ENOENT the sink is expected to name the
      // folder, while EIO and ENOSPC must come out as a device error and a full disk.
      throw HexStoreFailure(SystemError{static_cast<unsigned long>(error), what,
                                        error == ENOENT});
    case Fault::kNotRegular:
      throw HexStoreFailure(HexStoreFailure::Kind::kNotRegularFile, what);
    case Fault::kReadOnly:
      throw HexStoreFailure(HexStoreFailure::Kind::kReadOnly, what);
    case Fault::kLocked:
      throw HexStoreFailure(HexStoreFailure::Kind::kLocked, what);
    case Fault::kMemory:
      // Not a HexStoreFailure, so it takes the sink's separate bad_alloc path, whose message does
      // not name the file.
      throw std::bad_alloc();
  }
}

// A file in memory whose every step can be made to fail.
class MemoryStore : public HexStore {
 public:
  // std::nullopt stands for no file yet, an empty string for a file that exists and is empty; the
  // sink must accept both.
  explicit MemoryStore(std::optional<std::string> content)
      : content(std::move(content)) {}

  void checkWritable() override { raise(checkFault, EISDIR); }
  std::optional<std::string> read() override {
    EXPECT_TRUE(locked) << "read without the lock";
    // Thrown with the lock still held, so the sink has to release it through unlock() on its way
    // out.
    raise(readFault, EIO);
    return content;
  }
  bool lock() override {
    EXPECT_FALSE(locked) << "locked twice";
    // Thrown before the flag is set: a lock that was not obtained must not be released, and an
    // unlock() after this would fail its expectation.
    raise(lockFault, ENOENT);
    locked = true;
    const bool stale = staleLock;
    staleLock = false;
    return stale;
  }
  void commit(std::string_view text) override {
    EXPECT_TRUE(locked) << "written without the lock";
    // The commit gives up the lock whether it then succeeds or throws, so a sink that still called
    // unlock() after a failed commit would be caught there. The text and the count change only
    // past the fault, which leaves the old file in place when it is thrown.
    locked = false;
    raise(commitFault, ENOSPC);
    content = std::string(text);
    ++commits;
  }
  void unlock() noexcept override {
    EXPECT_TRUE(locked) << "released without the lock";
    locked = false;
  }
  [[nodiscard]] std::string lockPath() const override {
    // Differs from kPath, so the message about a stale lock matches only if the sink asks the
    // store for this path.
    return "real/d.hex.lock";
  }
  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

  std::optional<std::string> content;
  Fault checkFault = Fault::kNone;
  Fault lockFault = Fault::kNone;
  Fault readFault = Fault::kNone;
  Fault commitFault = Fault::kNone;
  bool staleLock = false;
  bool locked = false;
  int commits = 0;
};

// A console whose system texts are marked, so that every path and every
// reason is seen to pass through systemText.
class MarkingConsole : public MemoryConsole {
 public:
  using MemoryConsole::MemoryConsole;
  std::string systemText(std::string_view text) override {
    return "<" + std::string(text) + ">";
  }
};

// The bytes 00 11 22 33 at address 0. The record sums to 04 + 11 + 22 + 33 = 6A in hex, and the
// checksum 96 brings that to 100, whose low byte is 0.
const std::string kFile = ":040000000011223396\n:00000001FF\n";
const std::string kPath = "d.hex";

TEST(HexFileSink, GathersBlocksAndSavesThemOnceIntoTheFileAsItIsThen) {
  MemoryStore store(kFile);
  MemoryConsole console("");
  HexFileSink sink(store, console, kPath, false);
  sink.take({0x0001, {0xAB}});
  sink.take({0x0008, {0x01, 0x02}});
  EXPECT_EQ(store.commits, 0);
  // Another program's change made before the save is kept.
  store.content = ":040000000011223396\n:010010007778\n:00000001FF\n";
  sink.save();
  // AB replaces the 11 at address 1, so the checksum drops by 9A, from 96 to FC modulo 100 hex. No
  // record covers 0008 and 0009, so their bytes form a new record ahead of the end record. The
  // message counts both blocks, 1 + 2 = 3.
  EXPECT_EQ(store.content,
            ":0400000000AB2233FC\n:010010007778\n:020008000102F3\n"
            ":00000001FF\n");
  EXPECT_EQ(console.out(), kSaved + "3" + kBytes);
  // Nothing gathered: nothing to save, nothing said.
  sink.save();
  // finish() goes through save() too, and both return at the empty list before locking, so the
  // commit count stays at 1.
  sink.finish();
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(console.out(), kSaved + "3" + kBytes);
  EXPECT_FALSE(store.locked);
}

TEST(HexFileSink, SavesEachBlockAtOnceWhenAskedTo) {
  MemoryStore store(std::nullopt);
  MemoryConsole console("");
  HexFileSink sink(store, console, kPath, true);
  sink.take({0x0000, {1, 2, 3, 4, 5, 6, 7, 8}});
  EXPECT_EQ(store.content, ":080000000102030405060708D4\n:00000001FF\n");
  sink.take({0x0008, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}});
  EXPECT_EQ(store.commits, 2);
  // The byte count is reset after each save; without that the second message would say 16.
  EXPECT_EQ(console.out(), kSaved + "8" + kBytes + kSaved + "8" + kBytes);
}

TEST(HexFileSink, ALockLeftBehindIsTakenOverWithAWord) {
  for (const bool atCheck : {true, false}) {
    MemoryStore store(kFile);
    store.staleLock = true;
    MarkingConsole console("");
    HexFileSink sink(store, console, kPath, false);
    if (atCheck) {
      EXPECT_TRUE(sink.check());
    } else {
      sink.take({0x0000, {0x55}});
      sink.save();
      EXPECT_EQ(store.commits, 1);
    }
    EXPECT_EQ(console.err(),
              gbk(u8"已清除上次中断留下的锁文件 '<real/d.hex.lock>'。\n"))
        << atCheck;
    EXPECT_FALSE(store.locked);
  }
}

TEST(HexFileSink, CheckRefusesAnUnusableFileAndAcceptsAMissingOne) {
  const struct {
    const char* name;
    std::optional<std::string> content;
    Fault checkFault, lockFault, readFault;
    std::string said;  // empty: the file is usable
  } cases[] = {
      {"no file yet", std::nullopt, Fault::kNone, Fault::kNone, Fault::kNone,
       ""},
      {"empty file", std::string(), Fault::kNone, Fault::kNone, Fault::kNone,
       ""},
      {"valid file", kFile, Fault::kNone, Fault::kNone, Fault::kNone, ""},
      {"invalid line", std::string(":040000000011223396\n\n:00000001FE\n"),
       Fault::kNone, Fault::kNone, Fault::kNone,
       gbk(u8"hex 文件 '<d.hex>' 第 3 行：校验和错误。\n")},
      {"not a regular file", kFile, Fault::kNotRegular, Fault::kNone,
       Fault::kNone, gbk(u8"无法使用 hex 文件 '<d.hex>'：不是普通文件。\n")},
      {"read-only", kFile, Fault::kReadOnly, Fault::kNone, Fault::kNone,
       gbk(u8"无法使用 hex 文件 '<d.hex>'：文件是只读的。\n")},
      {"no folder", kFile, Fault::kNone, Fault::kSystem, Fault::kNone,
       gbk(u8"无法使用 hex 文件 '<d.hex>'：文件夹不存在。\n")},
      {"lock held", kFile, Fault::kNone, Fault::kLocked, Fault::kNone,
       gbk(u8"无法使用 hex 文件 '<d.hex>'：另一个程序正在写入它。\n")},
      {"unreadable", kFile, Fault::kNone, Fault::kNone, Fault::kSystem,
       gbk(u8"无法使用 hex 文件 '<d.hex>'：读写设备出错。\n")},
      {"turned into a FIFO", kFile, Fault::kNone, Fault::kNone,
       Fault::kNotRegular,
       gbk(u8"无法使用 hex 文件 '<d.hex>'：不是普通文件。\n")},
      {"out of memory reading", kFile, Fault::kNone, Fault::kNone,
       Fault::kMemory, gbk(u8"内存不足，无法处理 hex 文件。\n")},
  };
  for (const auto& c : cases) {
    MemoryStore store(c.content);
    store.checkFault = c.checkFault;
    store.lockFault = c.lockFault;
    store.readFault = c.readFault;
    MarkingConsole console("");
    HexFileSink sink(store, console, kPath, false);
    EXPECT_EQ(sink.check(), c.said.empty()) << c.name;
    EXPECT_EQ(console.err(), c.said) << c.name;
    EXPECT_EQ(console.out(), "") << c.name;
    EXPECT_EQ(store.content, c.content) << c.name;
    EXPECT_FALSE(store.locked) << c.name;
    EXPECT_EQ(store.commits, 0) << c.name;
  }
}

TEST(HexFileSink, AFailedSaveSaysWhyLeavesTheFileAndReleasesTheLock) {
  const struct {
    const char* name;
    std::string content;
    Fault lockFault, readFault, commitFault;
    std::string said;
  } cases[] = {
      {"file became invalid", ":00000001FF\n\n:00000001FE\n", Fault::kNone,
       Fault::kNone, Fault::kNone,
       gbk(u8"hex 文件 '<d.hex>' 第 3 行：校验和错误。\n")},
      {"file became unreadable", kFile, Fault::kNone, Fault::kSystem,
       Fault::kNone, gbk(u8"写入 hex 文件 '<d.hex>' 失败：读写设备出错。\n")},
      {"file became a directory", kFile, Fault::kNone, Fault::kNotRegular,
       Fault::kNone, gbk(u8"写入 hex 文件 '<d.hex>' 失败：不是普通文件。\n")},
      // The reason ends in its own full stop: none is added.
      {"lock held by another", kFile, Fault::kLocked, Fault::kNone,
       Fault::kNone,
       gbk(u8"写入 hex 文件 '<d.hex>' 失败：另一个程序正在写入它。\n")},
      {"folder gone", kFile, Fault::kSystem, Fault::kNone, Fault::kNone,
       gbk(u8"写入 hex 文件 '<d.hex>' 失败：文件夹不存在。\n")},
      {"write failed", kFile, Fault::kNone, Fault::kNone, Fault::kSystem,
       gbk(u8"写入 hex 文件 '<d.hex>' 失败：磁盘已满。\n")},
      {"made read-only", kFile, Fault::kNone, Fault::kNone, Fault::kReadOnly,
       gbk(u8"写入 hex 文件 '<d.hex>' 失败：文件是只读的。\n")},
      {"out of memory reading", kFile, Fault::kNone, Fault::kMemory,
       Fault::kNone, gbk(u8"内存不足，无法处理 hex 文件。\n")},
      {"out of memory writing", kFile, Fault::kNone, Fault::kNone,
       Fault::kMemory, gbk(u8"内存不足，无法处理 hex 文件。\n")},
  };
  for (const auto& c : cases) {
    MemoryStore store(c.content);
    store.lockFault = c.lockFault;
    store.readFault = c.readFault;
    store.commitFault = c.commitFault;
    MarkingConsole console("");
    HexFileSink sink(store, console, kPath, false);
    sink.take({0x0001, {0xAB}});
    EXPECT_THROW(sink.save(), SinkFailure) << c.name;
    EXPECT_EQ(store.content, c.content) << c.name;
    // The sink releases the lock after a failed read or parse, commit() gives it up itself, and
    // after a failed lock() there is none to release.
    EXPECT_FALSE(store.locked) << c.name;
    EXPECT_EQ(console.err(), c.said) << c.name;
    EXPECT_EQ(console.out(), "") << c.name;
  }
}

const BannerSettings kSettings{"https://example.com/dot-matrix",
                               "maker@example.com"};

TEST(HexFileSinkInTheDialogue, WholeCharactersAreSavedAtTheEndOfInput) {
  MemoryStore store(std::nullopt);
  // Slot 17 (number 10) at 0x0080; then a value too large, an address
  // beyond 0xFFFF, no entry at all and two bytes only, none of which may
  // reach the file, and each of which makes the status 1.
  MemoryConsole console(
      "10\n0x3C,0x42,0x42,0x7E,0x42,0x42,0x42,0x00\n"
      "1\n0x100\n5119\n0,1,2,3,4,5,6,7,8\n2\nxyz\n3\n0x01,0x02\n");
  // Blocks are only gathered here, so the one commit expected below comes from the save at the end
  // of input.
  HexFileSink sink(store, console, kPath, false);
  EXPECT_EQ(runDialogue(console, kSettings, &sink), 1);
  EXPECT_EQ(store.content, ":080080003C42427E4242420074\n:00000001FF\n");
  EXPECT_EQ(store.commits, 1);
  const std::string tail = kSaved + "8" + kBytes;
  EXPECT_EQ(console.out().substr(console.out().size() - tail.size()), tail);
}

TEST(HexFileSinkInTheDialogue, AFailedSaveEndsTheRunWithStatusOne) {
  MemoryStore store(kFile);
  store.commitFault = Fault::kSystem;
  MemoryConsole console(
      "1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n"
      "2\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
  // With true the failing commit is met inside take(), so the SinkFailure reaches the dialogue at
  // its first block.
  HexFileSink sink(store, console, kPath, true);
  EXPECT_EQ(runDialogue(console, kSettings, &sink), 1);
  EXPECT_EQ(console.err(), gbk(u8"写入 hex 文件 'd.hex' 失败：磁盘已满。\n"));
  // The run stopped at the first block: the second was never asked for.
  EXPECT_EQ(console.transcript().find("<pause>"), std::string::npos);
  EXPECT_EQ(store.content, kFile);
  EXPECT_FALSE(store.locked);
}

TEST(HexFileSinkInTheDialogue, AnUnusableFileStopsTheRunBeforeItsBanner) {
  for (const Fault fault : {Fault::kNotRegular, Fault::kMemory}) {
    MemoryStore store(kFile);
    store.readFault = fault;
    MemoryConsole console("1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
    // Status 2 tells a file refused at the start from a save that fails later, which gives 1 in
    // the test above.
    EXPECT_EQ(runDialogueWithHexFile(console, kSettings, store, kPath), 2);
    EXPECT_EQ(console.out(), "");
    EXPECT_NE(console.err(), "");
    EXPECT_EQ(store.commits, 0);
    EXPECT_FALSE(store.locked);
  }
}

}  // namespace
}  // namespace quorvane
