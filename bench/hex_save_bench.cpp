// A save into a big display file: Intel HEX files of many 64 KiB regions
// of 16-byte records, each region behind its extended linear address
// record, written here independently of the tool's code. The tool takes
// 100 whole characters from a pipe and saves them into the file with
// --hex; beside it `cp` copies the same file and `sync` flushes the copy
// to the disk (fsync), the least any tool that rewrites the file must do.
// Runs are taken in turns, the file put back (and flushed) before each,
// untimed. Prints medians of the wall times, of the ratios tool/(cp +
// fsync) and of the tool's time for the biggest file over that for the
// first, each beside its target, the processor time of both (which the
// other work of a busy machine does not stretch), and the tool's peak
// resident memory (/usr/bin/time). Before timing anything it checks one save:
// objcopy reads the saved file, and its bytes must be the generated ones with
// the 800 put at their addresses; every line but those of the records that hold
// them must be as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/process.h"

namespace {

constexpr std::size_t kRegionBytes = 0x10000;
constexpr std::size_t kRecordBytes = 16;
constexpr int kCharacters = 100;
constexpr int kBytesPerCharacter = 8;
constexpr double kMiB = 1024.0 * 1024.0;
// What the ratios and the peak are held against.
constexpr double kTargetRatioToCopy = 5;
constexpr double kTargetBigToFirst = 13;

const char* const kDigits = "0123456789ABCDEF";

void appendByte(std::string& text, unsigned byte) {
  text.push_back(kDigits[(byte >> 4) & 0xF]);
  text.push_back(kDigits[byte & 0xF]);
}

// One record, its checksum worked out here.
void appendRecord(std::string& text, unsigned type, unsigned offset,
                  const std::uint8_t* data, std::size_t count) {
  unsigned sum = count + (offset >> 8) + (offset & 0xFF) + type;
  text.push_back(':');
  appendByte(text, count);
  appendByte(text, offset >> 8);
  appendByte(text, offset & 0xFF);
  appendByte(text, type);
  for (std::size_t i = 0; i < count; ++i) {
    appendByte(text, data[i]);
    sum += data[i];
  }
  appendByte(text, (0x100 - (sum & 0xFF)) & 0xFF);
  text.push_back('\n');
}

// The bytes of a file, from address 0 on without a gap, and its text.
struct Image {
  std::vector<std::uint8_t> bytes;
  std::string text;
};

constexpr std::size_t kRegionTextBytes =
    16 + (kRegionBytes / kRecordBytes) * (11 + 2 * kRecordBytes + 1);

Image makeImage(double mebibytes) {
  const auto regions = std::max<std::size_t>(
      1, static_cast<std::size_t>(mebibytes * kMiB / kRegionTextBytes));
  Image image;
  image.bytes.resize(regions * kRegionBytes);
  std::mt19937 random(20261216);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::generate(image.bytes.begin(), image.bytes.end(),
                [&random] { return static_cast<std::uint8_t>(random()); });
  image.text.reserve(regions * kRegionTextBytes + 16);
  for (std::size_t region = 0; region < regions; ++region) {
    const std::uint8_t base[2] = {static_cast<std::uint8_t>(region >> 8),
                                  static_cast<std::uint8_t>(region & 0xFF)};
    appendRecord(image.text, 4, 0, base, 2);
    for (std::size_t offset = 0; offset < kRegionBytes;
         offset += kRecordBytes) {
      appendRecord(image.text, 0, static_cast<unsigned>(offset),
                   &image.bytes[region * kRegionBytes + offset], kRecordBytes);
    }
  }
  appendRecord(image.text, 1, 0, nullptr, 0);
  return image;
}

// The character numbers' slots as the display lays them out: units 0 to 9
// of each group of sixteen, the first group from 1.
std::uint32_t addressOfCharacter(int number) {
  const int slot = number <= 9 ? number : (number / 10) * 16 + number % 10 + 1;
  return static_cast<std::uint32_t>((slot - 1) * kBytesPerCharacter);
}

// The tool's input: 100 characters spread over the font, random bytes,
// and the image as the save must leave it.
struct Blocks {
  std::string input;
  std::vector<std::uint32_t> addresses;
};

Blocks makeBlocks(Image& expected) {
  std::mt19937 random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  Blocks blocks;
  for (int i = 0; i < kCharacters; ++i) {
    const int number = 1 + i * 51;
    const std::uint32_t address = addressOfCharacter(number);
    blocks.input += std::to_string(number) + "\n";
    for (int j = 0; j < kBytesPerCharacter; ++j) {
      const auto value = static_cast<std::uint8_t>(random());
      expected.bytes[address + j] = value;
      blocks.input += j == 0 ? "0x" : ",0x";
      appendByte(blocks.input, value);
    }
    blocks.input += "\n";
    blocks.addresses.push_back(address);
  }
  return blocks;
}

std::string temporaryDirectory() {
  const char* directory = std::getenv("TMPDIR");
  std::string path = std::string(directory != nullptr ? directory : "/tmp") +
                     "/quorvane-hex-bench-XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder in " + path);
  }
  return path;
}

