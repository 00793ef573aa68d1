#include "dialogue/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_console.h"

namespace quorvane {
namespace {

struct ParseCase {
  std::vector<std::string_view> arguments;
  Action action;
  std::optional<std::string> hexFile;
};

std::string describe(const std::vector<std::string_view>& arguments) {
  std::string text = "[";
  for (const std::string_view argument : arguments) {
    text.append(" '").append(argument).append("'");
  }
  return text + " ]";
}

TEST(ParseCommandLine, ReadsEachFormAndRefusesEverythingElse) {
  const ParseCase cases[] = {
      {{}, Action::kDialogue, std::nullopt},
      {{"--hex", "display.hex"}, Action::kDialogue, "display.hex"},
      {{"--hex=display.hex"}, Action::kDialogue, "display.hex"},
      {{"--hex", "-"}, Action::kDialogue, "-"},
      {{"--hex", "my font.hex"}, Action::kDialogue, "my font.hex"},
      {{"--hex=--help"}, Action::kDialogue, "--help"},
      {{"--hex=a=b"}, Action::kDialogue, "a=b"},
      {{"--help"}, Action::kHelp, std::nullopt},
      {{"--version"}, Action::kVersion, std::nullopt},
      // Unknown options and stray arguments.
      {{"-h"}, Action::kUsageError, std::nullopt},
      {{"--he"}, Action::kUsageError, std::nullopt},
      {{"--HEX", "a.hex"}, Action::kUsageError, std::nullopt},
      {{"--help=x"}, Action::kUsageError, std::nullopt},
      {{"display.hex"}, Action::kUsageError, std::nullopt},
      {{""}, Action::kUsageError, std::nullopt},
      {{"--"}, Action::kUsageError, std::nullopt},
      {{"--hex", "a.hex", "b.hex"}, Action::kUsageError, std::nullopt},
      // --hex without a usable file, or twice.
      {{"--hex"}, Action::kUsageError, std::nullopt},
      {{"--hex="}, Action::kUsageError, std::nullopt},
      {{"--hex", ""}, Action::kUsageError, std::nullopt},
      {{"--hex", "--help"}, Action::kUsageError, std::nullopt},
      {{"--hex", "--hex=a.hex"}, Action::kUsageError, std::nullopt},
      {{"--hex", "a.hex", "--hex", "a.hex"}, Action::kUsageError, std::nullopt},
      {{"--hex=a.hex", "--hex=b.hex"}, Action::kUsageError, std::nullopt},
      // --help and --version stand alone.
      {{"--help", "--version"}, Action::kUsageError, std::nullopt},
      {{"--version", "--version"}, Action::kUsageError, std::nullopt},
      {{"--hex", "a.hex", "--help"}, Action::kUsageError, std::nullopt},
      {{"--version", "extra"}, Action::kUsageError, std::nullopt},
  };
  for (const ParseCase& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << describe(c.arguments);
    EXPECT_EQ(line.hexFile, c.hexFile) << describe(c.arguments);
  }
}

TEST(ArgumentsOf, LeavesOutTheProgramName) {
  const char* const argv[] = {"quorvane", "--hex", "a b.hex"};
  EXPECT_EQ(argumentsOf(3, argv),
            (std::vector<std::string_view>{"--hex", "a b.hex"}));
  EXPECT_TRUE(argumentsOf(1, argv).empty());
}

// A stream that takes no text turns each answer into status 1.
TEST(Answers, EndWithStatusOneWhenNothingCanBeWritten) {
  MemoryConsole console("");
  console.failWritesAfter(0);
  EXPECT_EQ(showHelp(console), 1);
  EXPECT_EQ(showVersion(console, "1.2.3"), 1);
  EXPECT_EQ(showUsageError(console), 1);
}

}  // namespace
}  // namespace quorvane
