/*
 * Runs the message command from its arguments to its exit status, with files and standard input
 * from a fake platform and both output streams caught in memory. Most tests start from withMap(),
 * add or replace files, call message() and compare the Outcome it returns. The platform is passed
 * by reference and outlives a run, so files, standard input and piece size must be set before the
 * run that is to see them, and they stay set for later ones. Expected complaints are put together
 * from the constants in texts, so a change of wording there does not break the tests, while a
 * change in the order of the parts does.
 */
#include "commands/message_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/character_map.h"
#include "commands/code_points.h"
#include "commands/fake_platform_test.h"
#include "commands/message_options.h"
#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using testing::FakePlatform;

// 中 at 1, A at 9, the full-width space at 10, 文 at 19, a space at 100,
// the full stop at 5119; the header as glyphs --map writes it.
const std::string kMap =
    "number\tcharacter\tcode point\tslot\taddress\n"
    "1\t\xE4\xB8\xAD\tU+4E2D\t1\t0x0000\n"
    "9\tA\tU+0041\t9\t0x0040\n"
    "10\t\xE3\x80\x80\tU+3000\t17\t0x0080\n"
    "19\t\xE6\x96\x87\tU+6587\t26\t0x00C8\n"
    "100\t \tU+0020\t161\t0x0500\n"
    "5119\t\xE3\x80\x82\tU+3002\t8186\t0xFFC8\n";

// Standard output and standard error are kept apart, so a test can show that complaints about
// characters never mix with the numbers.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Each run gets a new console, so an Outcome holds that run's output alone even when one test runs
// the command several times.
Outcome message(FakePlatform& platform,
                const std::vector<std::string_view>& args) {
  MemoryConsole console("");
  const int status = runMessageCommand(args, console, platform);
  return {status, console.out(), console.err()};
}

// Returned by value: each test owns its platform and may add to map.tsv or change it without
// touching another test.
FakePlatform withMap() {
  FakePlatform platform;
  platform.files.content["map.tsv"] = kMap;
  return platform;
}

// "第 L 行第 C 列：“X” U+XXXX 不在字库中。"
std::string notInMap(int line, int column, const std::string& character,
                     const char* codePoint) {
  // The parts stand in the order sayCharacter writes them. The character goes in as its plain
  // bytes, a bare CR too, whereas sayCharacter sends it through the console's systemText, so the
  // comparison needs a console that leaves such text as it is.
  return std::string(texts::kMessageLinePrefix) + std::to_string(line) +
         std::string(texts::kMessageColumnAt) + std::to_string(column) +
         std::string(texts::kMessageColumnSuffix) + character +
         std::string(texts::kMessageCharacterEnd) + codePoint +
         std::string(texts::kMessageNotInMap) + "\n";
}

// Belongs after all the notInMap lines: runMessage writes the count once the whole message has
// been read, and writes none when it is zero.
std::string countLine(int count) {
  return std::string(texts::kMessageMissingCountPrefix) +
         std::to_string(count) +
         std::string(texts::kMessageMissingCountSuffix) + "\n";
}

