/*
 * Plays a console from strings: lines are cut by the reader, which calls back into readInput, and
 * each write is charged to a budget before it is recorded.
 */
#include "console/memory_console.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvane {

MemoryConsole::MemoryConsole(std::string input)
    : input_(std::move(input)), reader_([this](char* buffer, std::size_t size) {
        return readInput(buffer, size);
      }) {}

bool MemoryConsole::readLine(std::string& line) {
  return reader_.readLine(line);
}

void MemoryConsole::writeOut(std::string_view text) {
  // Charged first, so a write that throws leaves none of its text behind.
  spend(text.size());
  out_.append(text);
  transcript_.append(text);
}

void MemoryConsole::writeErr(std::string_view text) {
  spend(text.size());
  err_.append(text);
  transcript_.append("<err>").append(text).append("</err>");
}

void MemoryConsole::pause() {
  ++pauses_;
  transcript_.append("<pause>");
}

void MemoryConsole::flush() { transcript_.append("<flush>"); }

void MemoryConsole::setBeforeInputWait(std::function<void()> hook) {
  beforeInputWait_ = std::move(hook);
}

std::size_t MemoryConsole::readInput(char* buffer, std::size_t size) {
  // Runs even when the input is used up, so the hook also fires for the read that finds the end.
  if (beforeInputWait_) {
    beforeInputWait_();
  }
  if (readsFail_) {
    throw InputFailure("read failed");
  }
  const std::size_t count = std::min(size, input_.size() - inputPos_);
  if (count > 0) {
    std::memcpy(buffer, input_.data() + inputPos_, count);
  }
  inputPos_ += count;
  return count;
}

void MemoryConsole::spend(std::size_t bytes) {
  if (writeBudget_ == kNoFailure) {
    return;
  }
  // With 5 bytes left, a write of 5 passes and leaves 0, while a write of 6 fails whole. A budget
  // of 0 then fails every later non-empty write.
  if (bytes > writeBudget_) {
    writeBudget_ = failOnce_ ? kNoFailure : 0;
    transcript_.append("<failed>");
    throw OutputFailure("write failed");
  }
  writeBudget_ -= bytes;
}

}  // namespace quorvane
