/*
 * Runs parseDiffOptions on two command lines, one with every option strewn among the operands and
 * one with the operands alone, and checks each resulting field.
 */
#include "commands/diff_options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quorvane {
namespace {

TEST(DiffOptions, ReadsEachOption) {
  // Values come both as the next argument and after "=", and "-" must pass as NEW between options.
  const auto parsed = parseDiffOptions(
      {"--ascii", "old.hex", "--batch", "--numbers=5,7-8", "--map", "a.tsv",
       "-", "--all", "--map=b.tsv", "--scan", "column", "--bit-order",
       "lsb-first", "--polarity=lit-zero"});
  ASSERT_TRUE(std::holds_alternative<DiffOptions>(parsed));
  const auto& options = std::get<DiffOptions>(parsed);
  EXPECT_EQ(options.oldFile, "old.hex");
  EXPECT_EQ(options.newFile, "-");
  EXPECT_TRUE(options.ascii);
  EXPECT_TRUE(options.batch);
  EXPECT_TRUE(options.all);
  EXPECT_EQ(options.maps, (std::vector<std::string>{"a.tsv", "b.tsv"}));
  // Without this size check an empty list would pass the loop below with nothing compared.
  ASSERT_EQ(options.numbers.size(), 5120U);
  for (std::size_t n = 0; n < options.numbers.size(); ++n) {
    EXPECT_EQ(options.numbers[n], n == 5 || n == 7 || n == 8) << n;
  }
  EXPECT_EQ(options.packing.scan, Scan::kColumn);
  EXPECT_EQ(options.packing.bitOrder, BitOrder::kLsbFirst);
  EXPECT_EQ(options.packing.polarity, Polarity::kLitZero);
}

TEST(DiffOptions, LeavesEachOptionOutByDefault) {
  const auto parsed = parseDiffOptions({"old.hex", "new.hex"});
  ASSERT_TRUE(std::holds_alternative<DiffOptions>(parsed));
  const auto& options = std::get<DiffOptions>(parsed);
  EXPECT_EQ(options.oldFile, "old.hex");
  EXPECT_EQ(options.newFile, "new.hex");
  EXPECT_FALSE(options.ascii || options.batch || options.all);
  EXPECT_TRUE(options.numbers.empty());
  EXPECT_TRUE(options.maps.empty());
  // Compared with a fresh Packing, so the test holds whatever its defaults are.
  EXPECT_EQ(options.packing.scan, Packing{}.scan);
  EXPECT_EQ(options.packing.bitOrder, Packing{}.bitOrder);
  EXPECT_EQ(options.packing.polarity, Packing{}.polarity);
}

}  // namespace
}  // namespace quorvane
