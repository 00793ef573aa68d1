// The commands the tool knows, one file each, and the table that picks
// one by the first argument. Without a command's name the dialogue runs,
// with its own options, exactly as it always has.
#ifndef QUORVANE_COMMANDS_COMMANDS_H_
#define QUORVANE_COMMANDS_COMMANDS_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// A command: the arguments after its name in, the exit status out.
using CommandRun = int (*)(const std::vector<std::string_view>& arguments,
                           Console& console, Platform& platform);

struct Command {
  std::string_view name;
  CommandRun run;
};

// The command named `name`; null when there is none of that name.
const Command* findCommand(std::string_view name);

// Runs what the arguments (after the program's name) ask for; returns the
// exit status.
int runCommandLine(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform);

// The dialogue, with --hex, --help and --version: the default command.
int runDialogueCommand(const std::vector<std::string_view>& arguments,
                       Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_COMMANDS_H_
