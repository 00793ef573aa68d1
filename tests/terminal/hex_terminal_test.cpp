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

using quorvane::terminal::kGbkContinue;
using quorvane::terminal::kGbkNumberPrompt;
using quorvane::terminal::TerminalSession;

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
  std::string screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(kSaved + "1" + kBytes + "\r\n" + kGbkContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":010000005AA5\n:00000001FF\n");

  session.type("q");
  session.readUntil(kGbkNumberPrompt);
  session.type("2\n0x01,0x02\n");
  screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(kSaved + "2" + kBytes + "\r\n" + kGbkContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":010000005AA5\n:020008000102F3\n:00000001FF\n");
}

}  // namespace
