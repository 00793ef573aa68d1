/*
 * Turns the arguments into ShowOptions or a single UsageProblem. parseShowOptions walks them with
 * a cursor, storing values until the arguments or its patience for problems run out: the first one
 * ends the loop. The combination of options is judged afterwards, by checkedMessage and, for
 * --bdf, checkedBdf, so the order in which compatible or clashing options were typed does not
 * matter there.
 */
#include "commands/show_options.h"

#include <array>
#include <utility>

#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

// The options of show, in the order its help lists them.
constexpr OptionHelp kShowOptions[] = {
    {"--ascii", "", "", texts::kShowAsciiHelp},
    {"--all", "", "", texts::kShowAllHelp},
    {"--numbers", "LIST", texts::kTakesNumberList, texts::kShowNumbersHelp},
    {"--batch", "", "", texts::kShowBatchHelp},
    kScanOption,
    kBitOrderOption,
    kPolarityOption,
    {"--map", "MAP", texts::kTakesFileName, texts::kShowMapHelp},
    {"--message", "TEXT", texts::kTakesText, texts::kShowMessageHelp},
    {"--message-from", "FILE", texts::kTakesFileName,
     texts::kShowMessageFromHelp},
    {"--bdf", "", "", texts::kShowBdfHelp},
    kHelpOption,
};

// packingGiven in parseShowOptions takes its size and indexes from this array, which is how a
// repeated packing option is noticed.
constexpr std::array<std::string_view, 3> kPackingOptions = {
    "--scan", "--bit-order", "--polarity"};

// The option at fault comes first and the one it clashes with or lacks goes last; the value
// between them stays empty. `other` is an owned string because a caller may join several names
// into it.
UsageProblem twoOptions(UsageFault fault, std::string_view option,
                        std::string other) {
  return {fault, std::string(option), {}, std::move(other)};
}

// --bdf goes with a map, and takes --all (erased slots written as well)
// and the 取模方式, nothing else.
std::variant<ShowOptions, UsageProblem> checkedBdf(ShowOptions options) {
  const MessageSource& message = options.message;
  // Names one clash, the first in this order: --bdf with --batch and --ascii blames --batch. An
  // empty result means no clash. This runs before the test for a map, so --bdf --ascii without
  // --map is told about --ascii.
  const std::string_view other = message.text               ? "--message"
                                 : message.file             ? "--message-from"
                                 : options.batch            ? "--batch"
                                 : options.ascii            ? "--ascii"
                                 : !options.numbers.empty() ? "--numbers"
                                                            : "";
  if (!other.empty()) {
    return twoOptions(UsageFault::kExcludes, "--bdf", std::string(other));
  }
  if (options.maps.empty()) {
    return twoOptions(UsageFault::kNeeds, "--bdf", "--map");
  }
  return options;
}

// A message goes with a map, one message at a time, and draws alone.
std::variant<ShowOptions, UsageProblem> checkedMessage(ShowOptions options) {
  // --bdf has to leave here, since a map without a message is right for it but is refused below.
  if (options.bdf) {
    return checkedBdf(std::move(options));
  }
  const MessageSource& message = options.message;
  if (message.text && message.file) {
    return twoOptions(UsageFault::kExcludes, "--message-from", "--message");
  }
  const bool messageGiven = message.text || message.file;
  if (!options.maps.empty() && !messageGiven) {
    return twoOptions(UsageFault::kNeeds, "--map",
                      std::string("--message")
                          .append("\xA1\xA2")  // 、
                          .append("--message-from")
                          .append(texts::kOr)
                          .append("--bdf"));
  }
  // Without a message there is no map either by now, so this is a plain drawing or a batch.
  if (!messageGiven) {
    return options;
  }
  const std::string_view option = message.text ? "--message" : "--message-from";
  if (options.maps.empty()) {
    return twoOptions(UsageFault::kNeeds, option, "--map");
  }
  // --ascii is left off this list because message bands can be drawn in that style too.
  const std::string_view other = options.batch              ? "--batch"
                                 : options.all              ? "--all"
                                 : !options.numbers.empty() ? "--numbers"
                                                            : "";
  if (!other.empty()) {
    return twoOptions(UsageFault::kExcludes, option, std::string(other));
  }
  return options;
}

}  // namespace

