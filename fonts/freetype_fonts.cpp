// PCF and TrueType/OpenType fonts through FreeType. A bitmap strike of at
// most 8 x 8 is taken first, its pixels exactly as they are, placed on the
// grid by the strike's own ascent (the top row) and each glyph's origin
// (the left column), as the page draws such a font at its own size. A font
// without such a strike has its outlines drawn when asked, inside the box
// the command gives (the bitmap fonts' box, or 7 x 7 at the top left): the
// unhinted outline scaled so that its ink fills the box (or at the pixels
// per em asked for, smaller where it would not fit), its ink kept where
// the em puts it as far as the box allows, drawn by FreeType's
// anti-aliased rasterizer at 8 x 8 pixels a dot and each dot lit by the
// ink on it (coverage_dots.h). Never cut, never blank when it has ink.
// Only the glyphs asked for are loaded: a font of thousands of glyphs is
// asked for a few hundred, and loading is most of the time the command
// takes. A strike's glyph that does not fit refuses the font when it is
// asked for; the glyphs command asks for all of its glyphs before it
// writes anything.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fonts/coverage_dots.h"
#include "fonts/font_failures.h"
#include "fonts/glyph_table.h"
#include "fonts/other_fonts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr long kGrid = kGlyphSize;
constexpr char32_t kLastCodePoint = 0x10FFFF;

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library_) != 0) {
      throw std::bad_alloc();
    }
  }
  ~Library() { FT_Done_FreeType(library_); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  [[nodiscard]] FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// ---------------------------------------------------------------------
// A file cut short (a broken download) still opens in FreeType when its
// directory survived, and then looks like a font without a strike: its
// directory of tables, checked against the file's size, tells it first.

std::uint64_t bigEndianAt(std::string_view bytes, std::size_t offset,
                          std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    value = (value << 8U) | static_cast<unsigned char>(bytes[offset + i]);
  }
  return value;
}

std::uint64_t littleEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint64_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = (value << 8U) | static_cast<unsigned char>(bytes[offset + i]);
  }
  return value;
}

// The table whose data ends furthest, as its tag and end.
struct TableEnd {
  std::string tag;
  std::uint64_t end = 0;
};

// Up to 3 bytes past the end are taken for padding a sloppy font counts
// in its last table's length.
void refuseIfBeyond(const TableEnd& furthest, std::uint64_t size) {
  if (furthest.end > ((size + 3) & ~std::uint64_t{3})) {
    throw tableCutShort(furthest.tag, furthest.end, size);
  }
}

// A TrueType or OpenType font's directory at `start`: 16 bytes for each
// table, tag, checksum, offset and length.
// True when it lists any table: the file is a font of this format, not
// merely one that starts like it.
bool checkSfntDirectory(std::string_view bytes, std::uint64_t start) {
  constexpr std::uint64_t kHeader = 12;
  constexpr std::uint64_t kRecord = 16;
  if (start + kHeader > bytes.size()) {
    return false;  // too little to tell a font: FreeType says what it is
  }
  const std::uint64_t count =
      bigEndianAt(bytes, static_cast<std::size_t>(start) + 4, 2);
  const std::uint64_t directoryEnd = start + kHeader + count * kRecord;
  if (directoryEnd > bytes.size()) {
    throw cutShort(texts::kFontTableDirectory, directoryEnd, bytes.size());
  }
  TableEnd furthest;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto record = static_cast<std::size_t>(start + kHeader + i * kRecord);
    const std::uint64_t end =
        bigEndianAt(bytes, record + 8, 4) + bigEndianAt(bytes, record + 12, 4);
    if (end > furthest.end) {
      furthest = {std::string(bytes.substr(record, 4)), end};
    }
  }
  refuseIfBeyond(furthest, bytes.size());
  return count > 0;
}

// A PCF font's table count. Its table of contents is not checked against
// the file's size: bdftopcf itself counts padding past the end in its
// last table. FreeType's own error tells a PCF cut short.
bool pcfListsTables(std::string_view bytes) {
  return bytes.size() >= 8 && littleEndianAt(bytes, 4) > 0;
}

