// A font file read into glyphs placed on the 8 x 8 grid exactly as the
// page places them: PSF 1 and 2 (with or without a Unicode table, also
// gzip-compressed), BDF, and through FreeType PCF and TrueType/OpenType
// bitmap strikes; when asked, TrueType/OpenType outlines drawn at a few
// pixels per em.
#ifndef QUORVANE_FONTS_FONT_H_
#define QUORVANE_FONTS_FONT_H_

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/system_error.h"
#include "fonts/glyph.h"
#include "fonts/glyph_box.h"

namespace quorvane {

// How a glyph came to be: a bitmap as the font holds it, or an outline
// drawn at the pixels per em asked for (or at the size that fills the box,
// when none was asked for), or at a smaller size because it did not fit
// the box at the size asked for.
enum class Drawing { kBitmap, kOutline, kSmallerOutline };

struct DrawnGlyph {
  Glyph glyph;
  Drawing drawing = Drawing::kBitmap;
  int pixelsPerEm = 0;  // the size an outline was drawn at, rounded
};

// The pixels per em outlines are drawn at; nothing when they are not drawn
// (a font that has nothing else is then refused). kFitToBox draws each
// glyph at the size that fills the box.
using OutlinePixels = std::optional<int>;
inline constexpr int kFitToBox = 0;

class Font {
 public:
  virtual ~Font() = default;
  // The glyph of `codePoint`, or nothing when the font lacks it (a
  // FreeType font: no bitmap in the chosen strike, never .notdef). A
  // FreeType font loads each glyph when it is asked for, and throws
  // FontFailure for one that falls outside the grid.
  [[nodiscard]] virtual std::optional<Glyph> glyphFor(
      char32_t codePoint) const = 0;
  // The same glyph, with how it was drawn: a bitmap unless the font draws
  // outlines.
  [[nodiscard]] virtual std::optional<DrawnGlyph> drawnGlyphFor(
      char32_t codePoint) const {
    std::optional<Glyph> glyph = glyphFor(codePoint);
    if (!glyph) {
      return std::nullopt;
    }
    return DrawnGlyph{*glyph, Drawing::kBitmap};
  }
  // The same, an outline drawn inside `box` (drawnGlyphFor draws in the
  // default GlyphBox); a bitmap is as the font holds it, wherever it is.
  [[nodiscard]] virtual std::optional<DrawnGlyph> drawnGlyphIn(
      char32_t codePoint, const GlyphBox& /*box*/) const {
    return drawnGlyphFor(codePoint);
  }
  // Whether the glyphs are drawn from outlines, in the box they are given.
  [[nodiscard]] virtual bool drawsOutlines() const { return false; }
};

// Why a font file cannot be used. what() is the whole reason as GBK text,
// ready to follow the file's name in a message (texts/texts.h), unless the
// system refused the file: then systemError() says why
// (fontFailureReason, fonts/font_failures.h, says either).
class FontFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit FontFailure(SystemError error)
      : std::runtime_error(error.text), error_(std::move(error)) {}
  [[nodiscard]] const std::optional<SystemError>& systemError() const {
    return error_;
  }

 private:
  std::optional<SystemError> error_;
};

// Checks the file at `path` (a regular file, readable, of a sane size:
// never blocking on a FIFO or a device), reads it and picks its reader.
// On Windows `path` is UTF-8 and is opened wide. Throws FontFailure; a
// PSF or BDF font is checked whole here, so its glyphFor never fails
// afterwards. With `outlines`, a TrueType/OpenType font without a bitmap
// strike of at most 8 x 8 has its outlines drawn at that many pixels per em.
std::unique_ptr<Font> openFont(const std::string& path,
                               OutlinePixels outlines = std::nullopt);

// The same for a font's bytes already in memory (gzip-compressed or not).
// Throws FontFailure.
std::unique_ptr<Font> readFontBytes(std::string bytes,
                                    OutlinePixels outlines = std::nullopt);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_FONT_H_
