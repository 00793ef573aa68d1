// A platform over memory for the commands' tests: files in a map, a font
// that draws each character it has from its code point, and a character
// set parser for code points and ranges alone.
#ifndef QUORVANE_COMMANDS_FAKE_PLATFORM_TEST_H_
#define QUORVANE_COMMANDS_FAKE_PLATFORM_TEST_H_

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"
#include "console/system_error.h"

namespace quorvane::testing {

// The bytes a fake font's glyph of `c` packs into under the default
// packing: row 0 is the code point's low byte, row 7 its next byte, the
// rest dark.
inline Glyph fakeGlyph(char32_t c) {
  Glyph glyph;
  for (std::size_t x = 0; x < kGlyphSize; ++x) {
    glyph.rows[0][x] = ((c >> (7 - x)) & 1U) != 0;
    glyph.rows[7][x] = ((c >> (15 - x)) & 1U) != 0;
  }
  return glyph;
}

// A font that loads its glyphs when asked, as FreeType's does, refuses
// those in `refused` then. A marked font lights row 3 of each glyph besides,
// so that its glyphs tell it from another.
class FakeFont : public Font {
 public:
  FakeFont(std::set<char32_t> lacking, std::set<char32_t> refused,
           bool marked = false, std::map<char32_t, Drawing> drawings = {})
      : lacking_(std::move(lacking)),
        refused_(std::move(refused)),
        marked_(marked),
        drawings_(std::move(drawings)) {}
  // A glyph is a bitmap unless `drawings` says how else it was drawn.
  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphFor(
      char32_t codePoint) const override {
    std::optional<Glyph> glyph = glyphFor(codePoint);
    if (!glyph) {
      return std::nullopt;
    }
    const auto drawing = drawings_.find(codePoint);
    return DrawnGlyph{*glyph, drawing == drawings_.end() ? Drawing::kBitmap
                                                         : drawing->second};
  }
  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    if (refused_.count(codePoint) != 0) {
      throw FontFailure("glyph too large");
    }
    if (lacking_.count(codePoint) != 0) {
      return std::nullopt;
    }
    Glyph glyph = fakeGlyph(codePoint);
    if (marked_) {
      glyph.rows[3].fill(true);
    }
    return glyph;
  }

 private:
  std::set<char32_t> lacking_;
  std::set<char32_t> refused_;
  bool marked_;
  std::map<char32_t, Drawing> drawings_;
};

// An outline font: each glyph fills the box it is drawn in, which it
// notes in `boxes`, one a glyph.
class FakeOutlineFont : public Font {
 public:
  explicit FakeOutlineFont(std::vector<GlyphBox>& boxes) : boxes_(boxes) {}
  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    const std::optional<DrawnGlyph> drawn = drawnGlyphFor(codePoint);
    return drawn ? std::optional<Glyph>(drawn->glyph) : std::nullopt;
  }
  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphFor(
      char32_t codePoint) const override {
    return drawnGlyphIn(codePoint, GlyphBox{});
  }
  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphIn(
      char32_t /*codePoint*/, const GlyphBox& box) const override {
    boxes_.push_back(box);
    Glyph glyph;
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
            true;
      }
    }
    return DrawnGlyph{glyph, Drawing::kOutline, box.height + 1};
  }
  [[nodiscard]] bool drawsOutlines() const override { return true; }

 private:
  std::vector<GlyphBox>& boxes_;
};

// The files of a test. A path in `refused` makes the store fail with
// that kind at its first step; commits replace the content.
struct Files {
  std::map<std::string, std::string> content;
  std::map<std::string, HexStoreFailure::Kind> refused;
  // A path here makes the store fail with that system error at its first
  // step.
  std::map<std::string, SystemError> errors;
  std::map<std::string, int> commits;
  // When not 0, files and standard input are read in pieces of this many
  // bytes, as a slow pipe would hand them.
  std::size_t pieceSize = 0;
};

// `text` handed to `take` in pieces of `size` bytes (whole when 0).
inline void inPieces(std::string_view text, std::size_t size,
                     const std::function<void(std::string_view)>& take) {
  if (size == 0) {
    take(text);
    return;
  }
  for (std::size_t at = 0; at < text.size(); at += size) {
    take(text.substr(at, size));
  }
}

class FileStore : public HexStore {
 public:
  FileStore(Files& files, std::string path)
      : files_(files), path_(std::move(path)) {}
  void checkWritable() override { refuseIfAsked(); }
  std::optional<std::string> read() override {
    refuseIfAsked();
    const auto found = files_.content.find(path_);
    if (found == files_.content.end()) {
      return std::nullopt;
    }
    return found->second;
  }
  bool readPieces(const std::function<void(std::string_view)>& take) override {
    const std::optional<std::string> content = read();
    if (content) {
      inPieces(*content, files_.pieceSize, take);
    }
    return content.has_value();
  }
  bool lock() override {
    refuseIfAsked();
    return false;
  }
  void commit(std::string_view content) override {
    files_.content[path_] = std::string(content);
    ++files_.commits[path_];
  }
  void unlock() noexcept override {}
  [[nodiscard]] std::string lockPath() const override {
    return path_ + ".lock";
  }
  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