// Refuses a TrueType or OpenType font (or a collection of them) whose
// tables run past the file's end. True when the file is one of these or a
// PCF font, with a list of tables; other files are left to FreeType.
bool checkWhole(std::string_view bytes) {
  const std::string_view tag = bytes.substr(0, 4);
  if (tag == std::string_view("\0\1\0\0", 4) || tag == "true" ||
      tag == "OTTO" || tag == "typ1") {
    return checkSfntDirectory(bytes, 0);
  }
  if (tag == "\1fcp") {
    return pcfListsTables(bytes);
  }
  if (tag != "ttcf" || bytes.size() < 12) {
    return false;
  }
  const std::uint64_t fonts = bigEndianAt(bytes, 8, 4);
  const std::uint64_t offsetsEnd = 12 + fonts * 4;
  if (offsetsEnd > bytes.size()) {
    throw cutShort(texts::kFontTableDirectory, offsetsEnd, bytes.size());
  }
  bool tables = false;
  for (std::uint64_t i = 0; i < fonts; ++i) {
    tables = checkSfntDirectory(
                 bytes,
                 bigEndianAt(bytes, static_cast<std::size_t>(12 + i * 4), 4)) ||
             tables;
  }
  return tables;
}

// FreeType's error opening a face: in a file whose directory lists its
// tables, within the file, any error is a broken table: damage. Other
// files are of no format FreeType knows, whatever it stumbled on probing
// them.
FontFailure openingFailure(FT_Error error, bool listsTables) {
  return listsTables ? freeTypeDamaged(error) : notAnyFont();
}

// The face reads from `bytes`, which must outlive it.
class Face {
 public:
  Face(const Library& library, const std::string& bytes) {
    const bool listsTables = checkWhole(bytes);
    const FT_Error error = FT_New_Memory_Face(
        library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()),
        static_cast<FT_Long>(bytes.size()), 0, &face_);
    if (error != 0) {
      throw openingFailure(error, listsTables);
    }
  }
  ~Face() { FT_Done_Face(face_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  [[nodiscard]] FT_Face get() const { return face_; }

 private:
  FT_Face face_ = nullptr;
};

class Bitmap {
 public:
  explicit Bitmap(FT_Library library) : library_(library) {
    FT_Bitmap_Init(&bitmap_);
  }
  ~Bitmap() { FT_Bitmap_Done(library_, &bitmap_); }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  FT_Bitmap* get() { return &bitmap_; }

 private:
  FT_Library library_;
  FT_Bitmap bitmap_;
};

// A 26.6 position in whole pixels, rounded as FreeType rounds.
long pixels(FT_Pos position) {
  const FT_Pos rounded = position + 32;
  return rounded >= 0 ? rounded / 64 : -((63 - rounded) / 64);
}

// The largest strike of at most 8 x 8, if any.
std::optional<int> smallStrike(FT_Face face) {
  std::optional<int> chosen;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Bitmap_Size& size = face->available_sizes[i];
    const bool fits = size.width <= kGrid && size.height <= kGrid &&
                      pixels(size.y_ppem) <= kGrid;
    const bool larger = !chosen ||
                        size.height > face->available_sizes[*chosen].height ||
                        (size.height == face->available_sizes[*chosen].height &&
                         size.width > face->available_sizes[*chosen].width);
    if (fits && larger) {
      chosen = i;
    }
  }
  return chosen;
}

// Why a font without a small strike is refused: it has no strike, or only
// larger ones, named by their sizes.
FontFailure noStrikeFailure(FT_Face face) {
  if (face->num_fixed_sizes <= 0) {
    return noStrike();
  }
  std::vector<std::string> sizes;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Bitmap_Size& size = face->available_sizes[i];
    sizes.push_back(sizeText(size.width, size.height));
  }
  return noSmallStrike(sizes);
}

// Whether the dot at (x, y) of a bitmap of any pixel mode is lit: a grey
// one from half its greys on.
bool litAt(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  const int pitch = bitmap.pitch;
  const unsigned char* row =
      pitch >= 0
          ? bitmap.buffer + static_cast<std::ptrdiff_t>(y) * pitch
          : bitmap.buffer +
                static_cast<std::ptrdiff_t>(bitmap.rows - 1 - y) * -pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    return (row[x / 8] & (0x80U >> (x % 8))) != 0;
  }
  return row[x] * 2 >= bitmap.num_grays;
}

