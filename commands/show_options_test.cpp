/*
 * Checks what the arguments of `show` are parsed into. A number list comes back as a vector
 * indexed by number or not at all, and a single number must come out alike from the options' check
 * and the dialogue's. The other tests call parseShowOptions, whose variant holds either the
 * options or one problem, so they assert which alternative is there before std::get reads it. The
 * tests share no state and can run in any order.
 */
#include "commands/show_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogue/dialogue.h"
#include "tests/cases/case_table.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

TEST(NumberList, TakesNumbersAndRangesFromOneTo5119) {
  const auto numbers = parseNumberList("1-3,10,5119");
  ASSERT_TRUE(numbers.has_value());
  std::vector<int> chosen;
  // Starts at 0, though no list may name it, so that a bit wrongly set there would show up as an
  // extra 0 in `chosen`.
  for (std::size_t n = 0; n < numbers->size(); ++n) {
    if ((*numbers)[n]) {
      chosen.push_back(static_cast<int>(n));
    }
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 3, 10, 5119}));
  // 0 and 5120 lie one beyond each end. A reversed range, an empty part between or after commas
  // and a space on either side are refused too, not repaired.
  for (const char* list : {"", "0", "5120", "1-", "-3", "3-1", "1,,2", "1,",
                           "a", "1-2-3", " 1", "1 "}) {
    EXPECT_FALSE(parseNumberList(list).has_value()) << list;
  }
}

// The table the page's number field is held to as well: the options'
// numbers and the dialogue's, at each end and one beyond.
TEST(NumberIn, TakesTheCharacterNumbersOfTheSharedTable) {
  for (const cases::Case& c : cases::table("character_numbers.tsv", 2)) {
    // The second column is the word "refused" or the number itself; std::stoi throws on anything
    // else, which fails the test.
    const std::optional<int> expected =
        c[1] == "refused" ? std::nullopt : std::optional<int>(std::stoi(c[1]));
    EXPECT_EQ(numberIn(c[0], kFirstCharacterNumber, kLastCharacterNumber),
              expected)
        << c[0];
    // toCharacterNumber is called only on text isValidNumber accepts, so a refusal becomes nullopt
    // here and both ways can be compared with the same expected value.
    const std::optional<int> typed =
        isValidNumber(c[0]) ? toCharacterNumber(c[0]) : std::nullopt;
    EXPECT_EQ(typed, expected) << c[0];
  }
}

