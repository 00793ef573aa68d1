/*
 * Holds the number functions to JavaScript's results: one table of fields with the value or
 * refusal each must give, and a row of doubles with their exact text.
 */
#include "fonts/bdf_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace quorvane {
namespace {

// What JavaScript's Number.isInteger(Number(field)) and Number(field)
// give, written from the language's rules.
TEST(BdfNumber, FieldsReadAsNumberReadsThem) {
  struct Case {
    const char* field;
    std::optional<double> value;
  };
  // Refusals are the empty optional, so a wrong 0 cannot pass for one. The limits of a double show
  // in a pair: "1e-400" rounds to 0 and is accepted, "1e400" would be Infinity and is refused.
  // "-0" compares equal to 0, so its sign is not tested.
  const Case cases[] = {
      {"0", 0},
      {"8", 8},
      {"-2", -2},
      {"+5", 5},
      {"007", 7},
      {"6.0", 6},
      {"6.", 6},
      {".5e1", 5},
      {"1e2", 100},
      {"1E+2", 100},
      {"2e-0", 2},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0xA", 10},
      {"0o17", 15},
      {"0b101", 5},
      {"1e-400", 0},
      {"-0", 0},
      {"1.5", std::nullopt},
      {"0.5", std::nullopt},
      {"1e400", std::nullopt},
      {"Infinity", std::nullopt},
      {"-Infinity", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"NaN", std::nullopt},
      {"0x", std::nullopt},
      {"-0x10", std::nullopt},
      {"0b2", std::nullopt},
      {"0o8", std::nullopt},
      {"1e", std::nullopt},
      {"e1", std::nullopt},
      {".", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1_000", std::nullopt},
      {"12abc", std::nullopt},
      {"0x1.8p1", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bdfInteger(c.field), c.value) << c.field;
  }
}

TEST(BdfNumber, TextAsJavaScriptWritesANumber) {
  EXPECT_EQ(numberText(0), "0");
  EXPECT_EQ(numberText(-0.0), "0");
  EXPECT_EQ(numberText(16), "16");
  EXPECT_EQ(numberText(-3), "-3");
  // These two straddle the change of form: 1e20 still has all its digits, 1e21 is the first with
  // an exponent.
  EXPECT_EQ(numberText(1e20), "100000000000000000000");
  EXPECT_EQ(numberText(1e21), "1e+21");
  EXPECT_EQ(numberText(1.5e300), "1.5e+300");
  EXPECT_EQ(numberText(HUGE_VAL), "Infinity");
  EXPECT_EQ(numberText(-HUGE_VAL), "-Infinity");
}

}  // namespace
}  // namespace quorvane
