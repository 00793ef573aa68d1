// diff of two chip images beside show of one: Intel HEX files of the whole
// 64 KiB character area and 16 MiB of random data after it (32-byte
// records, each 64 KiB behind its extended linear address record: about
// 40 MB of text, as a programmer's image of a big chip is), written here
// independently of the tool's code; the second image has one dot of
// character 1 and one byte at 0x800000 changed. Runs are taken in turns
// (show IMAGE --batch, then diff IMAGE CHANGED), and the medians of the
// wall times, of the ratios diff/show taken pair by pair and of the
// processor times are printed beside their targets, with the peak
// resident memory of each (/usr/bin/time). Before timing anything, and
// alone with --check, it checks the answers: status 0 for an image against
// itself, 1 against the changed one, and --batch gives exactly the changed
// character as the changed image holds it.
#include <fcntl.h>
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
constexpr std::size_t kRegions = 1 + 256;  // the area, then 16 MiB
constexpr std::size_t kRecordBytes = 32;
constexpr std::size_t kChangedBeyond = 0x800000;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kTargetRatio = 2;
constexpr long kTargetPeakKiB = 16L * 1024;

const char* const kDigits = "0123456789ABCDEF";

void appendByte(std::string& text, unsigned byte) {
  text.push_back(kDigits[(byte >> 4U) & 0xFU]);
  text.push_back(kDigits[byte & 0xFU]);
}

// One record, its checksum worked out here.
void appendRecord(std::string& text, unsigned type, unsigned offset,
                  const std::uint8_t* data, std::size_t count) {
  unsigned sum = count + (offset >> 8U) + (offset & 0xFFU) + type;
  text.push_back(':');
  appendByte(text, static_cast<unsigned>(count));
  appendByte(text, offset >> 8U);
  appendByte(text, offset & 0xFFU);
  appendByte(text, type);
  for (std::size_t i = 0; i < count; ++i) {
    appendByte(text, data[i]);
    sum += data[i];
  }
  appendByte(text, (0x100U - (sum & 0xFFU)) & 0xFFU);
  text.push_back('\n');
}

std::string imageText(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  text.reserve(kRegions *
               (16 + (kRegionBytes / kRecordBytes) * (12 + 2 * kRecordBytes)));
  for (std::size_t region = 0; region < kRegions; ++region) {
    const std::uint8_t base[2] = {static_cast<std::uint8_t>(region >> 8U),
                                  static_cast<std::uint8_t>(region & 0xFFU)};
    appendRecord(text, 4, 0, base, 2);
    for (std::size_t offset = 0; offset < kRegionBytes;
         offset += kRecordBytes) {
      appendRecord(text, 0, static_cast<unsigned>(offset),
                   &bytes[region * kRegionBytes + offset], kRecordBytes);
    }
  }
  appendRecord(text, 1, 0, nullptr, 0);
  return text;
}

std::string temporaryDirectory() {
  const char* directory = std::getenv("TMPDIR");
  std::string path = std::string(directory != nullptr ? directory : "/tmp") +
                     "/quorvane-diff-bench-XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder in " + path);
  }
  return path;
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file.flush()) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)),
                     std::istreambuf_iterator<char>());
}

using quorvane::bench::median;
using Run = quorvane::bench::ProcessRun;

struct Files {
  std::string directory;
  std::string image;
  std::string changed;
  std::string err;
  std::string report;
};

struct Options {
  std::string tool = QUORVANE_TOOL;
  int runs = 5;
  bool checkOnly = false;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--runs" && i + 1 < argc) {
      options.runs = static_cast<int>(
          std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 1000L));
    } else if (word == "--check") {
      options.checkOnly = true;
    } else if (word == "--tool" && i + 1 < argc) {
      options.tool = argv[++i];
    } else {
      throw std::runtime_error(
          "usage: quorvane_diff_bench [--runs N | --check] [--tool PATH]");
    }
  }
  return options;
}

// Runs `command` with its output collected, in the C locale.
Run collect(const std::vector<std::string>& command) {
  return quorvane::bench::runFed(command, "C", "", 1 << 16);
}

void expect(bool holds, const std::string& what) {
  if (!holds) {
    throw std::runtime_error(what);
  }
}

void check(const Options& options, const Files& files,
           const std::vector<std::uint8_t>& changed) {
  const Run same = collect({options.tool, "diff", files.image, files.image});
  expect(same.status == 0 && same.err.empty(),
         "diff of an image against itself: status " +
             std::to_string(same.status) + " " + same.err);
  const Run batch =
      collect({options.tool, "diff", files.image, files.changed, "--batch"});
  std::string expected = "1\n";
  for (std::size_t k = 0; k < 8; ++k) {
    expected += k == 0 ? "0x" : ",0x";
    appendByte(expected, changed[k]);
  }
  expected += "\n";
  expect(batch.status == 1 && batch.out == expected && batch.err.empty(),
         "diff --batch of the changed image: status " +
             std::to_string(batch.status) + ", " + batch.out + batch.err);
}

