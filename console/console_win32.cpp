// The console on Windows: the C runtime's standard streams in text mode,
// so a typed CR LF is a line end and every LF written reaches the console,
// a pipe or a file as CR LF. No code page is set: the GBK bytes go out as
// they are and read right on a console whose code page is 936.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "console/buffered_console.h"
#include "console/console.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// _read rather than fread: fread waits until the whole buffer is full,
// while a person at the console types one line at a time. In text mode
// _read turns CR LF into LF and ends the input at a Ctrl+Z.
std::size_t readStandardInput(char* buffer, std::size_t size) {
  const auto request =
      static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
  const int count = _read(_fileno(stdin), buffer, request);
  if (count < 0) {
    throw InputFailure("read from standard input failed");
  }
  return static_cast<std::size_t>(count);
}

void writeAll(std::FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
      std::fflush(stream) != 0) {
    throw OutputFailure("write failed");
  }
}

class Win32Console : public BufferedConsole {
 public:
  Win32Console() : inputIsTerminal_(_isatty(_fileno(stdin)) != 0) {
    // A program may start with its streams in binary mode (a start-up
    // object or a parent can set it); the line ends depend on text mode.
    _setmode(_fileno(stdin), _O_TEXT);
    _setmode(_fileno(stdout), _O_TEXT);
    _setmode(_fileno(stderr), _O_TEXT);
  }

  [[nodiscard]] bool inputIsTerminal() const override {
    return inputIsTerminal_;
  }

 private:
  std::size_t readInput(char* buffer, std::size_t size) override {
    return readStandardInput(buffer, size);
  }
  void writeOutput(std::string_view bytes) override { writeAll(stdout, bytes); }
  void writeError(std::string_view text) override { writeAll(stderr, text); }

  // The command processor's pause waits for a key and says so in the
  // system's own language; the command processor is the point here, hence
  // system(). Its result is of no use: when it cannot run, the next cycle
  // simply begins.
  void waitForKey() override {
    const std::string command(texts::kPauseCommand);
    static_cast<void>(std::system(command.c_str()));  // NOLINT(cert-env33-c)
  }

  bool inputIsTerminal_;
};

}  // namespace

std::unique_ptr<Console> makeStandardConsole() {
  return std::make_unique<Win32Console>();
}

}  // namespace quorvane
