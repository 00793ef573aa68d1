// The tool's only door to the outside: lines in, texts out, and the pause.
// The dialogue talks to this interface alone, so the same logic runs at a
// real terminal, in a pipe, and in tests against memory.
#ifndef QUORVANE_CONSOLE_CONSOLE_H_
#define QUORVANE_CONSOLE_CONSOLE_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// Standard output or standard error could not take a text. Records that
// were not written must not be taken for written, so this ends the run.
class OutputFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard input failed (as opposed to ending).
class InputFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Standard output is gathered and goes out only when someone could be
// waiting for it: before the console waits for input, before anything goes
// to standard error, before the pause waits for a key, once 64 KiB have
// gathered, and at flush(). Standard error is never held back.
class Console {
 public:
  virtual ~Console() = default;

  // Reads the next line without its line end (LF, or CR LF). Returns false
  // once the input has ended; a last line without a line end still counts.
  // When no whole line is at hand the console is about to wait for input:
  // it first runs the hook set by setBeforeInputWait, then flushes.
  // Throws InputFailure on a read error, OutputFailure when that flush
  // fails, and whatever the hook throws.
  virtual bool readLine(std::string& line) = 0;

  // Gathers `text` for standard output. Throws OutputFailure when a flush
  // it brings about fails.
  virtual void writeOut(std::string_view text) = 0;

  // Flushes standard output, then writes `text` to standard error at once.
  // Throws OutputFailure.
  virtual void writeErr(std::string_view text) = 0;

  // Waits for a key press when a person sits at the console, flushing
  // first; returns at once, reading nothing, when the input is a pipe or a
  // file.
  virtual void pause() = 0;

  // Writes out whatever standard output has gathered; the run calls it
  // when it ends. Throws OutputFailure; what failed to go out is dropped,
  // so that a message on standard error can still follow.
  virtual void flush() = 0;

  // `hook` runs each time the console is about to wait for input, before
  // the flush for that wait, so whatever it writes to standard output goes
  // out with that flush. An empty function removes it.
  virtual void setBeforeInputWait(std::function<void()> hook) = 0;

  // True when standard input is a terminal (a console on Windows).
  [[nodiscard]] virtual bool inputIsTerminal() const = 0;

  // A text of the system's (a path or an argument as the command line gave
  // it, the system's description of an error), in the character set of the
  // locale (UTF-8 on Windows), as the dialogue's GBK bytes: so that
  // it reads right wherever the console's texts go.
  virtual std::string systemText(std::string_view text) = 0;

  // How many columns a line of standard output may take: the terminal's
  // width when it is one, else what COLUMNS says, else 80.
  [[nodiscard]] virtual std::size_t outputColumns() const { return 80; }

  // True when standard output shows the block characters of texts.h
  // (it carries UTF-8); false where they would come out as something else.
  [[nodiscard]] virtual bool showsBlockCharacters() const { return false; }
};

// The console of the process: its standard streams and its terminal.
std::unique_ptr<Console> makeStandardConsole();

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_CONSOLE_H_
