// The commands the tool knows, one file each, and the table that picks
// one by the first argument. Without a command's name the dialogue runs,
// with its own options, exactly as it always has.
#ifndef QUORVANE_COMMANDS_COMMANDS_H_
#define QUORVANE_COMMANDS_COMMANDS_H_

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_help.h"
#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// A command: the arguments after its name in, the exit status out.
using CommandRun = int (*)(const std::vector<std::string_view>& arguments,
                           Console& console, Platform& platform);

struct Command {
  std::string_view name;
  CommandRun run;
  CommandHelp (*help)();  // its usage, options and exit statuses
};

// The command named `name`; null when there is none of that name.
const Command* findCommand(std::string_view name);

// Runs what the arguments (after the program's name) ask for; returns the
// exit status. "CMD --help", "CMD -h" and "help CMD" print the command's
// help; "help" alone, like the dialogue's --help and -h, the overview.
int runCommandLine(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform);

// What --help prints: the dialogue's usage and options, each command's
// usage line and section, the exit statuses.
std::string overviewText();

// The command (or "help") closest to a word that names none; empty when
// none is near.
std::string_view closestCommand(std::string_view given);

// The dialogue, with --hex, --help and --version: the default command.
int runDialogueCommand(const std::vector<std::string_view>& arguments,
                       Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_COMMANDS_H_
