/*
 * Parses the arguments before anything else, answers help, version and usage errors on the console
 * and returns their status at once. The dialogue alone goes on, with a hex store when the command
 * line named a file and without one otherwise.
 */
#include "console/console.h"
#include "dialogue/banner_settings.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/version.h"
#include "hexfile/hex_store.h"

int main(int argc, char** argv) {
  const quorvane::CommandLine commandLine =
      quorvane::parseCommandLine(quorvane::argumentsOf(argc, argv));
  const auto console = quorvane::makeStandardConsole();
  switch (commandLine.action) {
    case quorvane::Action::kHelp:
      return quorvane::showHelp(*console);
    case quorvane::Action::kVersion:
      return quorvane::showVersion(*console, QUORVANE_VERSION);
    case quorvane::Action::kUsageError:
      return quorvane::showUsageError(*console, commandLine.badArgument);
    case quorvane::Action::kDialogue:
      break;
  }
  const quorvane::BannerSettings settings{QUORVANE_WEB_ADDRESS, QUORVANE_EMAIL};
  if (!commandLine.hexFile) {
    return quorvane::runDialogue(*console, settings);
  }
  // The store is owned here and lent by reference, so it outlives the whole run.
  const auto store = quorvane::makeHexStore(*commandLine.hexFile);
  return quorvane::runDialogueWithHexFile(*console, settings, *store,
                                          *commandLine.hexFile);
}
