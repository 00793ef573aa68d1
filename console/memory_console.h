// A console over memory, for tests, fuzzing and benchmarks: input comes
// from a string, output and error are kept, and so is their order. Nothing
// is held back, so flush() only marks where it was called; the hook set by
// setBeforeInputWait runs where a real console would wait, each time the
// line reader must take more of the input.
#ifndef QUORVANE_CONSOLE_MEMORY_CONSOLE_H_
#define QUORVANE_CONSOLE_MEMORY_CONSOLE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_reader.h"

namespace quorvane {

class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(std::string input);

  bool readLine(std::string& line) override;
  void writeOut(std::string_view text) override;
  void writeErr(std::string_view text) override;
  void pause() override;
  void flush() override;
  void setBeforeInputWait(std::function<void()> hook) override;
  // The tests write their system texts as GBK already.
  std::string systemText(std::string_view text) override {
    return std::string(text);
  }
  [[nodiscard]] bool inputIsTerminal() const override {
    return inputIsTerminal_;
  }

  void setInputIsTerminal(bool atTerminal) { inputIsTerminal_ = atTerminal; }

  [[nodiscard]] std::size_t outputColumns() const override { return columns_; }
  [[nodiscard]] bool showsBlockCharacters() const override { return blocks_; }
  void setOutputColumns(std::size_t columns) { columns_ = columns; }
  void setShowsBlockCharacters(bool shows) { blocks_ = shows; }

  // Makes every write fail once `bytes` more bytes have been written, as
  // a full disk would.
  void failWritesAfter(std::size_t bytes) {
    writeBudget_ = bytes;
    failOnce_ = false;
  }
  // Makes only the one write that would take the output beyond `bytes`
  // more bytes fail; the writes after it succeed, so whatever a caller
  // still writes after a failure shows.
  void failOneWriteAfter(std::size_t bytes) {
    writeBudget_ = bytes;
    failOnce_ = true;
  }
  // Makes every read fail, as a broken input would.
  void failReads() { readsFail_ = true; }

  [[nodiscard]] const std::string& out() const { return out_; }
  [[nodiscard]] const std::string& err() const { return err_; }
  // Everything in the order it happened: output as it is, error text
  // inside "<err>...</err>", each pause as "<pause>", each flush() as
  // "<flush>" and each failed write as "<failed>".
  [[nodiscard]] const std::string& transcript() const { return transcript_; }
  [[nodiscard]] int pauses() const { return pauses_; }

 private:
  std::size_t readInput(char* buffer, std::size_t size);
  void spend(std::size_t bytes);

  std::string input_;
  std::size_t inputPos_ = 0;
  LineReader reader_;
  std::string out_;
  std::string err_;
  std::string transcript_;
  int pauses_ = 0;
  static constexpr std::size_t kNoFailure = static_cast<std::size_t>(-1);
  std::size_t writeBudget_ = kNoFailure;
  bool failOnce_ = false;
  bool readsFail_ = false;
  bool inputIsTerminal_ = false;
  std::size_t columns_ = 80;
  bool blocks_ = false;
  std::function<void()> beforeInputWait_;
};

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_MEMORY_CONSOLE_H_