// Writes `text` to `path` and flushes it to the disk, so that no write
// left over from putting the file back falls into a timed run.
void writeFile(const std::string& path, const std::string& text) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::size_t written = 0;
  while (fd >= 0 && written < text.size()) {
    const ssize_t count =
        ::write(fd, text.data() + written, text.size() - written);
    if (count <= 0) {
      break;
    }
    written += static_cast<std::size_t>(count);
  }
  const bool flushed = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) {
    ::close(fd);
  }
  if (written != text.size() || !flushed) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path);
  }
  return std::string((std::istreambuf_iterator<char>(file)),
                     std::istreambuf_iterator<char>());
}

using quorvane::bench::median;
using quorvane::bench::runPrefilled;
using Run = quorvane::bench::ProcessRun;

struct Files {
  std::string directory;
  std::string original;  // the generated file, never changed
  std::string saved;     // the tool's, put back before each run
  std::string copy;      // cp's
  std::string err;
  std::string report;  // /usr/bin/time's
};

Files filesIn(const std::string& directory) {
  return {directory,
          directory + "/original.hex",
          directory + "/display.hex",
          directory + "/copy.hex",
          directory + "/err.txt",
          directory + "/time.txt"};
}

void removeFiles(const Files& files) {
  for (const std::string* path : {&files.original, &files.saved, &files.copy,
                                  &files.err, &files.report}) {
    ::unlink(path->c_str());
  }
  ::unlink((files.directory + "/saved.bin").c_str());
  ::rmdir(files.directory.c_str());
}

Run runTool(const std::string& tool, const Files& files, const Image& image,
            const Blocks& blocks, const std::string& prefix = "") {
  writeFile(files.saved, image.text);
  std::vector<std::string> command = {tool, "--hex", files.saved};
  if (!prefix.empty()) {
    command = quorvane::bench::underTime(command, files.report);
  }
  Run run = runPrefilled(command, blocks.input, files.err);
  const std::string err = readFile(files.err);
  if (run.status != 0 || !err.empty()) {
    throw std::runtime_error("the tool ended with status " +
                             std::to_string(run.status) + ": " + err);
  }
  return run;
}

