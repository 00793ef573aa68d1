/*
 * Pins down the exact text of the records, from the hex digits and checksum of one record up to
 * the whole exchange in translate. The translate tests feed one input line through a MemoryConsole
 * and look at the output and error streams separately, which shows whether a list was written or
 * refused. The last test adds a sink that keeps the blocks it is given, and compares the console
 * with a run that has no sink.
 */
#include "records/record_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/memory_console.h"

namespace quorvane {
namespace {

// Expected even where the list is refused, because the question is written before the answer is
// judged.
const std::string kPrompt =
    "\n\xC7\xEB\xCA\xE4\xC8\xEB\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD"
    "\xBE\xDD\xA3\xAC\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xA3\xBA\n";
// 结果如下(请将之复制粘贴到相应hex文件中):
const std::string kHeaderBlock =
    "\n\xBD\xE1\xB9\xFB\xC8\xE7\xCF\xC2("
    "\xC7\xEB\xBD\xAB\xD6\xAE\xB8\xB4\xD6\xC6"
    "\xD5\xB3\xCC\xF9\xB5\xBD\xCF\xE0\xD3\xA6hex\xCE\xC4\xBC\xFE\xD6\xD0):\n\n";

// Two digits is a minimum, not a fixed width: 0x1ff keeps its three. A negative number keeps only
// its low byte, so -8, which is 0xfffffff8, gives "f8" and -256 gives "00".
TEST(IntToHexString, LowercaseAtLeastTwoDigits) {
  const struct {
    int num;
    const char* text;
  } cases[] = {
      {0, "00"},
      {5, "05"},
      {0xa, "0a"},
      {255, "ff"},
      {0x1ff, "1ff"},
      {0x1000, "1000"},
      {0x7fffffff, "7fffffff"},
      {-1, "ff"},
      {-8, "f8"},
      {-256, "00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(intToHexString(c.num), c.text) << c.num;
  }
}

// The checksum brings the sum of all record bytes to a multiple of 0x100. For 0x10 at 0x0fcf, 01 +
// 0f + cf + 10 is 0xef, which leaves 0x11.
TEST(RecordLine, MatchesTheWorkedRecords) {
  const struct {
    int address;
    int value;
    const char* line;
  } cases[] = {
      {0x0000, 0x00, ":0100000000ff\n"}, {0x0001, 0x7e, ":010001007e80\n"},
      {0x0007, 0xff, ":01000700fff9\n"}, {0x0008, 0x00, ":0100080000f7\n"},
      {0x0040, 0x3c, ":010040003c83\n"}, {0x0080, 0x3c, ":010080003c43\n"},
      {0x0083, 0x81, ":0100830081fb\n"}, {0x0500, 0xff, ":01050000fffb\n"},
      {0x0fcf, 0x10, ":010fcf001011\n"}, {0x1000, 0x12, ":0110000012dd\n"},
      {0x0fff, 0x01, ":010fff0001f0\n"}, {0xffff, 0xff, ":01ffff00ff02\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recordLine(c.address, c.value), c.line);
  }
}

TEST(Translate, WritesAHeaderOneRecordPerByteAndAnEmptyLine) {
  MemoryConsole console("0x00,0x7E,0x81,0x81,0x81,0x81,0x7E,0xFF,0x00\n");
  translate(console, 1);
  EXPECT_EQ(console.out(), kPrompt + kHeaderBlock +
                               ":0100000000ff\n"
                               ":010001007e80\n"
                               ":01000200817c\n"
                               ":01000300817b\n"
                               ":01000400817a\n"
                               ":010005008179\n"
                               ":010006007e7b\n"
                               ":01000700fff9\n"
                               ":0100080000f7\n"  // the next slot's first byte
                               "\n");
  // Nine bytes bring no complaint here, since the whole-character check runs only when a sink is
  // passed.
  EXPECT_EQ(console.err(), "");
}

// Slots count from 1 and take eight addresses: slot 9 starts at 8 * 8 = 0x40, slot 8186 at 8185 *
// 8 = 0xffc8.
TEST(Translate, StartsAtTheSlotsFirstAddress) {
  const struct {
    int slot;
    const char* record;
  } cases[] = {
      {9, ":010040003c83\n"},
      {17, ":010080003c43\n"},
      {8186, ":01ffc8003cfc\n"},
  };
  for (const auto& c : cases) {
    MemoryConsole console("0x3c\n");
    translate(console, c.slot);
    EXPECT_EQ(console.out(), kPrompt + kHeaderBlock + c.record + "\n");
  }
}

TEST(Translate, AnEmptyListWritesOnlyItsMessage) {
  MemoryConsole console("nothing here\n");
  translate(console, 1);
  EXPECT_EQ(console.out(), kPrompt);
  EXPECT_EQ(
      console.err(),
      "\xC3\xBB\xD3\xD0\xD3\xD0\xD0\xA7\xB5\xC4\xCA\xAE\xC1\xF9\xBD\xF8\xD6"
      "\xC6\xCA\xFD\xBE\xDD\xCA\xE4\xC8\xEB\xA1\xA3\n");
}

// 数据 0x... 超出单字节范围 (0x00-0xff)，未生成记录。
std::string valueTooLarge(const std::string& hex) {
  // Takes the digits as text, so the expected message does not depend on intToHexString.
  return "\xCA\xFD\xBE\xDD 0x" + hex +
         " \xB3\xAC\xB3\xF6\xB5\xA5\xD7\xD6\xBD\xDA\xB7\xB6\xCE\xA7 (0x00-0xff)"
         "\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9\xBC\xC7\xC2\xBC\xA1\xA3\n";
}
// 地址超出 0xffff，未生成记录。
const std::string kAddressTooHigh =
    "\xB5\xD8\xD6\xB7\xB3\xAC\xB3\xF6 0xffff\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9"
    "\xBC\xC7\xC2\xBC\xA1\xA3\n";

// The first value that is too large is the one named: 0x1ff, not the later 0x2ab. Slot 8193 would
// start at 8192 * 8 = 0x10000, one past the last address, and slot 0 at -8; both give the same
// address message.
TEST(Translate, RefusesAWholeBlockThatNoRecordCanCarry) {
  const struct {
    const char* line;
    int slot;
    std::string err;
  } cases[] = {
      {"0x01,0x1FF,0x2AB", 1, valueTooLarge("1ff")},
      {"0x7fffffff", 1, valueTooLarge("7fffffff")},
      {"0x100", 8186, valueTooLarge("100")},  // values are checked first
      // Slot 8186 ends at 0xffcf; its 57th byte would be at 0x10000.
      {"0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,"
       "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,"
       "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,"
       "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1",
       8186, kAddressTooHigh},
      {"0x1", 8193, kAddressTooHigh},
      {"0x1", 0x7fffffff, kAddressTooHigh},  // no overflow on the way
      {"0x1", 0, kAddressTooHigh},           // below address 0
  };
  for (const auto& c : cases) {
    MemoryConsole console(std::string(c.line) + "\n");
    translate(console, c.slot);
    // Not even the header or the valid 0x01 before 0x1FF may appear, as the list is checked in
    // full before writing starts.
    EXPECT_EQ(console.out(), kPrompt) << c.line;
    EXPECT_EQ(console.err(), c.err) << c.line;
  }
}

// 56 bytes from 0xffc8 end exactly at 0xffff. The comma after the last one must not count as a
// 57th value, or the block would be refused.
TEST(Translate, FillsTheAddressSpaceUpToItsLastByte) {
  std::string line;
  for (int i = 0; i < 56; ++i) {
    line += "0x1,";
  }
  MemoryConsole console(line + "\n");
  translate(console, 8186);
  EXPECT_EQ(console.err(), "");
  // The bytes before this checksum add up to 0x200, whose low byte is 0, so the checksum wraps to
  // 00.
  EXPECT_NE(console.out().find(":01ffff000100\n\n"), std::string::npos);
}

// What the dialogue hands the display's file.
class RecordingSink : public BlockSink {
 public:
  void take(Block block) override { taken.push_back(std::move(block)); }
  void finish() override {}
  std::vector<Block> taken;
};

// 字序号 16：未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如
// 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。
const std::string kNotWhole =
    "\xD7\xD6\xD0\xF2\xBA\xC5 16\xA3\xBA"
    "\xCE\xB4\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA\xCA\xFD\xBE\xDD"
    "\xD0\xEB\xCE\xAA 8 \xB8\xF6\xD2\xD4 0x \xBF\xAA\xCD\xB7\xB5\xC4\xD7\xD6"
    "\xBD\xDA\xA3\xAC\xC8\xE7 "
    "0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\xA1\xA3\n";

// Two of the lines have nine entries with one misspelt; dropping that one would leave eight
// values, so counting values cannot replace checking the line itself.
TEST(TranslateWithASink, GivesItOnlyWholeCharacters) {
  const struct {
    const char* line;
    bool taken;
    bool notWholeSaid;  // the message that the file did not get it
  } cases[] = {
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", true, false},
      {"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00,", true, false},
      {"0x01,0x02,0x03,0x04,0x05,0x06,0x07", false, true},
      {"0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09", false, true},
      {"0x18,24,0x42,0x42,0x7E,0x42,0x42,0x00,0x00", false, true},
      {"0X18,0x24,0x42,0x42,0x7E,0x42,0x42,0x00,0x00", false, true},
      {"0x1G,0x24,0x42,0x42,0x7E,0x42,0x42,0x00", false, true},
      {"{0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00}", false, true},
      // Refused by the dialogue: no records, and so nothing for the file.
      {"0x100,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00", false, false},
      {"none", false, false},
  };
  for (const auto& c : cases) {
    const std::string input = std::string(c.line) + "\n";
    MemoryConsole alone(input);
    translate(alone, 17);
    MemoryConsole console(input);
    RecordingSink sink;
    // Slot 17 and character number 16 differ on purpose: the error line must carry 16, while the
    // address comes from 17.
    translate(console, 17, &sink, 16);

    // The console shows what it always shows, and at most one line more.
    EXPECT_EQ(console.out(), alone.out()) << c.line;
    EXPECT_EQ(console.err(), alone.err() + (c.notWholeSaid ? kNotWhole : ""))
        << c.line;
    // Stops the test on a wrong count, so that taken[0] below is not read from an empty vector.
    ASSERT_EQ(sink.taken.size(), c.taken ? 1u : 0u) << c.line;
    // A list the dialogue refuses counts as a miss too, though it adds no second message.
    EXPECT_EQ(sink.missedAny(), !c.taken) << c.line;
    if (c.taken) {
      EXPECT_EQ(sink.taken[0].address, 0x80u);
      EXPECT_EQ(sink.taken[0].bytes.size(), 8u);
    }
  }
}

}  // namespace
}  // namespace quorvane
