// The dialogue as the default command; the build's banner settings and
// version come in here only.
#include <string>

#include "commands/commands.h"
#include "commands/page_address.h"
#include "dialogue/banner_settings.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/version.h"

namespace quorvane {
namespace {

// The page's address as the build set it, or, where the page lies beside
// the program, in the folder the program runs from.
std::string webAddress(Platform& platform) {
  constexpr bool kPageBesideProgram = QUORVANE_PAGE_BESIDE_PROGRAM != 0;
  if (!kPageBesideProgram) {
    return QUORVANE_WEB_ADDRESS;
  }
  return pageBesideProgram(
      platform.programPath(), QUORVANE_WEB_ADDRESS,
      [&platform](char32_t c) { return platform.gbkOf(c); });
}

}  // namespace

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
  const BannerSettings settings{webAddress(platform), QUORVANE_EMAIL};
  if (!commandLine.hexFile) {
    return runDialogue(console, settings);
  }
  const auto store = platform.store(*commandLine.hexFile);
  return runDialogueWithHexFile(console, settings, *store,
                                *commandLine.hexFile);
}

}  // namespace quorvane