// The maps in order as one table: the second adds B, repeats A's line and
// gives A a later number, which the first map's keeps.
TEST(MessageCommand, SeveralMapsAreReadInOrder) {
  FakePlatform platform = withMap();
  // The columns stand in the other order from kMap and there are only two, so this file reads
  // rightly only if the header decides which column is which.
  platform.files.content["more.tsv"] =
      "character\tnumber\nB\t20\nA\t9\nA\t21\n";
  platform.files.content["m.txt"] = "AB\n";
  const Outcome run = message(
      platform, {"--map", "map.tsv", "--map", "more.tsv", "--from", "m.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "9 20\n");
  // A is 9 in this order too, because more.tsv gives 9 a line before it gives 21: the first number
  // counts within one map as well as between maps.
  const Outcome reversed = message(
      platform, {"--map", "more.tsv", "--map", "map.tsv", "--from", "m.txt"});
  EXPECT_EQ(reversed.out, "9 20\n");
}

TEST(MessageCommand, ANumberTwoMapsGiveTwoCharactersIsRefused) {
  FakePlatform platform = withMap();
  platform.files.content["more.tsv"] = "number\tcharacter\n20\tB\n\n19\tC\n";
  platform.files.content["m.txt"] = "A\n";
  const Outcome run = message(
      platform, {"--map", "map.tsv", "--map", "more.tsv", "--from", "m.txt"});
  EXPECT_EQ(run.status, 2);
  // Nothing is written, though A itself is in the map: all maps are loaded before the first piece
  // of the message is read.
  EXPECT_EQ(run.out, "");
  // 对照表文件 'more.tsv' 第 4 行：字序号 19 已是对照表文件 'map.tsv' 第 5
  // 行的字符。
  EXPECT_EQ(run.err, std::string(texts::kMapFilePrefix) + "more.tsv" +
                         std::string(texts::kHexLineAt) + "4" +
                         std::string(texts::kHexLineSeparator) +
                         std::string(texts::kMapNumberTakenPrefix) + "19" +
                         std::string(texts::kMapNumberTakenByMap) +
                         std::string(texts::kMapFilePrefix) + "map.tsv" +
                         std::string(texts::kHexLineAt) + "5" +
                         std::string(texts::kMapNumberTakenSuffix) + "\n");
}

TEST(MessageCommand, EachLineOfTheMessageGivesALineOfNumbers) {
  FakePlatform platform = withMap();
  // 中文。, A 中, an empty line, the full-width space, CR LF ends.
  platform.files.content["m.txt"] =
      "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\r\nA \xE4\xB8\xAD\r\n"
      "\r\n\xE3\x80\x80\r\n";
  // The same bytes on standard input, so the runs with "-" must give just what the file gives.
  platform.input = platform.files.content["m.txt"];
  // Neither the byte order mark nor the CRs leave a trace here: no number, no complaint. The empty
  // third line still gives an output line of its own.
  const std::string expected = "1 19 5119\n9 100 1\n\n10\n";
  // The spellings differ on purpose: a value after a space or after "=", the options in either
  // order, and "-" both as the operand and as the value of --from.
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"--map", "map.tsv", "--from", "m.txt"},
           {"--from=m.txt", "--map=map.tsv"},
           {"--map", "map.tsv", "-"},
           {"--map", "map.tsv", "--from", "-"},
       }) {
    const Outcome run = message(platform, args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.out, expected) << args[0];
    EXPECT_EQ(run.err, "") << args[0];
  }
}

// However the file or the pipe cuts the message (within a character, a
// CR LF, the byte order mark), each line gives the same numbers.
TEST(MessageCommand, ReadsTheMessageInPiecesOfAnySize) {
  FakePlatform platform = withMap();
  platform.files.content["m.txt"] =
      "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\r\nA \xE4\xB8\xAD\r\n"
      "\r\n\xE3\x80\x80x\r\r\n\xE6\x96\x87\r";
  platform.input = platform.files.content["m.txt"];
  const std::vector<std::vector<std::string_view>> runs = {
      {"--map", "map.tsv", "--from", "m.txt"},
      {"--map", "map.tsv", "-"},
      {"--map", "map.tsv", "--from", "m.txt", "--format", "c"},
  };
  const Outcome whole = message(platform, runs[0]);
  // In the fourth line, x is column 2 and the first CR column 3. That CR is followed by another
  // CR, not by an LF, so it counts as a character, while the second goes with the LF. The CR that
  // ends the text belongs to the last line's end, which leaves 19 alone.
  EXPECT_EQ(whole.out, "1 19 5119\n9 100 1\n\n10\n19\n");
  EXPECT_EQ(whole.err, notInMap(4, 2, "x", "U+0078") +
                           notInMap(4, 3, "\r", "U+000D") + countLine(2));
  for (const auto& args : runs) {
    // Size 0 gives the run the others are measured against. It is set again for each set of
    // arguments, since the loop below leaves the size at 5.
    platform.files.pieceSize = 0;
    const Outcome expected = message(platform, args);
    // Size 1 cuts every three-byte character twice, and the first two pieces yield no character at
    // all, so the byte order mark must still be known as the first one when its third byte comes.
    // Size 5 holds a whole character and part of the next.
    for (std::size_t size = 1; size <= 5; ++size) {
      platform.files.pieceSize = size;
      const Outcome run = message(platform, args);
      EXPECT_EQ(run.status, expected.status) << size << args.back();
      EXPECT_EQ(run.out, expected.out) << size << args.back();
      EXPECT_EQ(run.err, expected.err) << size << args.back();
    }
  }
}

