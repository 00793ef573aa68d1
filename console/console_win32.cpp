// The console on Windows. A standard stream that is a console takes and
// gives UTF-16 text (WriteConsoleW, ReadConsoleW), converted from and to
// the dialogue's GBK bytes, so the Chinese reads right whatever the
// console's code page. A stream that is a pipe or a file goes through the
// C runtime in text mode: the GBK bytes as they are, every LF written as
// CR LF, a CR LF read as a line end, and a Ctrl+Z as the end of the input.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "console/buffered_console.h"
#include "console/console.h"
#include "console/wide_text_win32.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         ::GetConsoleMode(handle, &mode) != 0;
}

// COLUMNS when it holds a width, else 80.
std::size_t columnsFromEnvironment() {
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

// Where the texts of one standard stream go.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  virtual void write(std::string_view text) = 0;
};

class RuntimeOutput : public OutputStream {
 public:
  explicit RuntimeOutput(std::FILE* stream) : stream_(stream) {}

  void write(std::string_view text) override {
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() ||
        std::fflush(stream_) != 0) {
      throw OutputFailure("write failed");
    }
  }

 private:
  std::FILE* stream_;
};

class ScreenOutput : public OutputStream {
 public:
  explicit ScreenOutput(HANDLE screen) : screen_(screen) {}

  // A whole text is converted at once, so no character is split; older
  // consoles refuse very long writes, hence the pieces.
  void write(std::string_view text) override {
    const std::wstring wide = consoleTextFromGbk(text);
    constexpr std::size_t kPiece = 8192;
    for (std::size_t at = 0; at < wide.size();) {
      const auto request =
          static_cast<DWORD>(std::min(wide.size() - at, kPiece));
      DWORD written = 0;
      if (::WriteConsoleW(screen_, wide.data() + at, request, &written,
                          nullptr) == 0 ||
          written == 0) {
        throw OutputFailure("write failed");
      }
      at += written;
    }
  }

 private:
  HANDLE screen_;
};

std::unique_ptr<OutputStream> outputFor(DWORD standardHandle,
                                        std::FILE* stream) {
  HANDLE handle = ::GetStdHandle(standardHandle);
  if (isConsole(handle)) {
    return std::make_unique<ScreenOutput>(handle);
  }
  return std::make_unique<RuntimeOutput>(stream);
}

// Whether a read of redirected standard input would return at once:
// always from a file on disk; from a pipe when bytes are in it or its
// writer has gone. False when in doubt.
bool redirectedInputIsReady() {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  switch (::GetFileType(input)) {
    case FILE_TYPE_DISK:
      return true;
    case FILE_TYPE_PIPE: {
      DWORD available = 0;
      if (::PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) ==
          FALSE) {
        return ::GetLastError() == ERROR_BROKEN_PIPE;
      }
      return available > 0;
    }
    default:
      return false;
  }
}

// _read rather than fread: fread waits until the whole buffer is full,
// while a person may feed a pipe one line at a time. In
// text mode _read turns CR LF into LF and ends the input at a Ctrl+Z.
std::size_t readRuntimeInput(char* buffer, std::size_t size) {
  const auto request =
      static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
  const int count = _read(_fileno(stdin), buffer, request);
  if (count < 0) {
    throw InputFailure("read from standard input failed");
  }
  return static_cast<std::size_t>(count);
}

// Lines typed at the console, as GBK bytes. The console hands over a line
// once Enter is pressed.
class KeyboardInput {
 public:
  explicit KeyboardInput(HANDLE keyboard) : keyboard_(keyboard) {}

  std::size_t read(char* buffer, std::size_t size) {
    while (taken_ == pending_.size()) {
      if (typed_.ended()) {
        return 0;
      }
      pending_ = typed_.take(readConsole());
      taken_ = 0;
    }
    const std::size_t count = std::min(size, pending_.size() - taken_);
    std::memcpy(buffer, pending_.data() + taken_, count);
    taken_ += count;
    return count;
  }

