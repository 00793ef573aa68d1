// --hex at a terminal: each block is in the file, and said to be, before
// the continue message asks for a key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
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
  session.type("1\n0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a\n");
  std::string screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(kSaved + "8" + kBytes + "\r\n" + kGbkContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":080000005A5A5A5A5A5A5A5A28\n:00000001FF\n");

  session.type("q");
  session.readUntil(kGbkNumberPrompt);
  session.type("2\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n");
  screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(kSaved + "8" + kBytes + "\r\n" + kGbkContinue),
            std::string::npos)
      << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_),
            ":080000005A5A5A5A5A5A5A5A28\n:080008000102030405060708CC\n"
            ":00000001FF\n");
}

// A line that is not one whole character is printed, not saved, and the
// user hears why before the continue message; the next whole one is saved.
TEST_F(HexAtATerminal, ALineThatIsNotAWholeCharacterIsNotSaved) {
  // 未写入 hex 文件：
  const std::string notSaved =
      "\xCE\xB4\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA";
  TerminalSession session("C", file_.c_str());
  session.type("1\n0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a\n");
  std::string screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(":010006005a9f"), std::string::npos) << screen;
  EXPECT_NE(screen.find(notSaved), std::string::npos) << screen;
  EXPECT_EQ(screen.find(kSaved), std::string::npos) << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_NE(::access(file_.c_str(), F_OK), 0) << "the file was made";

  session.type("q");
  session.readUntil(kGbkNumberPrompt);
  session.type("1\n0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,\n");
  screen = session.readUntil(kGbkContinue);
  EXPECT_NE(screen.find(kSaved + "8" + kBytes), std::string::npos) << screen;
  ASSERT_TRUE(session.waitForPauseModes());
  EXPECT_EQ(contentOf(file_), ":080000005A5A5A5A5A5A5A5A28\n:00000001FF\n");
}

// A save installs its own handlers for the ending signals while its lock
// exists, and the pause its own: after a save, Ctrl+C in the pause still
// finds the pause's, which put the terminal's modes back.
TEST_F(HexAtATerminal, CtrlCInThePauseAfterASaveRestoresTheModes) {
  TerminalSession session("C", file_.c_str());
  session.readUntil(kGbkNumberPrompt);
  const struct termios before = session.modes();
  session.type("1\n0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a,0x5a\n");
  session.readUntil(kGbkContinue);
  ASSERT_TRUE(session.waitForPauseModes());
  session.type("\x03");
  const int status = session.waitForExit();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  const struct termios after = session.modes();
  EXPECT_EQ(after.c_lflag & (ICANON | ECHO), before.c_lflag & (ICANON | ECHO));
  EXPECT_EQ(contentOf(file_), ":080000005A5A5A5A5A5A5A5A28\n:00000001FF\n");
  EXPECT_NE(::access((file_ + ".lock").c_str(), F_OK), 0) << "a lock was left";
}

}  // namespace
