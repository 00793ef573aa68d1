// The tool's only door to the outside: lines in, texts out, and the pause.
// The dialogue talks to this interface alone, so the same logic runs at a
// real terminal, in a pipe, and in tests against memory.
#ifndef QUORVANE_CONSOLE_CONSOLE_H_
#define QUORVANE_CONSOLE_CONSOLE_H_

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

class Console {
 public:
  virtual ~Console() = default;

  // Reads the next line without its line end (LF, or CR LF). Returns false
  // once the input has ended; a last line without a line end still counts.
  // Throws InputFailure on a read error.
  virtual bool readLine(std::string& line) = 0;

  // Writes `text` to standard output and flushes it. Throws OutputFailure.
  virtual void writeOut(std::string_view text) = 0;

  // Writes `text` to standard error and flushes it. Throws OutputFailure.
  virtual void writeErr(std::string_view text) = 0;

  // Waits for a key press when a person sits at the console; returns at
  // once, reading nothing, when the input is a pipe or a file.
  virtual void pause() = 0;
};

// The console of the process: its standard streams and its terminal.
std::unique_ptr<Console> makeStandardConsole();

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_CONSOLE_H_
