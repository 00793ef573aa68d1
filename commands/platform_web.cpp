/*
 * Serves the commands from memory instead of a file system. Stores and fonts read the files in
 * `handed`, while a commit goes to `written`, so a later read in the same run still sees what the
 * page gave. The platform and the stores it makes refer to the caller's WebFiles without owning
 * it, so it must outlive them. Text goes to GBK one character at a time, through the browser's
 * decoder for what is not ASCII.
 */
#include "commands/platform_web.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "fonts/font_failures.h"
#include "fonts/utf8.h"

// The GBK bytes of `codePoint` (lead << 8 | trail) from the browser's
// decoder, 0 when GBK has no such character (web/core/gbk.js).
extern "C" int quorvane_gbk_bytes_of(int codePoint);

namespace quorvane {
namespace {

// A file the page handed in, or one a command wrote in this run.
class WebStore : public HexStore {
 public:
  WebStore(WebFiles& files, std::string path)
      : files_(files), path_(std::move(path)) {}
  void checkWritable() override {}
  std::optional<std::string> read() override {
    const auto found = files_.handed.find(path_);
    if (found == files_.handed.end()) {
      return std::nullopt;
    }
    return found->second;
  }
  // No lock is ever taken, so unlock has nothing to release and lockPath names nothing.
  bool lock() override { return false; }
  void commit(std::string_view content) override {
    // A second commit to the same path replaces the first one's content whole.
    files_.written[path_] = std::string(content);
  }
  void unlock() noexcept override {}
  [[nodiscard]] std::string lockPath() const override { return {}; }
  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

 private:
  WebFiles& files_;
  std::string path_;
};

class WebPlatform : public Platform {
 public:
  explicit WebPlatform(WebFiles& files) : files_(files) {}

  std::unique_ptr<HexStore> store(const std::string& path) override {
    return std::make_unique<WebStore>(files_, path);
  }
  // The page hands each file under a name of its own.
  FileIdentity identify(const std::string& path) override {
    FileIdentity identity;
    identity.known = true;
    // The name is taken exactly as spelled, the same key that the maps use.
    identity.name = path;
    return identity;
  }
  std::unique_ptr<Font> openFont(const std::string& path,
                                 OutlinePixels outlines) override {
    const auto found = files_.handed.find(path);
    if (found == files_.handed.end()) {
      // A name that was not handed in fails with ENOENT, the system's error for a missing file.
      throw systemFailure(systemError(ENOENT, path));
    }
    // Checked before the bytes are parsed; a file of exactly kFontFileLimit bytes still passes.
    if (found->second.size() > kFontFileLimit) {
      throw fileTooLarge();
    }
    return readFontBytes(found->second, outlines);
  }
  // The page gives its texts in UTF-8.
  std::string utf8FromArgument(std::string_view argument) override {
    return std::string(argument);
  }
  std::string fileName(std::string_view path) override {
    const std::size_t slash = path.rfind('/');
    return std::string(
        slash == std::string_view::npos ? path : path.substr(slash + 1));
  }
  std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
      std::string_view utf8) override {
    return quorvane::parseCharSet(utf8);
  }
  std::optional<std::string> gbkOf(char32_t codePoint) override {
    // ASCII is a single byte in GBK, and the split below always makes two, so it is answered here.
    if (codePoint < 0x80) {
      return std::string(1, static_cast<char>(codePoint));
    }
    const int bytes = quorvane_gbk_bytes_of(static_cast<int>(codePoint));
    if (bytes == 0) {
      return std::nullopt;
    }
    std::string text;
    // The lead byte goes first: 0xB5E3 gives B5, then E3.
    text.push_back(static_cast<char>(static_cast<unsigned>(bytes) >> 8U));
    text.push_back(static_cast<char>(static_cast<unsigned>(bytes) & 0xFFU));
    return text;
  }
  // The page has no standard input.
  std::string standardInput() override {
    // The inherited standardInputPieces calls this method, so it throws the same failure.
    throw InputFailure("no standard input in the page");
  }

 private:
  WebFiles& files_;
};

}  // namespace

std::unique_ptr<Platform> makeWebPlatform(WebFiles& files) {
  return std::make_unique<WebPlatform>(files);
}

std::string gbkOfUtf8(Platform& platform, std::string_view utf8) {
  // Text that is not valid UTF-8 is given back unchanged rather than half converted.
  const std::optional<std::vector<char32_t>> characters = decodeUtf8(utf8);
  if (!characters) {
    return std::string(utf8);
  }
  std::string gbk;
  for (const char32_t c : *characters) {
    // Each missing character costs one '?' and the rest of the text goes on: "A😀B" gives "A?B".
    gbk.append(platform.gbkOf(c).value_or("?"));
  }
  return gbk;
}

}  // namespace quorvane