// The font's bytes and the face that reads them, kept together for as
// long as glyphs are asked for. Declared in the order they are made: the
// face reads the bytes and belongs to the library.
struct OpenFace {
  explicit OpenFace(std::string fontBytes)
      : bytes(std::move(fontBytes)), face(library, bytes) {}
  Library library;
  std::string bytes;
  Face face;
};

// FreeType picks the Unicode map when the font has one; a PCF without its
// charset properties has only its own numbering.
void checkUnicodeMap(FT_Face face) {
  const FT_CharMapRec* map = face->charmap;
  if (map == nullptr || map->encoding != FT_ENCODING_UNICODE) {
    throw noUnicodeMapping();
  }
}

// The glyph index of `codePoint`, 0 when the font lacks it.
FT_UInt glyphIndex(FT_Face face, char32_t codePoint) {
  if (codePoint > kLastCodePoint) {
    return 0;
  }
  return FT_Get_Char_Index(face, codePoint);
}

// The rows of a bitmap of at most 8 x 8 whose top row is `top` rows below
// the grid's and whose left column is `left` columns right of the grid's.
GlyphRows rowsOf(const FT_Bitmap& bitmap, long top, long left) {
  GlyphRows rows{};
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      if (litAt(bitmap, x, y)) {
        rows[static_cast<std::size_t>(top) + y] |= static_cast<std::uint8_t>(
            0x80U >> (static_cast<unsigned>(left) + x));
      }
    }
  }
  return rows;
}

// The font's chosen strike.
class StrikeFont final : public Font {
 public:
  StrikeFont(std::unique_ptr<OpenFace> open, int strike)
      : open_(std::move(open)) {
    FT_Face face = open_->face.get();
    const FT_Error error = FT_Select_Size(face, strike);
    if (error != 0) {
      throw freeTypeDamaged(error);
    }
    ascent_ = pixels(face->size->metrics.ascender);
  }

  // The character map's glyph, as the strike draws it.
  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    const FT_UInt index = glyphIndex(open_->face.get(), codePoint);
    if (index == 0) {
      return std::nullopt;
    }
    const std::optional<GlyphRows> rows = glyphRows(index);
    if (!rows) {
      return std::nullopt;
    }
    return glyphOfRows(*rows);
  }

 private:
  // The glyph's rows, or nothing when the strike has no bitmap for it (it
  // is never drawn from the outline).
  [[nodiscard]] std::optional<GlyphRows> glyphRows(FT_UInt index) const {
    FT_Face face = open_->face.get();
    if (FT_Load_Glyph(
            face, index,
            FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_SBITS_ONLY) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_BITMAP) {
      return std::nullopt;
    }
    const auto* slot = face->glyph;
    const FT_Bitmap* bitmap = &slot->bitmap;
    Bitmap converted(open_->library.get());
    if (bitmap->pixel_mode != FT_PIXEL_MODE_MONO &&
        bitmap->pixel_mode != FT_PIXEL_MODE_GRAY) {
      if (FT_Bitmap_Convert(open_->library.get(), bitmap, converted.get(), 1) !=
          0) {
        return std::nullopt;
      }
      bitmap = converted.get();
    }
    return place(*bitmap, ascent_ - slot->bitmap_top, slot->bitmap_left);
  }

  static GlyphRows place(const FT_Bitmap& bitmap, long top, long left) {
    if (bitmap.width == 0 || bitmap.rows == 0) {
      return GlyphRows{};
    }
    const long width = bitmap.width;
    const long height = bitmap.rows;
    if (top < 0 || left < 0 || top + height > kGrid || left + width > kGrid) {
      throw glyphsTooLarge(std::max(kGrid, left + width) - std::min(0L, left),
                           std::max(kGrid, top + height) - std::min(0L, top));
    }
    return rowsOf(bitmap, top, left);
  }

  std::unique_ptr<OpenFace> open_;
  long ascent_ = 0;
};

// Each dot of the box is drawn as kSubdots x kSubdots pixels of FreeType's
// anti-aliased rasterizer, whose coverage is reduced to the dot.
constexpr int kSubdots = 8;
// Strokes are thickened by this share of a dot before they are drawn: a
// thin stroke of a Song face then lights its dots as a sans one does.
// Chosen by the legibility benchmark (bench/legibility_bench.cpp).
constexpr double kBoldDots = 0.4;
constexpr double kSubdotUnits = 64.0;   // 26.6 fixed point
constexpr double kMatrixOne = 65536.0;  // 16.16 fixed point

