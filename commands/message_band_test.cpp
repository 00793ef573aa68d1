/*
 * Runs the show command with a map and a message on files held in memory, and checks the status
 * and the text it writes. The tests start from withFiles, put their message in m.txt and call
 * show, which gives back an Outcome. The expected drawings are written out dot by dot or block by
 * block, so a change in packing, wrapping, framing or spacing shows up here.
 */
#include "commands/message_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/fake_platform_test.h"
#include "commands/show_command.h"
#include "commands/show_options.h"
#include "console/memory_console.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using testing::FakePlatform;

// Number 1 an arrow, number 2 erased, number 10 half written; number 3
// holds nothing.
const std::string kDisplay =
    ":08000000183C7EFF18181800DF\n"
    ":08000800FFFFFFFFFFFFFFFFF8\n"
    ":04008000808080807C\n"
    ":00000001FF\n";

// B and E are in the map but lead to slots that cannot be drawn, whereas x has no row at all; the
// two cases are reported with different reasons.
const std::string kMap =
    "number\tcharacter\n1\tA\n2\tB\n3\tE\n10\t\xE4\xB8\xAD\n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Every run gets its own console, so `out` and `err` hold that run alone, while the platform is
// shared and keeps what a test changes in it. Width and block support are set before the run
// because BandWriter reads both once, when it is built.
Outcome show(FakePlatform& platform, const std::vector<std::string_view>& args,
             std::size_t columns = 80, bool blocks = false) {
  MemoryConsole console("");
  console.setShowsBlockCharacters(blocks);
  console.setOutputColumns(columns);
  const int status = runShowCommand(args, console, platform);
  return {status, console.out(), console.err()};
}

FakePlatform withFiles() {
  FakePlatform platform;
  platform.files.content["d.hex"] = kDisplay;
  platform.files.content["map.tsv"] = kMap;
  return platform;
}

// The line expected on standard error for one undrawn character. Line and column count from 1, and
// the fixed wording comes from the shared texts, so rewording them does not break the tests.
std::string cannotDraw(int line, int column, const std::string& character,
                       const char* codePoint, std::string_view reason) {
  return std::string(texts::kMessageLinePrefix) + std::to_string(line) +
         std::string(texts::kMessageColumnAt) + std::to_string(column) +
         std::string(texts::kMessageColumnSuffix) + character +
         std::string(texts::kMessageCharacterEnd) + codePoint +
         std::string(reason) + "\n";
}

TEST(MessageBand, DrawsTheGlyphsSideBySideWithNoGap) {
  FakePlatform platform = withFiles();
  const Outcome run = show(
      platform, {"d.hex", "--map", "map.tsv", "--message", "\xE4\xB8\xAD"});
  // The fake platform's argument is "<中>": < and > are not in the map.
  EXPECT_EQ(run.status, 1);
  // The literal is split before the second A because a hex escape takes in every hex digit after
  // it: "\xADA" would be read as one escape.
  platform.files.content["m.txt"] =
      "A\xE4\xB8\xAD"
      "A\n\nA";
  const Outcome drawn =
      show(platform, {"d.hex", "--map", "map.tsv", "--message-from", "m.txt"});
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.err, "");
  // The first byte of the arrow, 18, gives "...##...". Number 10 has only four bytes written, each
  // 80, and its other four rows come out fully lit. Of the two bare line ends, the first closes
  // the band and the second is the empty message line. The last A ends without a newline and is
  // still drawn.
  EXPECT_EQ(drawn.out,
            "...##...#..........##...\n"
            "..####..#.........####..\n"
            ".######.#........######.\n"
            "#########.......########\n"
            "...##...########...##...\n"
            "...##...########...##...\n"
            "...##...########...##...\n"
            "........########........\n"
            "\n"
            "\n"
            "...##...\n..####..\n.######.\n########\n"
            "...##...\n...##...\n...##...\n........\n"
            "\n");
}

// A band is drawn as it fills, whatever the pieces the message comes in:
// the same bands as the message read whole.
TEST(MessageBand, TheSameBandsFromAMessageInPieces) {
  FakePlatform platform = withFiles();
  // The first line has seven characters, so 24 columns wrap it into bands of 3, 3 and 1. A band
  // costs nine line ends, eight rows and the blank one after it, which makes 27 + 1 + 9 = 37 in
  // all; the newline that ends the message adds none.
  platform.files.content["m.txt"] =
      "AB\xE4\xB8\xAD"
      "AxAA\r\n\r\nA\xE4\xB8\xAD\n";
  const std::vector<std::string_view> args = {"d.hex", "--map", "map.tsv",
                                              "--message-from", "m.txt"};
  const Outcome whole = show(platform, args, 24);
  // B is erased and x is not in the map, hence 1.
  EXPECT_EQ(whole.status, 1);
  // Three glyphs a band: the first line in three, the second empty.
  EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'),
            3 * 9 + 1 + 9);
  // Pieces of one byte cut through the three bytes of the hanzi and through each CR LF. Comparing
  // `err` as well shows that line and column numbers do not depend on the cuts.
  for (std::size_t size = 1; size <= 4; ++size) {
    platform.files.pieceSize = size;
    const Outcome run = show(platform, args, 24);
    EXPECT_EQ(run.status, whole.status) << size;
    EXPECT_EQ(run.out, whole.out) << size;
    EXPECT_EQ(run.err, whole.err) << size;
  }
}

