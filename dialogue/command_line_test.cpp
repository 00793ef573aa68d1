/*
 * Checks parseCommandLine against two tables of argument lists, and the functions that print an
 * answer against a MemoryConsole. The first table fixes the action, the hex file and the argument
 * a usage error names; the second fixes the details of the UsageProblem. Both print the failing
 * row through describe, so a new rule of the parser usually needs a row in each table and no new
 * code.
 */
#include "dialogue/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_console.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// One argument list and what the parser must make of it. The views point at string literals, so
// they stay valid for the whole run.
struct ParseCase {
  std::vector<std::string_view> arguments;
  Action action;
  // Empty for a usage error even when a file was read before it, as in "--hex a.hex b.hex",
  // because the parser then returns a fresh CommandLine.
  std::optional<std::string> hexFile;
  std::string badArgument;  // the one a usage error names
};

// The quotes keep empty arguments visible: "--hex" and "" come out as [ '--hex' '' ].
std::string describe(const std::vector<std::string_view>& arguments) {
  std::string text = "[";
  for (const std::string_view argument : arguments) {
    text.append(" '").append(argument).append("'");
  }
  return text + " ]";
}

TEST(ParseCommandLine, ReadsEachFormAndRefusesEverythingElse) {
  const auto none = std::nullopt;
  const auto bad = Action::kUsageError;
  // The last column is the argument as typed, so "--hex=-" is named whole. Two rows show how the
  // help search and the parser must agree on file names: in "--hex --help" the second word starts
  // with "--", is not skipped as a file and asks for help; in "--hex -h --hex b" the -h is
  // skipped, read as the file, and the second --hex is the error.
  const ParseCase cases[] = {
      {{}, Action::kDialogue, none, ""},
      {{"--hex", "display.hex"}, Action::kDialogue, "display.hex", ""},
      {{"--hex=display.hex"}, Action::kDialogue, "display.hex", ""},
      {{"--hex", "./-"}, Action::kDialogue, "./-", ""},
      {{"--hex", "my font.hex"}, Action::kDialogue, "my font.hex", ""},
      {{"--hex=--help"}, Action::kDialogue, "--help", ""},
      {{"--hex=a=b"}, Action::kDialogue, "a=b", ""},
      {{"--help"}, Action::kHelp, none, ""},
      {{"-h"}, Action::kHelp, none, ""},
      {{"--version"}, Action::kVersion, none, ""},
      // Unknown options and stray arguments.
      {{"-H"}, bad, none, "-H"},
      {{"--he"}, bad, none, "--he"},
      {{"--HEX", "a.hex"}, bad, none, "--HEX"},
      {{"--help=x"}, bad, none, "--help=x"},
      {{"display.hex"}, bad, none, "display.hex"},
      {{""}, bad, none, ""},
      {{"--"}, bad, none, "--"},
      {{"--hex", "a.hex", "b.hex"}, bad, none, "b.hex"},
      // --hex without a usable file, or twice.
      {{"--hex"}, bad, none, "--hex"},
      {{"--hex="}, bad, none, "--hex="},
      {{"--hex", ""}, bad, none, "--hex"},
      {{"--hex", "--hex=a.hex"}, bad, none, "--hex"},
      {{"--hex", "a.hex", "--hex", "b.hex"}, bad, none, "--hex"},
      {{"--hex", "-"}, bad, none, "--hex"},
      {{"--hex=-"}, bad, none, "--hex=-"},
      {{"--hex=a.hex", "--hex=b.hex"}, bad, none, "--hex=b.hex"},
      // --version stands alone.
      {{"--version", "--version"}, bad, none, "--version"},
      {{"--version", "extra"}, bad, none, "extra"},
      {{"--hex", "a.hex", "--version"}, bad, none, "--version"},
      // -h or --help where an option may stand asks for the help, whatever
      // else is given, as in every command.
      {{"-h", "-h"}, Action::kHelp, none, ""},
      {{"--help", "--version"}, Action::kHelp, none, ""},
      {{"--version", "-h"}, Action::kHelp, none, ""},
      {{"--hex", "a.hex", "--help"}, Action::kHelp, none, ""},
      {{"--hex=a.hex", "-h"}, Action::kHelp, none, ""},
      {{"--hex", "--help"}, Action::kHelp, none, ""},
      {{"--colour", "-h"}, Action::kHelp, none, ""},
      {{"stray", "--help"}, Action::kHelp, none, ""},
      // After a separate --hex, -h is the file's name.
      {{"--hex", "-h"}, Action::kDialogue, "-h", ""},
      {{"--hex", "-h", "--hex", "b"}, bad, none, "--hex"},
  };
  for (const ParseCase& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << describe(c.arguments);
    // Compares optionals, so no file and a file with an empty name would count as different.
    EXPECT_EQ(line.hexFile, c.hexFile) << describe(c.arguments);
    EXPECT_EQ(line.badArgument, c.badArgument) << describe(c.arguments);
  }
}

