/*
 * Puts together a command's usage, help, overview section and usage error from its one
 * CommandHelp. usageLines is the shared part: the full help and the usage error both contain its
 * wrapped lines, while the overview section writes the synopsis unwrapped. Only
 * showCommandUsageError reaches the console; the others return text.
 */
#include "commands/command_help.h"

#include "dialogue/command_line.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// The usage lines stay within a terminal of 80 columns. GBK spends two
// bytes on a character two columns wide, so bytes count columns.
constexpr std::size_t kLineWidth = 79;

// True when `synopsis` names option `name` as a word of its own.
bool names(std::string_view synopsis, std::string_view name) {
  // A hit inside a longer word is passed over and the search goes on one byte later. The name may
  // follow a bracket, as in "[--first N]", but must end at a space or at the end of the synopsis.
  for (std::size_t at = synopsis.find(name); at != std::string_view::npos;
       at = synopsis.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || synopsis[at - 1] == ' ' || synopsis[at - 1] == '[') &&
        (end == synopsis.size() || synopsis[end] == ' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string usageLines(const CommandHelp& help) {
  std::string text(texts::kUsagePrefix);
  text.append(texts::kProgramName).append(" ").append(help.name).append(" ");
  // Measured before the synopsis is added, so that wrapped lines start right under it.
  const std::string indent(text.size(), ' ');
  text.append(help.synopsis);
  std::size_t lineStart = 0;
  for (const OptionHelp& option : help.options) {
    if (option.name == kHelpOptionName || names(help.synopsis, option.name)) {
      continue;
    }
    std::string group("[");
    group.append(option.name);
    if (!option.value.empty()) {
      group.append(" ").append(option.value);
    }
    group.append("]");
    // The 1 is the space before the group. On a line of 70 bytes a group of 8 makes 79 and stays;
    // one of 9 moves to the next line. Only whole groups move, and the synopsis itself is never
    // broken.
    if (text.size() - lineStart + 1 + group.size() > kLineWidth) {
      text.append("\n");
      lineStart = text.size();
      text.append(indent).append(group);
    } else {
      text.append(" ").append(group);
    }
  }
  text.push_back('\n');
  return text;
}

std::string commandHelpText(const CommandHelp& help) {
  std::string text = usageLines(help);
  text.append("\n")
      .append(help.summary)
      .append("\n")
      .append(optionRows(help.options))
      .append("\n")
      .append(texts::kExitStatusHeading)
      .append(help.exitStatuses);
  return text;
}

std::string overviewSection(const CommandHelp& help) {
  std::string text(texts::kProgramName);
  text.append(" ")
      .append(help.name)
      .append(" ")
      .append(help.synopsis)
      .append(texts::kFullWidthColon)
      .append(help.summary);
  for (const OptionHelp& option : help.options) {
    if (option.name != kHelpOptionName) {
      // A table of one row for each option, so that the help option can be left out without
      // building a second table.
      const OptionHelp rows[] = {option};
      text.append(optionRows(rows));
    }
  }
  return text;
}

int showCommandUsageError(Console& console, const CommandHelp& help,
                          const UsageProblem& problem) {
  std::string text = usageReason(console, problem, help.options);
  text.append(usageLines(help))
      .append(texts::kSeeHelpPrefix)
      .append(help.name)
      .append(" --help\n");
  return showUsageText(console, text);
}

}  // namespace quorvane
