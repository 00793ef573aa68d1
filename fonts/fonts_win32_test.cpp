// The font library as the Windows build has it: UTF-8 names opened wide,
// devices and folders refused, gzip through the static zlib, files
// FreeType cannot open refused as on Linux, GB2312 from code page 936. A plain
// program, as the Windows build has no test framework (see
// tests/windows/windows_tests.cmake): each failed check is printed, and
// the run ends with status 1.
//
//   quorvane_fonts_win32_tests FIXTURES
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "fonts/char_set.h"
#include "fonts/font.h"
#include "fonts/packing.h"
#include "fonts/utf8.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

int failures = 0;

void expect(bool ok, const std::string& what) {
  if (!ok) {
    std::printf("%s\n", what.c_str());
    ++failures;
  }
}

std::wstring wide(const std::string& utf8) {
  const int size = MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      text.data(), size);
  return text;
}

std::string fileBytes(const std::string& utf8Path) {
  std::string bytes;
  FILE* file = _wfopen(wide(utf8Path).c_str(), L"rb");
  if (file == nullptr) {
    return bytes;
  }
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
  }
  static_cast<void>(std::fclose(file));
  return bytes;
}

void writeFile(const std::string& utf8Path, const std::string& bytes) {
  FILE* file = _wfopen(wide(utf8Path).c_str(), L"wb");
  if (file == nullptr) {
    expect(false, "cannot create " + utf8Path);
    return;
  }
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  expect(written && closed, "cannot write " + utf8Path);
}

std::string refusalOf(const std::string& path) {
  try {
    openFont(path);
  } catch (const FontFailure& failure) {
    return failure.what();
  }
  return "read";
}

std::string rowsOf(const Font& font, char32_t codePoint) {
  const auto glyph = font.glyphFor(codePoint);
  return glyph ? byteLine(pack(*glyph, Packing{})) : "missing";
}

