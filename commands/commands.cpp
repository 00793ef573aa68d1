#include "commands/commands.h"

#include <algorithm>
#include <iterator>

#include "commands/glyphs_command.h"
#include "commands/message_command.h"
#include "commands/show_command.h"

namespace quorvane {
namespace {

constexpr Command kCommands[] = {
    {"glyphs", runGlyphsCommand},
    {"message", runMessageCommand},
    {"show", runShowCommand},
};

}  // namespace

const Command* findCommand(std::string_view name) {
  const Command* const found = std::find_if(
      std::begin(kCommands), std::end(kCommands),
      [name](const Command& command) { return command.name == name; });
  return found == std::end(kCommands) ? nullptr : found;
}

int runCommandLine(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform) {
  if (!arguments.empty()) {
    if (const Command* command = findCommand(arguments.front())) {
      const std::vector<std::string_view> rest(arguments.begin() + 1,
                                               arguments.end());
      return command->run(rest, console, platform);
    }
  }
  return runDialogueCommand(arguments, console, platform);
}

}  // namespace quorvane
