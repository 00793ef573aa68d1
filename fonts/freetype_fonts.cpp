// PCF and TrueType/OpenType fonts through FreeType. A bitmap strike of at
// most 8 x 8 is taken first, its pixels exactly as they are, placed on the
// grid by the strike's own ascent (the top row) and each glyph's origin
// (the left column), as the page draws such a font at its own size. A font
// without such a strike has its outlines drawn when asked: FreeType's
// monochrome rasterizer at the pixels per em asked for, hinted as FreeType
// hints by default (the font's own instructions, its autohinter where a
// font has none), placed the same way and moved back inside the grid where
// it would stick out; a glyph larger than 8 x 8 at that size is drawn at the
// largest size at which it fits, never cut. Only the glyphs asked for are
// loaded: a font of thousands of glyphs is asked for a few hundred, and
// loading is most of the time the command takes. A strike's glyph that
// does not fit refuses the font when it is asked for; the glyphs command
// asks for all of its glyphs before it writes anything.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_SIZES_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The smallest size a glyph too large for the grid is tried at: one pixel
// per em, where only a glyph drawn far outside its em box is still larger.
constexpr int kSmallestOutlineSize = 1;

// A size of the face at some pixels per em, made once and activated for
// each glyph drawn at it (a TrueType font runs its size's program once).
struct OutlineSize {
  FT_Size size = nullptr;
  long ascent = 0;
};

// The font's outlines, drawn at the pixels per em asked for or, for a
// glyph that does not fit the grid there, at the largest size below at
// which it does.
class OutlineFont final : public Font {
 public:
  OutlineFont(std::unique_ptr<OpenFace> open, int pixelsPerEm)
      : open_(std::move(open)) {
    FT_Face face = open_->face.get();
    for (int ppem = pixelsPerEm; ppem >= kSmallestOutlineSize; --ppem) {
      OutlineSize size;
      // The face frees its sizes with itself.
      if (FT_New_Size(face, &size.size) != 0 ||
          FT_Activate_Size(size.size) != 0 ||
          FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0) {
        throw notAnyFont();
      }
      size.ascent = pixels(face->size->metrics.ascender);
      sizes_.push_back(size);
    }
  }

  [[nodiscard]] std::optional<Glyph> glyphFor(
      char32_t codePoint) const override {
    const std::optional<DrawnGlyph> drawn = drawnGlyphFor(codePoint);
    if (!drawn) {
      return std::nullopt;
    }
    return drawn->glyph;
  }

  // Nothing when the font lacks the character, or FreeType cannot draw
  // its glyph; FontFailure for one larger than 8 x 8 even at one pixel per
  // em.
  [[nodiscard]] std::optional<DrawnGlyph> drawnGlyphFor(
      char32_t codePoint) const override {
    FT_Face face = open_->face.get();
    const FT_UInt index = glyphIndex(face, codePoint);
    if (index == 0) {
      return std::nullopt;
    }
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
      if (FT_Activate_Size(sizes_[i].size) != 0 ||
          FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) !=
              0 ||
          FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
        return std::nullopt;
      }
      const FT_GlyphSlotRec* slot = face->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      if (bitmap.width <= kGrid && bitmap.rows <= kGrid) {
        const GlyphRows rows = rowsOf(
            bitmap, inside(sizes_[i].ascent - slot->bitmap_top, bitmap.rows),
            inside(slot->bitmap_left, bitmap.width));
        return DrawnGlyph{glyphOfRows(rows), i == 0 ? Drawing::kOutline
                                                    : Drawing::kSmallerOutline};
      }
    }
    throw glyphsTooLarge(static_cast<long long>(face->glyph->bitmap.width),
                         static_cast<long long>(face->glyph->bitmap.rows));
  }

 private:
  // Where a run of `length` dots (at most the grid's) placed at `start`
  // lies once moved, as little as it takes, inside the grid.
  static long inside(long start, unsigned length) {
    return std::clamp(start, 0L, kGrid - static_cast<long>(length));
  }

  std::unique_ptr<OpenFace> open_;
  std::vector<OutlineSize> sizes_;  // from the size asked for down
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