// A message is read as it comes: what turns out not to be UTF-8 after
// lines were written is refused then, with status 2.
TEST(MessageCommand, RefusesAMessageThatTurnsOutNotToBeUtf8) {
  FakePlatform platform = withMap();
  platform.files.pieceSize = 2;
  const std::string refusal = std::string(texts::kFileCannotReadPrefix) +
                              "m.txt" +
                              std::string(texts::kHexCannotUseSeparator) +
                              std::string(texts::kNotUtf8) + "\n";
  // With pieces of two bytes the cases fail at different points. In the first two, the bytes of an
  // unfinished character are still waiting when the text ends. The stray BF arrives as a piece of
  // its own and is refused at once. The surrogate waits as ED A0 and is refused when 80 completes
  // it.
  const struct {
    std::string content;
    std::string out;
  } cases[] = {
      {"A\nA\xE9", "9\n"},
      {"A\nA\xE4\xB8", "9\n"},  // cut short at the end
      {"A\n\xE4\xB8\xAD"
       "A\xBF",
       "9\n"},               // a stray continuation byte
      {"\xED\xA0\x80", ""},  // a surrogate, over two pieces
  };
  for (const auto& c : cases) {
    platform.files.content["m.txt"] = c.content;
    const Outcome run =
        message(platform, {"--map", "map.tsv", "--from", "m.txt"});
    EXPECT_EQ(run.status, 2) << c.content;
    // Only the first line is out: the numbers of the second are held until its line end, which
    // never comes.
    EXPECT_EQ(run.out, c.out) << c.content;
    EXPECT_EQ(run.err, refusal) << c.content;
  }
}

