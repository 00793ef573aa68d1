// Whole runs of the dialogue on arbitrary input bytes. A run must end with
// status 0, write exactly the records and the error text a model of the
// dialogue expects (well formed, and none for a refused block), pause once
// for each cycle that reached the bytes, and never outlive its input. The
// same input run with one write failing part-way (the writes after it
// would succeed) must write what a whole run writes first, nothing after
// the failed write but the failure's message, and end with status 1.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "fuzz/oracle.h"
#include "texts/texts.h"

namespace quorvane::fuzz {
namespace {

const BannerSettings kSettings{"https://example.com/dot-matrix",
                               "maker@example.com"};

struct Expectation {
  std::vector<Record> records;
  std::string errors;
  std::size_t cycles = 0;
  int pauses = 0;
};

std::optional<long> characterNumber(const std::string& line) {
  if (line.empty() ||
      line.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::size_t first = line.find_first_not_of('0');
  if (first == std::string::npos || line.size() - first > 4) {
    return std::nullopt;
  }
  const long number = std::stol(line.substr(first));
  if (number > 5119) {
    return std::nullopt;
  }
  return number;
}

long slotOfNumber(long number) {
  return number > 9 ? (number / 10) * 16 + number % 10 + 1 : number;
}

Expectation model(const std::vector<std::string>& lines) {
  Expectation expectation;
  std::size_t next = 0;
  while (next < lines.size()) {
    ++expectation.cycles;
    const std::optional<long> number = characterNumber(lines[next++]);
    if (!number) {
      continue;
    }
    const std::string byteLine = next < lines.size() ? lines[next++] : "";
    ++expectation.pauses;
    const Entries entries = expectedEntries(byteLine);
    const long firstAddress = (slotOfNumber(*number) - 1) * 8;
    const std::vector<Record> block =
        expectedBlock(entries.values, firstAddress);
    expectation.errors.append(entries.errors)
        .append(expectedRefusal(entries.values, firstAddress));
    expectation.records.insert(expectation.records.end(), block.begin(),
                               block.end());
  }
  return expectation;
}

std::uint64_t fingerprint(std::string_view input) {
  return std::accumulate(input.begin(), input.end(), 14695981039346656037u,
                         [](std::uint64_t hash, char c) {
                           return (hash ^ static_cast<unsigned char>(c)) *
                                  1099511628211u;
                         });
}

void checkWholeRun(const MemoryConsole& console, int status,
                   const std::string& input) {
  require(status == 0, "a run whose streams work ends with status 0");
  const Expectation expected = model(inputLines(input));
  require(readRecords(console.out()) == expected.records,
          "the records are those of the blocks that are not refused");
  require(console.err() == expected.errors,
          "the error stream holds each cycle's entry errors and refusal");
  require(console.pauses() == expected.pauses,
          "one pause for each cycle that reached the bytes");
  require(countOf(console.out(), texts::kNumberPrompt) == expected.cycles + 1,
          "one cycle for each number line, then the end of input");
}

void checkFailingRun(const MemoryConsole& whole, const std::string& input) {
  const std::size_t written = whole.out().size() + whole.err().size();
  MemoryConsole console(input);
  console.failOneWriteAfter(fingerprint(input) % written);
  require(runDialogue(console, kSettings) == 1,
          "a failed write ends the run with status 1");
  const std::string& part = console.transcript();
  const std::size_t failed = part.rfind("<failed>");
  require(failed != std::string::npos, "the run tried a write that failed");
  require(whole.transcript().compare(0, failed, part, 0, failed) == 0,
          "up to the failed write the run writes what a whole run does");
  const std::string end =
      "<failed><err>" + std::string(kOutputFailureLine) + "</err>";
  require(part.substr(failed) == end,
          "nothing but the failure's message follows a failed write");
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace quorvane::fuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);
  quorvane::MemoryConsole console(input);
  const int status = quorvane::runDialogue(console, kSettings);
  checkWholeRun(console, status, input);
  checkFailingRun(console, input);
  return 0;
}