Run runCopy(const Files& files) {
  ::unlink(files.copy.c_str());
  Run copy = runPrefilled({"cp", files.original, files.copy}, "", files.err);
  const Run sync = runPrefilled({"sync", files.copy}, "", files.err);
  if (copy.status != 0 || sync.status != 0) {
    throw std::runtime_error("cp or sync failed");
  }
  copy.seconds += sync.seconds;
  copy.cpuSeconds += sync.cpuSeconds;
  return copy;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The saved file as objcopy reads it, and line by line against the
// generated one: only records of the first region at the blocks'
// addresses may differ.
void checkSaved(const Files& files, const Image& original,
                const Image& expected, const Blocks& blocks) {
  const std::string binary = files.directory + "/saved.bin";
  const Run objcopy = runPrefilled(
      {"objcopy", "-I", "ihex", "-O", "binary", files.saved, binary}, "",
      files.err);
  if (objcopy.status != 0) {
    throw std::runtime_error("objcopy refuses the saved file: " +
                             readFile(files.err));
  }
  const std::string bytes = readFile(binary);
  ::unlink(binary.c_str());
  if (bytes.size() != expected.bytes.size()) {
    throw std::runtime_error("objcopy reads " + std::to_string(bytes.size()) +
                             " bytes from the saved file");
  }
  const auto [differs, unused] =
      std::mismatch(expected.bytes.begin(), expected.bytes.end(), bytes.begin(),
                    [](std::uint8_t want, char got) {
                      return want == static_cast<std::uint8_t>(got);
                    });
  if (differs != expected.bytes.end()) {
    throw std::runtime_error("objcopy reads another byte at address " +
                             std::to_string(differs - expected.bytes.begin()) +
                             " of the saved file");
  }
  const std::vector<std::string> before = linesOf(original.text);
  const std::vector<std::string> after = linesOf(readFile(files.saved));
  if (before.size() != after.size()) {
    throw std::runtime_error("the saved file has other lines");
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Line 1 is the first region's address record; line 2 + n its n-th
    // data record.
    const std::size_t address = (i - 1) * kRecordBytes;
    const bool mayChange =
        i >= 1 && address < kRegionBytes &&
        std::any_of(blocks.addresses.begin(), blocks.addresses.end(),
                    [address](std::uint32_t at) {
                      return at < address + kRecordBytes &&
                             address < at + kBytesPerCharacter;
                    });
    if (!mayChange && before[i] != after[i]) {
      throw std::runtime_error("line " + std::to_string(i + 1) +
                               " changed, which no block reaches");
    }
  }
}

long peakKiB(const std::string& tool, const Files& files, const Image& image,
             const Blocks& blocks) {
  runTool(tool, files, image, blocks, "/usr/bin/time");
  return quorvane::bench::peakKiBFrom(files.report);
}

struct Options {
  std::string tool = QUORVANE_TOOL;
  int runs = 7;
  bool checkOnly = false;
  std::vector<double> sizes = {16, 200};  // MiB
};

std::vector<double> parseSizes(const std::string& list) {
  std::vector<double> sizes;
  std::size_t at = 0;
  while (at <= list.size()) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    const double size =
        std::strtod(list.substr(at, comma - at).c_str(), nullptr);
    if (size <= 0 || size > 4096) {
      throw std::runtime_error("sizes are MiB from 0 to 4096: " + list);
    }
    sizes.push_back(size);
    at = comma + 1;
  }
  return sizes;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--runs" && i + 1 < argc) {
      options.runs = static_cast<int>(
          std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 1000L));
    } else if (word == "--check") {
      options.checkOnly = true;
    } else if (word == "--sizes" && i + 1 < argc) {
      options.sizes = parseSizes(argv[++i]);
    } else if (word == "--tool" && i + 1 < argc) {
      options.tool = argv[++i];
    } else {
      throw std::runtime_error(
          "usage: quorvane_hex_save_bench [--runs N | --check] "
          "[--sizes MIB,MIB...] [--tool PATH]");
    }
  }
  return options;
}

struct Figures {
  double fileMiB = 0;
  double toolMs = 0;
  double copyMs = 0;
  double toolCpuMs = 0;
  double copyCpuMs = 0;
  double ratio = 0;
  long peakKiB = 0;
  double peakLimitKiB = 0;
};

