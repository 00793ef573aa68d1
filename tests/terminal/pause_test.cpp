// The pause at a real terminal: the tool runs on the slave side of a
// pseudo-terminal, and the test types at the master side as a person would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>
#include <string>

#include "terminal_session.h"

namespace {

using quorvane::terminal::kGbkContinue;
using quorvane::terminal::kGbkNumberPrompt;
using quorvane::terminal::TerminalSession;

bool sameModes(const struct termios& a, const struct termios& b) {
  return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag &&
         a.c_oflag == b.c_oflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
         a.c_cc[VTIME] == b.c_cc[VTIME];
}

TEST(TerminalPause, WaitsForOneKeyWithoutEchoAndRestoresTheModes) {
  TerminalSession session("C");
  session.readUntil(kGbkNumberPrompt);
  const struct termios before = session.modes();
  session.type("1\n");
  session.readUntil("\n");
  session.type("0x01\n");
  session.readUntil(kGbkContinue);
  ASSERT_TRUE(session.waitForPauseModes()) << "the pause never began";
  const struct termios during = session.modes();
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);

  // Nothing moves until a key is pressed.
  EXPECT_EQ(session.readQuietly(300), "\r\n");
  session.type("q");
  const std::string after = session.readUntil(kGbkNumberPrompt);
  // An echo would land in the line before the banner's title; the banner
  // itself may hold a 'q' (an address under .../quorvane/).
  EXPECT_EQ(after.substr(0, after.find('\n')).find('q'), std::string::npos)
      << "the key was echoed";
  EXPECT_EQ(after.rfind("--------", 0), 0u) << "a new banner follows";
  EXPECT_TRUE(sameModes(session.modes(), before));
}

TEST(TerminalPause, CtrlCDuringThePauseRestoresTheModesAndEndsTheTool) {
  TerminalSession session("C");
  session.readUntil(kGbkNumberPrompt);
  const struct termios before = session.modes();
  session.type("2\n0x3c\n");
  session.readUntil(kGbkContinue);
  ASSERT_TRUE(session.waitForPauseModes()) << "the pause never began";
  session.type("\x03");
  const int status = session.waitForExit();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(sameModes(session.modes(), before));
}

}  // namespace
