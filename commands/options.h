// The options of the commands beside the dialogue: "--name VALUE" or
// "--name=VALUE", flags alone, and the 取模方式 they share. Each command
// lists its options in one table (dialogue/usage.h) that its help, its
// usage errors and asksForHelp all read: adding an option adds a row.
#ifndef QUORVANE_COMMANDS_OPTIONS_H_
#define QUORVANE_COMMANDS_OPTIONS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/usage.h"
#include "fonts/packing.h"
#include "texts/texts.h"

namespace quorvane {

// The rows of the 取模方式, alike in every command that takes them.
inline constexpr OptionHelp kScanOption{"--scan", "row|column", "",
                                        texts::kScanHelp};
inline constexpr OptionHelp kBitOrderOption{
    "--bit-order", "msb-first|lsb-first", "", texts::kBitOrderHelp};
inline constexpr OptionHelp kPolarityOption{"--polarity", "lit-one|lit-zero",
                                            "", texts::kPolarityHelp};
// -h and --help, the last row of every command's table.
inline constexpr OptionHelp kHelpOption{kHelpOptionName, "", "",
                                        texts::kHelpOptionHelp};

// Walks the arguments of one command, one at a time.
class OptionCursor {
 public:
  explicit OptionCursor(const std::vector<std::string_view>& arguments)
      : arguments_(arguments) {}

  [[nodiscard]] bool done() const { return at_ >= arguments_.size(); }
  [[nodiscard]] std::string_view current() const { return arguments_[at_]; }
  void next() { ++at_; }

  // When the current argument is option `name`, takes its value (the next
  // argument, or what follows '=') and moves past it. An option without a
  // value, an empty one, or a separate value that starts with "--" is a
  // usage error naming the option. Empty when the argument is another one.
  std::optional<std::string_view> value(std::string_view name,
                                        std::optional<UsageProblem>& problem);

 private:
  const std::vector<std::string_view>& arguments_;
  std::size_t at_ = 0;
};

// Takes the current argument's value into `into` when it is option
// `name`; a second one is a usage error naming it. True when the argument
// was that option or a problem was found.
bool takeText(OptionCursor& cursor, std::string_view name,
              std::optional<std::string>& into,
              std::optional<UsageProblem>& problem);

// The same for an option that may be given more than once (--map): each
// value is added to `into`, in order.
bool takeTexts(OptionCursor& cursor, std::string_view name,
               std::vector<std::string>& into,
               std::optional<UsageProblem>& problem);

// Sets `flag` when the current argument is flag `name`, and moves past
// it; the flag twice, or with a value ("--all=yes"), is a usage error.
// True when the argument was that flag.
bool takeFlag(OptionCursor& cursor, std::string_view name, bool& flag,
              std::optional<UsageProblem>& problem);

// Sets the part of `packing` that option `name` ("--scan", "--bit-order",
// "--polarity") chooses with `value`. False when `name` is none of them;
// a value they do not take is a usage error naming both.
bool takePackingOption(std::string_view name, std::string_view value,
                       Packing& packing, std::optional<UsageProblem>& problem);

// The value of `text`, all ASCII digits, when it lies in first..last.
std::optional<int> numberIn(std::string_view text, int first, int last);

// True when -h or --help stands among `arguments` where an option may
// (not as the value of an option of `options`).
bool asksForHelp(const std::vector<std::string_view>& arguments,
                 OptionTable options);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_OPTIONS_H_