Run timed(const std::vector<std::string>& command, const Files& files,
          int wanted) {
  Run run = quorvane::bench::runPrefilled(command, "", files.err);
  expect(run.status == wanted, command[1] + " ended with status " +
                                   std::to_string(run.status) + ": " +
                                   readFile(files.err));
  return run;
}

// /usr/bin/time puts "Command exited with non-zero status 1" before the
// peak of a run that ends with status 1, as diff's does: the last line.
long peakKiB(const std::vector<std::string>& command, const Files& files,
             int wanted) {
  timed(quorvane::bench::underTime(command, files.report), files, wanted);
  std::string report = readFile(files.report);
  while (!report.empty() && report.back() == '\n') {
    report.pop_back();
  }
  const std::size_t lineStart = report.rfind('\n');
  const std::string last =
      report.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
  char* end = nullptr;
  const long kib = std::strtol(last.c_str(), &end, 10);
  expect(!last.empty() && *end == '\0' && kib > 0,
         "/usr/bin/time gave no peak memory: " + report);
  return kib;
}

int runBench(const Options& options) {
  std::vector<std::uint8_t> bytes(kRegions * kRegionBytes);
  std::mt19937 random(20261218);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::generate(bytes.begin(), bytes.end(),
                [&random] { return static_cast<std::uint8_t>(random()); });
  std::vector<std::uint8_t> changed = bytes;
  changed[3] ^= 0x01U;  // one dot of character 1, at address 0
  changed[kChangedBeyond] ^= 0xFFU;
  const std::string directory = temporaryDirectory();
  const Files files{directory, directory + "/image.hex",
                    directory + "/changed.hex", directory + "/err.txt",
                    directory + "/time.txt"};
  const std::string text = imageText(bytes);
  writeFile(files.image, text);
  writeFile(files.changed, imageText(changed));
  const auto cleanUp = [&files] {
    for (const std::string* path :
         {&files.image, &files.changed, &files.err, &files.report}) {
      ::unlink(path->c_str());
    }
    ::rmdir(files.directory.c_str());
  };
  try {
    check(options, files, changed);
    if (options.checkOnly) {
      std::printf(
          "diff of two %.1f MiB chip images: the same, and the changed "
          "character found\n",
          static_cast<double>(text.size()) / kMiB);
      cleanUp();
      return 0;
    }
    const std::vector<std::string> show = {options.tool, "show", files.image,
                                           "--batch"};
    const std::vector<std::string> diff = {options.tool, "diff", files.image,
                                           files.changed};
    std::vector<double> showMs;
    std::vector<double> diffMs;
    std::vector<double> showCpuMs;
    std::vector<double> diffCpuMs;
    std::vector<double> ratios;
    // In turns, so that a busy spell of the machine falls on both alike.
    for (int i = 0; i < options.runs; ++i) {
      const Run one = timed(show, files, 0);
      const Run two = timed(diff, files, 1);
      showMs.push_back(one.seconds * 1e3);
      diffMs.push_back(two.seconds * 1e3);
      showCpuMs.push_back(one.cpuSeconds * 1e3);
      diffCpuMs.push_back(two.cpuSeconds * 1e3);
      ratios.push_back(two.seconds / one.seconds);
    }
    const long showPeak = peakKiB(show, files, 0);
    const long diffPeak = peakKiB(diff, files, 1);
    std::printf("Two %.1f MiB chip images (medians of %d runs in turns)\n",
                static_cast<double>(text.size()) / kMiB, options.runs);
    std::printf("  show IMAGE --batch                 %9.1f ms (cpu %.1f ms)\n",
                median(showMs), median(showCpuMs));
    std::printf("  diff IMAGE CHANGED                 %9.1f ms (cpu %.1f ms)\n",
                median(diffMs), median(diffCpuMs));
    std::printf(
        "  ratio diff/show                    %9.2f   (target at most "
        "%.0f)\n",
        median(ratios), kTargetRatio);
    std::printf("  peak resident memory of show       %9ld KiB\n", showPeak);
    std::printf(
        "  peak resident memory of diff       %9ld KiB (target at "
        "most %ld KiB)\n",
        diffPeak, kTargetPeakKiB);
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return runBench(parseOptions(argc, argv));
  } catch (const std::exception& error) {
    static_cast<void>(
        std::fprintf(stderr, "quorvane_diff_bench: %s\n", error.what()));
    return 1;
  }
}
