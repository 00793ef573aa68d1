#include "commands/show_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogue/dialogue.h"
#include "tests/cases/case_table.h"

namespace quorvane {
namespace {

TEST(NumberList, TakesNumbersAndRangesFromOneTo5119) {
  const auto numbers = parseNumberList("1-3,10,5119");
  ASSERT_TRUE(numbers.has_value());
  std::vector<int> chosen;
  for (std::size_t n = 0; n < numbers->size(); ++n) {
    if ((*numbers)[n]) {
      chosen.push_back(static_cast<int>(n));
    }
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 3, 10, 5119}));
  for (const char* list : {"", "0", "5120", "1-", "-3", "3-1", "1,,2", "1,",
                           "a", "1-2-3", " 1", "1 "}) {
    EXPECT_FALSE(parseNumberList(list).has_value()) << list;
  }
}

// The table the page's number field is held to as well: the options'
// numbers and the dialogue's, at each end and one beyond.
TEST(NumberIn, TakesTheCharacterNumbersOfTheSharedTable) {
  for (const cases::Case& c : cases::table("character_numbers.tsv", 2)) {
    const std::optional<int> expected =
        c[1] == "refused" ? std::nullopt : std::optional<int>(std::stoi(c[1]));
    EXPECT_EQ(numberIn(c[0], kFirstCharacterNumber, kLastCharacterNumber),
              expected)
        << c[0];
    const std::optional<int> typed =
        isValidNumber(c[0]) ? toCharacterNumber(c[0]) : std::nullopt;
    EXPECT_EQ(typed, expected) << c[0];
  }
}

TEST(ShowOptions, ReadsEachOption) {
  const auto parsed = parseShowOptions(
      {"--ascii", "d.hex", "--all", "--batch", "--numbers=5", "--scan",
       "column", "--bit-order", "lsb-first", "--polarity=lit-zero"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(parsed));
  const auto& options = std::get<ShowOptions>(parsed);
  EXPECT_EQ(options.file, "d.hex");
  EXPECT_TRUE(options.ascii && options.all && options.batch);
  EXPECT_TRUE(options.numbers.at(5));
  EXPECT_FALSE(options.numbers.at(4));
  EXPECT_EQ(options.packing.scan, Scan::kColumn);
  EXPECT_EQ(options.packing.bitOrder, BitOrder::kLsbFirst);
  EXPECT_EQ(options.packing.polarity, Polarity::kLitZero);
  const auto standardInput = parseShowOptions({"-"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(standardInput));
  EXPECT_EQ(std::get<ShowOptions>(standardInput).file, "-");
}

TEST(ShowOptions, TakesSeveralMapsInOrderAndBdf) {
  const auto parsed = parseShowOptions(
      {"d.hex", "--map", "b.tsv", "--bdf", "--map=a.tsv", "--all"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(parsed));
  const auto& options = std::get<ShowOptions>(parsed);
  EXPECT_EQ(options.maps, (std::vector<std::string>{"b.tsv", "a.tsv"}));
  EXPECT_TRUE(options.bdf && options.all);
  const auto message =
      parseShowOptions({"d.hex", "--map", "a", "--message", "x", "--map", "b"});
  ASSERT_TRUE(std::holds_alternative<ShowOptions>(message));
  EXPECT_EQ(std::get<ShowOptions>(message).maps.size(), 2U);
  EXPECT_FALSE(std::get<ShowOptions>(message).bdf);
}

TEST(ShowOptions, AUsageErrorNamesTheArgument) {
  const struct {
    std::vector<std::string_view> args;
    const char* named;
  } cases[] = {
      {{}, "show"},
      {{"--ascii"}, "show"},
      {{"a.hex", "b.hex"}, "b.hex"},
      {{"a.hex", "--ascii", "--ascii"}, "--ascii"},
      {{"a.hex", "--numbers", "0-3"}, "0-3"},
      {{"a.hex", "--numbers"}, "--numbers"},
      {{"a.hex", "--numbers", "1", "--numbers", "2"}, "--numbers"},
      {{"a.hex", "--polarity", "dark"}, "dark"},
      {{"a.hex", "--scan", "row", "--scan", "row"}, "--scan"},
      {{"a.hex", "--colour"}, "--colour"},
      {{"a.hex", "--bdf"}, "--map"},
      {{"a.hex", "--map", "m", "--bdf", "--bdf"}, "--bdf"},
      {{"a.hex", "--map", "m", "--bdf", "--batch"}, "--bdf"},
      {{"a.hex", "--map", "m", "--bdf", "--ascii"}, "--bdf"},
      {{"a.hex", "--map", "m", "--bdf", "--numbers", "1"}, "--bdf"},
      {{"a.hex", "--map", "m", "--bdf", "--message", "x"}, "--bdf"},
      {{"a.hex", "--map", "m", "--map="}, "--map="},
      {{"a.hex", "--map", "m", "--map", "n"}, "--map"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseShowOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<UsageProblem>(parsed)) << c.named;
    EXPECT_EQ(std::get<UsageProblem>(parsed).argument, c.named);
  }
}

}  // namespace
}  // namespace quorvane
