// The tool at a UTF-8 terminal: it must read as clear Chinese, keep its
// banner 80 columns wide and work as it does everywhere else.
#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

#include "terminal_session.h"

namespace quorvane::terminal {
namespace {

const std::string kNumberPrompt = u8"请输入当前的字序号 :";
const std::string kBytePrompt = u8"请输入十六进制数据，以逗号分隔：";
const std::string kContinue = u8"按任意键继续 . . .";
const std::string kInvalidNumber = u8"输入非法，请输入数字。";

std::vector<std::string> screenLines(const std::string& screen) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = screen.find("\r\n"); end != std::string::npos;
       end = screen.find("\r\n", start)) {
    lines.push_back(screen.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(screen.substr(start));
  return lines;
}

// The columns `line` takes on a UTF-8 terminal, by the C library's own
// character widths; -1 when it is not UTF-8 or holds a control character.
int displayColumns(const std::string& line) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (utf8 == nullptr) {
    ADD_FAILURE() << "the C.UTF-8 locale is missing";
    return -1;
  }
  const locale_t previous = uselocale(utf8);
  std::mbstate_t state{};
  int columns = 0;
  for (std::size_t at = 0; at < line.size();) {
    wchar_t c = 0;
    const std::size_t length =
        std::mbrtowc(&c, line.data() + at, line.size() - at, &state);
    const int width =
        length == 0 || length > line.size() - at ? -1 : ::wcwidth(c);
    if (width < 0) {
      columns = -1;
      break;
    }
    columns += width;
    at += length;
  }
  uselocale(previous);
  freelocale(utf8);
  return columns;
}

TEST(TerminalUtf8, TheBannerIsReadableAndEachLineEightyColumnsWide) {
  TerminalSession session("C.UTF-8");
  const std::vector<std::string> lines =
      screenLines(session.readUntil(kNumberPrompt));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], std::string(36, '-') + "Quorvane" + std::string(36, '-'));
  EXPECT_NE(lines[1].find(u8"取模点击 -> "), std::string::npos) << lines[1];
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(displayColumns(lines[i]), 80) << lines[i];
  }
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], kNumberPrompt);
}

TEST(TerminalUtf8, AWholeCycleWorksAndThePauseTakesOneWholeKey) {
  TerminalSession session("C.UTF-8");
  session.readUntil(kNumberPrompt);
  session.type("1\n");
  session.readUntil(kBytePrompt);
  session.type(u8"0x中,0x7E\n");
  const std::string block = session.readUntil(kContinue);
  EXPECT_NE(block.find(u8"无法解析 '0x中': stoi\r\n"), std::string::npos)
      << block;
  EXPECT_NE(block.find(u8"结果如下(请将之复制粘贴到相应hex文件中):\r\n\r\n"
                       ":010000007e81\r\n"),
            std::string::npos)
      << block;

  ASSERT_TRUE(session.waitForPauseModes()) << "the pause never began";
  EXPECT_EQ(session.readQuietly(300), "\r\n") << "the pause did not wait";
  // One key that sends three bytes.
  session.type(u8"好");
  const std::string after = session.readUntil(kNumberPrompt);
  EXPECT_EQ(after.find(u8"好"), std::string::npos) << "the key was echoed";
  EXPECT_EQ(after.rfind("--------", 0), 0u) << "a new banner follows";

  // No byte of the key is left over to spoil the next number.
  session.type("2\n");
  const std::string next = session.readUntil(kBytePrompt);
  EXPECT_EQ(next.find(kInvalidNumber), std::string::npos) << next;
}

}  // namespace
}  // namespace quorvane::terminal
