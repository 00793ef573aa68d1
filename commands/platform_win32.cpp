// The commands' platform on Windows: the command line read wide and held
// in UTF-8, so that a Chinese file name or --chars text survives whatever
// the ANSI code page; files and fonts opened by their widened names.
#include <windows.h>
// CommandLineToArgvW; shellapi.h needs windows.h first.
#include <shellapi.h>
// _setmode, _fileno.
#include <fcntl.h>
#include <io.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/code_points.h"
#include "commands/platform.h"
#include "console/console.h"
#include "console/wide_text_win32.h"

namespace quorvane {
namespace {

constexpr UINT kGbkCodePage = 936;
// The longest path Windows has, in UTF-16 units.
constexpr std::size_t kLongestPath = 32768;

class Win32Platform : public Platform {
 public:
  std::unique_ptr<HexStore> store(const std::string& path) override {
    return makeHexStore(path);
  }
  FileIdentity identify(const std::string& path) override {
    return identifyFile(path);
  }
  std::unique_ptr<Font> openFont(const std::string& path,
                                 OutlinePixels outlines) override {
    return quorvane::openFont(path, outlines);
  }
  // The arguments are UTF-8 already.
  std::string utf8FromArgument(std::string_view argument) override {
    return std::string(argument);
  }
  // The part after the last slash, backslash or drive's colon.
  std::string fileName(std::string_view path) override {
    const std::size_t separator = path.find_last_of("/\\:");
    return std::string(separator == std::string_view::npos
                           ? path
                           : path.substr(separator + 1));
  }
  std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
      std::string_view utf8) override {
    return quorvane::parseCharSet(utf8);
  }
  // Code page 936 is GBK; a character it lacks would come out as its
  // default character, which is then refused.
  std::optional<std::string> gbkOf(char32_t codePoint) override {
    const std::wstring wide = wideFromUtf8(utf8Of(codePoint));
    char bytes[8] = {};
    BOOL usedDefault = FALSE;
    const int size =
        ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                              static_cast<int>(wide.size()), bytes,
                              sizeof bytes, nullptr, &usedDefault);
    if (size <= 0 || usedDefault != FALSE) {
      return std::nullopt;
    }
    return std::string(bytes, static_cast<std::size_t>(size));
  }
  // A buffer for the longest path Windows has, so that a path longer
  // than MAX_PATH comes whole; a path cut short is none.
  std::string programPath() override {
    std::wstring path(kLongestPath, L'\0');
    const DWORD size = ::GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (size == 0 || size >= path.size()) {
      return {};
    }
    path.resize(size);
    return utf8FromWide(path);
  }
  // In binary mode: the text keeps its bytes, CR LF included, as a file
  // read by the store does.
  std::string standardInput() override {
    std::string content;
    standardInputPieces(
        [&content](std::string_view piece) { content.append(piece); });
    return content;
  }
  void standardInputPieces(
      const std::function<void(std::string_view)>& take) override {
    (void)_setmode(_fileno(stdin), _O_BINARY);
    std::vector<char> buffer(65536);
    for (;;) {
      const std::size_t count =
          std::fread(buffer.data(), 1, buffer.size(), stdin);
      if (count > 0) {
        take(std::string_view(buffer.data(), count));
      }
      if (count < buffer.size()) {
        if (std::ferror(stdin) != 0) {
          throw InputFailure("read from standard input failed");
        }
        return;
      }
    }
  }
};

}  // namespace

std::unique_ptr<Platform> makeSystemPlatform() {
  return std::make_unique<Win32Platform>();
}

std::vector<std::string> commandArguments(int /*argc*/,
                                          const char* const* /*argv*/) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) {
    return arguments;
  }
  for (int i = 1; i < count; ++i) {
    arguments.push_back(utf8FromWide(wide[i]));
  }
  ::LocalFree(static_cast<HLOCAL>(wide));
  return arguments;
}

}  // namespace quorvane