 private:
  // Nothing read means the console has closed, except when Ctrl+C broke
  // the read off: then its handler ends the process, as by default, or the
  // parent chose to ignore it, and either way the read starts over.
  std::wstring readConsole() {
    std::array<wchar_t, 4096> units{};
    for (;;) {
      DWORD count = 0;
      ::SetLastError(ERROR_SUCCESS);
      if (::ReadConsoleW(keyboard_, units.data(),
                         static_cast<DWORD>(units.size()), &count,
                         nullptr) == 0) {
        throw InputFailure("read from standard input failed");
      }
      if (count > 0 || ::GetLastError() != ERROR_OPERATION_ABORTED) {
        return std::wstring(units.data(), count);
      }
    }
  }

  HANDLE keyboard_;
  TypedInput typed_;
  std::string pending_;
  std::size_t taken_ = 0;
};

std::unique_ptr<KeyboardInput> keyboardFor(HANDLE input) {
  if (isConsole(input)) {
    return std::make_unique<KeyboardInput>(input);
  }
  return nullptr;
}

class Win32Console : public BufferedConsole {
 public:
  Win32Console() : inputIsTerminal_(_isatty(_fileno(stdin)) != 0) {
    // A program may start with its streams in binary mode (a start-up
    // object or a parent can set it); the line ends of pipes and files
    // depend on text mode.
    _setmode(_fileno(stdin), _O_TEXT);
    _setmode(_fileno(stdout), _O_TEXT);
    _setmode(_fileno(stderr), _O_TEXT);
  }

  [[nodiscard]] bool inputIsTerminal() const override {
    return inputIsTerminal_;
  }
  // Paths and arguments come from the wide command line as UTF-8, and the
  // hex store gives the system's error texts in UTF-8 too.
  std::string systemText(std::string_view text) override {
    return gbkFromSystemText(text);
  }
  // The console window's width, when standard output is one. The block
  // characters stay off: the texts reach the console through GBK, which
  // has no upper half block.
  [[nodiscard]] std::size_t outputColumns() const override {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE),
                                     &info) != 0) {
      const int width = info.srWindow.Right - info.srWindow.Left + 1;
      if (width > 0) {
        return static_cast<std::size_t>(width);
      }
    }
    return columnsFromEnvironment();
  }

 private:
  std::size_t readInput(char* buffer, std::size_t size) override {
    if (keyboard_) {
      return keyboard_->read(buffer, size);
    }
    return readRuntimeInput(buffer, size);
  }
  // Keys come when they are typed, so input at the console is never ready.
  [[nodiscard]] bool inputIsReady() const override {
    return !keyboard_ && redirectedInputIsReady();
  }
  // Output gathers whole texts only, so converting all of it at once
  // splits no character.
  void writeOutput(std::string_view bytes) override { out_->write(bytes); }
  void writeError(std::string_view text) override { err_->write(text); }

  // The command processor's pause waits for a key and says so in the
  // system's own language; the command processor is the point here, hence
  // system(). Its result is of no use: when it cannot run, the next cycle
  // simply begins.
  void waitForKey() override {
    const std::string command(texts::kPauseCommand);
    static_cast<void>(std::system(command.c_str()));  // NOLINT(cert-env33-c)
  }

  bool inputIsTerminal_;
  std::unique_ptr<KeyboardInput> keyboard_ =
      keyboardFor(::GetStdHandle(STD_INPUT_HANDLE));
  std::unique_ptr<OutputStream> out_ = outputFor(STD_OUTPUT_HANDLE, stdout);
  std::unique_ptr<OutputStream> err_ = outputFor(STD_ERROR_HANDLE, stderr);
};

}  // namespace

std::unique_ptr<Console> makeStandardConsole() {
  return std::make_unique<Win32Console>();
}

}  // namespace quorvane
