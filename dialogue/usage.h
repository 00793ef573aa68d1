// What the help says of each option, and what a usage error says of an
// argument the command line got wrong: the dialogue and every command
// build both from one table of their options.
#ifndef QUORVANE_DIALOGUE_USAGE_H_
#define QUORVANE_DIALOGUE_USAGE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace quorvane {

// The option every command and the dialogue list as "-h, --help".
inline constexpr std::string_view kHelpOptionName = "--help";

// One option: one row of the help, and the words a usage error uses.
struct OptionHelp {
  std::string_view name;   // "--first"; "--help" is listed as "-h, --help"
  std::string_view value;  // "N", "FILE", "row|column"; empty for a flag
  // What the value must be (GBK), for a usage error; empty for a flag and
  // for a choice, whose words are in `value`.
  std::string_view takes;
  // What the option does (GBK); its later lines start under the first.
  std::string_view help;
};

// The rows of one command's table, in the order the help lists them.
class OptionTable {
 public:
  // Implicit, so that a command's array of rows is its table.
  template <std::size_t N>
  // cppcheck-suppress noExplicitConstructor
  constexpr OptionTable(  // NOLINT(google-explicit-constructor)
      const OptionHelp (&rows)[N])
      : rows_(rows), size_(N) {}

  [[nodiscard]] const OptionHelp* begin() const { return rows_; }
  [[nodiscard]] const OptionHelp* end() const { return rows_ + size_; }
  // The row of option `name`; null when the table has none.
  [[nodiscard]] const OptionHelp* find(std::string_view name) const;

 private:
  const OptionHelp* rows_;
  std::size_t size_;
};

enum class UsageFault {
  kUnknownOption,    // argument: what was given; other: the closest option
  kUnknownCommand,   // argument: what was given; other: the closest command
  kStrayArgument,    // argument: one operand too many
  kMissingValue,     // argument: the option
  kBadValue,         // argument: the option; value: what was given
  kUnexpectedValue,  // argument: the flag; value: what was given
  kGivenTwice,       // argument: the option
  kMissingOption,    // argument: the option; other: an option that would do
  kMissingOperand,   // argument: the whole reason, "缺少文件 FILE。" (GBK)
  kNeeds,            // argument: the option; other: what it goes with
  kExcludes,         // argument: the option; other: what it cannot go with
  kStandsAlone,      // argument: the option
  kNotAStream,       // argument: the option, given "-" for a file it rewrites
};

// What is wrong with a command line, in the words of its table.
struct UsageProblem {
  UsageFault fault = UsageFault::kStrayArgument;
  std::string argument;
  std::string value;
  std::string other;
};

// The known name closest to `given`: the one it is a prefix of, when only
// one is, else the one within two edits (a letter added, dropped, changed
// or two letters swapped), when only one is that near. Empty otherwise.
std::string_view closestName(std::string_view given,
                             const std::vector<std::string_view>& known);

// An argument that starts with '-' and is no option of `options`: a flag
// given a value ("--ascii=yes") or an unknown option, with its closest.
UsageProblem unknownOption(std::string_view argument, OptionTable options);

// The reason a usage error gives, one line ending in '\n', as GBK with the
// arguments the user typed in the console's character set.
std::string usageReason(Console& console, const UsageProblem& problem,
                        OptionTable options);

// The help's rows of `options`, each option with its value, its help
// under column 21.
std::string optionRows(OptionTable options);

// What a choice's value names ("row|column") as a usage error says it:
// "row 或 column".
std::string choicesOf(std::string_view value);

}  // namespace quorvane

#endif  // QUORVANE_DIALOGUE_USAGE_H_
