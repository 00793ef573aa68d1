// The system's errors as every command says them: errno's table through
// the fake platform, for each file a command reads or writes, and the
// generic reason where the table has no entry.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "commands/fake_platform_test.h"
#include "commands/glyphs_command.h"
#include "commands/message_command.h"
#include "commands/show_command.h"
#include "console/memory_console.h"
#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

using testing::FakePlatform;

// The C library's GBK for a UTF-8 text.
std::string gbk(std::string_view utf8) {
  iconv_t converter = iconv_open("GBK", "UTF-8");
  std::string in(utf8);
  std::string out(in.size() * 2, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

struct Outcome {
  int status;
  std::string err;
};

// A run of a command in which the file at "p" fails with `error`: what it
// says about "p" starts with `prefix`.
struct CommandRun {
  const char* name;
  const char* prefix;
  std::function<Outcome(const SystemError& error)> run;
};

template <typename Command>
Outcome runWith(FakePlatform& platform, Command command,
                const std::vector<std::string_view>& args) {
  MemoryConsole console("");
  const int status = command(args, console, platform);
  return {status, console.err()};
}

FakePlatform withFileError(const SystemError& error) {
  FakePlatform platform;
  platform.files.errors["p"] = error;
  platform.files.content["m.tsv"] = "number\tcharacter\n1\tA\n";
  return platform;
}

const std::vector<CommandRun>& everyCommand() {
  static const std::vector<CommandRun> runs = {
      {"show FILE", u8"无法读取文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runShowCommand, {"p"});
       }},
      {"message --map", u8"无法读取文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runMessageCommand, {"--map", "p", "A"});
       }},
      {"message --from", u8"无法读取文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runMessageCommand,
                        {"--map", "m.tsv", "--from", "p"});
       }},
      {"glyphs FONT", u8"无法使用字体文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform;
         platform.fontErrors["p"] = e;
         return runWith(platform, runGlyphsCommand, {"p", "--chars", "U+41"});
       }},
      {"glyphs --chars-from", u8"无法读取文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runGlyphsCommand,
                        {"font.psf", "--chars-from", "p"});
       }},
      {"glyphs --hex", u8"无法使用 hex 文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runGlyphsCommand,
                        {"font.psf", "--chars", "U+41", "--hex", "p"});
       }},
      {"glyphs --map", u8"无法写入对照表文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         return runWith(platform, runGlyphsCommand,
                        {"font.psf", "--chars", "U+41", "--map", "p"});
       }},
      {"dialogue --hex", u8"无法使用 hex 文件 'p'：",
       [](const SystemError& e) {
         FakePlatform platform = withFileError(e);
         MemoryConsole console("");
         const auto store = platform.store("p");
         const int status =
             runDialogueWithHexFile(console, BannerSettings{}, *store, "p");
         return Outcome{status, console.err()};
       }},
  };
  return runs;
}

struct ErrorCase {
  SystemError error;
  const char* reason;
};

SystemError errnoError(int code, bool folderMissing = false) {
  return SystemError{static_cast<unsigned long>(code), std::strerror(code),
                     folderMissing};
}

// The error as met opening or reading a file to read it.
SystemError readingErrnoError(int code, bool folderMissing = false) {
  SystemError error = errnoError(code, folderMissing);
  error.reading = true;
  return error;
}

// Two Latin letters in a row in UTF-8 text: a word of English.
bool holdsLatinWord(std::string_view text) {
  const auto latin = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (latin(text[i - 1]) && latin(text[i])) {
      return true;
    }
  }
  return false;
}