Figures measure(const Options& options, double mebibytes) {
  const Image image = makeImage(mebibytes);
  Image expected = image;
  const Blocks blocks = makeBlocks(expected);
  const Files files = filesIn(temporaryDirectory());
  Figures figures;
  figures.fileMiB = static_cast<double>(image.text.size()) / kMiB;
  try {
    writeFile(files.original, image.text);
    runTool(options.tool, files, image, blocks);
    checkSaved(files, image, expected, blocks);
    if (options.checkOnly) {
      removeFiles(files);
      return figures;
    }
    std::vector<double> tool;
    std::vector<double> copy;
    std::vector<double> toolCpu;
    std::vector<double> copyCpu;
    std::vector<double> ratios;
    // In turns, so that a busy spell of the machine falls on both alike.
    for (int i = 0; i < options.runs; ++i) {
      const Run saved = runTool(options.tool, files, image, blocks);
      const Run copied = runCopy(files);
      tool.push_back(saved.seconds * 1e3);
      copy.push_back(copied.seconds * 1e3);
      toolCpu.push_back(saved.cpuSeconds * 1e3);
      copyCpu.push_back(copied.cpuSeconds * 1e3);
      ratios.push_back(tool.back() / copy.back());
    }
    for (int i = 0; i < 3; ++i) {
      figures.peakKiB = std::max(figures.peakKiB,
                                 peakKiB(options.tool, files, image, blocks));
    }
    figures.toolMs = median(tool);
    figures.copyMs = median(copy);
    figures.toolCpuMs = median(toolCpu);
    figures.copyCpuMs = median(copyCpu);
    figures.ratio = median(ratios);
    figures.peakLimitKiB =
        2.0 * static_cast<double>(image.text.size()) / 1024 + 4096;
  } catch (...) {
    removeFiles(files);
    throw;
  }
  removeFiles(files);
  return figures;
}

void print(const Figures& figures, int runs) {
  std::printf(
      "Save of %d characters into a %.1f MiB hex file (medians of %d "
      "runs)\n",
      kCharacters, figures.fileMiB, runs);
  std::printf("  tool --hex, 100 blocks from a pipe  %9.1f ms\n",
              figures.toolMs);
  std::printf("  cp + fsync of the same file         %9.1f ms\n",
              figures.copyMs);
  std::printf(
      "  processor time (user + system)      %9.1f ms, cp + fsync %.1f ms\n",
      figures.toolCpuMs, figures.copyCpuMs);
  std::printf(
      "  ratio tool/(cp + fsync)             %9.2f   (target at most "
      "%.0f)\n",
      figures.ratio, kTargetRatioToCopy);
  std::printf(
      "  peak resident memory of the tool    %9ld KiB (target at most "
      "%.0f KiB: twice the file and 4 MiB)\n",
      figures.peakKiB, figures.peakLimitKiB);
}

int runBench(const Options& options) {
  std::vector<Figures> all;
  for (const double size : options.sizes) {
    all.push_back(measure(options, size));
    if (options.checkOnly) {
      std::printf(
          "Hex save: %.1f MiB file of 64 KiB regions, %d characters "
          "saved and read back by objcopy as put\n",
          all.back().fileMiB, kCharacters);
    } else {
      print(all.back(), options.runs);
    }
  }
  if (!options.checkOnly && all.size() > 1) {
    const Figures& first = all.front();
    const Figures& last = all.back();
    std::printf(
        "Tool's time, %.1f MiB file over %.1f MiB file: %.2f for "
        "%.2f times the size (target at most %.0f)\n",
        last.fileMiB, first.fileMiB, last.toolMs / first.toolMs,
        last.fileMiB / first.fileMiB, kTargetBigToFirst);
    std::printf("  the same for its processor time: %.2f\n",
                last.toolCpuMs / first.toolCpuMs);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return runBench(parseOptions(argc, argv));
  } catch (const std::exception& error) {
    static_cast<void>(
        std::fprintf(stderr, "quorvane_hex_save_bench: %s\n", error.what()));
    return 1;
  }
}
