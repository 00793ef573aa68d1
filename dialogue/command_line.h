// What the command line asks for. The parser only reads the arguments;
// main decides what to run, so the same rules hold on every platform and
// are tested without a process.
#ifndef QUORVANE_DIALOGUE_COMMAND_LINE_H_
#define QUORVANE_DIALOGUE_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "dialogue/usage.h"

namespace quorvane {

enum class Action { kDialogue, kHelp, kVersion, kUsageError };

struct CommandLine {
  Action action = Action::kDialogue;
  // The display's hex file named by --hex; only with Action::kDialogue.
  std::optional<std::string> hexFile;
  // The argument a usage error names; only with Action::kUsageError.
  std::string badArgument;
  // Why it is wrong; only with Action::kUsageError. The closest command to
  // a word that names none is left to the caller, who knows the commands.
  UsageProblem problem;
};

// Reads the arguments after the program's name:
//   (none)                      the dialogue
//   --hex FILE, --hex=FILE      the dialogue with the display's hex file
//   --help (or -h)              anywhere an option may stand
//   --version                   alone on the line
// Anything else is a usage error: an unknown option, a stray argument,
// --hex twice, without a file, with an empty one or with "-" (no file
// that can be rewritten), and --version beside any other argument. After a
// separate --hex an argument that starts with "--" is taken for a forgotten
// file, not a file name: "--hex --help" would otherwise create a file "--help".
// --hex=--help, or --hex ./--help, names such a file.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The arguments of main after the program's name.
std::vector<std::string_view> argumentsOf(int argc, const char* const* argv);

// The dialogue's options, as its help lists them.
OptionTable dialogueOptions();

// The answers that end the run without the dialogue. Each returns the exit
// status: 0 for help and version, 2 for a usage error (its text on
// standard error), 1 when the text could not be written.
int showHelp(Console& console, std::string_view help);
int showVersion(Console& console, std::string_view version);
// The dialogue's usage error: the argument named, the reason (a line),
// the dialogue's usage and where its help is.
int showUsageError(Console& console, std::string_view argument,
                   std::string_view reason);
// A command's usage error: `text` whole.
int showUsageText(Console& console, std::string_view text);
// A message argument that is not UTF-8: the argument named, then the usage
// lines of the dialogue and of every command.
int showCommandUsageError(Console& console, std::string_view argument);

}  // namespace quorvane

#endif  // QUORVANE_DIALOGUE_COMMAND_LINE_H_
