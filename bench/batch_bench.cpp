// The whole-font batch: every character number from 1 to 5119, each with
// eight random bytes, piped through the tool in one run, its output read
// from a pipe. Beside it the floor program writes the same output, one
// write(2) a line and again in 64 KiB pieces. Prints wall times, peak
// resident memory and the ratios tool/floor, medians of several runs taken
// in turns. The tool runs the batch a second time with --hex into a full
// 64 KiB image file, to show what saving into the display's file costs.
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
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
#include "dialogue/banner_settings.h"

namespace {

constexpr int kLastCharacter = 5119;
constexpr int kBytesPerCharacter = 8;

struct Batch {
  std::string input;
  std::string expected;
};

int slotOfCharacter(int number) {
  return number <= 9 ? number : (number / 10) * 16 + number % 10 + 1;
}

// The display's whole 64 KiB as 16-byte data records, as its own tools
// write it, all bytes 0xFF: every slot is covered, so a save changes
// records and adds none.
std::string fullImage() {
  std::string image;
  for (int address = 0; address < 0x10000; address += 16) {
    const int sum = 16 + (address >> 8) + (address & 0xFF) + 16 * 0xFF;
    char line[48];
    static_cast<void>(std::snprintf(
        line, sizeof line, ":10%04X00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF%02X\n",
        address, (0x100 - (sum & 0xFF)) & 0xFF));
    image += line;
  }
  return image + ":00000001FF\n";
}

std::string record(int address, int value) {
  const int sum = 1 + (address >> 8) + (address & 0xFF) + value;
  char line[32];
  static_cast<void>(std::snprintf(line, sizeof line, ":01%04x00%02x%02x\n",
                                  address, value,
                                  (0x100 - (sum & 0xFF)) & 0xFF));
  return line;
}

std::string entries(const std::vector<int>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    char entry[8];
    static_cast<void>(std::snprintf(entry, sizeof entry, "%s0x%02X",
                                    i == 0 ? "" : ",", values[i]));
    line += entry;
  }
  return line;
}

// `text` converted by the C library's converter.
std::string convert(const std::string& text, const char* to, const char* from) {
  iconv_t converter = ::iconv_open(to, from);
  // iconv_open's own way of saying it failed.
  if (converter ==
      reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    throw std::runtime_error(std::string("iconv cannot convert ") + from +
                             " to " + to);
  }
  std::string converted(text.size() * 2, '\0');
  std::string in = text;
  char* inNext = in.data();
  std::size_t inLeft = in.size();
  char* outNext = converted.data();
  std::size_t outLeft = converted.size();
  const std::size_t result =
      ::iconv(converter, &inNext, &inLeft, &outNext, &outLeft);
  ::iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
    throw std::runtime_error(std::string("the text is not ") + from);
  }
  converted.resize(converted.size() - outLeft);
  return converted;
}

// The GBK text in UTF-8: what the tool must write under a UTF-8 locale.
std::string gbkToUtf8(const std::string& gbk) {
  return convert(gbk, "UTF-8", "GBK");
}

// The tool's texts, written here from their Chinese and encoded by iconv,
// and its banner centred here: nothing is taken from the tool's own
// constants or code, so a wrong text fails the check.
struct Texts {
  std::string banner;
  std::string numberPrompt;
  std::string bytePrompt;
  std::string header;
  std::string continueMessage;
  std::string savedPrefix;
};

std::string centred(const std::string& text, char fill) {
  const std::size_t width = 80;
  const std::size_t padding = text.size() < width ? width - text.size() : 0;
  return std::string(padding / 2, fill) + text +
         std::string(padding - padding / 2, fill) + "\n";
}

Texts expectedTexts() {
  const auto gbk = [](const char* utf8) {
    return convert(utf8, "GBK", "UTF-8");
  };
  Texts texts;
  texts.banner =
      centred("Quorvane", '-') +
      centred(gbk(u8"取模点击 -> ") + QUORVANE_WEB_ADDRESS + " -<", ' ') +
      centred(QUORVANE_EMAIL, ' ') + "\n";
  texts.numberPrompt = gbk(u8"请输入当前的字序号 :");
  texts.bytePrompt = gbk(u8"请输入十六进制数据，以逗号分隔：");
  texts.header = gbk(u8"结果如下(请将之复制粘贴到相应hex文件中):");
  texts.continueMessage = gbk(u8"按任意键继续 . . .");
  texts.savedPrefix = gbk(u8"已写入 hex 文件：");
  return texts;
}

