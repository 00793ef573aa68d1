/*
 * Describes the command line of message for its help and parses it into MessageOptions. The loop
 * collects the raw text of the options and the message source, and stops at the first problem.
 * Only then are the values converted and the missing or clashing parts looked for, so a stray
 * argument is reported before a bad value, and a bad value before a missing --map.
 */
#include "commands/message_options.h"

#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

// The options of message, in the order its help lists them.
constexpr OptionHelp kMessageOptions[] = {
    {"--map", "MAP", texts::kTakesFileName, texts::kMessageMapHelp},
    {"--from", "FILE", texts::kTakesFileName, texts::kMessageFromHelp},
    {"--as", "number|slot|address", "", texts::kMessageAsHelp},
    {"--format", "c", "", texts::kMessageFormatHelp},
    {"--missing", "N", texts::kTakesNumber, texts::kMessageMissingHelp},
    kHelpOption,
};

UsageProblem badValue(std::string_view option, std::string_view value) {
  return {UsageFault::kBadValue, std::string(option), std::string(value), {}};
}

}  // namespace

CommandHelp messageCommandHelp() {
  return {"message", "--map MAP [TEXT | --from FILE | -]",
          texts::kMessageSummary, kMessageOptions, texts::kMessageExitStatuses};
}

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
    // Each call returns false only when the argument is not its option. A faulty option returns
    // true with `problem` set, which ends the chain here and then the loop.
    if (takeTexts(cursor, "--map", options.maps, problem) ||
        takeText(cursor, "--from", options.source.file, problem) ||
        takeText(cursor, "--as", as, problem) ||
        takeText(cursor, "--format", format, problem) ||
        takeText(cursor, "--missing", missing, problem)) {
      continue;
    }
    // A lone "-" is standard input, while other text opening with a dash is taken for an option.
    // An empty argument is neither and ends up as a stray one below.
    const bool message =
        !argument.empty() && (argument == "-" || argument.front() != '-');
    if (!message && !argument.empty()) {
      problem = unknownOption(argument, kMessageOptions);
    } else if (!message || options.source.text || options.source.file) {
      problem = UsageProblem{
          UsageFault::kStrayArgument, std::string(argument), {}, {}};
    } else if (argument == "-") {
      // Built from the argument, not a literal: GCC 12 under the
      // sanitizers misreads the literal's copy as overlapping.
      options.source.file = std::string(argument);
    } else {
      options.source.text = std::string(argument);
    }
    // No option took the argument, so the cursor still stands on it and has to be moved here.
    cursor.next();
  }
  if (problem) {
    return *problem;
  }
  // Both are set only when TEXT came before --from. In the other order the loop has already
  // refused TEXT as stray, and "-" followed by --from counts as --from given twice.
  if (options.source.text && options.source.file) {
    return UsageProblem{UsageFault::kExcludes, "--from", {}, "TEXT"};
  }
  if (as) {
    if (*as == "slot") {
      options.value = MessageValue::kSlot;
    } else if (*as == "address") {
      // "number" needs no branch of its own, being the value MessageOptions starts with.
      options.value = MessageValue::kAddress;
    } else if (*as != "number") {
      return badValue("--as", *as);
    }
  }
  if (format) {
    if (*format != "c") {
      return badValue("--format", *format);
    }
    options.cSource = true;
  }
  if (missing) {
    // The same range as the map's own numbers, so a number no map could hold is refused here too.
    options.missing =
        numberIn(*missing, kFirstCharacterNumber, kLastCharacterNumber);
    if (!options.missing) {
      return badValue("--missing", *missing);
    }
  }
  if (options.maps.empty()) {
    return UsageProblem{UsageFault::kMissingOption, "--map", {}, {}};
  }
  if (!options.source.text && !options.source.file) {
    return UsageProblem{UsageFault::kMissingOperand,
                        std::string(texts::kUsageMissingMessage),
                        {},
                        {}};
  }
  return options;
}

}  // namespace quorvane
