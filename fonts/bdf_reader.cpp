// The file is read as the page reads it: its bytes as Windows-1252 text,
// lines split at LF (a CR before it dropped), each line's fields split at
// the whitespace of JavaScript's \s among those characters, numbers read
// as Number() reads them and sums taken in doubles. Every glyph with an
// encoding must fit the font's box, or the font is refused.
#include "fonts/bdf_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "fonts/bdf_number.h"
#include "fonts/font_failures.h"
#include "fonts/glyph_table.h"

namespace quorvane {
namespace {

constexpr std::string_view kStartFont = "STARTFONT";

// JavaScript's whitespace among the characters of Windows-1252.
bool isSpace(char c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case '\xA0':
      return true;
    default:
      return false;
  }
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
         (c >= 'A' && c <= 'F');
}

bool isHexRow(std::string_view field) {
  return !field.empty() && std::all_of(field.begin(), field.end(), isHexDigit);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  return (c >= 'a' && c <= 'f' ? c - 'a' : c - 'A') + 10;
}

// The fields of a line; an empty line has one empty field.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) {
      ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) {
      ++i;
    }
    if (i > start) {
      fields.push_back(line.substr(start, i - start));
    }
  }
  if (fields.empty()) {
    fields.emplace_back();
  }
  return fields;
}

struct Box {
  double width = 0;
  double height = 0;
  double x = 0;
  double y = 0;
};

// A glyph as the file gives it: only what placing it needs. No more than
// eight rows of one byte are ever drawn (a wider or taller glyph does not
// fit), so only those are kept.
struct BdfGlyph {
  double encoding = -1;
  std::optional<Box> bbx;
  std::size_t rowCount = 0;
  bool shortRow = false;
  GlyphRows rows{};
  std::size_t endLine = 0;
};

double jsMax(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) {
    return NAN;
  }
  return std::max(a, b);
}

// The glyph's rows on the grid, or the refusal.
GlyphRows placeGlyph(const Box& box, const BdfGlyph& glyph) {
  const Box& bbx = *glyph.bbx;
  const double top = box.y + box.height - (bbx.y + bbx.height);
  const double left = bbx.x - box.x;
  const bool fits = top >= 0 && left >= 0 && top + bbx.height <= box.height &&
                    left + bbx.width <= box.width;
  if (!fits) {
    throw glyphsTooLarge(numberText(jsMax(box.width, left + bbx.width)),
                         numberText(jsMax(box.height, top + bbx.height)));
  }
  if (static_cast<double>(glyph.rowCount) != bbx.height || glyph.shortRow) {
    throw notAFontAtLine(glyph.endLine);
  }
  // Fitting, top, left, width and height are small whole numbers.
  GlyphRows rows{};
  const auto shiftRight = static_cast<unsigned>(left);
  const unsigned mask =
      bbx.width > 0 ? (0xFF00U >> static_cast<unsigned>(bbx.width)) & 0xFFU
                    : 0U;
  for (std::size_t y = 0; static_cast<double>(y) < bbx.height; ++y) {
    rows[static_cast<std::size_t>(top) + y] =
        static_cast<std::uint8_t>((glyph.rows[y] & mask) >> shiftRight);
  }
  return rows;
}

class BdfParser {
 public:
  explicit BdfParser(std::string_view text) : text_(text) {}

  // The first pass finds the box and any line that breaks the format; the
  // second, once the box is known, places the glyphs.
  std::unique_ptr<Font> read() {
    parse(nullptr);
    if (!box_ || glyphCount_ == 0 || inBitmap_) {
      throw notAFont();
    }
    if (box_->width > kGlyphSize || box_->height > kGlyphSize) {
      throw glyphsTooLarge(numberText(box_->width), numberText(box_->height));
    }
    if (box_->width < 1 || box_->height < 1) {
      throw notAFont();
    }
    GlyphTable table;
    std::size_t placed = 0;
    const Box box = *box_;
    parse([&](const BdfGlyph& glyph) {
      if (glyph.encoding < 0) {
        return;
      }
      const GlyphRows rows = placeGlyph(box, glyph);
      ++placed;
      // Only a character's code point is ever asked for.
      if (glyph.encoding <= 0x10FFFF) {
        table.add(static_cast<char32_t>(glyph.encoding), rows);
      }
    });
    // Every glyph's ENCODING is -1: the font names no character.
    if (placed == 0) {
      throw noUnicodeMapping();
    }
    return std::make_unique<TableFont>(std::move(table));
  }