TEST(MessageBand, WrapsAtTheWidthAndFramesWhatItCannotDraw) {
  FakePlatform platform = withFiles();
  // A, B (erased), x (not in the map), E (a slot with nothing), A.
  platform.files.content["m.txt"] = "ABxEA";
  // 17 columns hold 17 / 8 = 2 glyphs, with one column left over, so the bands are AB, xE and A.
  // The console shows block characters here, and --ascii has to win over that.
  const Outcome run =
      show(platform,
           {"d.hex", "--map", "map.tsv", "--message-from", "m.txt", "--ascii"},
           17, true);
  EXPECT_EQ(run.status, 1);
  const std::string frame = "+------+";
  const std::string side = "|      |";
  EXPECT_EQ(run.out, "...##..." + frame + "\n..####.." + side + "\n.######." +
                         side + "\n########" + side + "\n...##..." + side +
                         "\n...##..." + side + "\n...##..." + side +
                         "\n........" + frame + "\n\n" + frame + frame + "\n" +
                         side + side + "\n" + side + side + "\n" + side + side +
                         "\n" + side + side + "\n" + side + side + "\n" + side +
                         side + "\n" + frame + frame + "\n\n" +
                         "...##...\n..####..\n.######.\n########\n"
                         "...##...\n...##...\n...##...\n........\n\n");
  // Characters are named in the order they are read, the count last. E gets the same reason as the
  // erased B, since its number is in the map but its slot holds nothing.
  EXPECT_EQ(run.err,
            cannotDraw(1, 2, "B", "U+0042", texts::kMessageSlotEmpty) +
                cannotDraw(1, 3, "x", "U+0078", texts::kMessageNotInMap) +
                cannotDraw(1, 4, "E", "U+0045", texts::kMessageSlotEmpty) +
                std::string(texts::kMessageMissingCountPrefix) + "3" +
                std::string(texts::kMessageUndrawnCountSuffix) + "\n");
}

TEST(MessageBand, BlocksTwoDotRowsALineUnderThePacking) {
  FakePlatform platform = withFiles();
  platform.files.content["m.txt"] = "A";
  const Outcome run = show(platform,
                           {"d.hex", "--map=map.tsv", "--message-from=m.txt",
                            "--polarity", "lit-zero"},
                           80, true);
  EXPECT_EQ(run.status, 0);
  // One output line covers two dot rows. Inverted, the arrow's first two rows are "###..###" and
  // "##....##": columns lit in both become full blocks, the third and sixth are lit only above and
  // become upper halves, and the middle two stay blank.
  const std::string full(texts::kFullBlock);
  const std::string upper(texts::kUpperHalfBlock);
  const std::string lower(texts::kLowerHalfBlock);
  // The arrow with its dots the other way round.
  EXPECT_EQ(run.out, full + full + upper + "  " + upper + full + full + "\n" +
                         upper + "      " + upper + "\n" + full + full + full +
                         "  " + full + full + full + "\n" + full + full + full +
                         lower + lower + full + full + full + "\n\n");
}

TEST(MessageBand, LinesCarryNoTrailingSpaces) {
  FakePlatform platform = withFiles();
  platform.files.content["m.txt"] = "A";
  const Outcome run = show(
      platform, {"d.hex", "--map=map.tsv", "--message-from=m.txt"}, 80, true);
  const std::string full(texts::kFullBlock);
  const std::string upper(texts::kUpperHalfBlock);
  const std::string lower(texts::kLowerHalfBlock);
  // The first line stops after its sixth column, as the last two are blank and trimmed; the
  // leading spaces stay, because they hold the arrow in place.
  EXPECT_EQ(run.out, "  " + lower + full + full + lower + "\n" + lower + full +
                         full + full + full + full + full + lower + "\n   " +
                         full + full + "\n   " + upper + upper + "\n\n");
}

TEST(MessageBand, RefusesWhatDoesNotGoTogether) {
  FakePlatform platform = withFiles();
  platform.files.content["m.txt"] = "A";
  // A map without a message, a message without a map, two messages at once, and a message beside
  // each of three options that it does not go with.
  const std::vector<std::string_view> cases[] = {
      {"d.hex", "--map", "map.tsv"},
      {"d.hex", "--message", "A"},
      {"d.hex", "--message-from", "m.txt"},
      {"d.hex", "--map", "map.tsv", "--message", "A", "--message-from",
       "m.txt"},
      {"d.hex", "--map", "map.tsv", "--message", "A", "--batch"},
      {"d.hex", "--map", "map.tsv", "--message", "A", "--all"},
      {"d.hex", "--map", "map.tsv", "--message", "A", "--numbers", "1"},
  };
  const std::string help = std::string(texts::kSeeHelpPrefix) + "show --help\n";
  for (const auto& args : cases) {
    const Outcome run = show(platform, args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    // Only show's usage follows the reason.
    EXPECT_EQ(run.err.substr(run.err.size() - help.size()), help) << run.err;
    EXPECT_NE(run.err.find(usageLines(showCommandHelp())), std::string::npos);
  }
  // The options are in order here and the map itself is refused, so the whole of `err` is the
  // file, the line and the column it lacks, with no usage after it.
  platform.files.content["bad.tsv"] = "number\n";
  const Outcome bad =
      show(platform, {"d.hex", "--map", "bad.tsv", "--message-from", "m.txt"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, std::string(texts::kMapFilePrefix) + "bad.tsv" +
                         std::string(texts::kHexLineAt) + "1" +
                         std::string(texts::kHexLineSeparator) +
                         std::string(texts::kMapNoColumnPrefix) + "character" +
                         std::string(texts::kMapNoColumnSuffix) + "\n");
  // The platform has no none.txt. The map loads, the message cannot be read, and no part of a band
  // may reach the output.
  const Outcome none = show(
      platform, {"d.hex", "--map", "map.tsv", "--message-from", "none.txt"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
}

}  // namespace
}  // namespace quorvane
