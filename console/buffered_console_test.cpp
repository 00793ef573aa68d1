/*
 * Pins down when BufferedConsole lets gathered output go, by logging the raw calls that reach the
 * platform and comparing the whole log, so that order and absence count as much as content. Most
 * tests feed a LoggingConsole a list of steps through run(), which turns output failures into log
 * entries. The log, the flags and the queued input belong to one console, so each case builds its
 * own.
 */
#include "console/buffered_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// A platform that logs what reaches it: "<read>" for each read of the
// input, "<out:...>" and "<err:...>" for each write to the two streams (a
// "!" inside for an output write that fails), "<key>" for a wait for a
// key. Each read hands over the next of `chunks`, as a pipe would hand
// over what a writer has sent.
class LoggingConsole : public BufferedConsole {
 public:
  // Without chunks the first read already meets the end of the input.
  explicit LoggingConsole(std::deque<std::string> chunks = {})
      : chunks_(std::move(chunks)) {}

  [[nodiscard]] bool inputIsTerminal() const override { return atTerminal; }
  std::string systemText(std::string_view text) override {
    return std::string(text);
  }

  std::string log;
  bool atTerminal = false;
  // While false, every read of the input counts as one that may wait, so the hook and a flush come
  // before it.
  bool inputReady = false;
  bool outputFails = false;

 private:
  std::size_t readInput(char* buffer, std::size_t size) override {
    // Logged before the queue is looked at, so a read that only finds the end of the input shows
    // up as well.
    log += "<read>";
    if (chunks_.empty()) {
      return 0;
    }
    const std::string chunk = chunks_.front();
    // The chunk leaves the queue whole, so chunks must be no longer than the `size` asked for.
    chunks_.pop_front();
    const std::size_t count = std::min(size, chunk.size());
    std::copy_n(chunk.data(), count, buffer);
    return count;
  }
  void writeOutput(std::string_view bytes) override {
    // The attempt is logged before the throw, so a failed write of "A" leaves "<out:A!>" in the
    // log.
    log.append("<out:").append(bytes).append(outputFails ? "!>" : ">");
    if (outputFails) {
      throw OutputFailure("write failed");
    }
  }
  void writeError(std::string_view text) override {
    log.append("<err:").append(text).append(">");
  }
  void waitForKey() override { log += "<key>"; }
  [[nodiscard]] bool inputIsReady() const override { return inputReady; }

  std::deque<std::string> chunks_;
};

// Runs `steps` ("out TEXT", "err TEXT", "read", "pause", "flush", and
// "mark", which logs "|") and logs a failed step as "{failed}".
void run(LoggingConsole& console, const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    // With no space in the step, find() gives npos and substr() takes the whole step as the verb.
    const std::string verb = step.substr(0, step.find(' '));
    // "out A" has 5 characters and its verb 3, so the text starts at 4; "read" is no longer than
    // its verb and gets an empty text.
    const std::string text =
        step.size() > verb.size() ? step.substr(verb.size() + 1) : "";
    try {
      std::string line;
      if (verb == "out") {
        console.writeOut(text);
      } else if (verb == "err") {
        console.writeErr(text);
      } else if (verb == "read") {
        // Neither the line nor the result is looked at: only what the read does to the log matters
        // here.
        console.readLine(line);
      } else if (verb == "pause") {
        console.pause();
      } else if (verb == "flush") {
        console.flush();
      } else if (verb == "mark") {
        console.log += "|";
      } else {
        // FAIL() returns from run(), so the steps after an unknown one are not carried out; it
        // compiles only because run() returns void.
        FAIL() << "unknown step " << step;
      }
    } catch (const OutputFailure&) {
      console.log += "{failed}";
    }
  }
}

TEST(BufferedConsole, OutputGoesOutOnlyWhenSomeoneCouldBeWaitingForIt) {
  // "|" parts what went out by itself from what only the last flush brings. In the second case the
  // first read takes in "1\n2\n", so the second finds its line already held, and B and C wait
  // together for the flush.
  const struct {
    const char* name;
    std::deque<std::string> input;
    bool atTerminal;
    std::vector<std::string> steps;
    std::string log;
  } cases[] = {
      {"before a read that must wait",
       {"1\n"},
       false,
       {"out A", "out B", "read", "mark"},
       "<out:AB><read>|"},
      {"not before a read that finds a whole line at hand",
       {"1\n2\n"},
       false,
       {"out A", "read", "out B", "read", "out C", "mark", "flush"},
       "<out:A><read>|<out:BC>"},
      {"before each read while a line is still incomplete",
       {"1", "2\n"},
       false,
       {"out A", "read", "mark"},
       "<out:A><read><read>|"},
      {"not after the input has ended, until the flush",
       {},
       false,
       {"out A", "read", "out B", "read", "mark", "flush"},
       "<out:A><read>|<out:B>"},
      {"before standard error, which is never held",
       {},
       false,
       {"out A", "err E", "err F", "out B", "mark", "flush"},
       "<out:A><err:E><err:F>|<out:B>"},
      {"before the pause at a terminal",
       {},
       true,
       {"out A", "pause", "mark"},
       "<out:A><key>|"},
      {"not for a pause that does not wait",
       {},
       false,
       {"out A", "pause", "mark", "flush"},
       "|<out:A>"},
      {"never as an empty write",
       {"1\n"},
       true,
       {"flush", "read", "err E", "pause", "flush"},
       "<read><err:E><key>"},
  };
  for (const auto& c : cases) {
    LoggingConsole console(c.input);
    console.atTerminal = c.atTerminal;
    run(console, c.steps);
    EXPECT_EQ(console.log, c.log) << c.name;
  }
}