// An outline in font units, its ink box and the font's em, line and
// advance: all a glyph's drawing needs.
struct InkOutline {
  FT_Outline* outline = nullptr;
  double left = 0;  // the ink's box, in font units, y up
  double right = 0;
  double bottom = 0;
  double top = 0;
  double em = 0;
  double advance = 0;
  double lineMiddle = 0;  // halfway between the ascender and descender
};

// How large a glyph is drawn, in dots per font unit, and whether smaller
// than the size asked for.
struct Scale {
  double dotsPerUnit = 0;
  bool smaller = false;
};

// The size that fits the ink in the box, never larger than the box's
// height plus its gap per em (a comma stays a comma); at the size asked
// for unless the ink does not fit the box there.
Scale scaleOf(const InkOutline& glyph, const GlyphBox& box, int pixelsPerEm) {
  const double inkWidth = glyph.right - glyph.left;
  const double inkHeight = glyph.top - glyph.bottom;
  // The largest scale at which the ink fits the box; a glyph with no
  // extent either way fits at any.
  double fits = std::numeric_limits<double>::max();
  if (inkWidth > 0) {
    fits = std::min(fits, box.width / inkWidth);
  }
  if (inkHeight > 0) {
    fits = std::min(fits, box.height / inkHeight);
  }
  if (pixelsPerEm == kFitToBox) {
    return {std::min(fits, (box.height + 1) / glyph.em), false};
  }
  const double asked = pixelsPerEm / glyph.em;
  return asked <= fits ? Scale{asked, false} : Scale{fits, true};
}

// Where ink of `length` dots starts when its place on the em (`start`
// dots from the box's middle) is kept as far as the box allows.
double placed(double middle, double start, double length, int boxStart,
              int boxLength) {
  const double from = middle + start;
  return std::clamp(
      from, static_cast<double>(boxStart),
      std::max(static_cast<double>(boxStart), boxStart + boxLength - length));
}

long fixed(double value) { return std::lround(value); }

// The outline moved and scaled so that the box's dots are kSubdots pixels
// each, the box's bottom left at the pixel origin, the ink on the box
// where the em puts it (its advance's middle on the box's, the line's
// middle on the box's), moved inside as little as it takes.
void fitToBox(const InkOutline& glyph, const GlyphBox& box, double scale) {
  const double inkWidth = (glyph.right - glyph.left) * scale;
  const double inkHeight = (glyph.top - glyph.bottom) * scale;
  const double left =
      placed(box.width / 2.0, (glyph.left - glyph.advance / 2) * scale,
             inkWidth, 0, box.width);
  const double top =
      placed(box.height / 2.0, (glyph.lineMiddle - glyph.top) * scale,
             inkHeight, 0, box.height);
  const double subdotUnits = kSubdots * kSubdotUnits;
  FT_Matrix matrix{fixed(scale * subdotUnits * kMatrixOne), 0, 0,
                   fixed(scale * subdotUnits * kMatrixOne)};
  FT_Outline_Transform(glyph.outline, &matrix);
  // Thickening grows the outline up and to the right; half of that back
  // keeps it centred where it was.
  const long bold = fixed(kBoldDots * subdotUnits);
  FT_Outline_Embolden(glyph.outline, bold);
  FT_Outline_Translate(glyph.outline, -bold / 2, -bold / 2);
  FT_Outline_Translate(
      glyph.outline, fixed((left - glyph.left * scale) * subdotUnits),
      fixed((box.height - top - glyph.top * scale) * subdotUnits));
}

