#include "fonts/gunzip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fonts/font_test_support.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

using test::commandOutput;

// `text` compressed by gzip itself. CTest runs each test in a process of
// its own, two at a time: the scratch file is named after the test, so one
// test never compresses what another is still writing.
std::string gzipped(const std::string& text) {
  const std::string path =
      testing::TempDir() + "gunzip_test_input_" +
      testing::UnitTest::GetInstance()->current_test_info()->name();
  test::writeFile(path, text);
  return commandOutput("gzip -nc " + path);
}

std::string refusal(const std::string& bytes, std::size_t limit) {
  try {
    gunzip(bytes, limit);
  } catch (const FontFailure& failure) {
    return failure.what();
  }
  return "inflated";
}

const std::string kText = "quorvane fonts, gzip'd by gzip itself\n";

TEST(Gunzip, InflatesWhatGzipCompressed) {
  const std::string compressed = gzipped(kText);
  ASSERT_TRUE(isGzip(compressed));
  EXPECT_EQ(gunzip(compressed, kText.size()), kText);
}

// Up to the limit a stream inflates; one byte past it, it is refused.
TEST(Gunzip, TheLimitIsTheLastByteTaken) {
  const std::string compressed = gzipped(kText);
  EXPECT_EQ(refusal(compressed, kText.size()), "inflated");
  EXPECT_EQ(refusal(compressed, kText.size() - 1),
            std::string(texts::kFontGzipTooLarge));
}

TEST(Gunzip, BrokenCutOrFollowedStreamsAreRefused) {
  const std::string compressed = gzipped(kText);
  const std::string bad(texts::kFontBadGzip);
  std::string corrupt = compressed;
  corrupt[compressed.size() - 6] ^= 0x55;  // the stored CRC
  EXPECT_EQ(refusal(corrupt, 1000), bad);
  std::string badMethod = compressed;
  badMethod[2] = 7;
  EXPECT_EQ(refusal(badMethod, 1000), bad);
  for (std::size_t length = 2; length < compressed.size(); ++length) {
    EXPECT_EQ(refusal(compressed.substr(0, length), 1000), bad) << length;
  }
  EXPECT_EQ(refusal(compressed + "x", 1000), bad);
  EXPECT_EQ(refusal(compressed + compressed, 1000), bad);
}

// A stream that inflates to far more than any font is refused as a
// font, not read into memory: 80 MiB of zeros, made by gzip.
TEST(Gunzip, AFontFileThatInflatesPastTheBoundIsRefused) {
  const std::string path = testing::TempDir() + "gunzip_test_bomb.gz";
  ASSERT_EQ(test::shell("head -c 83886080 /dev/zero | gzip -c > " + path), 0);
  EXPECT_EQ(test::refusalOfFile(path), std::string(texts::kFontGzipTooLarge));
  static_cast<void>(std::remove(path.c_str()));
}

}  // namespace
}  // namespace quorvane
