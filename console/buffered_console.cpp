#include "console/buffered_console.h"

#include <utility>

namespace quorvane {

BufferedConsole::BufferedConsole()
    : reader_([this](char* buffer, std::size_t size) {
        if (!inputIsReady()) {
          aboutToWaitForInput();
        }
        return readInput(buffer, size);
      }) {
  // Room for a text converted to longer bytes (GBK to UTF-8 is at most
  // half as long again) on top of what may gather before it, so that the
  // buffer is not moved and copied as it fills. Pages it never uses cost
  // no memory.
  gathered_.reserve(kFlushSize + kFlushSize / 2);
}

bool BufferedConsole::readLine(std::string& line) {
  if (!reader_.readLine(line)) {
    return false;
  }
  decodeInput(line);
  return true;
}

void BufferedConsole::writeOut(std::string_view text) {
  // What is gathered goes out before it would pass kFlushSize, so the
  // buffer never grows beyond that, save for one text larger on its own.
  if (gathered_.size() + text.size() > kFlushSize) {
    flush();
  }
  encodeOutput(text, gathered_);
  if (gathered_.size() >= kFlushSize) {
    flush();
  }
}

void BufferedConsole::writeErr(std::string_view text) {
  flush();
  writeError(text);
}

void BufferedConsole::pause() {
  if (inputIsTerminal()) {
    flush();
    waitForKey();
  }
}

void BufferedConsole::flush() {
  if (gathered_.empty()) {
    return;
  }
  // Bytes that failed to go out are dropped with the failure: the run ends
  // on it, and its message must not wait behind them.
  try {
    writeOutput(gathered_);
  } catch (...) {
    gathered_.clear();
    throw;
  }
  gathered_.clear();
}

void BufferedConsole::setBeforeInputWait(std::function<void()> hook) {
  beforeInputWait_ = std::move(hook);
}

void BufferedConsole::encodeOutput(std::string_view text,
                                   std::string& gathered) {
  gathered.append(text);
}

void BufferedConsole::decodeInput(std::string& /*line*/) {}

void BufferedConsole::aboutToWaitForInput() {
  if (beforeInputWait_) {
    beforeInputWait_();
  }
  flush();
}

}  // namespace quorvane