// A folder of its own, removed with what the test put in it.
class Scratch {
 public:
  Scratch() {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    folder_ = std::wstring(temp) + L"quorvane-fonts-" +
              std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
  }
  ~Scratch() {
    for (const std::wstring& file : files_) {
      DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The UTF-8 path of `name` in the folder.
  std::string path(const std::wstring& name) {
    files_.push_back(folder_ + L"\\" + name);
    const std::wstring& full = files_.back();
    const int size = WideCharToMultiByte(CP_UTF8, 0, full.data(),
                                         static_cast<int>(full.size()), nullptr,
                                         0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, full.data(), static_cast<int>(full.size()),
                        utf8.data(), size, nullptr, nullptr);
    return utf8;
  }
  [[nodiscard]] std::string folder() {
    std::string folder = path(L"");
    files_.pop_back();
    folder.pop_back();  // the separator
    return folder;
  }

 private:
  std::wstring folder_;
  std::vector<std::wstring> files_;
};

void fontsOpenByChineseNames(const std::string& fixtures, Scratch& scratch) {
  // 点阵字体.bdf
  const std::string path = scratch.path(L"\u70B9\u9635\u5B57\u4F53.bdf");
  writeFile(path, fileBytes(fixtures + "/hand.bdf"));
  try {
    const auto font = openFont(path);
    expect(rowsOf(*font, U'A') == "0x20,0x50,0x88,0xF8,0x88,0x88,0x00,0x00",
           "hand.bdf's A: " + rowsOf(*font, U'A'));
    expect(rowsOf(*font, U'B') == "missing", "hand.bdf has no B");
  } catch (const FontFailure& failure) {
    expect(false, std::string("Chinese name refused: ") + failure.what());
  }
}

void gzipFontsInflate(const std::string& consoleFonts) {
  try {
    const auto font = openFont(consoleFonts + "/Lat15-VGA8.psf.gz");
    // The rows psfgettable's index gives on Linux (psf_reader_test.cpp).
    expect(rowsOf(*font, U'A') == "0x38,0x6C,0xC6,0xFE,0xC6,0xC6,0xC6,0x00",
           "Lat15-VGA8's A: " + rowsOf(*font, U'A'));
  } catch (const FontFailure& failure) {
    expect(false, std::string("Lat15-VGA8.psf.gz refused: ") + failure.what());
  }
}

void refusals(const std::string& fixtures, Scratch& scratch) {
  const std::string notRegular(texts::kFontNotRegularFile);
  expect(refusalOf(scratch.folder()) == std::string(texts::kReasonIsFolder),
         "a folder is refused as a folder");
  expect(refusalOf("NUL") == notRegular, "NUL is refused");
  const std::string missing = refusalOf(scratch.path(L"missing.bdf"));
  expect(missing != "read" && !missing.empty(),
         "a missing file is refused: " + missing);
  expect(refusalOf(fixtures + "/box_too_large.bdf") ==
             std::string(texts::kFontTooLargePrefix) + "16" +
                 std::string(texts::kFontTimes) + "16" +
                 std::string(texts::kFontTooLargeSuffix),
         "a 16 x 16 BDF is refused by its size");
  // What FreeType cannot open is refused as on Linux
  // (freetype_fonts_test.cpp), whatever format its first bytes name.
  const std::string notAny(texts::kFontNotAnyFont);
  for (const char* magic : {"\x01"
                            "fcp",
                            "OTTO", "true", "ttcf"}) {
    const std::string path = scratch.path(L"other.font");
    writeFile(path, std::string(magic) + std::string(60, '\0'));
    expect(refusalOf(path) == notAny, std::string("not any font: ") + magic);
  }
  const std::string trueType = scratch.path(L"font.ttf");
  writeFile(trueType, std::string("\0\1\0\0garbage", 11));
  expect(refusalOf(trueType) == notAny, "a broken TrueType font");
  const std::string text = scratch.path(L"text.txt");
  writeFile(text, "hello\n");
  expect(refusalOf(text) == notAny, "a text is not any font");
  // Past the size bound: a file that claims 64 MiB and one byte.
  const std::string huge = scratch.path(L"huge.psf");
  HANDLE file = CreateFileW(wide(huge).c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  LARGE_INTEGER size{};
  size.QuadPart = (LONGLONG{64} << 20) + 1;
  SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
  CloseHandle(file);
  expect(refusalOf(huge) == std::string(texts::kFontFileTooLarge),
         "a file past the bound is refused");
}

// Code page 936's GB2312 hanzi and symbols as Python's codecs list
// them.
void gb2312FromCodePage936(const std::string& fixtures) {
  const std::string lines = fileBytes(fixtures + "/gb2312_hanzi.txt");
  const std::size_t end = lines.find('\n');
  const auto level1 = decodeUtf8(lines.substr(0, end));
  const auto level2 =
      decodeUtf8(lines.substr(end + 1, lines.find('\n', end + 1) - end - 1));
  expect(level1 && gb2312Hanzi(1) == *level1,
         "gb2312-1: " + std::to_string(gb2312Hanzi(1).size()));
  expect(level2 && gb2312Hanzi(2) == *level2,
         "gb2312-2: " + std::to_string(gb2312Hanzi(2).size()));
  const auto parsed = parseCharSet("gb2312-1,U+41");
  expect(std::holds_alternative<std::vector<char32_t>>(parsed) &&
             std::get<std::vector<char32_t>>(parsed).size() == 3756,
         "gb2312-1,U+41");
  // Code page 936 is GBK, which fills some of rows 1-9's gaps: only
  // GB2312's own cells are its symbols.
  const std::string symbols = fileBytes(fixtures + "/gb2312_symbols.txt");
  const auto expected = decodeUtf8(symbols.substr(0, symbols.find('\n')));
  expect(expected && gb2312Symbols() == *expected,
         "gb2312-symbols: " + std::to_string(gb2312Symbols().size()));
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: quorvane_fonts_win32_tests FIXTURES CONSOLE_FONTS\n");
    return 2;
  }
  quorvane::Scratch scratch;
  quorvane::fontsOpenByChineseNames(argv[1], scratch);
  quorvane::gzipFontsInflate(argv[2]);
  quorvane::refusals(argv[1], scratch);
  quorvane::gb2312FromCodePage936(argv[1]);
  return quorvane::failures == 0 ? 0 : 1;
}