 private:
  void refuseIfAsked() {
    const auto error = files_.errors.find(path_);
    if (error != files_.errors.end()) {
      throw HexStoreFailure(error->second);
    }
    const auto found = files_.refused.find(path_);
    if (found != files_.refused.end()) {
      throw HexStoreFailure(found->second, "Permission denied");
    }
  }
  Files& files_;
  std::string path_;
};

class FakePlatform : public Platform {
 public:
  std::unique_ptr<HexStore> store(const std::string& path) override {
    return std::make_unique<FileStore>(files, path);
  }
  // A path is its own identity, unless `sameFileAs` names the path it is
  // another spelling of (a link, "./", another letter case).
  FileIdentity identify(const std::string& path) override {
    const auto alias = sameFileAs.find(path);
    FileIdentity identity;
    identity.known = true;
    identity.name = alias == sameFileAs.end() ? path : alias->second;
    return identity;
  }
  std::unique_ptr<Font> openFont(const std::string& path,
                                 OutlinePixels outlines) override {
    ++fontsOpened;
    outlinesAsked.push_back(outlines);
    const auto error = fontErrors.find(path);
    if (error != fontErrors.end()) {
      throw FontFailure(error->second);
    }
    if (path == "font.psf") {
      return std::make_unique<FakeFont>(lacking, refusedGlyphs);
    }
    if (path == "dir/more.bdf") {
      return std::make_unique<FakeFont>(moreLacking, moreRefusedGlyphs, true,
                                        moreDrawings);
    }
    if (path == "outline.ttf") {
      return std::make_unique<FakeOutlineFont>(outlineBoxes);
    }
    throw FontFailure("not a font");
  }
  // The part after the last slash, converted.
  std::string fileName(std::string_view path) override {
    const std::size_t slash = path.rfind('/');
    return utf8FromArgument(
        slash == std::string_view::npos ? path : path.substr(slash + 1));
  }
  std::string utf8FromArgument(std::string_view argument) override {
    return "<" + std::string(argument) + ">";
  }
  bool argumentsAreAsciiOnly() override { return asciiOnly; }
  // "<U+41,U+4E00-U+4E03>": the brackets show the argument was converted.
  std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
      std::string_view utf8) override {
    std::vector<char32_t> set;
    if (utf8.size() < 2 || utf8.front() != '<' || utf8.back() != '>') {
      return CharSetError{std::string(utf8)};
    }
    std::string rest(utf8.substr(1, utf8.size() - 2));
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      const std::string part = rest.substr(0, comma);
      if (part.rfind("U+", 0) != 0) {
        return CharSetError{part};
      }
      const std::size_t dash = part.find('-');
      const auto first = std::strtoul(part.c_str() + 2, nullptr, 16);
      const auto last =
          dash == std::string::npos
              ? first
              : std::strtoul(part.c_str() + dash + 3, nullptr, 16);
      for (auto c = first; c <= last; ++c) {
        set.push_back(static_cast<char32_t>(c));
      }
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return set;
  }

  // "<c>" for the characters in `showable`.
  std::optional<std::string> gbkOf(char32_t codePoint) override {
    if (showable.count(codePoint) == 0) {
      return std::nullopt;
    }
    return "<" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ">";
  }

  std::map<std::string, std::string> sameFileAs;
  std::set<char32_t> showable;
  std::string standardInput() override {
    if (inputFails) {
      throw InputFailure("read failed");
    }
    return input;
  }
  void standardInputPieces(
      const std::function<void(std::string_view)>& take) override {
    inPieces(standardInput(), files.pieceSize, take);
  }

  Files files;
  // font.psf, and the marked font dir/more.bdf.
  std::string input;
  bool inputFails = false;
  // The arguments' character set is ASCII alone, as under the C locale.
  bool asciiOnly = false;
  std::set<char32_t> lacking;
  std::set<char32_t> refusedGlyphs;
  std::set<char32_t> moreLacking;
  std::set<char32_t> moreRefusedGlyphs;
  int fontsOpened = 0;
  // How the second font drew the glyphs not drawn as bitmaps.
  std::map<char32_t, Drawing> moreDrawings;
  // What each openFont was asked to do with outlines, in order.
  std::vector<OutlinePixels> outlinesAsked;
  // The box of each glyph outline.ttf drew.
  std::vector<GlyphBox> outlineBoxes;
  // A font path here fails to open with that system error.
  std::map<std::string, SystemError> fontErrors;
};

}  // namespace quorvane::testing

#endif  // QUORVANE_COMMANDS_FAKE_PLATFORM_TEST_H_
