// The inner loops, with the console layer writing to memory: byte entry
// (entries parsed per second), record writing (records per second) and
// whole cycles (characters per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "console/memory_console.h"
#include "dialogue/dialogue.h"
#include "hexfile/hex_file.h"
#include "records/byte_entry.h"
#include "records/record_writer.h"

namespace {

std::vector<int> randomBytes(std::size_t count) {
  std::mt19937 random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::vector<int> values(count);
  std::generate(values.begin(), values.end(),
                [&random] { return static_cast<int>(random() & 0xFF); });
  return values;
}

// Entries as an extraction page writes them, with an occasional space
// after the comma, as pasted lines often have.
std::string entryLine(const std::vector<int>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    char entry[8];
    static_cast<void>(std::snprintf(entry, sizeof entry, "%s0x%02X",
                                    i == 0 ? "" : ",", values[i]));
    line += entry;
    if (i % 8 == 7) {
      line += ' ';
    }
  }
  return line;
}

void byteEntry(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::string line = entryLine(randomBytes(count));
  quorvane::MemoryConsole console("");
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    std::vector<int> values = quorvane::convertEntries(line, console);
    benchmark::DoNotOptimize(values.data());
  }
  if (!console.err().empty() ||
      quorvane::convertEntries(line, console).size() != count) {
    state.SkipWithError("the line did not convert in full");
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * count));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(byteEntry)->Arg(8)->Arg(64)->Arg(4096);

// A memory console keeps all it is given, so a fresh one takes over after
// this many records; its making is counted, spread over them.
constexpr std::size_t kRecordsPerConsole = 1 << 16;

void recordWriting(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<int> values = randomBytes(count);
  auto console = std::make_unique<quorvane::MemoryConsole>("");
  std::size_t written = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    if (written >= kRecordsPerConsole) {
      console = std::make_unique<quorvane::MemoryConsole>("");
      written = 0;
    }
    quorvane::writeBlock(*console, values, 1);
    written += count;
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(recordWriting)->Arg(8)->Arg(4096);

// Whole cycles as the batch runs them: banner, number, eight bytes,
// records, continue message.
constexpr int kCharactersPerRun = 256;

std::string cycleInput() {
  std::string input;
  for (int number = 1; number <= kCharactersPerRun; ++number) {
    input += std::to_string(number) + "\n" + entryLine(randomBytes(8)) + "\n";
  }
  return input;
}

void wholeCycles(benchmark::State& state) {
  const std::string input = cycleInput();
  const quorvane::BannerSettings settings{"https://example.com/dot-matrix",
                                          "maker@example.com"};
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    quorvane::MemoryConsole console(input);
    benchmark::DoNotOptimize(quorvane::runDialogue(console, settings));
  }
  state.SetItemsProcessed(state.iterations() * kCharactersPerRun);
}
BENCHMARK(wholeCycles);

// The display's hex file: 16 regions of 64 KiB in 16-byte records, each
// behind its extended linear address record, as its tools write them.
std::string hexImage() {
  constexpr int kRegions = 16;
  std::mt19937 random(11);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::string text;
  char line[48];
  for (int region = 0; region < kRegions; ++region) {
    const int base = 2 + 4 + (region >> 8) + (region & 0xFF);
    static_cast<void>(std::snprintf(line, sizeof line, ":02000004%04X%02X\n",
                                    region, (0x100 - (base & 0xFF)) & 0xFF));
    text += line;
    for (int offset = 0; offset < 0x10000; offset += 16) {
      int sum = 16 + (offset >> 8) + (offset & 0xFF);
      int at = std::snprintf(line, sizeof line, ":10%04X00", offset);
      for (int i = 0; i < 16; ++i) {
        const int value = static_cast<int>(random() & 0xFF);
        sum += value;
        at += std::snprintf(line + at, sizeof line - at, "%02X", value);
      }
      static_cast<void>(std::snprintf(line + at, sizeof line - at, "%02X\n",
                                      (0x100 - (sum & 0xFF)) & 0xFF));
      text += line;
    }
  }
  return text + ":00000001FF\n";
}

// Reading and checking the file, what every save does twice: bytes a
// second.
void hexFileParse(benchmark::State& state) {
  const std::string image = hexImage();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    auto parsed = quorvane::HexFile::parse(image, "\n");
    if (!std::holds_alternative<quorvane::HexFile>(parsed)) {
      state.SkipWithError("the image was refused");
      break;
    }
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(hexFileParse)->Unit(benchmark::kMillisecond);

// A whole patch: read, 100 whole characters put, the text moved out.
void hexFilePatch(benchmark::State& state) {
  const std::string image = hexImage();
  const std::vector<std::uint8_t> character = {0x00, 0x7E, 0x81, 0xA5,
                                               0x81, 0x99, 0x7E, 0x00};
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    auto parsed = quorvane::HexFile::parse(image, "\n");
    auto* file = std::get_if<quorvane::HexFile>(&parsed);
    if (file == nullptr) {
      state.SkipWithError("the image was refused");
      break;
    }
    for (std::uint32_t address = 0; address < 100 * 640; address += 640) {
      file->put(address, character);
    }
    benchmark::DoNotOptimize(std::move(*file).render());
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(hexFilePatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