// The ink on each dot of the box, from FreeType's anti-aliased
// rasterizer.
std::optional<Coverage> coverageOf(FT_Library library, FT_Outline* outline,
                                   const GlyphBox& box) {
  const int width = box.width * kSubdots;
  const int height = box.height * kSubdots;
  std::vector<unsigned char> grey(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height));
  FT_Bitmap bitmap;
  FT_Bitmap_Init(&bitmap);
  bitmap.width = static_cast<unsigned>(width);
  bitmap.rows = static_cast<unsigned>(height);
  bitmap.pitch = width;
  bitmap.buffer = grey.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  if (FT_Outline_Get_Bitmap(library, outline, &bitmap) != 0) {
    return std::nullopt;
  }
  Coverage coverage;
  coverage.width = box.width;
  coverage.height = box.height;
  coverage.full = 255U * kSubdots * kSubdots;
  coverage.ink.assign(static_cast<std::size_t>(box.width) *
                          static_cast<std::size_t>(box.height),
                      0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      coverage.ink[static_cast<std::size_t>(y / kSubdots) *
                       static_cast<std::size_t>(box.width) +
                   static_cast<std::size_t>(x / kSubdots)] +=
          grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
    }
  }
  return coverage;
}

// The font's outlines, each drawn inside the box it is given: at the size
// asked for, or at the size that fills the box, and smaller where it would
// not fit. Outlines are taken unhinted, in font units, and drawn by
// integer arithmetic from there, so that every platform draws the same
// dots.
class OutlineFont final : public Font {
 public:
  OutlineFont(std::unique_ptr<OpenFace> open, int pixelsPerEm)
      : open_(std::move(open)), pixelsPerEm_(pixelsPerEm) {}

  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    const std::optional<DrawnGlyph> drawn = drawnGlyphFor(codePoint);
    if (!drawn) {
      return std::nullopt;
    }
    return drawn->glyph;
  }

  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphFor(
      char32_t codePoint) const override {
    return drawnGlyphIn(codePoint, GlyphBox{});
  }

  // Nothing when the font lacks the character, or FreeType cannot draw
  // its glyph.
  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphIn(
      char32_t codePoint, const GlyphBox& box) const override {
    FT_Face face = open_->face.get();
    const FT_UInt index = glyphIndex(face, codePoint);
    if (index == 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      return std::nullopt;
    }
    InkOutline glyph;
    glyph.outline = &face->glyph->outline;
    glyph.em = face->units_per_EM;
    glyph.advance = static_cast<double>(face->glyph->metrics.horiAdvance);
    glyph.lineMiddle = (face->ascender + face->descender) / 2.0;
    if (glyph.outline->n_points == 0) {
      // A space: no ink to draw.
      return DrawnGlyph{Glyph{}, Drawing::kOutline, sizeAsked(box)};
    }
    FT_BBox ink{};
    if (FT_Outline_Get_BBox(glyph.outline, &ink) != 0) {
      return std::nullopt;
    }
    glyph.left = static_cast<double>(ink.xMin);
    glyph.right = static_cast<double>(ink.xMax);
    glyph.bottom = static_cast<double>(ink.yMin);
    glyph.top = static_cast<double>(ink.yMax);
    const Scale scale = scaleOf(glyph, box, pixelsPerEm_);
    fitToBox(glyph, box, scale.dotsPerUnit);
    const std::optional<Coverage> coverage =
        coverageOf(open_->library.get(), glyph.outline, box);
    if (!coverage) {
      return std::nullopt;
    }
    return DrawnGlyph{
        dotsOf(*coverage, box),
        scale.smaller ? Drawing::kSmallerOutline : Drawing::kOutline,
        static_cast<int>(fixed(scale.dotsPerUnit * glyph.em))};
  }

  [[nodiscard]] bool drawsOutlines() const override { return true; }

 private:
  [[nodiscard]] int sizeAsked(const GlyphBox& box) const {
    return pixelsPerEm_ == kFitToBox ? box.height + 1 : pixelsPerEm_;
  }

  std::unique_ptr<OpenFace> open_;
  int pixelsPerEm_;
};

}  // namespace

std::unique_ptr<Font> readOtherFont(std::string bytes, OutlinePixels outlines) {
  auto open = std::make_unique<OpenFace>(std::move(bytes));
  FT_Face face = open->face.get();
  const std::optional<int> strike = smallStrike(face);
  if (!strike && !(outlines && FT_IS_SCALABLE(face))) {
    if (FT_IS_SCALABLE(face)) {
      throw outlinesWouldDraw(noStrikeFailure(face));
    }
    throw noStrikeFailure(face);
  }
  checkUnicodeMap(face);
  if (strike) {
    return std::make_unique<StrikeFont>(std::move(open), *strike);
  }
  return std::make_unique<OutlineFont>(std::move(open), *outlines);
}

}  // namespace quorvane