// What a usage error of the dialogue says after the argument it names.
TEST(ParseCommandLine, AUsageErrorKnowsWhatIsWrong) {
  using F = UsageFault;
  // The problem's argument is the option at fault, which can differ from the argument named to the
  // user: "--version extra" names "extra", but the problem holds "--version". The last field is a
  // similar option: "--hx" gives "--hex", "--colour" is near none, and "glyph" leaves it empty
  // because commands are matched by the caller.
  const struct {
    std::vector<std::string_view> arguments;
    UsageProblem problem;
  } cases[] = {
      {{"--hx"}, {F::kUnknownOption, "--hx", "", "--hex"}},
      {{"--versoin"}, {F::kUnknownOption, "--versoin", "", "--version"}},
      {{"--colour"}, {F::kUnknownOption, "--colour", "", ""}},
      {{"--help=x"}, {F::kUnexpectedValue, "--help", "x", ""}},
      {{"glyph"}, {F::kUnknownCommand, "glyph", "", ""}},
      {{"--hex", "a.hex", "b.hex"}, {F::kStrayArgument, "b.hex", "", ""}},
      {{"--hex"}, {F::kMissingValue, "--hex", "", ""}},
      {{"--hex="}, {F::kMissingValue, "--hex", "", ""}},
      // "-" is no file the dialogue can read and rewrite.
      {{"--hex", "-"}, {F::kNotAStream, "--hex", "", ""}},
      {{"--hex=-"}, {F::kNotAStream, "--hex", "", ""}},
      {{"--hex=a.hex", "--hex=b.hex"}, {F::kGivenTwice, "--hex", "", ""}},
      {{"--hex", "a.hex", "--version"}, {F::kStandsAlone, "--version", "", ""}},
      {{"--version", "extra"}, {F::kStandsAlone, "--version", "", ""}},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::kUsageError) << describe(c.arguments);
    // Compared field by field, so a failure shows which part differs.
    EXPECT_EQ(line.problem.fault, c.problem.fault) << describe(c.arguments);
    EXPECT_EQ(line.problem.argument, c.problem.argument)
        << describe(c.arguments);
    EXPECT_EQ(line.problem.value, c.problem.value) << describe(c.arguments);
    EXPECT_EQ(line.problem.other, c.problem.other) << describe(c.arguments);
  }
}

TEST(ArgumentsOf, LeavesOutTheProgramName) {
  const char* const argv[] = {"quorvane", "--hex", "a b.hex"};
  EXPECT_EQ(argumentsOf(3, argv),
            (std::vector<std::string_view>{"--hex", "a b.hex"}));
  // The same array with a count of 1 yields nothing: argc sets the end, not the array's contents.
  EXPECT_TRUE(argumentsOf(1, argv).empty());
}

// A stream that takes no text turns each answer into status 1.
TEST(Answers, EndWithStatusOneWhenNothingCanBeWritten) {
  MemoryConsole console("");
  console.failWritesAfter(0);
  // Status 1 must replace the usual 0 of help and version and the 2 of usage errors. The attempt
  // to report the failure meets the same console, and an exception escaping from it would fail the
  // test.
  EXPECT_EQ(showHelp(console, "help\n"), 1);
  EXPECT_EQ(showVersion(console, "1.2.3"), 1);
  EXPECT_EQ(showUsageError(console, "-x", "reason\n"), 1);
  EXPECT_EQ(showUsageText(console, "usage\n"), 1);
}

TEST(Answers, AUsageErrorNamesTheArgumentBeforeTheUsage) {
  MemoryConsole console("");
  // The reason brings its own line end, since the usage text is appended straight after it.
  EXPECT_EQ(showUsageError(console, "--hx", "reason\n"), 2);
  // 命令行参数有误：'--hx'。 then the reason, the usage text and
  // 详见 quorvane --help.
  EXPECT_EQ(console.err(),
            "\xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xA3\xBA"
            "'--hx'\xA1\xA3\nreason\n" +
                std::string(texts::kUsage) +
                "\xCF\xEA\xBC\xFB quorvane --help\n");
  // Usage errors keep standard output empty, so a redirected output does not receive them.
  EXPECT_EQ(console.out(), "");
}

}  // namespace
}  // namespace quorvane
