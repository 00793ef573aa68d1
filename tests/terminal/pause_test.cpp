// The pause at a real terminal: the tool runs on the slave side of a
// pseudo-terminal, and the test types at the master side as a person would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <csignal>
#include <string>

namespace {

// 按任意键继续 . . .
const std::string kContinue =
    "\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8 . . .";
// 请输入当前的字序号 :
const std::string kNumberPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4\xD7\xD6\xD0\xF2\xBA\xC5 "
    ":";

class TerminalSession {
 public:
  TerminalSession() {
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    child_ = fork();
    if (child_ == 0) {
      ::close(master_);
      login_tty(slave_);
      ::setenv("LC_ALL", "C", 1);
      ::execl(QUORVANE_TOOL, QUORVANE_TOOL, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~TerminalSession() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(master_);
    ::close(slave_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void type(const std::string& keys) const {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // Reads the screen until `text` has appeared; returns everything read
  // since the last call, or what came before a ten-second timeout.
  std::string readUntil(const std::string& text) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (screen_.find(text, seen_) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      if (!readSome(100)) {
        break;
      }
    }
    const std::size_t found = screen_.find(text, seen_);
    EXPECT_NE(found, std::string::npos) << "never saw: " << text;
    const std::size_t end =
        found == std::string::npos ? screen_.size() : found + text.size();
    std::string since = screen_.substr(seen_, end - seen_);
    seen_ = end;
    return since;
  }

  // What arrives within `milliseconds` that was not read before.
  std::string readQuietly(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
      readSome(20);
    }
    std::string since = screen_.substr(seen_);
    seen_ = screen_.size();
    return since;
  }

  [[nodiscard]] struct termios modes() const {
    struct termios t {};
    EXPECT_EQ(tcgetattr(slave_, &t), 0);
    return t;
  }

  // Waits until the terminal is in key-at-a-time mode: the pause has begun.
  void waitForPauseModes() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((modes().c_lflag & ICANON) != 0 &&
           std::chrono::steady_clock::now() < deadline) {
      readSome(10);
    }
  }

  int waitForExit() {
    int status = 0;
    EXPECT_EQ(::waitpid(child_, &status, 0), child_);
    child_ = -1;
    return status;
  }

 private:
  bool readSome(int timeoutMs) {
    struct pollfd p {
      master_, POLLIN, 0
    };
    if (::poll(&p, 1, timeoutMs) <= 0) {
      return true;
    }
    char buffer[4096];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count <= 0) {
      return false;
    }
    screen_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  std::string screen_;
  std::size_t seen_ = 0;
};

bool sameModes(const struct termios& a, const struct termios& b) {
  return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag &&
         a.c_oflag == b.c_oflag && a.c_cc[VMIN] == b.c_cc[VMIN] &&
         a.c_cc[VTIME] == b.c_cc[VTIME];
}

TEST(TerminalPause, WaitsForOneKeyWithoutEchoAndRestoresTheModes) {
  TerminalSession session;
  session.readUntil(kNumberPrompt);
  const struct termios before = session.modes();
  session.type("1\n");
  session.readUntil("\n");
  session.type("0x01\n");
  session.readUntil(kContinue);
  session.waitForPauseModes();
  const struct termios during = session.modes();
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);

  // Nothing moves until a key is pressed.
  EXPECT_EQ(session.readQuietly(300), "\r\n");
  session.type("q");
  const std::string after = session.readUntil(kNumberPrompt);
  EXPECT_EQ(after.find('q'), std::string::npos) << "the key was echoed";
  EXPECT_EQ(after.rfind("--------", 0), 0u) << "a new banner follows";
  EXPECT_TRUE(sameModes(session.modes(), before));
}

TEST(TerminalPause, CtrlCDuringThePauseRestoresTheModesAndEndsTheTool) {
  TerminalSession session;
  session.readUntil(kNumberPrompt);
  const struct termios before = session.modes();
  session.type("2\n0x3c\n");
  session.readUntil(kContinue);
  session.waitForPauseModes();
  session.type("\x03");
  const int status = session.waitForExit();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(sameModes(session.modes(), before));
}

}  // namespace
