// The pause at a real terminal: the tool runs on the slave side of a
// pseudo-terminal, and the test types at the master side as a person would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>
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

bool sameModes(const struct termios& a, const struct termios& b) {
  return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag &&
         a.c_oflag == b.c_oflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
         a.c_cc[VTIME] == b.c_cc[VTIME];
}

TEST(TerminalPause, WaitsForOneKeyWithoutEchoAndRestoresTheModes) {
  TerminalSession session("C");
  session.readUntil(kNumberPrompt);
  const struct termios before = session.modes();
  session.type("1\n");
  session.readUntil("\n");
  session.type("0x01\n");
  session.readUntil(kContinue);
  ASSERT_TRUE(session.waitForPauseModes()) << "the pause never began";
  const struct termios during = session.modes();
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);

  // Nothing moves until a key is pressed.
  EXPECT_EQ(session.readQuietly(300), "\r\n");
  session.type("q");
  const std::string after = session.readUntil(kNumberPrompt);
  // An echo would land in the line before the banner's title; the banner
  // itself may hold a 'q' (an address under .../quorvane/).
  EXPECT_EQ(after.substr(0, after.find('\n')).find('q'), std::string::npos)
      << "the key was echoed";
  EXPECT_EQ(after.rfind("--------", 0), 0u) << "a new banner follows";
  EXPECT_TRUE(sameModes(session.modes(), before));
}

TEST(TerminalPause, CtrlCDuringThePauseRestoresTheModesAndEndsTheTool) {
  TerminalSession session("C");
  session.readUntil(kNumberPrompt);
  const struct termios before = session.modes();
  session.type("2\n0x3c\n");
  session.readUntil(kContinue);
  ASSERT_TRUE(session.waitForPauseModes()) << "the pause never began";
  session.type("\x03");
  const int status = session.waitForExit();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(sameModes(session.modes(), before));
}

}  // namespace
