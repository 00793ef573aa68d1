#include "dialogue/usage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(ClosestName, APrefixOfOneOrATypoOfOne) {
  const std::vector<std::string_view> known = {
      "--chars",        "--chars-from", "--first", "--scan",
      "--skip-missing", "--map",        "--hex",   "--help"};
  const struct {
    std::string_view given;
    std::string_view closest;
  } cases[] = {
      {"--frist", "--first"},  // two letters swapped
      {"--firs", "--first"},   // a prefix of one only
      {"--chars-fro", "--chars-from"},
      {"--char", "--chars"},         // one letter dropped
      {"--charss", "--chars"},       // one added
      {"--hax", "--hex"},            // one changed
      {"--skip", "--skip-missing"},  // a prefix of one only
      {"--s", ""},                   // a prefix of two
      {"--ma", "--map"},
      {"--he", "--hex"},  // a prefix of two, one edit from --hex only
      {"--hep", ""},      // one edit from --hex and from --help
      {"--colour", ""},   // nothing near
      {"--first", ""},    // itself is no suggestion
      {"--mop", "--map"},
      {"--mxy", "--map"},      // two letters changed: still within reach
      {"--fxrxt", "--first"},  // two changed in a longer name
      {"--charsfrm", "--chars-from"},  // two dropped
      {"--mxyz", ""},                  // three edits from --map
      {"--fxxxt", ""},                 // three changed
      {"--chasfrm", ""},               // three dropped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(closestName(c.given, known), c.closest) << c.given;
  }
}

TEST(ChoicesOf, JoinsTheWordsOfAChoice) {
  EXPECT_EQ(choicesOf("c"), "c");
  EXPECT_EQ(choicesOf("row|column"), "row \xBB\xF2 column");
  EXPECT_EQ(choicesOf("number|slot|address"),
            "number\xA1\xA2slot \xBB\xF2 address");
}

TEST(OptionRows, EachHelpStartsAtColumnTwentyOne) {
  constexpr OptionHelp rows[] = {
      {"--first", "N", "", "one"},
      {"--chars-from", "FILE", "", "two\nlines"},
      {"--bit-order", "msb-first|lsb-first", "", "below"},
      {"--help", "", "", "help"},
  };
  EXPECT_EQ(optionRows(rows),
            "  --first N          one\n"
            "  --chars-from FILE  two\n"
            "                     lines\n"
            "  --bit-order msb-first|lsb-first\n"
            "                     below\n"
            "  -h, --help         help\n");
}

TEST(UnknownOption, AFlagWithAValueIsNoUnknownOption) {
  constexpr OptionHelp rows[] = {{"--all", "", "", ""},
                                 {"--map", "MAP", "", ""}};
  const UsageProblem flag = unknownOption("--all=yes", rows);
  EXPECT_EQ(flag.fault, UsageFault::kUnexpectedValue);
  EXPECT_EQ(flag.argument, "--all");
  EXPECT_EQ(flag.value, "yes");
  const UsageProblem typo = unknownOption("--mpa=x", rows);
  EXPECT_EQ(typo.fault, UsageFault::kUnknownOption);
  EXPECT_EQ(typo.argument, "--mpa");
  EXPECT_EQ(typo.other, "--map");
}

}  // namespace
}  // namespace quorvane
