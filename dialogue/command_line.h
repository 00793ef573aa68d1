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

namespace quorvane {

enum class Action { kDialogue, kHelp, kVersion, kUsageError };

struct CommandLine {
  Action action = Action::kDialogue;
  // The display's hex file named by --hex; only with Action::kDialogue.
  std::optional<std::string> hexFile;
  // The argument a usage error names; only with Action::kUsageError.
  std::string badArgument;
};

// Reads the arguments after the program's name:
//   (none)                      the dialogue
//   --hex FILE, --hex=FILE      the dialogue with the display's hex file
//   --help, --version           alone on the line
// Anything else is a usage error: an unknown option, a stray argument,
// --hex twice, without a file or with an empty one, and --help or
// --version beside any other argument. After a separate --hex an
// argument that starts with "--" is taken for a forgotten file, not a
// file name: "--hex --help" would otherwise create a file "--help".
// --hex=--help, or --hex ./--help, names such a file.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The arguments of main after the program's name.
std::vector<std::string_view> argumentsOf(int argc, const char* const* argv);

// The answers that end the run without the dialogue. Each returns the exit
// status: 0 for help and version, 2 for a usage error (its text, naming
// `argument`, on standard error), 1 when the text could not be written.
int showHelp(Console& console);
int showVersion(Console& console, std::string_view version);
int showUsageError(Console& console, std::string_view argument);
// The same for a command beside the dialogue: its usage lines follow.
int showCommandUsageError(Console& console, std::string_view argument);

}  // namespace quorvane

#endif  // QUORVANE_DIALOGUE_COMMAND_LINE_H_
