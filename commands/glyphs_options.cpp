/*
 * Turns the arguments after "glyphs" into a GlyphsOptions or a UsageProblem, and builds the
 * command's help from the same table that unknownOption is given. parseGlyphsOptions first loops
 * over the arguments, offering each to the takers in turn and stopping at the first problem. Only
 * then come the checks that need the whole line, so --outline-size may stand before --outlines.
 * Values that need converting or a range check wait as text between the two stages. No file is
 * opened here: names are passed on as given.
 */
#include "commands/glyphs_options.h"

#include <array>

#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

// The pixels per em --outline-size takes: below 6 a hanzi is a smudge,
// above 12 hardly any fits the grid without being drawn smaller.
constexpr int kSmallestOutlineSize = 6;
constexpr int kLargestOutlineSize = 12;

// The options of glyphs, in the order its help lists them.
constexpr OptionHelp kGlyphsOptions[] = {
    {"--chars", "SET", texts::kTakesCharSet, texts::kGlyphsCharsHelp},
    {"--chars-from", "FILE", texts::kTakesFileName,
     texts::kGlyphsCharsFromHelp},
    {"--first", "N", texts::kTakesNumber, texts::kGlyphsFirstHelp},
    kScanOption,
    kBitOrderOption,
    kPolarityOption,
    {"--skip-missing", "", "", texts::kGlyphsSkipMissingHelp},
    {"--outlines", "", "", texts::kGlyphsOutlinesHelp},
    {"--outline-size", "N", texts::kTakesOutlineSize,
     texts::kGlyphsOutlineSizeHelp},
    {"--outline-box", "WxH[+X+Y]", texts::kTakesOutlineBox,
     texts::kGlyphsOutlineBoxHelp},
    {"--map", "FILE", texts::kTakesFileName, texts::kGlyphsMapHelp},
    {"--hex", "FILE", texts::kTakesFileName, texts::kGlyphsHexHelp},
    kHelpOption,
};

// A name's position here is also the position of its flag in the `given` array of takePacking,
// whose size follows from this one.
constexpr std::array<std::string_view, 3> kPackingOptions = {
    "--scan", "--bit-order", "--polarity"};

// As with every other option, a second --scan, --bit-order or --polarity
// is a usage error naming it, not a silent change of the first.
bool takePacking(OptionCursor& cursor, Packing& packing,
                 std::array<bool, kPackingOptions.size()>& given,
                 std::optional<UsageProblem>& problem) {
  // True means the argument was dealt with, be it by a value or by a problem; false leaves it to
  // the caller's next branch.
  for (std::size_t i = 0; i < kPackingOptions.size(); ++i) {
    if (const auto value = cursor.value(kPackingOptions[i], problem)) {
      // The repeated value has been read by now but is not applied, so `packing` keeps the first
      // one.
      if (given[i]) {
        problem = UsageProblem{
            UsageFault::kGivenTwice, std::string(kPackingOptions[i]), {}, {}};
      } else {
        takePackingOption(kPackingOptions[i], *value, packing, problem);
      }
      given[i] = true;
      return true;
    }
    // A problem without a value still counts as dealt with. Returning false would send the caller
    // on to its last branch, where unknownOption would replace this problem.
    if (problem) {
      return true;
    }
  }
  return false;
}

}  // namespace

CommandHelp glyphsCommandHelp() {
  return {"glyphs", "FONT [FONT...] --chars SET", texts::kGlyphsSummary,
          kGlyphsOptions, texts::kGlyphsExitStatuses};
}

