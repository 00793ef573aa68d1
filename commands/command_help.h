// Each command's help and usage error, put together from its table of
// options: the usage line, what it does, its options, its exit statuses.
#ifndef QUORVANE_COMMANDS_COMMAND_HELP_H_
#define QUORVANE_COMMANDS_COMMAND_HELP_H_

#include <string>
#include <string_view>

#include "console/console.h"
#include "dialogue/usage.h"

namespace quorvane {

struct CommandHelp {
  std::string_view name;  // "glyphs"
  // What follows the name on every usage line: its operands and the
  // options it cannot do without ("FONT [FONT...] --chars SET"). The
  // usage line adds each other option of the table after it.
  std::string_view synopsis;
  std::string_view summary;  // what it does (GBK), ending in '\n'
  OptionTable options;
  std::string_view exitStatuses;  // (GBK), after kExitStatusHeading
};

// "用法：quorvane glyphs FONT ... [--first N] ...": the command's usage,
// wrapped at 80 columns, each line ending in '\n'.
std::string usageLines(const CommandHelp& help);

// What `quorvane CMD --help` prints.
std::string commandHelpText(const CommandHelp& help);

// The command's section of the overview: "quorvane CMD SYNOPSIS：" and
// what it does, then its options but -h.
std::string overviewSection(const CommandHelp& help);

// A usage error of the command: the reason, its usage and where its help
// is, on standard error; returns 2 (1 when it cannot be written).
int showCommandUsageError(Console& console, const CommandHelp& help,
                          const UsageProblem& problem);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_COMMAND_HELP_H_
