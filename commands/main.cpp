/*
 * Hands the command line, a console and a platform to runCommandLine and exits with its result.
 */
#include "commands/commands.h"
#include "commands/platform.h"
#include "console/console.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments =
      quorvane::commandArguments(argc, argv);
  // The views point into `arguments`, which must outlive them.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const auto console = quorvane::makeStandardConsole();
  const auto platform = quorvane::makeSystemPlatform();
  return quorvane::runCommandLine(views, *console, *platform);
}