TEST(ShowOptions, ReadsEachOption) {
  // Mixes both ways of giving a value, "--numbers=5" and "--scan column", and puts FILE between
  // options, so neither form nor position may matter.
  const auto parsed = parseShowOptions(
      {"--ascii", "d.hex", "--all", "--batch", "--numbers=5", "--scan",
       "column", "--bit-order", "lsb-first", "--polarity=lit-zero"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(parsed));
  const auto& options = std::get<ShowOptions>(parsed);
  EXPECT_EQ(options.file, "d.hex");
  EXPECT_TRUE(options.ascii && options.all && options.batch);
  // at() throws on an empty vector, so a --numbers that was read but not stored fails here and
  // does not pass as "all".
  EXPECT_TRUE(options.numbers.at(5));
  EXPECT_FALSE(options.numbers.at(4));
  EXPECT_EQ(options.packing.scan, Scan::kColumn);
  EXPECT_EQ(options.packing.bitOrder, BitOrder::kLsbFirst);
  EXPECT_EQ(options.packing.polarity, Polarity::kLitZero);
  // A lone "-" must be taken as the FILE operand, though it begins like an option.
  const auto standardInput = parseShowOptions({"-"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(standardInput));
  EXPECT_EQ(std::get<ShowOptions>(standardInput).file, "-");
}

TEST(ShowOptions, TakesSeveralMapsInOrderAndBdf) {
  // The maps are given as b, then a, so a parser that sorted them would fail; one uses the
  // separate value and one the "=" form.
  const auto parsed = parseShowOptions(
      {"d.hex", "--map", "b.tsv", "--bdf", "--map=a.tsv", "--all"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(parsed));
  const auto& options = std::get<ShowOptions>(parsed);
  EXPECT_EQ(options.maps, (std::vector<std::string>{"b.tsv", "a.tsv"}));
  EXPECT_TRUE(options.bdf && options.all);
  // The second --map comes after --message, so maps need not stand together, and repeating this
  // option is no kGivenTwice.
  const auto message =
      parseShowOptions({"d.hex", "--map", "a", "--message", "x", "--map", "b"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(message));
  EXPECT_EQ(std::get<ShowOptions>(message).maps.size(), 2U);
  EXPECT_FALSE(std::get<ShowOptions>(message).bdf);
}

TEST(ShowOptions, AUsageErrorSaysWhatIsWrong) {
  using F = UsageFault;
  // Each row pairs arguments with the one problem they must give. A following option is not taken
  // as a value: "--message-from --map" is a missing value.
  const struct {
    std::vector<std::string_view> args;
    // In order: fault, argument, value, other. A bad value is quoted whole ("0-3"), `other` names
    // the option needed or excluded, and for an unknown option it holds the near match: "--asci"
    // gives "--ascii", while "--colour" gives none.
    UsageProblem problem;
  } cases[] = {
      {{}, {F::kMissingOperand, std::string(texts::kUsageMissingFile), "", ""}},
      {{"--ascii"},
       {F::kMissingOperand, std::string(texts::kUsageMissingFile), "", ""}},
      {{"a.hex", "b.hex"}, {F::kStrayArgument, "b.hex", "", ""}},
      {{"a.hex", "--ascii", "--ascii"}, {F::kGivenTwice, "--ascii", "", ""}},
      {{"a.hex", "--all", "--all"}, {F::kGivenTwice, "--all", "", ""}},
      {{"a.hex", "--batch", "--batch"}, {F::kGivenTwice, "--batch", "", ""}},
      {{"a.hex", "--batch=no"}, {F::kUnexpectedValue, "--batch", "no", ""}},
      {{"a.hex", "--numbers", "0-3"}, {F::kBadValue, "--numbers", "0-3", ""}},
      {{"a.hex", "--numbers=5120"}, {F::kBadValue, "--numbers", "5120", ""}},
      {{"a.hex", "--numbers"}, {F::kMissingValue, "--numbers", "", ""}},
      {{"a.hex", "--numbers", "1", "--numbers", "2"},
       {F::kGivenTwice, "--numbers", "", ""}},
      {{"a.hex", "--polarity", "dark"},
       {F::kBadValue, "--polarity", "dark", ""}},
      {{"a.hex", "--scan", "row", "--scan", "row"},
       {F::kGivenTwice, "--scan", "", ""}},
      {{"a.hex", "--bit-order"}, {F::kMissingValue, "--bit-order", "", ""}},
      {{"a.hex", "--colour"}, {F::kUnknownOption, "--colour", "", ""}},
      {{"a.hex", "--asci"}, {F::kUnknownOption, "--asci", "", "--ascii"}},
      {{"a.hex", "--map"}, {F::kMissingValue, "--map", "", ""}},
      {{"a.hex", "--message="}, {F::kMissingValue, "--message", "", ""}},
      {{"a.hex", "--message-from", "--map"},
       {F::kMissingValue, "--message-from", "", ""}},
      {{"a.hex", "--map", "m.tsv"},
       {F::kNeeds, "--map", "",
        "--message\xA1\xA2--message-from" + std::string(texts::kOr) + "--bdf"}},
      {{"a.hex", "--message", "A"}, {F::kNeeds, "--message", "", "--map"}},
      {{"a.hex", "--message-from", "m.txt"},
       {F::kNeeds, "--message-from", "", "--map"}},
      {{"a.hex", "--map", "m.tsv", "--message", "A", "--message-from", "m.txt"},
       {F::kExcludes, "--message-from", "", "--message"}},
      {{"a.hex", "--map", "m.tsv", "--message", "A", "--batch"},
       {F::kExcludes, "--message", "", "--batch"}},
      {{"a.hex", "--map", "m.tsv", "--message-from", "m.txt", "--all"},
       {F::kExcludes, "--message-from", "", "--all"}},
      {{"a.hex", "--map", "m.tsv", "--message", "A", "--numbers", "1"},
       {F::kExcludes, "--message", "", "--numbers"}},
      {{"a.hex", "--bdf"}, {F::kNeeds, "--bdf", "", "--map"}},
      {{"a.hex", "--map", "m", "--bdf", "--bdf"},
       {F::kGivenTwice, "--bdf", "", ""}},
      {{"a.hex", "--map", "m", "--bdf", "--batch"},
       {F::kExcludes, "--bdf", "", "--batch"}},
      {{"a.hex", "--map", "m", "--bdf", "--ascii"},
       {F::kExcludes, "--bdf", "", "--ascii"}},
      {{"a.hex", "--map", "m", "--bdf", "--numbers", "1"},
       {F::kExcludes, "--bdf", "", "--numbers"}},
      {{"a.hex", "--map", "m", "--bdf", "--message", "x"},
       {F::kExcludes, "--bdf", "", "--message"}},
      {{"a.hex", "--map", "m", "--map="}, {F::kMissingValue, "--map", "", ""}},
  };
  for (const auto& c : cases) {
    const std::string name = c.problem.argument + " " + c.problem.value;
    const auto parsed = parseShowOptions(c.args);
    // A row that parses without a problem ends the whole test here, since std::get below would
    // throw; the comparisons after it only record a failure and go on to the next row.
    ASSERT_TRUE(std::holds_alternative<UsageProblem>(parsed)) << name;
    const auto& problem = std::get<UsageProblem>(parsed);
    EXPECT_EQ(problem.fault, c.problem.fault) << name;
    EXPECT_EQ(problem.argument, c.problem.argument) << name;
    EXPECT_EQ(problem.value, c.problem.value) << name;
    EXPECT_EQ(problem.other, c.problem.other) << name;
  }
}

}  // namespace
}  // namespace quorvane
