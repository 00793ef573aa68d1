#include "commands/message_options.h"

#include "dialogue/dialogue.h"

namespace quorvane {

std::variant<MessageOptions, UsageProblem> parseMessageOptions(
    const std::vector<std::string_view>& arguments) {
  MessageOptions options;
  std::optional<UsageProblem> problem;
  std::optional<std::string> as;
  std::optional<std::string> format;
  std::optional<std::string> missing;
  OptionCursor cursor(arguments);
  while (!cursor.done() && !problem) {
    const std::string_view argument = cursor.current();
    if (takeTexts(cursor, "--map", options.maps, problem) ||
        takeText(cursor, "--from", options.source.file, problem) ||
        takeText(cursor, "--as", as, problem) ||
        takeText(cursor, "--format", format, problem) ||
        takeText(cursor, "--missing", missing, problem)) {
      continue;
    }
    const bool message =
        !argument.empty() && (argument == "-" || argument.front() != '-');
    if (!message || options.source.text || options.source.file) {
      problem = UsageProblem{std::string(argument)};
    } else if (argument == "-") {
      // Built from the argument, not a literal: GCC 12 under the
      // sanitizers misreads the literal's copy as overlapping.
      options.source.file = std::string(argument);
    } else {
      options.source.text = std::string(argument);
    }
    cursor.next();
  }
  if (problem) {
    return *problem;
  }
  if (options.source.text && options.source.file) {
    return UsageProblem{"--from"};
  }
  if (as) {
    if (*as == "slot") {
      options.value = MessageValue::kSlot;
    } else if (*as == "address") {
      options.value = MessageValue::kAddress;
    } else if (*as != "number") {
      return UsageProblem{*as};
    }
  }
  if (format) {
    if (*format != "c") {
      return UsageProblem{*format};
    }
    options.cSource = true;
  }
  if (missing) {
    options.missing =
        numberIn(*missing, kFirstCharacterNumber, kLastCharacterNumber);
    if (!options.missing) {
      return UsageProblem{*missing};
    }
  }
  if (options.maps.empty()) {
    return UsageProblem{"--map"};
  }
  if (!options.source.text && !options.source.file) {
    return UsageProblem{"message"};
  }
  return options;
}

}  // namespace quorvane