TEST(BufferedConsole, AFailedFlushIsReportedAtEveryMomentAndDropsWhatFailed) {
  // A flush that fails throws before the step's own work, so E is never written in the second
  // case; what was gathered is dropped, so F then goes out with no second try at A.
  const struct {
    const char* name;
    std::vector<std::string> steps;
    std::string log;
  } cases[] = {
      {"before a read: the read does not happen",
       {"out A", "read", "err E"},
       "<out:A!>{failed}<err:E>"},
      {"before standard error: the error text is not written",
       {"out A", "err E", "err F"},
       "<out:A!>{failed}<err:F>"},
      {"at the end", {"out A", "flush", "flush"}, "<out:A!>{failed}"},
  };
  for (const auto& c : cases) {
    // Input is there to be read, so a missing "<read>" can only come from the failed flush.
    LoggingConsole console({"1\n"});
    console.outputFails = true;
    run(console, c.steps);
    EXPECT_EQ(console.log, c.log) << c.name;
  }
  // The pause needs a terminal, as otherwise it neither flushes nor waits.
  LoggingConsole atTerminal;
  atTerminal.atTerminal = true;
  atTerminal.outputFails = true;
  run(atTerminal, {"out A", "pause"});
  EXPECT_EQ(atTerminal.log, "<out:A!>{failed}") << "no wait for a key";
}

std::vector<std::size_t> repeated(std::size_t size, std::size_t count) {
  // Parentheses matter: braces would make a vector of the two numbers themselves.
  return std::vector<std::size_t>(count, size);
}

// The sizes of the writes that texts of the given sizes bring about; the
// rest stays gathered.
TEST(BufferedConsole, FlushesWholeTextsBeforeTheyPass64KiB) {
  // 64 texts of 1024 reach 65536 exactly and go out at once. Of 70 texts of 1000, the 66th would
  // make 66000, so 65000 goes out before it and the rest stays. The text of 200000 first pushes
  // out the 10 before it, then goes out alone.
  const struct {
    std::vector<std::size_t> texts;
    std::vector<std::size_t> writes;
  } cases[] = {
      // clang-format off
      {repeated(1024, 63), {}},
      {repeated(1024, 64), {65536}},
      {repeated(1024, 65), {65536}},
      {repeated(1000, 70), {65000}},
      {{65535, 65535}, {65535}},
      {{10, 200000, 10}, {10, 200000}},
      // clang-format on
  };
  for (const auto& c : cases) {
    LoggingConsole console;
    for (const std::size_t size : c.texts) {
      // The filler must not contain ">" or "<out:", as the sizes are read back from the log by
      // searching for these.
      console.writeOut(std::string(size, 'x'));
    }
    std::vector<std::size_t> writes;
    std::size_t begin = 0;
    while ((begin = console.log.find("<out:", begin)) != std::string::npos) {
      const std::size_t end = console.log.find('>', begin);
      // 5 is the length of "<out:": with 10 bytes written at the log's start, `end` is 15 and the
      // size 10.
      writes.push_back(end - begin - 5);
      begin = end;
    }
    EXPECT_EQ(writes, c.writes) << c.texts.size() << " texts";
  }
}

TEST(BufferedConsole, TheHookRunsAtEachWaitAndItsOutputGoesOutWithThatFlush) {
  LoggingConsole console({"1", "\n2\n"});
  console.setBeforeInputWait([&console] { console.writeOut("H"); });
  run(console, {"out A", "read", "out B", "read", "mark", "flush"});
  // The first line needs two reads, so the hook runs twice: its first H joins A, its second goes
  // out alone. The line "2" is then already held, so the second readLine brings no hook, and B
  // stays until the flush.
  EXPECT_EQ(console.log, "<out:AH><read><out:H><read>|<out:B>");
}

// Input already at hand (a file, a pipe whose writer is ahead) cannot
// keep anyone waiting: neither the hook nor a flush comes before its read.
TEST(BufferedConsole, AReadThatCannotWaitNeitherFlushesNorRunsTheHook) {
  // The same chunks and steps as in the hook test above; only inputReady differs, so the missing H
  // and the late A are due to it alone.
  LoggingConsole console({"1", "\n2\n"});
  console.inputReady = true;
  console.setBeforeInputWait([&console] { console.writeOut("H"); });
  run(console, {"out A", "read", "out B", "read", "mark", "flush"});
  EXPECT_EQ(console.log, "<read><read>|<out:AB>");
}

TEST(BufferedConsole, AnExceptionFromTheHookLeavesReadLineAndNothingIsRead) {
  LoggingConsole console({"1\n"});
  console.setBeforeInputWait([] { throw std::runtime_error("hook"); });
  std::string line;
  console.writeOut("A");
  // Called directly, since run() would not catch this exception. The hook comes before the flush,
  // so A is still gathered afterwards.
  EXPECT_THROW(console.readLine(line), std::runtime_error);
  // An empty function takes the hook away, so the next read can go ahead.
  console.setBeforeInputWait({});
  run(console, {"mark", "read"});
  // Nothing stands before "|", so the failed call neither wrote nor read; the later read then
  // sends A out first, as usual.
  EXPECT_EQ(console.log, "|<out:A><read>");
}

}  // namespace
}  // namespace quorvane
