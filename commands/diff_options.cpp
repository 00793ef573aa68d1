/*
 * Turns the arguments after "diff" into a DiffOptions, or into the UsageProblem that stopped the
 * reading. One cursor runs over the arguments, and each option reader in turn either claims the
 * current one or leaves it to the next; what none claims is an operand or an error. The loop ends
 * at the first problem, and the checks that need the whole command line follow it.
 */
#include "commands/diff_options.h"

#include <array>
#include <optional>
#include <utility>

#include "commands/show_options.h"

namespace quorvane {
namespace {

// The options of diff, in the order its help lists them.
constexpr OptionHelp kDiffOptions[] = {
    {"--ascii", "", "", texts::kShowAsciiHelp},
    {"--numbers", "LIST", texts::kTakesNumberList, texts::kDiffNumbersHelp},
    {"--map", "MAP", texts::kTakesFileName, texts::kDiffMapHelp},
    {"--batch", "", "", texts::kDiffBatchHelp},
    {"--all", "", "", texts::kDiffAllHelp},
    kScanOption,
    kBitOrderOption,
    kPolarityOption,
    kHelpOption,
};

// The order fixes the flags in takePacking: given[0] is for --scan, given[2] for --polarity.
constexpr std::array<std::string_view, 3> kPackingOptions = {
    "--scan", "--bit-order", "--polarity"};

// --numbers LIST, once.
bool takeNumbers(OptionCursor& cursor, std::vector<bool>& numbers,
                 std::optional<UsageProblem>& problem) {
  const auto list = cursor.value("--numbers", problem);
  // No value means either another argument, left to the next reader, or a --numbers without its
  // list, which counts as taken so that the problem ends the loop.
  if (!list) {
    return problem.has_value();
  }
  auto parsed = parseNumberList(*list);
  // An empty vector stands for "not given yet". This is tested before the parse result, so a
  // second list that is also malformed is reported as given twice.
  if (!numbers.empty()) {
    problem = UsageProblem{UsageFault::kGivenTwice, "--numbers", {}, {}};
  } else if (!parsed) {
    problem = UsageProblem{
        UsageFault::kBadValue, "--numbers", std::string(*list), {}};
  } else {
    numbers = std::move(*parsed);
  }
  return true;
}

// --scan, --bit-order, --polarity, each once.
bool takePacking(OptionCursor& cursor, Packing& packing,
                 std::array<bool, kPackingOptions.size()>& given,
                 std::optional<UsageProblem>& problem) {
  for (std::size_t i = 0; i < kPackingOptions.size(); ++i) {
    if (const auto value = cursor.value(kPackingOptions[i], problem)) {
      if (given[i]) {
        problem = UsageProblem{
            UsageFault::kGivenTwice, std::string(kPackingOptions[i]), {}, {}};
      }
      given[i] = true;
      takePackingOption(kPackingOptions[i], *value, packing, problem);
      return true;
    }
    // The option was there without a usable value: taken, with the problem set.
    if (problem) {
      return true;
    }
  }
  return false;
}

}  // namespace

CommandHelp diffCommandHelp() {
  return {"diff", "OLD NEW", texts::kDiffSummary, kDiffOptions,
          texts::kDiffExitStatuses};
}

std::variant<DiffOptions, UsageProblem> parseDiffOptions(
    const std::vector<std::string_view>& arguments) {
  DiffOptions options;
  std::optional<UsageProblem> problem;
  std::vector<std::string> files;
  std::array<bool, kPackingOptions.size()> packingGiven{};
  OptionCursor cursor(arguments);
  while (!cursor.done() && !problem) {
    const std::string_view argument = cursor.current();
    if (takeFlag(cursor, "--ascii", options.ascii, problem) ||
        takeFlag(cursor, "--all", options.all, problem) ||
        takeFlag(cursor, "--batch", options.batch, problem) ||
        takeTexts(cursor, "--map", options.maps, problem) ||
        takeNumbers(cursor, options.numbers, problem) ||
        takePacking(cursor, options.packing, packingGiven, problem)) {
      continue;
    }
    // A lone "-" is an operand, standard input. The empty argument must be ruled out before
    // front() and ends up below as a stray argument.
    if (!argument.empty() && argument != "-" && argument.front() == '-') {
      problem = unknownOption(argument, kDiffOptions);
    } else if (files.size() == 2 || argument.empty()) {
      problem = UsageProblem{
          UsageFault::kStrayArgument, std::string(argument), {}, {}};
    } else {
      files.emplace_back(argument);
      cursor.next();
    }
  }
  if (problem) {
    return *problem;
  }
  // The loop refuses a third file, so from here on there are two or too few.
  if (files.size() < 2) {
    return UsageProblem{UsageFault::kMissingOperand,
                        std::string(files.empty() ? texts::kUsageMissingOldNew
                                                  : texts::kUsageMissingNew),
                        {},
                        {}};
  }
  // Tested only after the loop, so that --all may stand before --batch.
  if (options.all && !options.batch) {
    return UsageProblem{UsageFault::kNeeds, "--all", {}, "--batch"};
  }
  options.oldFile = std::move(files[0]);
  options.newFile = std::move(files[1]);
  return options;
}

}  // namespace quorvane
