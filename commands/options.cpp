/*
 * Takes options off a command line and reports mistakes as UsageProblem values rather than by
 * throwing. The take functions that share an OptionCursor return true when they dealt with the
 * current argument, well or badly, and false when it is not theirs and the cursor has not moved. A
 * caller can therefore try them in a row, but has to look at `problem` after a true. Number
 * parsing and the search for a help request stand apart from the cursor.
 */
#include "commands/options.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

// substr stops at the end of a shorter text, which then simply differs from the prefix.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// `chosen` keeps its old value when no name matches.
template <typename Value, std::size_t N>
bool choose(const std::array<std::pair<std::string_view, Value>, N>& choices,
            std::string_view value, Value& chosen) {
  for (const auto& [name, choice] : choices) {
    if (name == value) {
      chosen = choice;
      return true;
    }
  }
  return false;
}

UsageProblem missingValue(std::string_view name) {
  return {UsageFault::kMissingValue, std::string(name), {}, {}};
}

UsageProblem givenTwice(std::string_view name) {
  return {UsageFault::kGivenTwice, std::string(name), {}, {}};
}

}  // namespace

// Accepts "--map a" and "--map=a". An empty result with `problem` unset means the argument is
// another one; with it set, the option was this one but had no value.
std::optional<std::string_view> OptionCursor::value(
    std::string_view name, std::optional<UsageProblem>& problem) {
  const std::string_view argument = current();
  std::string_view value;
  if (argument == name) {
    // A following argument that opens with "--" is taken for the next option, not for a value. A
    // single dash passes, so "--from -" works.
    if (at_ + 1 == arguments_.size() || startsWith(arguments_[at_ + 1], "--")) {
      problem = missingValue(name);
      return std::nullopt;
    }
    at_ += 2;
    value = arguments_[at_ - 1];
  } else if (argument.size() > name.size() && startsWith(argument, name) &&
             argument[name.size()] == '=') {
    ++at_;
    value = argument.substr(name.size() + 1);
  } else {
    return std::nullopt;
  }
  if (value.empty()) {
    problem = missingValue(name);
    return std::nullopt;
  }
  return value;
}

bool takeText(OptionCursor& cursor, std::string_view name,
              std::optional<std::string>& into,
              std::optional<UsageProblem>& problem) {
  const std::optional<std::string_view> value = cursor.value(name, problem);
  if (!value) {
    // `problem` must be empty on entry: one left from an earlier argument would make an option
    // that is not this one look taken.
    return problem.has_value();
  }
  if (into) {
    problem = givenTwice(name);
  }
  into = std::string(*value);
  return true;
}

bool takeTexts(OptionCursor& cursor, std::string_view name,
               std::vector<std::string>& into,
               std::optional<UsageProblem>& problem) {
  const std::optional<std::string_view> value = cursor.value(name, problem);
  if (!value) {
    return problem.has_value();
  }
  // Repeating the option adds a value, in the order given, where takeText reports a repeat.
  into.emplace_back(*value);
  return true;
}

bool takeFlag(OptionCursor& cursor, std::string_view name, bool& flag,
              std::optional<UsageProblem>& problem) {
  const std::string_view argument = cursor.current();
  if (argument != name) {
    return false;
  }
  // The flag doubles as the record of having been seen, so it must start out false.
  if (flag) {
    problem = givenTwice(name);
  }
  flag = true;
  cursor.next();
  return true;
}

// Expects name and value already split. False means the name is none of these three; a known name
// with a bad value returns true, sets `problem` and leaves `packing` as it was.
bool takePackingOption(std::string_view name, std::string_view value,
                       Packing& packing, std::optional<UsageProblem>& problem) {
  bool known = true;
  if (name == "--scan") {
    known = choose<Scan, 2>({{{"row", Scan::kRow}, {"column", Scan::kColumn}}},
                            value, packing.scan);
  } else if (name == "--bit-order") {
    known = choose<BitOrder, 2>({{{"msb-first", BitOrder::kMsbFirst},
                                  {"lsb-first", BitOrder::kLsbFirst}}},
                                value, packing.bitOrder);
  } else if (name == "--polarity") {
    known = choose<Polarity, 2>(
        {{{"lit-one", Polarity::kLitOne}, {"lit-zero", Polarity::kLitZero}}},
        value, packing.polarity);
  } else {
    return false;
  }
  if (!known) {
    problem = UsageProblem{
        UsageFault::kBadValue, std::string(name), std::string(value), {}};
  }
  return true;
}

std::optional<int> numberIn(std::string_view text, int first, int last) {
  if (text.empty()) {
    return std::nullopt;
  }
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    // Tested at each digit, so a long run of digits is refused before the sum can grow far past
    // `last`. With a last of 5119, "5120" passes 512 and fails at 5120. Leading zeros are
    // accepted: "007" is 7.
    if (value > last) {
      return std::nullopt;
    }
  }
  if (value < first) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace quorvane

namespace quorvane {

bool asksForHelp(const std::vector<std::string_view>& arguments,
                 OptionTable options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      return true;
    }
    const OptionHelp* row = options.find(argument);
    // The value of an option is skipped, so in "--from -h" the -h is a file name and no call for
    // help. "--from --help" does ask for it, since a value given apart cannot open with "--".
    if (row != nullptr && !row->value.empty() && i + 1 < arguments.size() &&
        !startsWith(arguments[i + 1], "--")) {
      ++i;
    }
  }
  return false;
}

}  // namespace quorvane