TEST(MessageCommand, TheArgumentIsTakenFromTheCommandLinesCharacterSet) {
  FakePlatform platform = withMap();
  // The fake platform's conversion puts the argument between < and >.
  platform.files.content["map.tsv"] += "20\t<\n21\t>\n";
  // The added rows have two fields under a header of five, which is enough. The numbers 20 and 21
  // can come only from the marks the conversion adds, so they show that the argument went through
  // it.
  const Outcome run = message(platform, {"--map", "map.tsv", "A"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "20 9 21\n");
}

TEST(MessageCommand, NamesEachMissingCharacterWhereItStands) {
  FakePlatform platform = withMap();
  // 临A　x / (empty) / 中　临
  platform.files.content["m.txt"] =
      "\xE4\xB8\xB4"
      "A\xE3\x80\x80x\n\n\xE4\xB8\xAD\xE3\x80\x80\xE4\xB8\xB4";
  const std::string names =
      notInMap(1, 1, "\xE4\xB8\xB4", "U+4E34") + notInMap(1, 4, "x", "U+0078") +
      notInMap(3, 3, "\xE4\xB8\xB4", "U+4E34") + countLine(3);
  const Outcome run =
      message(platform, {"--map", "map.tsv", "--from", "m.txt"});
  // Without --missing the known characters are still written and the missing ones simply left out;
  // only the status and standard error tell.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "9 10\n\n1 10\n");
  EXPECT_EQ(run.err, names);
  // A replacement makes the status 0, yet standard error stays the same: each missing character is
  // still named and counted.
  const Outcome blank = message(
      platform, {"--map", "map.tsv", "--from", "m.txt", "--missing", "100"});
  EXPECT_EQ(blank.status, 0);
  EXPECT_EQ(blank.out, "100 9 10 100\n\n1 10 100\n");
  EXPECT_EQ(blank.err, names);
  // The value of --missing is a character number, whatever --as asks for, and is turned like any
  // other: 5119 comes out as slot 8186.
  const Outcome slots =
      message(platform, {"--map", "map.tsv", "--from", "m.txt", "--missing",
                         "5119", "--as", "slot"});
  EXPECT_EQ(slots.out, "8186 9 17 8186\n\n1 17 8186\n");
}

TEST(MessageCommand, SlotsAndAddressesFollowTheDisplaysRule) {
  FakePlatform platform = withMap();
  platform.files.content["m.txt"] =
      "\xE4\xB8\xAD"
      "A\xE3\x80\x80\xE6\x96\x87 \xE3\x80\x82";
  // The expected values fit one rule. Below 10 the slot is the number itself; from 10 on it is 16
  // for each full ten, plus the last digit, plus 1: 19 gives 16 + 9 + 1 = 26, and 5119 gives 8176
  // + 9 + 1 = 8186. The address is eight times one less than the slot: 25 * 8 = 200 = 0x00C8.
  const struct {
    const char* as;
    const char* out;
  } cases[] = {
      {"number", "1 9 10 19 100 5119\n"},
      {"slot", "1 9 17 26 161 8186\n"},
      {"address", "0x0000 0x0040 0x0080 0x00C8 0x0500 0xFFC8\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = message(
        platform, {"--map", "map.tsv", "--from", "m.txt", "--as", c.as});
    EXPECT_EQ(run.status, 0) << c.as;
    EXPECT_EQ(run.out, c.out) << c.as;
  }
}

// Every number the display has, through the map, against the tool's own
// rule: the dialogue's slot and the map's address.
TEST(MessageCommand, EveryNumbersSlotAndAddressAreTheToolsOwn) {
  FakePlatform platform;
  std::string map = "number\tcharacter\n";
  std::string text;
  std::string slots;
  std::string addresses;
  for (int n = kFirstCharacterNumber; n <= kLastCharacterNumber; ++n) {
    // One code point for each number, so no two rows of the map clash.
    const std::string character = utf8Of(static_cast<char32_t>(0x4E00 + n));
    map.append(std::to_string(n)).append("\t").append(character).append("\n");
    text.append(character);
    // The message has no line end of its own, but the command ends an open line when the text
    // ends, so the last value is followed by a newline.
    const char* separator = n == kLastCharacterNumber ? "\n" : " ";
    slots.append(std::to_string(slotOf(n))).append(separator);
    addresses.append(slotAddressText(slotOf(n))).append(separator);
  }
  platform.files.content["map.tsv"] = map;
  platform.files.content["m.txt"] = text;
  EXPECT_EQ(
      message(platform, {"--map", "map.tsv", "--from", "m.txt", "--as", "slot"})
          .out,
      slots);
  EXPECT_EQ(message(platform,
                    {"--map", "map.tsv", "--from", "m.txt", "--as", "address"})
                .out,
            addresses);
}

TEST(MessageCommand, WritesCSourceOneArrayALine) {
  FakePlatform platform = withMap();
  // Of these characters the map has only A and 中. The others are missing, which makes the status
  // 1, but the arrays are still written.
  platform.files.content["m.txt"] = "A*/x\n\n\xE4\xB8\xAD/*A\n";
  const Outcome run = message(platform, {"--map", "map.tsv", "--from", "m.txt",
                                         "--format", "c", "--as=address"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("#include <stdint.h>\n"), std::string::npos);
  // The comment shows the whole line, x included, while the array and its length count only what
  // has a number. A space parts the star from the slash, which would otherwise end the comment
  // early.
  EXPECT_NE(run.out.find("\n/* A* /x */\n#define MESSAGE_1_LENGTH 1u\n"
                         "static const uint16_t message_1[] "
                         "QUORVANE_MAYBE_UNUSED = {0x0040};\n"),
            std::string::npos)
      << run.out;
  // The length is 0 although the array has one element, so code that uses the array must go by the
  // length and not by sizeof.
  EXPECT_NE(run.out.find("\n/*  */\n#define MESSAGE_2_LENGTH 0u\n"
                         "static const uint16_t message_2[1] "
                         "QUORVANE_MAYBE_UNUSED = {0};\n"),
            std::string::npos)
      << run.out;
  // Here 0x0000 is a real value, the address of slot 1, unlike the 0 that fills an empty line's
  // array.
  EXPECT_NE(run.out.find("\n/* \xE4\xB8\xAD/ *A */\n#define MESSAGE_3_LENGTH "
                         "2u\nstatic const uint16_t message_3[] "
                         "QUORVANE_MAYBE_UNUSED = {0x0000, 0x0040};\n"),
            std::string::npos)
      << run.out;
}

TEST(MessageCommand, RefusesAMapOrAMessageItCannotRead) {
  FakePlatform platform = withMap();
  platform.files.content["bad.tsv"] = "number\tcharacter\n1\tA\n0\tB\n";
  platform.files.content["latin1.tsv"] = "number\tcharacter\n1\t\xE9\n";
  platform.files.content["latin1.txt"] = "A\n\xE9\n";
  platform.files.refused["dir"] = HexStoreFailure::Kind::kNotRegularFile;
  const std::string cannot(texts::kFileCannotReadPrefix);
  const std::string separator(texts::kHexCannotUseSeparator);
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"--map", "bad.tsv", "A"},
       std::string(texts::kMapFilePrefix) + "bad.tsv" +
           std::string(texts::kHexLineAt) + "3" +
           std::string(texts::kHexLineSeparator) +
           std::string(texts::kMapBadNumber) + "\n"},
      {{"--map", "none.tsv", "A"},
       cannot + "none.tsv" + separator + std::string(texts::kNotFound) + "\n"},
      {{"--map", "dir", "A"},
       cannot + "dir" + separator + std::string(texts::kHexNotRegularFile) +
           "\n"},
      {{"--map", "latin1.tsv", "A"},
       cannot + "latin1.tsv" + separator + std::string(texts::kNotUtf8) + "\n"},
      {{"--map", "map.tsv", "--from", "latin1.txt"},
       cannot + "latin1.txt" + separator + std::string(texts::kNotUtf8) + "\n"},
      {{"--map", "map.tsv", "--from", "dir"},
       cannot + "dir" + separator + std::string(texts::kHexNotRegularFile) +
           "\n"},
      {{"--map", "map.tsv", "--from", "none.txt"},
       cannot + "none.txt" + separator + std::string(texts::kNotFound) + "\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = message(platform, c.args);
    EXPECT_EQ(run.status, 2) << c.args[1];
    // This holds for latin1.txt too, whose first line is good: the text comes in one piece here,
    // and a piece that cannot be decoded hands on none of its characters. In pieces of two bytes
    // that first line would already have been written.
    EXPECT_EQ(run.out, "") << c.args[1];
    EXPECT_EQ(run.err, c.err) << c.args[1];
  }
}