// The input and, written independently of the tool's record writer, the
// output it must give. A fixed seed makes every run alike.
Batch makeBatch(const Texts& texts) {
  std::mt19937 random(20240611);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  Batch batch;
  std::string& out = batch.expected;
  for (int number = 1; number <= kLastCharacter; ++number) {
    std::vector<int> values(kBytesPerCharacter);
    std::generate(values.begin(), values.end(),
                  [&random] { return static_cast<int>(random() & 0xFF); });
    batch.input += std::to_string(number) + "\n" + entries(values) + "\n";
    out.append(texts.banner).append(texts.numberPrompt).append("\n");
    out.append("\n").append(texts.bytePrompt).append("\n");
    out.append("\n").append(texts.header).append("\n\n");
    const int first = (slotOfCharacter(number) - 1) * kBytesPerCharacter;
    for (int i = 0; i < kBytesPerCharacter; ++i) {
      out.append(record(first + i, values[i]));
    }
    out.append("\n").append(texts.continueMessage).append("\n");
  }
  out.append(texts.banner).append(texts.numberPrompt).append("\n");
  return batch;
}

using quorvane::bench::median;
using quorvane::bench::runFed;
using Run = quorvane::bench::ProcessRun;

// The output of a run with --hex: the lines that report a save taken out,
// the bytes they report added up.
struct HexRun {
  std::string out;
  long savedBytes = 0;
};
HexRun withoutSaves(const std::string& out, const std::string& savedPrefix) {
  HexRun run;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = std::min(out.find('\n', at), out.size() - 1);
    const std::string_view line(out.data() + at, end + 1 - at);
    if (line.substr(0, savedPrefix.size()) == savedPrefix) {
      run.savedBytes +=
          std::strtol(out.c_str() + at + savedPrefix.size(), nullptr, 10);
    } else {
      run.out.append(line);
    }
    at = end + 1;
  }
  return run;
}

void checkOutput(const char* name, const Run& run,
                 const std::string& expected) {
  if (run.status != 0 || run.out != expected || !run.err.empty()) {
    std::size_t at = 0;
    while (at < run.out.size() && at < expected.size() &&
           run.out[at] == expected[at]) {
      ++at;
    }
    throw std::runtime_error(
        std::string(name) + " wrote other output (status " +
        std::to_string(run.status) + ", first difference at byte " +
        std::to_string(at) + ", " + std::to_string(run.err.size()) +
        " bytes on standard error)");
  }
}

struct Options {
  std::string tool = QUORVANE_TOOL;
  std::string floor = QUORVANE_FLOOR;
  int runs = 11;
  // Only checks that all three write the expected output; times nothing.
  bool checkOnly = false;
  // Only prints the batch's input, for profiling the tool by hand.
  bool printInput = false;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--runs" && i + 1 < argc) {
      options.runs = static_cast<int>(
          std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 1000L));
    } else if (word == "--print-input") {
      options.printInput = true;
    } else if (word == "--check") {
      options.checkOnly = true;
    } else if (word == "--tool" && i + 1 < argc) {
      options.tool = argv[++i];
    } else if (word == "--floor" && i + 1 < argc) {
      options.floor = argv[++i];
    } else {
      throw std::runtime_error(
          "usage: quorvane_batch_bench [--runs N | --check | --print-input] "
          "[--tool PATH] [--floor PATH]");
    }
  }
  return options;
}

