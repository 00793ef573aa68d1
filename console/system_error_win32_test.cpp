// GetLastError's table, through the fake platform: each code as `show`,
// `glyphs` and the map writer say it, in Chinese; a code outside the table
// with the system's own text and its number. The expected GBK is code page
// 936's encoding of the Chinese in this file. A plain program: the Windows
// build has no test framework (see tests/windows/windows_tests.cmake);
// each failed check is printed and the run ends with status 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "commands/fake_platform_test.h"
#include "commands/glyphs_command.h"
#include "commands/show_command.h"
#include "console/memory_console.h"
#include "console/system_error.h"

namespace quorvane {
namespace {

int failures = 0;

std::string gbk(std::wstring_view wide) {
  const int size =
      WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()),
                          nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()),
                      out.data(), size, nullptr, nullptr);
  return out;
}

void expectEqual(const std::string& actual, const std::string& expected,
                 const std::string& what) {
  if (actual != expected) {
    std::printf("%s: expected '%s', got '%s'\n", what.c_str(), expected.c_str(),
                actual.c_str());
    ++failures;
  }
}

struct Said {
  int status;
  std::string err;
};

Said run(testing::FakePlatform& platform,
         int (*command)(const std::vector<std::string_view>&, Console&,
                        Platform&),
         const std::vector<std::string_view>& args) {
  MemoryConsole console("");
  const int status = command(args, console, platform);
  return {status, console.err()};
}

// Each command that meets `error` on the file "p" says PREFIX p '：REASON.
void eachCommandSays(const SystemError& error, const std::string& reason,
                     const std::string& what) {
  testing::FakePlatform platform;
  platform.files.errors["p"] = error;
  platform.fontErrors["p"] = error;
  const Said show = run(platform, runShowCommand, {"p"});
  expectEqual(show.err, gbk(L"无法读取文件 'p'：") + reason + "\n",
              "show " + what);
  const Said font = run(platform, runGlyphsCommand, {"p", "--chars", "U+41"});
  expectEqual(font.err, gbk(L"无法使用字体文件 'p'：") + reason + "\n",
              "glyphs " + what);
  const Said map = run(platform, runGlyphsCommand,
                       {"font.psf", "--chars", "U+41", "--map", "p"});
  expectEqual(map.err, gbk(L"无法写入对照表文件 'p'：") + reason + "\n",
              "glyphs --map " + what);
  if (show.status != 2 || font.status != 2 || map.status != 2) {
    std::printf("%s: status not 2\n", what.c_str());
    ++failures;
  }
}

void eachCodeOfTheTableIsSaidInChinese() {
  struct Case {
    DWORD code;
    std::wstring_view reason;
  };
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, L"文件不存在。"},
      {ERROR_PATH_NOT_FOUND, L"文件夹不存在。"},
      {ERROR_INVALID_DRIVE, L"驱动器不存在。"},
      {ERROR_BAD_NETPATH, L"找不到网络路径。"},
      {ERROR_BAD_NET_NAME, L"找不到网络路径。"},
      {ERROR_DIRECTORY, L"路径中的某一级不是文件夹。"},
      {ERROR_ACCESS_DENIED, L"没有权限。"},
      {ERROR_PRIVILEGE_NOT_HELD, L"没有权限。"},
      {336,  // ERROR_DIRECTORY_NOT_SUPPORTED
       L"是文件夹，不是文件。"},
      {ERROR_DISK_FULL, L"磁盘已满。"},
      {ERROR_HANDLE_DISK_FULL, L"磁盘已满。"},
      {1295,  // ERROR_DISK_QUOTA_EXCEEDED
       L"磁盘配额已用完。"},
      {ERROR_WRITE_PROTECT, L"磁盘有写保护。"},
      {ERROR_FILENAME_EXCED_RANGE, L"文件名太长。"},
      {ERROR_BUFFER_OVERFLOW, L"文件名太长。"},
      {ERROR_INVALID_NAME, L"文件名无效。"},
      {ERROR_BAD_PATHNAME, L"文件名无效。"},
      {ERROR_CANT_RESOLVE_FILENAME, L"符号链接太多。"},
      {ERROR_SHARING_VIOLATION, L"文件正被占用。"},
      {ERROR_LOCK_VIOLATION, L"文件正被占用。"},
      {ERROR_USER_MAPPED_FILE, L"文件正被占用。"},
      {ERROR_DELETE_PENDING, L"文件正在被删除。"},
      {ERROR_CRC, L"读写设备出错。"},
      {ERROR_READ_FAULT, L"读写设备出错。"},
      {ERROR_WRITE_FAULT, L"读写设备出错。"},
      {ERROR_IO_DEVICE, L"读写设备出错。"},
      {ERROR_NOT_READY, L"设备不存在或未就绪。"},
      {ERROR_TOO_MANY_OPEN_FILES, L"打开的文件太多。"},
      {ERROR_FILE_TOO_LARGE, L"文件太大。"},
      {ERROR_NOT_ENOUGH_MEMORY, L"内存不足。"},
      {ERROR_OUTOFMEMORY, L"内存不足。"},
  };
  for (const Case& c : cases) {
    eachCommandSays(systemError(c.code), gbk(c.reason),
                    "code " + std::to_string(c.code));
  }
  // Met opening or reading a file to read it, access denied is the right
  // to read; every other code as above.
  const Case reading[] = {
      {ERROR_ACCESS_DENIED, L"没有权限读取。"},
      {ERROR_PRIVILEGE_NOT_HELD, L"没有权限。"},
      {ERROR_FILE_NOT_FOUND, L"文件不存在。"},
      {ERROR_SHARING_VIOLATION, L"文件正被占用。"},
  };
  for (const Case& c : reading) {
    eachCommandSays(readingError(c.code), gbk(c.reason),
                    "reading, code " + std::to_string(c.code));
  }
}

// ERROR_NOT_SUPPORTED is no reason of the table: the generic one, with
// FormatMessage's own text (the memory console passes it as it is) and
// the number.
void aCodeOutsideTheTableKeepsTheSystemsTextAndNumber() {
  const SystemError error = systemError(ERROR_NOT_SUPPORTED);
  if (error.text.empty()) {
    std::printf("no system text for ERROR_NOT_SUPPORTED\n");
    ++failures;
  }
  eachCommandSays(error,
                  gbk(L"系统错误：") + error.text + gbk(L"（错误号 50）。"),
                  "outside the table");
}

}  // namespace
}  // namespace quorvane

int main() {
  quorvane::eachCodeOfTheTableIsSaidInChinese();
  quorvane::aCodeOutsideTheTableKeepsTheSystemsTextAndNumber();
  if (quorvane::failures != 0) {
    std::printf("%d checks failed\n", quorvane::failures);
    return 1;
  }
  return 0;
}