TEST(MessageCommand, UsageErrorsSayWhatIsWrong) {
  FakePlatform platform = withMap();
  using F = UsageFault;
  // The order of the arguments decides the fault: --from after a TEXT is refused as excluding it,
  // while a TEXT after --from is a stray argument. The numbers 0 and 5120 lie just outside the
  // range at either end. --as may not be repeated even with the same value, though --map may.
  const struct {
    std::vector<std::string_view> args;
    UsageProblem problem;
  } cases[] = {
      {{"A"}, {F::kMissingOption, "--map", "", ""}},
      {{"--map", "map.tsv"},
       {F::kMissingOperand, std::string(texts::kUsageMissingMessage), "", ""}},
      {{"--map", "map.tsv", "A", "B"}, {F::kStrayArgument, "B", "", ""}},
      {{"--map", "map.tsv", "A", "--from", "m.txt"},
       {F::kExcludes, "--from", "", "TEXT"}},
      {{"--map", "map.tsv", "--from", "m.txt", "A"},
       {F::kStrayArgument, "A", "", ""}},
      {{"--map", "map.tsv", "--from", "m.txt", "-"},
       {F::kStrayArgument, "-", "", ""}},
      {{"--map", "map.tsv", "--map=", "A"},
       {F::kMissingValue, "--map", "", ""}},
      {{"--map", "map.tsv", "A", "--as", "slots"},
       {F::kBadValue, "--as", "slots", ""}},
      {{"--map", "map.tsv", "A", "--format", "h"},
       {F::kBadValue, "--format", "h", ""}},
      {{"--map", "map.tsv", "A", "--missing", "0"},
       {F::kBadValue, "--missing", "0", ""}},
      {{"--map", "map.tsv", "A", "--missing", "5120"},
       {F::kBadValue, "--missing", "5120", ""}},
      {{"--map", "map.tsv", "A", "--missing"},
       {F::kMissingValue, "--missing", "", ""}},
      {{"--map", "map.tsv", "A", "--from"},
       {F::kMissingValue, "--from", "", ""}},
      {{"--map=", "A"}, {F::kMissingValue, "--map", "", ""}},
      {{"--map", "map.tsv", "A", "--color"},
       {F::kUnknownOption, "--color", "", ""}},
      {{"--map", "map.tsv", "A", "--fromat", "c"},
       {F::kUnknownOption, "--fromat", "", "--format"}},
      {{"--map", "map.tsv", "A", "--as", "slot", "--as", "slot"},
       {F::kGivenTwice, "--as", "", ""}},
  };
  const CommandHelp help = messageCommandHelp();
  for (const auto& c : cases) {
    const std::string name = c.problem.argument + " " + c.problem.value;
    const auto parsed = parseMessageOptions(c.args);
    // An ASSERT, because std::get below would throw if the arguments had been accepted.
    ASSERT_TRUE(std::holds_alternative<UsageProblem>(parsed)) << name;
    const auto& problem = std::get<UsageProblem>(parsed);
    EXPECT_EQ(problem.fault, c.problem.fault) << name;
    EXPECT_EQ(problem.argument, c.problem.argument) << name;
    EXPECT_EQ(problem.value, c.problem.value) << name;
    EXPECT_EQ(problem.other, c.problem.other) << name;
    // The same arguments again through the whole command: the parser's result is checked field by
    // field above, the text and status made from it here.
    const Outcome run = message(platform, c.args);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    // Serves only to build the expected reason; the run above wrote to its own console.
    MemoryConsole console("");
    EXPECT_EQ(run.err,
              usageReason(console, problem, help.options) + usageLines(help) +
                  std::string(texts::kSeeHelpPrefix) + "message --help\n")
        << name;
  }
}

TEST(MessageCommand, AFailingStreamEndsTheRun) {
  FakePlatform platform = withMap();
  platform.inputFails = true;
  const Outcome run = message(platform, {"--map", "map.tsv", "-"});
  // A stream that fails gives 1, where a file that cannot be read gives 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string(texts::kInputFailure) + "\n");
  platform.inputFails = false;
  // message() makes its own console, so one that refuses writes has to be made here and set before
  // the command runs.
  MemoryConsole console("");
  console.failWritesAfter(0);
  // One line the map knows in full, so there is output to fail on and no missing character that
  // could make the status 1 by itself.
  platform.files.content["m.txt"] = "A\n";
  EXPECT_EQ(runMessageCommand({"--map", "map.tsv", "--from", "m.txt"}, console,
                              platform),
            1);
}

}  // namespace
}  // namespace quorvane
