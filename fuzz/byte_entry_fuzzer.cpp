// Byte entry and the record block on an arbitrary line: the values and
// error lines must be what strtol makes of the entries, and the records
// must be well formed, at the slot's addresses, and absent for a block
// that is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/memory_console.h"
#include "fuzz/oracle.h"
#include "records/byte_entry.h"
#include "records/record_writer.h"

namespace quorvane::fuzz {
namespace {

// The first slot, a slot in the middle, and the slot of the last
// character, whose 56 bytes end at address 0xFFFF.
constexpr int kSlots[] = {1, 506, 8186};

void checkConversion(std::string_view line, const Entries& expected) {
  MemoryConsole console("");
  const std::vector<int> values = convertEntries(line, console);
  require(std::vector<long>(values.begin(), values.end()) == expected.values,
          "the values are those strtol reads");
  require(console.err() == expected.errors,
          "one error line for each entry that does not convert");
  require(console.out().empty(), "conversion writes nothing to output");
}

// `input` as it came, so that translate reads its first line through the
// console's own line reading.
void checkBlock(const std::string& input, const Entries& expected, int slot) {
  MemoryConsole console(input);
  translate(console, slot);
  const std::vector<Record> records = readRecords(console.out());
  const long firstAddress = (static_cast<long>(slot) - 1) * 8;
  const std::vector<Record> block =
      expectedBlock(expected.values, firstAddress);
  require(records == block, "the records are the block's, or none");
  require(console.err() ==
              expected.errors + expectedRefusal(expected.values, firstAddress),
          "the error stream holds the entry errors, then why a block gets "
          "no records");
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace quorvane::fuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = inputLines(input);
  const std::string line = lines.empty() ? "" : lines.front();
  const Entries expected = expectedEntries(line);
  checkConversion(line, expected);
  for (const int slot : kSlots) {
    checkBlock(input, expected, slot);
  }
  return 0;
}
