// --hex at a terminal: each block is in the file, and said to be, before
// the continue message asks for a key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "terminal_session.h"

namespace {

using quorvane::terminal::TerminalSession;

// 按任意键继续 . . .
const std::string kContinue =
    "\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8 . . .";
// 请输入当前的字序号 :
const std::string kNumberPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4\xD7\xD6\xD0\xF2\xBA\xC5 "
    ":";
// 已写入 hex 文件：
const std::string kSaved =
    "\xD2\xD1\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA";
// 个字节。
const std::string kBytes = " \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3";

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class HexAtATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvane-hex-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    directory_ = pattern;
    file_ = directory_ + "/display.hex";
  }
  void TearDown() override {
    ::unlink(file_.c_str());
    ::rmdir(directory_.c_str());
  }
  std::string directory_;
  std::string file_;
};

TEST_F(HexAtATerminal, EachBlockIsSavedBeforeTheContinueMessage) {
  TerminalSession session("C", file_.c_str());
  session.type("1\n0x5a\n");
  std::string screen = session.readUntil(kContinue);
  EXPECT_NE(screen.find(kSaved + "1" + kBytes + "\r\n" + kContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":010000005AA5\n:00000001FF\n");

  session.type("q");
  session.readUntil(kNumberPrompt);
  session.type("2\n0x01,0x02\n");
  screen = session.readUntil(kContinue);
  EXPECT_NE(screen.find(kSaved + "2" + kBytes + "\r\n" + kContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":010000005AA5\n:020008000102F3\n:00000001FF\n");
}

}  // namespace
