// The tool at a real terminal: it runs on the slave side of a
// pseudo-terminal, under the locale the test names, and the test types at
// the master side as a person would.
#ifndef QUORVANE_TESTS_TERMINAL_TERMINAL_SESSION_H_
#define QUORVANE_TESTS_TERMINAL_TERMINAL_SESSION_H_

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>

namespace quorvane::terminal {

// The tool's texts as it writes them under LC_ALL=C: GBK bytes.
// 按任意键继续 . . .
inline const std::string kGbkContinue =
    "\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8 . . .";
// 请输入当前的字序号 :
inline const std::string kGbkNumberPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4\xD7\xD6\xD0\xF2\xBA\xC5 "
    ":";

class TerminalSession {
 public:
  // `hexFile`, when given, goes to the tool as --hex FILE.
  explicit TerminalSession(const char* locale, const char* hexFile = nullptr) {
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    child_ = fork();
    if (child_ == 0) {
      ::close(master_);
      login_tty(slave_);
      ::setenv("LC_ALL", locale, 1);
      if (hexFile != nullptr) {
        ::execl(QUORVANE_TOOL, QUORVANE_TOOL, "--hex", hexFile,
                static_cast<char*>(nullptr));
      } else {
        ::execl(QUORVANE_TOOL, QUORVANE_TOOL, static_cast<char*>(nullptr));
      }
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
  // False when it is not so within ten seconds.
  [[nodiscard]] bool waitForPauseModes() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((modes().c_lflag & ICANON) != 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return false;
      }
      readSome(10);
    }
    return true;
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

}  // namespace quorvane::terminal

#endif  // QUORVANE_TESTS_TERMINAL_TERMINAL_SESSION_H_