std::variant<GlyphsOptions, UsageProblem> parseGlyphsOptions(
    const std::vector<std::string_view>& arguments) {
  GlyphsOptions options;
  std::optional<UsageProblem> problem;
  std::optional<std::string> first;
  std::optional<std::string> outlineSize;
  std::optional<std::string> outlineBox;
  // Kept outside the loop because takePacking sees one option per call and must remember the
  // earlier ones.
  std::array<bool, kPackingOptions.size()> packingGiven{};
  OptionCursor cursor(arguments);
  // Each turn has to move the cursor or set a problem, or the loop would meet the same argument
  // again.
  while (!cursor.done() && !problem) {
    const std::string_view argument = cursor.current();
    // The conditions do the work, so the body is empty: the first taker to return true ends the
    // chain for this argument.
    if (takeFlag(cursor, "--skip-missing", options.skipMissing, problem) ||
        takeFlag(cursor, "--outlines", options.outlines, problem) ||
        takeText(cursor, "--outline-size", outlineSize, problem) ||
        takeText(cursor, "--outline-box", outlineBox, problem) ||
        takeText(cursor, "--chars", options.chars, problem) ||
        takeText(cursor, "--chars-from", options.charsFrom, problem) ||
        takeText(cursor, "--first", first, problem) ||
        takeText(cursor, "--map", options.map, problem) ||
        takeText(cursor, "--hex", options.hex, problem) ||
        takePacking(cursor, options.packing, packingGiven, problem)) {
    } else if (argument.empty()) {
      // Tested before the next branch, since front() on an empty view is undefined.
      problem = UsageProblem{UsageFault::kStrayArgument, {}, {}, {}};
    } else if (argument.front() != '-' || argument == "-") {
      // A lone "-" lands here as a font, while "-x" is an unknown option. A font named twice is
      // kept twice.
      options.fonts.emplace_back(argument);
      cursor.next();
    } else {
      problem = unknownOption(argument, kGlyphsOptions);
    }
  }
  // Without this return, a line abandoned halfway could be reported as lacking a font that stands
  // further on.
  if (problem) {
    return *problem;
  }
  if (first) {
    const std::optional<int> number =
        numberIn(*first, kFirstCharacterNumber, kLastCharacterNumber);
    if (!number) {
      return UsageProblem{UsageFault::kBadValue, "--first", *first, {}};
    }
    options.first = *number;
  }
  if (outlineSize) {
    const std::optional<int> size =
        numberIn(*outlineSize, kSmallestOutlineSize, kLargestOutlineSize);
    // The value is judged before the need for --outlines: "--outline-size 40" alone is a bad
    // value, "--outline-size 8" alone a missing --outlines.
    if (!size) {
      return UsageProblem{
          UsageFault::kBadValue, "--outline-size", *outlineSize, {}};
    }
    if (!options.outlines) {
      return UsageProblem{
          UsageFault::kNeeds, "--outline-size", {}, "--outlines"};
    }
    options.outlineSize = *size;
  }
  if (outlineBox) {
    options.outlineBox = parseGlyphBox(*outlineBox);
    if (!options.outlineBox) {
      return UsageProblem{
          UsageFault::kBadValue, "--outline-box", *outlineBox, {}};
    }
    if (!options.outlines) {
      return UsageProblem{
          UsageFault::kNeeds, "--outline-box", {}, "--outlines"};
    }
  }
  if (options.fonts.empty()) {
    return UsageProblem{UsageFault::kMissingOperand,
                        std::string(texts::kUsageMissingFont),
                        {},
                        {}};
  }
  // Either option is enough and both may be given.
  if (!options.chars && !options.charsFrom) {
    return UsageProblem{
        UsageFault::kMissingOption, "--chars", {}, "--chars-from"};
  }
  // The display file is read and rewritten in place; the map goes to
  // standard output only when the glyphs do not.
  if (options.hex == "-") {
    // An absent --hex does not compare equal to "-", so leaving it out passes.
    return UsageProblem{UsageFault::kNotAStream, "--hex", {}, {}};
  }
  // "--hex -" has already been refused, so "--map -" passes only beside some other --hex value.
  if (options.map == "-" && !options.hex) {
    return UsageProblem{UsageFault::kNeeds, "--map -", {}, "--hex FILE"};
  }
  return options;
}

}  // namespace quorvane
