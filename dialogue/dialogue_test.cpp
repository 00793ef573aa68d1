/*
 * Checks the dialogue from the outside, first its text and number helpers against tables of cases,
 * then whole runs on a console held in memory. A run gets its entire input as one string, and the
 * tests look at the status, the written bytes, the pauses and the order of writes, waits and
 * flushes. Where a file of characters matters, a counting sink stands in for it. Chinese text is
 * spelled as GBK bytes in escapes, so the comparisons do not depend on the source file's own
 * encoding.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "console/memory_console.h"

namespace quorvane {
namespace {

// The fill is what is left of 80: 53 letters leave 27, split 13 and 14, and 79 leave one, which
// goes to the right. A text of 80 or more gets no fill and is not cut.
TEST(BannerLine, CentresInEightyBytesWithTheOddFillOnTheRight) {
  const struct {
    std::string text;
    std::size_t left;
    std::size_t right;
  } cases[] = {
      {"Quorvane", 36, 36},
      {std::string(53, 'a'), 13, 14},
      {"", 40, 40},
      {std::string(79, 'a'), 0, 1},
      {std::string(80, 'a'), 0, 0},
      {std::string(95, 'a'), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bannerLine(c.text, '-'), std::string(c.left, '-') + c.text +
                                           std::string(c.right, '-') + "\n")
        << c.text.size();
  }
}

TEST(Banner, IsTitleLinkAndEmailThenAnEmptyLine) {
  // Width counts bytes, not characters: the four Chinese characters take 8 and the rest 22, so 30
  // bytes stand between two fills of 25.
  const std::string link =
      "\xC8\xA1\xC4\xA3\xB5\xE3\xBB\xF7 -> http://d.test/p -<";  // 取模点击
  EXPECT_EQ(banner({"http://d.test/p", "m@d.test"}),
            std::string(36, '-') + "Quorvane" + std::string(36, '-') + "\n" +
                std::string(25, ' ') + link + std::string(25, ' ') + "\n" +
                std::string(36, ' ') + "m@d.test" + std::string(36, ' ') +
                "\n\n");
}

TEST(IsValidNumber, AcceptsOnlyAsciiDigits) {
  // Only the form is judged here, so a number too long for an int still passes; its range is the
  // next function's matter.
  for (const char* good : {"0", "1", "007", "5119", "99999999999999999999"}) {
    EXPECT_TRUE(isValidNumber(good)) << good;
  }
  // The two-byte case is the full-width digit one, which looks like a digit but is not ASCII.
  for (const char* bad : {"", "12a", "+5", "-3", " 12", "12 ", "1\t",
                          "\xA3\xB1", "0x10", "1.5"}) {
    EXPECT_FALSE(isValidNumber(bad)) << bad;
  }
}

TEST(ToCharacterNumber, AcceptsOneTo5119) {
  // The value decides, not the length: 31 characters with leading zeros still give 5119. The long
  // cases go past a 32-bit int and must come back empty rather than wrap into the range.
  const struct {
    const char* digits;
    std::optional<int> number;
  } cases[] = {
      {"1", 1},
      {"007", 7},
      {"0000000000000000000000000005119", 5119},
      {"0", std::nullopt},
      {"000", std::nullopt},
      {"5120", std::nullopt},
      {"2147483647", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toCharacterNumber(c.digits), c.number) << c.digits;
  }
}

TEST(SlotOf, FollowsTheDisplaysTable) {
  // Numbers below 10 are their own slot. From 10 on the expected slots fit 16 * (number / 10) +
  // number % 10 + 1, so 25 gives 32 + 5 + 1 = 38; the cases sit on both sides of the steps at 10,
  // 20, 100 and 320.
  const struct {
    int number;
    int slot;
  } cases[] = {
      {1, 1},     {2, 2},     {9, 9},     {10, 17},     {11, 18},
      {19, 26},   {20, 33},   {25, 38},   {99, 154},    {100, 161},
      {255, 406}, {319, 506}, {320, 513}, {1000, 1601}, {5119, 8186},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(slotOf(c.number), c.slot) << c.number;
  }
}

const BannerSettings kSettings{"http://d.test/p", "m@d.test"};

TEST(RunDialogue, EndsWithStatusZeroWhenInputEndsAtTheNumberPrompt) {
  // With no input at all the banner and the first prompt still come out, and the end of input
  // there is a normal way to leave.
  MemoryConsole console("");
  EXPECT_EQ(runDialogue(console, kSettings), 0);
  EXPECT_EQ(console.out(),
            banner(kSettings) +
                "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4"
                "\xD7\xD6\xD0\xF2\xBA\xC5 :\n");
  EXPECT_EQ(console.pauses(), 0);
}

TEST(RunDialogue, PausesOnlyAfterACycleThatReachedTheRecords) {
  // Three refused numbers bring no pause; the two rounds for character 1 bring one each, the
  // second with an empty line for its bytes.
  MemoryConsole console("x\n0\n5120\n1\n0x01\n1\n\n");
  EXPECT_EQ(runDialogue(console, kSettings), 0);
  EXPECT_EQ(console.pauses(), 2);
  // One data byte 01 at address 0: the bytes before the checksum add up to 2, and fe brings the
  // sum to 0 modulo 256.
  EXPECT_NE(console.out().find(":0100000001fe\n"), std::string::npos);
}

TEST(RunDialogue, AFailedWriteEndsTheRunWithAMessageAndStatusOne) {
  MemoryConsole console("1\n0x01\n");
  // Fails the byte prompt; the writes after it would succeed.
  console.failOneWriteAfter(banner(kSettings).size() + 30);
  EXPECT_EQ(runDialogue(console, kSettings), 1);
  // 输出写入失败。
  const std::string message =
      "\xCA\xE4\xB3\xF6\xD0\xB4\xC8\xEB\xCA\xA7\xB0\xDC\xA1\xA3\n";
  EXPECT_EQ(console.err(), message);
  const std::string& transcript = console.transcript();
  const std::string end = "<failed><err>" + message + "</err>";
  // Must stop the test when it fails, since the unsigned subtraction below would wrap on a shorter
  // transcript.
  ASSERT_GE(transcript.size(), end.size());
  EXPECT_EQ(transcript.substr(transcript.size() - end.size()), end)
      << "nothing but the message follows the failed write";
  EXPECT_EQ(console.pauses(), 0);
}

TEST(RunDialogue, FlushesOnceTheInputHasEnded) {
  MemoryConsole console("1\n0x01\n");
  // Leaves a mark in the output at each wait for input, so that the transcript shows what had been
  // written by then.
  console.setBeforeInputWait([&console] { console.writeOut("<wait>"); });
  EXPECT_EQ(runDialogue(console, kSettings), 0);
  const std::string prompt =
      "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4"
      "\xD7\xD6\xD0\xF2\xBA\xC5 :\n";  // 请输入当前的字序号 :
  // The input comes in one piece: a wait before it, one to find its end.
  const std::string& transcript = console.transcript();
  const std::size_t firstWait = transcript.find("<wait>");
  EXPECT_EQ(firstWait, banner(kSettings).size() + prompt.size());
  // The 13 bytes are "<wait>" and "<flush>", 6 and 7. Finding the second mark there proves that
  // there are just two waits and that nothing is written between the last one and the flush.
  EXPECT_EQ(transcript.find("<wait>", firstWait + 1), transcript.size() - 13);
  EXPECT_EQ(transcript.substr(transcript.size() - 13), "<wait><flush>");
}

TEST(RunDialogue, AFailedReadEndsTheRunWithAMessageAndStatusOne) {
  // A failed read must not pass for the end of input, which would leave the error output empty.
  MemoryConsole console("1\n");
  console.failReads();
  EXPECT_EQ(runDialogue(console, kSettings), 1);
  EXPECT_EQ(console.err(),
            "\xCA\xE4\xC8\xEB\xB6\xC1\xC8\xA1\xCA\xA7\xB0\xDC\xA1\xA3\n");
}

// Drops the blocks and counts the calls, which is enough to tell a block that arrived from one
// that was left out.
class CountingSink : public BlockSink {
 public:
  void take(Block /*block*/) override { ++taken; }
  void finish() override { ++finished; }
  int taken = 0;
  int finished = 0;
};

// A batch that left a character out of the display's file says so in its
// status, though every other character went in and the run went on.
TEST(RunDialogue, EndsWithStatusOneOnceABlockMissedTheSink) {
  // In the second case character 1 has a single byte and does not reach the sink; character 2
  // does, yet the status stays 1. A refused number, as in "x" and "0", asks for no character and
  // so leaves the status at 0.
  const struct {
    const char* input;
    int taken;
    int status;
  } cases[] = {
      {"1\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n", 1, 0},
      {"1\n0x01\n2\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n", 1, 1},
      {"1\n0x100\n", 0, 1},  // refused: a value too large
      {"1\nnone\n", 0, 1},   // no valid entry
      {"x\n0\n", 0, 0},      // no character asked for
      {"1\n", 0, 1},         // input ends at the bytes
  };
  for (const auto& c : cases) {
    MemoryConsole console(c.input);
    CountingSink sink;
    EXPECT_EQ(runDialogue(console, kSettings, &sink), c.status) << c.input;
    EXPECT_EQ(sink.taken, c.taken) << c.input;
    // The sink is finished exactly once, even when it took no block.
    EXPECT_EQ(sink.finished, 1) << c.input;
  }
}

}  // namespace
}  // namespace quorvane
