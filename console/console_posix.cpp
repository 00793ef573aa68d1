// The console on POSIX systems: the standard file descriptors, written with
// write(2) at the moments BufferedConsole chooses, and a termios pause when
// a person sits at a terminal.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "console/buffered_console.h"
#include "console/console.h"
#include "console/transcoding_posix.h"

namespace quorvane {
namespace {

std::size_t readStandardInput(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(STDIN_FILENO, buffer, size);
    if (count >= 0) {
      return static_cast<std::size_t>(count);
    }
    if (errno != EINTR) {
      throw InputFailure("read from standard input failed");
    }
  }
}

// Whether a read of standard input would return at once. A regular file
// always would; a pipe or a terminal only when bytes, or its end, are
// there already.
bool standardInputIsReady() {
  struct pollfd input {};
  input.fd = STDIN_FILENO;
  input.events = POLLIN;
  int ready = 0;
  do {
    ready = ::poll(&input, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw OutputFailure("write failed");
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
}

// The width of the terminal standard output goes to; else COLUMNS, as a
// shell sets it for a pipe's reader; else 80.
std::size_t terminalColumns() {
  struct winsize size {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  const char* columns =
      std::getenv("COLUMNS");  // NOLINT(concurrency-mt-unsafe)
  if (columns != nullptr) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(columns, &end, 10);
    if (end != columns && *end == '\0' && value > 0 && value < 10000) {
      return value;
    }
  }
  return 80;
}

// A signal that ends the process must not leave the terminal without echo,
// so while the pause has the terminal in key-at-a-time mode, the ending
// signals first put the saved modes back. A signal handler can reach only
// static storage, hence these two.
struct termios savedModes;
volatile sig_atomic_t modesSaved = 0;

void restoreModesAndDie(int signalNumber) {
  if (modesSaved != 0) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  }
  (void)::signal(signalNumber, SIG_DFL);
  (void)::raise(signalNumber);
}

constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

class SignalGuard {
 public:
  SignalGuard() {
    struct sigaction action {};
    action.sa_handler = restoreModesAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      ::sigaction(kEndingSignals[i], &action, &previous_[i]);
    }
  }
  ~SignalGuard() {
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  static constexpr std::size_t kSignalCount = std::size(kEndingSignals);
  struct sigaction previous_[kSignalCount] {};
};

void waitForKeyAtTerminal() {
  if (::tcgetattr(STDIN_FILENO, &savedModes) != 0) {
    return;
  }
  SignalGuard guard;
  modesSaved = 1;
  struct termios keyModes = savedModes;
  keyModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keyModes.c_cc[VMIN] = 1;
  keyModes.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &keyModes) == 0) {
    // One read takes the whole of a key that sends several bytes (an arrow
    // key, say), so no part of it is left over for the next prompt.
    char key[32];
    while (::read(STDIN_FILENO, key, sizeof key) < 0 && errno == EINTR) {
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  }
  modesSaved = 0;
}

// Under a UTF-8 locale the texts are converted at this edge, a whole
// message or a whole line at a time, so no character is ever split; the
// dialogue keeps its GBK bytes either way.
class PosixConsole : public BufferedConsole {
 public:
  explicit PosixConsole(std::unique_ptr<Utf8Terminal> utf8Terminal)
      : utf8Terminal_(std::move(utf8Terminal)),
        inputIsTerminal_(::isatty(STDIN_FILENO) == 1) {}

  [[nodiscard]] bool inputIsTerminal() const override {
    return inputIsTerminal_;
  }
  [[nodiscard]] std::size_t outputColumns() const override {
    return terminalColumns();
  }
  // Only a UTF-8 locale shows them: the tool's GBK has no upper half
  // block, and the C locale passes bytes that a terminal cannot read.
  [[nodiscard]] bool showsBlockCharacters() const override {
    return utf8Terminal_ != nullptr;
  }

 private:
  std::size_t readInput(char* buffer, std::size_t size) override {
    return readStandardInput(buffer, size);
  }
  [[nodiscard]] bool inputIsReady() const override {
    return standardInputIsReady();
  }
  void writeOutput(std::string_view bytes) override {
    writeAll(STDOUT_FILENO, bytes);
  }
  void writeError(std::string_view text) override {
    if (utf8Terminal_) {
      writeAll(STDERR_FILENO, utf8Terminal_->toTerminal(text));
    } else {
      writeAll(STDERR_FILENO, text);
    }
  }
  void waitForKey() override { waitForKeyAtTerminal(); }
  void encodeOutput(std::string_view text, std::string& gathered) override {
    if (utf8Terminal_) {
      gathered.append(utf8Terminal_->toTerminal(text));
    } else {
      gathered.append(text);
    }
  }
  // A file name or an error text comes in the locale's character set, as
  // a typed line does.
  std::string systemText(std::string_view text) override {
    return utf8Terminal_ ? utf8Terminal_->fromTerminal(text)
                         : std::string(text);
  }
  void decodeInput(std::string& line) override {
    if (utf8Terminal_) {
      line = utf8Terminal_->fromTerminal(line);
    }
  }

  std::unique_ptr<Utf8Terminal> utf8Terminal_;
  bool inputIsTerminal_;
};

}  // namespace

std::unique_ptr<Console> makeStandardConsole() {
  return std::make_unique<PosixConsole>(utf8TerminalForLocale());
}

}  // namespace quorvane
