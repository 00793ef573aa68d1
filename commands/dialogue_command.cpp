// The dialogue as the default command; the build's banner settings and
// version come in here only.
#include <string>

#include "commands/commands.h"
#include "dialogue/banner_settings.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/version.h"

namespace quorvane {

int runDialogueCommand(const std::vector<std::string_view>& arguments,
                       Console& console, Platform& platform) {
  const CommandLine commandLine = parseCommandLine(arguments);
  switch (commandLine.action) {
    case Action::kHelp:
      return showHelp(console, overviewText());
    case Action::kVersion:
      return showVersion(console, QUORVANE_VERSION);
    case Action::kUsageError: {
      UsageProblem problem = commandLine.problem;
      if (problem.fault == UsageFault::kUnknownCommand) {
        problem.other = std::string(closestCommand(problem.argument));
      }
      return showUsageError(console, commandLine.badArgument,
                            usageReason(console, problem, dialogueOptions()));
    }
    case Action::kDialogue:
      break;
  }
  const BannerSettings settings{QUORVANE_WEB_ADDRESS, QUORVANE_EMAIL};
  if (!commandLine.hexFile) {
    return runDialogue(console, settings);
  }
  const auto store = platform.store(*commandLine.hexFile);
  return runDialogueWithHexFile(console, settings, *store,
                                *commandLine.hexFile);
}

}  // namespace quorvane
