// quorvane.exe --hex with standard input from a pipe that a program holds
// open and feeds as it goes, as a program driving the tool does: the tool
// must tell a pipe with lines already in it, which it reads on without
// waiting, from an empty one, before which it saves what it has gathered
// and lets its prompt out. A shell under wine cannot test this, as wine
// gives a Unix pipe no Windows pipe's state; this program makes the pipe
// with CreatePipe.
//
//   held_pipe_input TOOL
//
// A plain program, as the Windows build has no test framework: each failed
// check is printed, and the run ends with status 1. Every wait is bounded.
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr DWORD kPatienceMs = 20000;
constexpr DWORD kPollMs = 50;
constexpr DWORD kPipeSize = DWORD{1} << 20;
// More characters than one read of the tool's takes in: each is about 45
// bytes, and the tool reads 64 KiB at a time.
constexpr int kBatchFirst = 2;
constexpr int kBatchLast = 2001;

int failures = 0;

void fail(const std::string& what) {
  std::printf("%s\n", what.c_str());
  ++failures;
}

// The tool's texts as it writes them: GBK, converted here by the system
// from the Chinese in this file.
std::string gbk(std::wstring_view text) {
  const int size =
      WideCharToMultiByte(936, 0, text.data(), static_cast<int>(text.size()),
                          nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(936, 0, text.data(), static_cast<int>(text.size()),
                      bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring widen(const char* text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
  wide.resize(wide.size() - 1);
  return wide;
}

std::string contentOf(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  std::string content;
  if (file == INVALID_HANDLE_VALUE) {
    return content;
  }
  char buffer[65536];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) != FALSE &&
         count > 0) {
    content.append(buffer, count);
  }
  CloseHandle(file);
  return content;
}

std::size_t occurrences(std::string_view text, std::string_view pattern) {
  std::size_t count = 0;
  for (std::size_t at = text.find(pattern); at != std::string_view::npos;
       at = text.find(pattern, at + pattern.size())) {
    ++count;
  }
  return count;
}

// A folder of its own for the run's files, removed with them at the end.
class Scratch {
 public:
  Scratch() {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    folder_ = std::wstring(temp) + L"quorvane-held-pipe-" +
              std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
  }
  ~Scratch() {
    for (const wchar_t* name :
         {L"display.hex", L"display.hex.lock", L"stdout", L"stderr"}) {
      DeleteFileW(path(name).c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  [[nodiscard]] std::wstring path(const wchar_t* name) const {
    return folder_ + L"\\" + name;
  }

 private:
  std::wstring folder_;
};

HANDLE inheritableFile(const std::wstring& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The tool, its standard input the read end of a pipe whose write end this
// program holds, its standard output and error in files.
class Tool {
 public:
  Tool(const std::wstring& tool, const Scratch& scratch)
      : outPath_(scratch.path(L"stdout")), errPath_(scratch.path(L"stderr")) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    if (CreatePipe(&readEnd, &input_, &inherit, kPipeSize) == FALSE) {
      fail("CreatePipe failed");
      return;
    }
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    HANDLE outFile = inheritableFile(outPath_);
    HANDLE errFile = inheritableFile(errPath_);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    std::wstring commandLine =
        L"\"" + tool + L"\" --hex \"" + scratch.path(L"display.hex") + L"\"";
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, nullptr, &startup, &process_) == FALSE) {
      fail("the tool did not start");
    }
    CloseHandle(readEnd);
    CloseHandle(outFile);
    CloseHandle(errFile);
  }
  ~Tool() {
    closeInput();
    if (process_.hProcess != nullptr) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, kPatienceMs);
      }
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  [[nodiscard]] bool started() const { return process_.hProcess != nullptr; }

  // All of `text` in one write, so that it is in the pipe at once.
  void send(std::string_view text) {
    DWORD written = 0;
    if (WriteFile(input_, text.data(), static_cast<DWORD>(text.size()),
                  &written, nullptr) == FALSE ||
        written != text.size()) {
      fail("writing into the pipe failed");
    }
  }

  void closeInput() {
    if (input_ != nullptr) {
      CloseHandle(input_);
      input_ = nullptr;
    }
  }

  [[nodiscard]] std::string out() const { return contentOf(outPath_); }
  [[nodiscard]] std::string err() const { return contentOf(errPath_); }

  // Waits until `text` has come out `times` times; says what was seen when
  // it does not.
  bool waitFor(const std::string& text, std::size_t times,
               const char* what) const {
    for (DWORD waited = 0; waited < kPatienceMs; waited += kPollMs) {
      if (occurrences(out(), text) >= times) {
        return true;
      }
      Sleep(kPollMs);
    }
    const std::string seen = out();
    fail(std::string("never saw ") + what + " " + std::to_string(times) +
         " times; the end of standard output:\n" +
         seen.substr(seen.size() > 600 ? seen.size() - 600 : 0) +
         "\nstandard error:\n" + err());
    return false;
  }

  // The exit status once the tool has ended, or -1.
  [[nodiscard]] long waitForEnd() const {
    DWORD status = 0;
    if (WaitForSingleObject(process_.hProcess, kPatienceMs) != WAIT_OBJECT_0 ||
        GetExitCodeProcess(process_.hProcess, &status) == FALSE) {
      return -1;
    }
    return static_cast<long>(status);
  }

 private:
  std::wstring outPath_;
  std::wstring errPath_;
  HANDLE input_ = nullptr;
  PROCESS_INFORMATION process_{};
};

std::string characterLines(int number) {
  char line[96];
  static_cast<void>(
      std::snprintf(line, sizeof line,
                    "%d\r\n0x%02x,0x11,0x22,0x33,0x44,0x55,0x66,0x%02x\r\n",
                    number, number & 0xff, (number >> 8) & 0xff));
  return line;
}

std::string savedLine(int bytes) {
  return gbk(L"已写入 hex 文件：") + std::to_string(bytes) + gbk(L" 个字节。");
}

// Follows the dialogue a line at a time, then sends a batch at once.
// False when the tool stopped answering.
bool drive(Tool& tool) {
  const std::string numberPrompt = gbk(L"请输入当前的字序号 :");
  const std::string bytePrompt = gbk(L"请输入十六进制数据，以逗号分隔：");
  if (!tool.waitFor(numberPrompt, 1, "the banner's number prompt")) {
    return false;
  }
  tool.send("1\r\n");
  if (!tool.waitFor(bytePrompt, 1, "the byte prompt")) {
    return false;
  }
  tool.send("0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\r\n");
  if (!tool.waitFor(savedLine(8), 1, "the first character's save") ||
      !tool.waitFor(numberPrompt, 2, "the second number prompt")) {
    return false;
  }
  std::string batch;
  for (int number = kBatchFirst; number <= kBatchLast; ++number) {
    batch += characterLines(number);
  }
  tool.send(batch);
  const std::size_t prompts = 2 + kBatchLast - kBatchFirst + 1;
  if (!tool.waitFor(numberPrompt, prompts, "the batch's last number prompt")) {
    return false;
  }
  const std::string out = tool.out();
  const std::size_t saves = occurrences(out, gbk(L"已写入 hex 文件："));
  if (saves != 2) {
    fail("the batch was saved in " + std::to_string(saves - 1) +
         " pieces, not at once");
  }
  if (occurrences(out, savedLine(8 * (kBatchLast - kBatchFirst + 1))) != 1) {
    fail("no save of the whole batch");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: held_pipe_input TOOL\n");
    return 2;
  }
  const Scratch scratch;
  {
    Tool tool(widen(argv[1]), scratch);
    if (tool.started() && drive(tool)) {
      tool.closeInput();
      const long status = tool.waitForEnd();
      if (status != 0) {
        fail("the tool ended with status " + std::to_string(status) +
             ", not 0; standard error:\n" + tool.err());
      }
      const std::size_t saves =
          occurrences(tool.out(), gbk(L"已写入 hex 文件："));
      if (saves != 2) {
        fail(std::to_string(saves) + " saves in all, not 2");
      }
    }
  }
  const std::string saved = contentOf(scratch.path(L"display.hex"));
  // The bytes of the first character and of the batch's last, each in a
  // record of its own or beside its neighbour's.
  for (const char* bytes : {"0102030405060708", "D111223344556607"}) {
    if (saved.find(bytes) == std::string::npos) {
      fail(std::string("the hex file lacks the bytes ") + bytes);
    }
  }
  return failures == 0 ? 0 : 1;
}