// A file in the temporary directory, gone with the object.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& text) {
    const char* directory = std::getenv("TMPDIR");
    path_ = std::string(directory != nullptr ? directory : "/tmp") +
            "/quorvane-bench-XXXXXX";
    const int fd = ::mkstemp(path_.data());
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                        static_cast<ssize_t>(text.size());
    if (fd >= 0) {
      ::close(fd);
    }
    if (!written) {
      throw std::runtime_error("cannot write " + path_);
    }
  }
  ~TemporaryFile() { ::unlink(path_.c_str()); }
  // The tool replaces the file by a new one of the same name.
  void rewrite(const std::string& text) const {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    if (!(file << text)) {
      throw std::runtime_error("cannot write " + path_);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Peak resident memory as /usr/bin/time reports it (this process holds the
// whole batch twice over, which a child's rusage would count).
long peakKiB(const std::vector<std::string>& command, const std::string& locale,
             const std::string& input, const std::string& expected) {
  const TemporaryFile report("");
  const Run run = runFed(quorvane::bench::underTime(command, report.path()),
                         locale, input, expected.size());
  checkOutput(command[0].c_str(), run, expected);
  return quorvane::bench::peakKiBFrom(report.path());
}

struct Contender {
  const char* name;
  std::vector<std::string> command;
  std::string locale;
  const std::string* expected;
  std::vector<double> milliseconds;
  // With --hex: the file the tool saves into, put back before each run.
  TemporaryFile* hexFile = nullptr;
};

struct HexImage {
  std::string content;
  std::string savedPrefix;
  long bytes;  // the batch puts into the file
};

// Runs `contender` once and checks what it wrote.
Run runChecked(Contender& contender, const std::string& input,
               const HexImage& image) {
  if (contender.hexFile != nullptr) {
    contender.hexFile->rewrite(image.content);
  }
  Run run = runFed(contender.command, contender.locale, input,
                   contender.expected->size());
  if (contender.hexFile == nullptr) {
    checkOutput(contender.name, run, *contender.expected);
    return run;
  }
  const HexRun hex = withoutSaves(run.out, image.savedPrefix);
  run.out = hex.out;
  checkOutput(contender.name, run, *contender.expected);
  std::ifstream saved(contender.hexFile->path(), std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(saved)),
                            std::istreambuf_iterator<char>());
  // A full image takes every byte into records it has: same size, other
  // bytes.
  if (hex.savedBytes != image.bytes || content.size() != image.content.size() ||
      content == image.content) {
    throw std::runtime_error(std::string(contender.name) +
                             " did not save the batch into the image");
  }
  return run;
}

void printTimes(const Contender& contender) {
  const auto [low, high] = std::minmax_element(contender.milliseconds.begin(),
                                               contender.milliseconds.end());
  std::printf("  %-34s %8.2f ms  (min %.2f, max %.2f)\n", contender.name,
              median(contender.milliseconds), *low, *high);
}

constexpr const char* kUtf8Locale = "C.UTF-8";

bool haveUtf8Locale() {
  const locale_t locale = ::newlocale(LC_ALL_MASK, kUtf8Locale, nullptr);
  if (locale == nullptr) {
    return false;
  }
  ::freelocale(locale);
  return true;
}

struct Ratio {
  const char* name;
  std::size_t tool;
  std::size_t floor;
  std::vector<double> values;
};

int runBench(const Options& options) {
  const Texts texts = expectedTexts();
  const Batch batch = makeBatch(texts);
  if (options.printInput) {
    return std::fwrite(batch.input.data(), 1, batch.input.size(), stdout) ==
                   batch.input.size()
               ? 0
               : 1;
  }
  const bool utf8 = haveUtf8Locale();
  const std::string expectedUtf8 = utf8 ? gbkToUtf8(batch.expected) : "";
  const TemporaryFile expectedFile(batch.expected);
  const TemporaryFile expectedUtf8File(expectedUtf8);
  const HexImage image{fullImage(), texts.savedPrefix,
                       static_cast<long>(kLastCharacter) * kBytesPerCharacter};
  TemporaryFile hexFile(image.content);
  std::vector<Contender> contenders = {
      {"tool", {options.tool}, "C", &batch.expected, {}},
      {"floor, a write a line",
       {options.floor, expectedFile.path()},
       "C",
       &batch.expected,
       {}},
      {"floor, 64 KiB pieces",
       {options.floor, "--pieces", expectedFile.path()},
       "C",
       &batch.expected,
       {}},
      {"tool --hex, full 64 KiB image",
       {options.tool, "--hex", hexFile.path()},
       "C",
       &batch.expected,
       {},
       &hexFile}};
  std::vector<Ratio> ratios = {
      {"ratio tool/floor, a write a line", 0, 1, {}},
      {"ratio tool/floor, 64 KiB pieces (goal at most 1.5)", 0, 2, {}},
      {"ratio tool --hex/tool (target at most 2)", 3, 0, {}}};
  if (utf8) {
    contenders.push_back(
        {"tool, UTF-8 locale", {options.tool}, kUtf8Locale, &expectedUtf8, {}});
    contenders.push_back({"floor, UTF-8 text, a write a line",
                          {options.floor, expectedUtf8File.path()},
                          kUtf8Locale,
                          &expectedUtf8,
                          {}});
    contenders.push_back({"floor, UTF-8 text, 64 KiB pieces",
                          {options.floor, "--pieces", expectedUtf8File.path()},
                          kUtf8Locale,
                          &expectedUtf8,
                          {}});
    ratios.push_back({"ratio tool/floor in UTF-8, a write a line", 4, 5, {}});
    ratios.push_back({"ratio tool/floor in UTF-8, 64 KiB pieces", 4, 6, {}});
  }

  // A first run of each, unmeasured, checks the output and warms the caches.
  for (Contender& contender : contenders) {
    runChecked(contender, batch.input, image);
  }
  if (options.checkOnly) {
    std::printf(
        "Whole-font batch: the tool and the floors wrote the %zu "
        "expected bytes%s; with --hex the tool saved it into the image\n",
        batch.expected.size(),
        utf8 ? ", and their UTF-8 form under a UTF-8 locale" : "");
    return 0;
  }
  // Taken in turns, so that a busy spell of the machine falls on all alike.
  for (int i = 0; i < options.runs; ++i) {
    std::vector<double> seconds;
    for (Contender& contender : contenders) {
      const Run run = runChecked(contender, batch.input, image);
      seconds.push_back(run.seconds);
      contender.milliseconds.push_back(run.seconds * 1e3);
    }
    for (Ratio& ratio : ratios) {
      ratio.values.push_back(seconds[ratio.tool] / seconds[ratio.floor]);
    }
  }
  const Contender& tool = contenders[0];
  long batchPeak = 0;
  for (int i = 0; i < 3; ++i) {
    batchPeak = std::max(
        batchPeak, peakKiB(tool.command, "C", batch.input, batch.expected));
  }
  const std::string idleOutput = texts.banner + texts.numberPrompt + "\n";
  const long idlePeak = peakKiB(tool.command, "C", "", idleOutput);
  const long truePeak = peakKiB({"/bin/true"}, "C", "", "");
  const long utf8Peak =
      utf8 ? peakKiB(tool.command, kUtf8Locale, batch.input, expectedUtf8) : 0;

  std::printf(
      "Whole-font batch: characters 1 to %d, %d random bytes each, "
      "output to a pipe\n",
      kLastCharacter, kBytesPerCharacter);
  std::printf(
      "  %zu bytes in, %zu bytes out (GBK; %zu in UTF-8); medians of %d "
      "runs\n",
      batch.input.size(), batch.expected.size(), expectedUtf8.size(),
      options.runs);
  for (const Contender& contender : contenders) {
    printTimes(contender);
  }
  for (const Ratio& ratio : ratios) {
    std::printf("  %-52s %.3f\n", ratio.name, median(ratio.values));
  }
  std::printf("Peak resident memory of the tool (goal at most 2048 KiB)\n");
  std::printf("  the batch:                  %6ld KiB\n", batchPeak);
  if (utf8) {
    std::printf("  the batch, UTF-8 locale:    %6ld KiB\n", utf8Peak);
  }
  std::printf("  empty input:                %6ld KiB\n", idlePeak);
  std::printf("  /bin/true, for comparison:  %6ld KiB\n", truePeak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A child that ends early must not end the benchmark with it.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  try {
    return runBench(parseOptions(argc, argv));
  } catch (const std::exception& error) {
    static_cast<void>(
        std::fprintf(stderr, "quorvane_batch_bench: %s\n", error.what()));
    return 1;
  }
}
