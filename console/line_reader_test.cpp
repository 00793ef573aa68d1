#include "console/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Every line the reader gives for `input`, fed `chunk` bytes at a time.
std::vector<std::string> linesOf(const std::string& input, std::size_t chunk) {
  std::size_t pos = 0;
  LineReader reader(
      [&](char* buffer, std::size_t size) {
        const std::size_t count = std::min({size, chunk, input.size() - pos});
        std::copy_n(input.data() + pos, count, buffer);
        pos += count;
        return count;
      },
      chunk);
  std::vector<std::string> lines;
  std::string line;
  while (reader.readLine(line)) {
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.readLine(line)) << "the end must stay the end";
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, SplitsLinesAndDropsTheirEnds) {
  const struct Case {
    std::string input;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"1\n0x00\n", {"1", "0x00"}},
      {"1\r\n0x00\r\n", {"1", "0x00"}},  // a file from Windows
      {"last line", {"last line"}},      // no final line end
      {"a\r\rb\r\n", {"a\r\rb"}},        // only CR before LF goes
      {"a\r", {"a\r"}},                  // a lone CR stays
      {"\n\n", {"", ""}},
      {"\xB0\xB4\n", {"\xB0\xB4"}},  // GBK passes as it is
  };
  for (const Case& c : cases) {
    for (const std::size_t chunk : {1, 2, 3, 4096}) {
      EXPECT_EQ(linesOf(c.input, chunk), c.lines)
          << "input \"" << c.input << "\", chunk " << chunk;
    }
  }
}

TEST(LineReader, ReadsALineLongerThanItsBuffer) {
  const std::string longLine(100000, 'x');
  EXPECT_EQ(linesOf(longLine + "\r\nnext", 7), (Lines{longLine, "next"}));
}

}  // namespace
}  // namespace quorvane