// Every reason of the table, said the same by every command, in Chinese
// alone: no word of the system's English.
TEST(SystemErrors, EachCommandSaysTheTablesChineseReason) {
  const ErrorCase cases[] = {
      {errnoError(ENOENT), u8"文件不存在。"},
      {errnoError(ENOENT, true), u8"文件夹不存在。"},
      {errnoError(ENOTDIR), u8"路径中的某一级不是文件夹。"},
      {errnoError(EACCES), u8"没有权限。"},
      {errnoError(EPERM), u8"没有权限。"},
      {errnoError(EISDIR), u8"是文件夹，不是文件。"},
      {errnoError(ENOSPC), u8"磁盘已满。"},
      {errnoError(EDQUOT), u8"磁盘配额已用完。"},
      {errnoError(EROFS), u8"只读的文件系统。"},
      {errnoError(ENAMETOOLONG), u8"文件名太长。"},
      {errnoError(ELOOP), u8"符号链接太多。"},
      {errnoError(ETXTBSY), u8"文件正被占用。"},
      {errnoError(EBUSY), u8"文件正被占用。"},
      {errnoError(EIO), u8"读写设备出错。"},
      {errnoError(EMFILE), u8"打开的文件太多。"},
      {errnoError(ENFILE), u8"打开的文件太多。"},
      {errnoError(EFBIG), u8"文件太大。"},
      {errnoError(EOVERFLOW), u8"文件太大。"},
      {errnoError(ENXIO), u8"设备不存在或未就绪。"},
      {errnoError(ENODEV), u8"设备不存在或未就绪。"},
      {errnoError(ENOMEM), u8"内存不足。"},
      // Met reading: a refusal is the right to read; the rest as above.
      {readingErrnoError(EACCES), u8"没有权限读取。"},
      {readingErrnoError(EPERM), u8"没有权限读取。"},
      {readingErrnoError(ENOENT), u8"文件不存在。"},
      {readingErrnoError(ENOENT, true), u8"文件夹不存在。"},
      {readingErrnoError(EROFS), u8"只读的文件系统。"},
      {readingErrnoError(EIO), u8"读写设备出错。"},
  };
  for (const CommandRun& run : everyCommand()) {
    for (const ErrorCase& c : cases) {
      const Outcome outcome = run.run(c.error);
      const std::string reason = gbk(c.reason);
      EXPECT_EQ(outcome.status, 2) << run.name << " " << c.error.code;
      EXPECT_EQ(outcome.err, gbk(run.prefix) + reason + "\n")
          << run.name << " " << c.error.code;
      EXPECT_FALSE(holdsLatinWord(c.reason)) << c.reason;
    }
  }
}

// An error the table has no entry for: the generic reason, then the
// system's own text and its number.
TEST(SystemErrors, AnErrorOutsideTheTableIsSaidWithTheSystemsTextAndNumber) {
  const SystemError error = errnoError(EXDEV);
  for (const CommandRun& run : everyCommand()) {
    const Outcome outcome = run.run(error);
    EXPECT_EQ(outcome.status, 2) << run.name;
    EXPECT_EQ(outcome.err, gbk(run.prefix) + gbk(u8"系统错误：") +
                               std::strerror(EXDEV) + gbk(u8"（错误号 ") +
                               std::to_string(EXDEV) + gbk(u8"）。") + "\n")
        << run.name;
  }
}

// A missing file is told from a missing folder by looking at the folder.
TEST(SystemErrors, AMissingFolderIsToldFromAMissingFile) {
  const std::string folder = ::testing::TempDir() + "system_errors_test";
  const SystemError inFolder = systemError(ENOENT, ::testing::TempDir() + "x");
  EXPECT_FALSE(inFolder.folderMissing);
  const SystemError noFolder =
      systemError(ENOENT, folder + "/no such folder/x.hex");
  EXPECT_TRUE(noFolder.folderMissing);
  EXPECT_FALSE(systemError(ENOENT, "x.hex").folderMissing);
  EXPECT_FALSE(systemError(EACCES, folder + "/no such folder/x").folderMissing);
  EXPECT_EQ(systemError(EACCES).text, std::strerror(EACCES));
}

// Text that is not UTF-8 once read in the locale's character set is
// refused with the option and its bytes as \xHH, printable ASCII kept;
// nothing is read or written.
TEST(NotUtf8Arguments, AreRefusedWithTheOptionAndTheirBytes) {
  const std::string beijing = "\xB1\xB1\xBE\xA9";
  const std::string said = "' " + gbk(u8"不是 UTF-8 文本。") + "\n";
  FakePlatform platform;
  platform.files.content["m.tsv"] = "number\tcharacter\n1\tA\n";
  platform.files.content["d.txt"] =
      "1\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n";
  const Outcome message =
      runWith(platform, runMessageCommand, {"--map", "m.tsv", beijing});
  EXPECT_EQ(message.status, 2);
  EXPECT_EQ(message.err, "TEXT '\\xB1\\xB1\\xBE\\xA9" + said);
  const std::string mixed = "A,\\\xFF";
  const Outcome chars =
      runWith(platform, runGlyphsCommand, {"font.psf", "--chars", mixed});
  EXPECT_EQ(chars.status, 2);
  EXPECT_EQ(chars.err, "--chars 'A,\\x5C\\xFF" + said);
  EXPECT_EQ(platform.fontsOpened, 0);
  const Outcome show =
      runWith(platform, runShowCommand,
              {"d.txt", "--map", "m.tsv", "--message", beijing});
  EXPECT_EQ(show.status, 2);
  EXPECT_EQ(show.err, "--message '\\xB1\\xB1\\xBE\\xA9" + said);
  EXPECT_TRUE(platform.files.commits.empty());
}

}  // namespace
}  // namespace quorvane