CommandHelp showCommandHelp() {
  return {"show", "FILE", texts::kShowSummary, kShowOptions,
          texts::kShowExitStatuses};
}

// Marks the listed numbers in a vector indexed by number. For "1-4,9" the first turn marks 1 to 4
// and cuts four characters, leaving "9" for the last turn. A reversed range such as "9-5" fails
// the whole list, while overlapping ranges just mark a number again. A successful result is never
// empty, so parseShowOptions can take an empty vector to mean that the option was not given.
std::optional<std::vector<bool>> parseNumberList(std::string_view list) {
  std::vector<bool> numbers(kLastCharacterNumber + 1);
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view part = list.substr(0, comma);
    const std::size_t dash = part.find('-');
    const auto low = numberIn(part.substr(0, dash), kFirstCharacterNumber,
                              kLastCharacterNumber);
    // Without a dash the part is a single number, a range whose ends are equal.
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
    if (takeFlag(cursor, "--ascii", options.ascii, problem) ||
        takeFlag(cursor, "--all", options.all, problem) ||
        takeFlag(cursor, "--batch", options.batch, problem) ||
        takeFlag(cursor, "--bdf", options.bdf, problem) ||
        takeTexts(cursor, "--map", options.maps, problem) ||
        takeText(cursor, "--message", options.message.text, problem) ||
        takeText(cursor, "--message-from", options.message.file, problem)) {
      continue;
    }
    if (const auto list = cursor.value("--numbers", problem)) {
      auto numbers = parseNumberList(*list);
      // Repetition is tested before the new list's validity, so a bad second list is reported as
      // given twice.
      if (!options.numbers.empty()) {
        problem = UsageProblem{UsageFault::kGivenTwice, "--numbers", {}, {}};
      } else if (!numbers) {
        problem = UsageProblem{
            UsageFault::kBadValue, "--numbers", std::string(*list), {}};
      } else {
        options.numbers = std::move(*numbers);
      }
      continue;
    }
    // Records that a packing option was taken, because the break below leaves just the inner loop.
    bool packing = false;
    for (std::size_t i = 0; i < kPackingOptions.size() && !problem; ++i) {
      if (const auto value = cursor.value(kPackingOptions[i], problem)) {
        if (packingGiven[i]) {
          problem = UsageProblem{
              UsageFault::kGivenTwice, std::string(kPackingOptions[i]), {}, {}};
        }
        packingGiven[i] = true;
        takePackingOption(kPackingOptions[i], *value, options.packing, problem);
        packing = true;
        break;
      }
    }
    // A problem found above must end the turn here, or the argument would reach the operand tests,
    // which could replace it with another.
    if (packing || problem) {
      continue;
    }
    // A lone "-" is an operand, standard input. The emptiness test guards front(); an empty
    // argument is then refused as stray, even when no file has been given.
    if (!argument.empty() && argument != "-" && argument.front() == '-') {
      problem = unknownOption(argument, kShowOptions);
    } else if (fileGiven || argument.empty()) {
      problem = UsageProblem{
          UsageFault::kStrayArgument, std::string(argument), {}, {}};
    } else {
      options.file = std::string(argument);
      fileGiven = true;
      // Without this step the next turn would meet the same operand again and call it stray.
      cursor.next();
    }
  }
  if (problem) {
    return *problem;
  }
  // Comes before the checks on combinations, so --bdf alone reports the missing file and not the
  // missing map.
  if (!fileGiven) {
    return UsageProblem{UsageFault::kMissingOperand,
                        std::string(texts::kUsageMissingFile),
                        {},
                        {}};
  }
  return checkedMessage(std::move(options));
}

}  // namespace quorvane