 private:
  template <typename Ended>
  void parse(const Ended& ended) {
    box_.reset();
    glyph_.reset();
    inBitmap_ = false;
    glyphCount_ = 0;
    lastLine_ = 0;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = text_.find('\n', start);
      std::string_view line = text_.substr(start, end - start);
      if (end != std::string_view::npos && !line.empty() &&
          line.back() == '\r') {
        line.remove_suffix(1);
      }
      ++lineNumber;
      if (lineNumber == 1 && !startsFont(line)) {
        throw notAFont();
      }
      // Nothing after the last line end is no line: a glyph cut there
      // ends on the line before.
      if (end == std::string_view::npos) {
        if (!line.empty()) {
          takeLastLine(line, lineNumber, ended);
        }
        break;
      }
      takeLine(fieldsOf(line), lineNumber, ended);
      if (!line.empty()) {
        lastLine_ = lineNumber;
      }
      start = end + 1;
    }
    // A file that ends inside a glyph was cut short.
    if (glyph_ || inBitmap_) {
      throw bdfEndsInGlyph(lastLine_);
    }
  }

  // The last line, with no line end after it: inside a glyph, a line
  // that breaks the format is where the file was cut.
  template <typename Ended>
  void takeLastLine(std::string_view line, std::size_t lineNumber,
                    const Ended& ended) {
    if (!line.empty()) {
      lastLine_ = lineNumber;
    }
    try {
      takeLine(fieldsOf(line), lineNumber, ended);
    } catch (const FontFailure&) {
      if (glyph_ || inBitmap_) {
        throw bdfEndsInGlyph(lineNumber);
      }
      throw;
    }
  }

  static bool startsFont(std::string_view line) {
    return line.size() > kStartFont.size() &&
           line.substr(0, kStartFont.size()) == kStartFont &&
           isSpace(line[kStartFont.size()]);
  }

  static Box boxOf(const std::vector<std::string_view>& fields,
                   std::size_t line) {
    const std::vector<double> numbers = numbersOf(fields, 4, line);
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
  }

  static std::vector<double> numbersOf(
      const std::vector<std::string_view>& fields, std::size_t count,
      std::size_t line) {
    if (fields.size() < 1 + count) {
      throw notAFontAtLine(line);
    }
    std::vector<double> numbers;
    for (std::size_t k = 1; k <= count; ++k) {
      const std::optional<double> number = bdfInteger(fields[k]);
      if (!number) {
        throw notAFontAtLine(line);
      }
      numbers.push_back(*number);
    }
    return numbers;
  }

  template <typename Ended>
  void takeLine(const std::vector<std::string_view>& fields, std::size_t line,
                const Ended& ended) {
    const std::string_view keyword = fields[0];
    if (inBitmap_) {
      if (keyword == "ENDCHAR") {
        glyph_->endLine = line;
        ++glyphCount_;
        if constexpr (!std::is_same_v<Ended, std::nullptr_t>) {
          ended(*glyph_);
        }
        glyph_.reset();
        inBitmap_ = false;
      } else if (isHexRow(keyword)) {
        addRow(keyword);
      } else {
        throw notAFontAtLine(line);
      }
      return;
    }
    if (keyword == "FONTBOUNDINGBOX") {
      box_ = boxOf(fields, line);
    } else if (keyword == "STARTCHAR") {
      glyph_ = BdfGlyph{};
    } else if (keyword == "ENCODING") {
      if (glyph_) {
        glyph_->encoding = numbersOf(fields, 1, line)[0];
      }
    } else if (keyword == "BBX") {
      if (glyph_) {
        glyph_->bbx = boxOf(fields, line);
      }
    } else if (keyword == "BITMAP") {
      if (!glyph_ || !glyph_->bbx) {
        throw notAFontAtLine(line);
      }
      inBitmap_ = true;
    }
  }

  void addRow(std::string_view row) {
    BdfGlyph& glyph = *glyph_;
    const double rowBytes = std::ceil(glyph.bbx->width / 8);
    if (static_cast<double>(row.size()) < rowBytes * 2) {
      glyph.shortRow = true;
    }
    if (glyph.rowCount < kGlyphSize && row.size() >= 2) {
      glyph.rows[glyph.rowCount] =
          static_cast<std::uint8_t>(hexValue(row[0]) * 16 + hexValue(row[1]));
    }
    ++glyph.rowCount;
  }

  std::string_view text_;
  std::optional<Box> box_;
  // The glyph since STARTCHAR; inBitmap_ once its BITMAP line has come.
  std::optional<BdfGlyph> glyph_;
  bool inBitmap_ = false;
  std::size_t glyphCount_ = 0;
  // The number of the last line that is not empty.
  std::size_t lastLine_ = 0;
};

}  // namespace

bool isBdf(std::string_view bytes) {
  return bytes.substr(0, kStartFont.size()) == kStartFont;
}

std::unique_ptr<Font> readBdf(std::string_view bytes) {
  return BdfParser(bytes).read();
}

}  // namespace quorvane
