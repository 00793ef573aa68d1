/*
 * Chooses what to run by the first argument and writes the overview of the whole tool.
 * runCommandLine tries help first, then the command table, and leaves the rest to the dialogue.
 * The table gives each command's run and help functions; a second list of the same names sets the
 * order for the overview, for the choices shown in an error and for the suggested spelling.
 */
#include "commands/commands.h"

#include <algorithm>
#include <iterator>

#include "commands/command_help.h"
#include "commands/diff_command.h"
#include "commands/diff_options.h"
#include "commands/glyphs_command.h"
#include "commands/glyphs_options.h"
#include "commands/message_command.h"
#include "commands/message_options.h"
#include "commands/options.h"
#include "commands/show_command.h"
#include "commands/show_options.h"
#include "dialogue/command_line.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// A command added here needs its name in kHelpOrder as well, or the overview, the choices and the
// suggestions leave it out.
constexpr Command kCommands[] = {
    {"diff", runDiffCommand, diffCommandHelp},
    {"glyphs", runGlyphsCommand, glyphsCommandHelp},
    {"message", runMessageCommand, messageCommandHelp},
    {"show", runShowCommand, showCommandHelp},
};

// The order in which the overview and the dialogue's usage list them.
constexpr std::string_view kHelpOrder[] = {"glyphs", "show", "diff", "message"};
// Has no row in kCommands, so findCommand gives null for it, and runCommandLine and runHelpCommand
// each compare with this name themselves.
constexpr std::string_view kHelpCommand = "help";

// The views are of string literals, so a name taken from the vector stays valid after the vector
// is gone; closestCommand returns a view when its own list no longer exists.
std::vector<std::string_view> commandNames() {
  std::vector<std::string_view> names(std::begin(kHelpOrder),
                                      std::end(kHelpOrder));
  names.push_back(kHelpCommand);
  return names;
}

constexpr OptionHelp kHelpOptions[] = {kHelpOption};

// What `help help` answers.
CommandHelp helpCommandHelp() {
  return {kHelpCommand, "[COMMAND]", texts::kHelpSummary, kHelpOptions,
          texts::kHelpExitStatuses};
}

// "COMMAND 须为 glyphs、show、message 或 help。": what help takes, after
// a word that names no command.
std::string commandChoices() {
  std::string names;
  // Gives "glyphs|show|diff|message|help", the list that choicesOf is handed.
  for (const std::string_view name : commandNames()) {
    names.append(names.empty() ? "" : "|").append(name);
  }
  std::string text("COMMAND");
  text.append(texts::kUsageMustBe)
      .append(" ")
      .append(choicesOf(names))
      .append(texts::kFullStop)
      .append("\n");
  return text;
}

// "help", "help CMD": the overview, or that command's help ("help help"
// the help's own); anything else is a usage error of help.
int runHelpCommand(const std::vector<std::string_view>& arguments,
                   Console& console) {
  // As the only word after help, --help and -h count as no word at all.
  if (arguments.empty() ||
      (arguments.size() == 1 &&
       (arguments.front() == kHelpOptionName || arguments.front() == "-h"))) {
    return showHelp(console, overviewText());
  }
  const Command* command = findCommand(arguments.front());
  const bool helpOfHelp = arguments.front() == kHelpCommand;
  // Starts out as the case "help glyphs extra", where the second word is one too many.
  UsageProblem problem{
      UsageFault::kStrayArgument,
      std::string(arguments.size() > 1 ? arguments[1] : arguments.front()),
      {},
      {}};
  if (command == nullptr && !helpOfHelp) {
    problem.fault = UsageFault::kUnknownCommand;
    problem.other = std::string(closestCommand(arguments.front()));
  } else if (arguments.size() == 1) {
    // A null command can only mean "help help" here, as the branch above has taken every other
    // name without a row.
    return showHelp(console,
                    commandHelpText(command == nullptr ? helpCommandHelp()
                                                       : command->help()));
  }
  std::string text = usageReason(console, problem, dialogueOptions());
  if (problem.fault == UsageFault::kUnknownCommand) {
    text.append(commandChoices());
  }
  // Drops as many leading bytes of the help line as the prefix is long and puts the prefix there
  // instead, since the line comes first here and follows others in the overview. The line must be
  // at least as long as the prefix, or substr throws.
  text.append(texts::kUsagePrefix)
      .append(texts::kHelpCommandUsage.substr(texts::kUsagePrefix.size()))
      .append(texts::kSeeHelpPrefix)
      .append("--help\n");
  return showUsageText(console, text);
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it.
const Command* findCommand(std::string_view name) {
  const Command* const found = std::find_if(
      std::begin(kCommands), std::end(kCommands),
      [name](const Command& command) { return command.name == name; });
  return found == std::end(kCommands) ? nullptr : found;
}

std::string overviewText() {
  std::string text(texts::kUsage);
  for (const std::string_view name : kHelpOrder) {
    // Used without a null check, which holds only while each name in kHelpOrder has its row in
    // kCommands.
    const CommandHelp help = findCommand(name)->help();
    text.append("      ")
        .append(texts::kProgramName)
        .append(" ")
        .append(help.name)
        .append(" ")
        .append(help.synopsis)
        .append(" ")
        .append(texts::kOptionsPlaceholder)
        .append("\n");
  }
  text.append(texts::kHelpCommandUsage)
      .append("\n")
      .append(texts::kDialogueSummary)
      .append("\n")
      .append(optionRows(dialogueOptions()));
  // A second pass over the same order: the usage lines stand together at the top, and the sections
  // with their options follow the dialogue's own.
  for (const std::string_view name : kHelpOrder) {
    text.append("\n").append(overviewSection(findCommand(name)->help()));
  }
  text.append("\n")
      .append(texts::kCommandHelpHint)
      .append("\n")
      .append(texts::kExitStatusHeading)
      .append(texts::kOverviewExitStatuses);
  return text;
}

std::string_view closestCommand(std::string_view given) {
  return closestName(given, commandNames());
}

int runCommandLine(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform) {
  if (!arguments.empty()) {
    const std::vector<std::string_view> rest(arguments.begin() + 1,
                                             arguments.end());
    // Compared before the table is searched, since the search would not find it and the word would
    // go to the dialogue.
    if (arguments.front() == kHelpCommand) {
      return runHelpCommand(rest, console);
    }
    if (const Command* command = findCommand(arguments.front())) {
      const CommandHelp help = command->help();
      // Asked before the command runs, so that a request for help starts none of its work.
      if (asksForHelp(rest, help.options)) {
        return showHelp(console, commandHelpText(help));
      }
      return command->run(rest, console, platform);
    }
  }
  // An empty command line and a first word that names no command both end here, with the arguments
  // whole, so the dialogue sees that first word too. If its parser reports an unknown command,
  // closestCommand supplies the suggestion.
  return runDialogueCommand(arguments, console, platform);
}

}  // namespace quorvane
