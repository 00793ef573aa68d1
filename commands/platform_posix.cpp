// The commands' platform on POSIX systems: files through the hex store,
// fonts through the font library, arguments from the locale's character
// set.
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/code_points.h"
#include "commands/platform.h"
#include "console/console.h"
#include "console/transcoding_posix.h"

namespace quorvane {
namespace {

// Keeps no state between calls: the locale's character set and the GBK converter are looked up
// anew each time.
class PosixPlatform : public Platform {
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
  // Bytes the locale's character set cannot read stay as they are, so an
  // argument in UTF-8 under the C locale still reads as UTF-8.
  std::string utf8FromArgument(std::string_view argument) override {
    // ASCII is returned as it is, before the locale is touched.
    if (isAscii(argument)) {
      return std::string(argument);
    }
    (void)std::setlocale(LC_CTYPE, "");  // NOLINT(concurrency-mt-unsafe)
    // nl_langinfo answers for the current locale, and a program starts in the C locale, so
    // setlocale has to take the environment's first.
    const char* codeset =
        ::nl_langinfo(CODESET);  // NOLINT(concurrency-mt-unsafe)
    if (codeset == nullptr || isUtf8Codeset(codeset)) {
      return std::string(argument);
    }
    // Covers opening the converter as well as using it: a runtime_error from either gives the
    // argument back unchanged.
    try {
      Transcoder toUtf8(codeset, "UTF-8");
      return toUtf8.convert(argument);
    } catch (const std::runtime_error&) {
      return std::string(argument);
    }
  }
  bool argumentsAreAsciiOnly() override {
    (void)std::setlocale(LC_CTYPE, "");  // NOLINT(concurrency-mt-unsafe)
    const char* codeset =
        ::nl_langinfo(CODESET);  // NOLINT(concurrency-mt-unsafe)
    return codeset != nullptr && isAsciiCodeset(codeset);
  }
  // The part after the last slash.
  std::string fileName(std::string_view path) override {
    // The slash is sought in the raw bytes and only the last part is converted. "a/b.hex" gives
    // "b.hex"; "a/" gives an empty name.
    const std::size_t slash = path.rfind('/');
    return utf8FromArgument(
        slash == std::string_view::npos ? path : path.substr(slash + 1));
  }
  std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
      std::string_view utf8) override {
    return quorvane::parseCharSet(utf8);
  }
  std::optional<std::string> gbkOf(char32_t codePoint) override {
    // iconv_open takes the target character set first, then the source.
    iconv_t converter = ::iconv_open("GBK", "UTF-8");
    // iconv_open's failure value is (iconv_t)-1.
    if (converter ==
        reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      return std::nullopt;
    }
    std::string in = utf8Of(codePoint);
    // A GBK character takes at most two bytes, so eight cannot run out.
    std::string out(8, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t converted =
        ::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    ::iconv_close(converter);
    // An error or input left unread both count as GBK not having the character.
    if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
      return std::nullopt;
    }
    // outLeft is the room not used: a two-byte character leaves 6 of 8, so 2 bytes stay.
    out.resize(out.size() - outLeft);
    return out;
  }
  std::string standardInput() override {
    std::string content;
    standardInputPieces(
        [&content](std::string_view piece) { content.append(piece); });
    return content;
  }
  void standardInputPieces(
      const std::function<void(std::string_view)>& take) override {
    // Each piece is a view of this one buffer, which the next read overwrites, so `take` must copy
    // what it wants to keep.
    std::vector<char> buffer(65536);
    for (;;) {
      const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
      if (count > 0) {
        take(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
      } else if (count == 0) {
        // Only a count of 0 is the end; a short read, usual from a pipe or a terminal, just goes
        // round again.
        return;
      } else if (errno != EINTR) {
        // A read broken off by a signal (EINTR) does not come here but is tried again by the loop.
        throw InputFailure("read from standard input failed");
      }
    }
  }
};

}  // namespace

std::unique_ptr<Platform> makeSystemPlatform() {
  return std::make_unique<PosixPlatform>();
}

std::vector<std::string> commandArguments(int argc, const char* const* argv) {
  // argv[0] is the program's name. The test also covers an argc of 0, where argv + 1 would lie
  // past the end of the range.
  if (argc < 2) {
    return {};
  }
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace quorvane
