// The command line of `quorvane diff`.
#ifndef QUORVANE_COMMANDS_DIFF_OPTIONS_H_
#define QUORVANE_COMMANDS_DIFF_OPTIONS_H_

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_help.h"
#include "commands/options.h"
#include "fonts/packing.h"

namespace quorvane {

struct DiffOptions {
  std::string oldFile;  // "-": standard input
  std::string newFile;
  bool ascii = false;
  bool all = false;  // with --batch: the characters erased in NEW too
  bool batch = false;
  Packing packing;
  // --numbers: numbers[n] tells whether number n is compared; empty: all.
  std::vector<bool> numbers;
  // --map (once or more, read in order): each number's character named.
  std::vector<std::string> maps;
};

// The help of diff, its usage line and its table of options.
CommandHelp diffCommandHelp();

// Reads the arguments after "diff": OLD and NEW once, each option at most
// once (--map as often as wanted). A usage error says what is wrong.
std::variant<DiffOptions, UsageProblem> parseDiffOptions(
    const std::vector<std::string_view>& arguments);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DIFF_OPTIONS_H_
