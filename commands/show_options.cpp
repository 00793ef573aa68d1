#include "commands/show_options.h"

#include <array>
#include <utility>

#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

constexpr std::array<std::string_view, 3> kPackingOptions = {
    "--scan", "--bit-order", "--polarity"};

bool takeFlag(std::string_view argument, std::string_view name, bool& flag,
              std::optional<UsageProblem>& problem) {
  if (argument != name) {
    return false;
  }
  if (flag) {
    problem = UsageProblem{std::string(argument)};
  }
  flag = true;
  return true;
}

// The options that go together. A message goes with a map, one message at
// a time, and draws alone.
// --bdf goes with a map too, and takes --all (erased slots written as
// well) and the 取模方式, nothing else.
std::variant<ShowOptions, UsageProblem> checkedCombination(
    ShowOptions options) {
  const MessageSource& message = options.message;
  if (message.text && message.file) {
    return UsageProblem{"--message-from"};
  }
  const bool messageGiven = message.text || message.file;
  const bool mapGiven = !options.maps.empty();
  if (options.bdf) {
    if (messageGiven || options.batch || options.ascii ||
        !options.numbers.empty()) {
      return UsageProblem{"--bdf"};
    }
    if (!mapGiven) {
      return UsageProblem{"--map"};
    }
    return options;
  }
  if (mapGiven && !messageGiven) {
    return UsageProblem{"--map"};
  }
  if (messageGiven &&
      (!mapGiven || options.batch || options.all || !options.numbers.empty())) {
    return UsageProblem{message.text ? "--message" : "--message-from"};
  }
  return options;
}

}  // namespace

std::optional<std::vector<bool>> parseNumberList(std::string_view list) {
  std::vector<bool> numbers(kLastCharacterNumber + 1);
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view part = list.substr(0, comma);
    const std::size_t dash = part.find('-');
    const auto low = numberIn(part.substr(0, dash), kFirstCharacterNumber,
                              kLastCharacterNumber);
    const auto high =
        dash == std::string_view::npos
            ? low
            : numberIn(part.substr(dash + 1), kFirstCharacterNumber,
                       kLastCharacterNumber);
    if (!low || !high || *high < *low) {
      return std::nullopt;
    }
    for (int n = *low; n <= *high; ++n) {
      numbers[static_cast<std::size_t>(n)] = true;
    }
    if (comma == std::string_view::npos) {
      return numbers;
    }
    list.remove_prefix(comma + 1);
  }
}

std::variant<ShowOptions, UsageProblem> parseShowOptions(
    const std::vector<std::string_view>& arguments) {
  ShowOptions options;
  std::optional<UsageProblem> problem;
  bool fileGiven = false;
  bool packingGiven[kPackingOptions.size()] = {};
  OptionCursor cursor(arguments);
  while (!cursor.done() && !problem) {
    const std::string_view argument = cursor.current();
    if (takeFlag(argument, "--ascii", options.ascii, problem) ||
        takeFlag(argument, "--all", options.all, problem) ||
        takeFlag(argument, "--batch", options.batch, problem) ||
        takeFlag(argument, "--bdf", options.bdf, problem)) {
      cursor.next();
      continue;
    }
    if (takeTexts(cursor, "--map", options.maps, problem) ||
        takeText(cursor, "--message", options.message.text, problem) ||
        takeText(cursor, "--message-from", options.message.file, problem)) {
      continue;
    }
    if (const auto list = cursor.value("--numbers", problem)) {
      auto numbers = parseNumberList(*list);
      if (!numbers || !options.numbers.empty()) {
        problem = UsageProblem{std::string(numbers ? argument : *list)};
      } else {
        options.numbers = std::move(*numbers);
      }
      continue;
    }
    bool packing = false;
    for (std::size_t i = 0; i < kPackingOptions.size() && !problem; ++i) {
      if (const auto value = cursor.value(kPackingOptions[i], problem)) {
        if (packingGiven[i]) {
          problem = UsageProblem{std::string(argument)};
        }
        packingGiven[i] = true;
        takePackingOption(kPackingOptions[i], *value, options.packing, problem);
        packing = true;
        break;
      }
    }
    if (packing || problem) {
      continue;
    }
    if (!fileGiven && !argument.empty() &&
        (argument == "-" || argument.front() != '-')) {
      options.file = std::string(argument);
      fileGiven = true;
      cursor.next();
    } else {
      problem = UsageProblem{std::string(argument)};
    }
  }
  if (problem) {
    return *problem;
  }
  if (!fileGiven) {
    return UsageProblem{"show"};
  }
  return checkedCombination(std::move(options));
}

}  // namespace quorvane
