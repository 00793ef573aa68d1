// The command line of `quorvane show`.
#ifndef QUORVANE_COMMANDS_SHOW_OPTIONS_H_
#define QUORVANE_COMMANDS_SHOW_OPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_help.h"
#include "commands/message_input.h"
#include "commands/options.h"
#include "fonts/packing.h"

namespace quorvane {

struct ShowOptions {
  std::string file;  // "-": standard input
  bool ascii = false;
  bool all = false;
  bool batch = false;
  Packing packing;
  // --numbers: numbers[n] tells whether number n is shown; empty: all.
  std::vector<bool> numbers;
  // --map (once or more, read in order) with --message or --message-from:
  // the message drawn instead; with --bdf: the characters as a BDF font.
  std::vector<std::string> maps;
  MessageSource message;
  bool bdf = false;
};

// "1-100,5119": numbers and ranges from 1 to 5119 joined by commas; the
// whole list is refused when any part is not one.
std::optional<std::vector<bool>> parseNumberList(std::string_view list);

// The help of show, its usage line and its table of options.
CommandHelp showCommandHelp();

// Reads the arguments after "show": FILE once, each option at most once.
// A usage error says what is wrong.
std::variant<ShowOptions, UsageProblem> parseShowOptions(
    const std::vector<std::string_view>& arguments);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_SHOW_OPTIONS_H_
