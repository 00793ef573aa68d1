// When gathered standard output goes out: the one rule every console of
// the process follows. A write(2) a line made a whole-font batch cost tens
// of thousands of system calls; holding output back is safe only as long
// as nobody can be waiting for it, so it goes out at exactly the moments
// someone could be: before the console waits for input, before standard
// error is written (so the two streams keep their order in one file),
// before the pause waits, before the gathered text would pass kFlushSize
// bytes, and at flush(). The platforms supply only the raw streams, and
// whether input is at hand: a batch from a file never waits, so it goes
// out only in kFlushSize pieces, and its blocks are saved once.
#ifndef QUORVANE_CONSOLE_BUFFERED_CONSOLE_H_
#define QUORVANE_CONSOLE_BUFFERED_CONSOLE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_reader.h"

namespace quorvane {

class BufferedConsole : public Console {
 public:
  static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;

  bool readLine(std::string& line) final;
  void writeOut(std::string_view text) final;
  void writeErr(std::string_view text) final;
  void pause() final;
  void flush() final;
  void setBeforeInputWait(std::function<void()> hook) final;

 protected:
  BufferedConsole();

  // Fills up to `size` bytes at `buffer`, waiting if need be; 0 at the end
  // of the input. Throws InputFailure.
  virtual std::size_t readInput(char* buffer, std::size_t size) = 0;
  // True when the next readInput() is sure not to wait: bytes, the end of
  // the input or an error are already there to be read (a file, or a pipe
  // whose writer is ahead). False when in doubt.
  [[nodiscard]] virtual bool inputIsReady() const { return false; }
  // Writes all of `bytes` to standard output. Throws OutputFailure.
  virtual void writeOutput(std::string_view bytes) = 0;
  // Writes all of `text`, converted as the platform needs, to standard
  // error. Throws OutputFailure.
  virtual void writeError(std::string_view text) = 0;
  // Waits for a key; called only when inputIsTerminal().
  virtual void waitForKey() = 0;

  // Appends `text` as standard output is to carry it. Each text arrives
  // whole, so a conversion here never splits a character, and every flush
  // carries whole texts only.
  virtual void encodeOutput(std::string_view text, std::string& gathered);
  // Turns a line as it came in into the dialogue's bytes.
  virtual void decodeInput(std::string& line);

 private:
  // The one moment the console may block on its input: the line reader
  // holds no whole line, asks for more bytes, and none are at hand.
  void aboutToWaitForInput();

  LineReader reader_;
  std::string gathered_;
  std::function<void()> beforeInputWait_;
};

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_BUFFERED_CONSOLE_H_
