#include "fonts/psf_reader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "fonts/font_failures.h"
#include "fonts/glyph_table.h"
#include "fonts/utf8.h"

namespace quorvane {
namespace {

constexpr std::string_view kPsf1Magic("\x36\x04", 2);
constexpr std::string_view kPsf2Magic("\x72\xB5\x4A\x86", 4);
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::uint32_t kPsf1Separator = 0xFFFF;
constexpr std::uint32_t kPsf1SequenceStart = 0xFFFE;
constexpr std::size_t kPsf2HeaderSize = 32;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr char kPsf2Separator = '\xFF';
constexpr char kPsf2SequenceStart = '\xFE';
// Without a Unicode table a console font is laid out as its code page;
// its first 128 glyphs are ASCII on every one in use, so only those are
// taken as characters.
constexpr std::uint64_t kAsciiGlyphs = 128;
constexpr std::string_view kByteOrderMark("\xEF\xBB\xBF", 3);

std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t uint32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t k = 4; k-- > 0;) {
    value = (value << 8U) | byteAt(bytes, at + k);
  }
  return value;
}

// The glyphs, `count` of them from `start`, each `charSize` bytes of
// `height` rows of one byte (the width is at most 8), most significant bit
// leftmost, drawn from the grid's top left.
struct GlyphStore {
  std::string_view bytes;
  std::size_t start;
  std::size_t charSize;
  std::size_t height;

  [[nodiscard]] GlyphRows rowsOf(std::size_t index, std::uint32_t width) const {
    const auto mask = static_cast<std::uint8_t>(0xFF00U >> width);
    GlyphRows rows{};
    for (std::size_t y = 0; y < height; ++y) {
      rows[y] = byteAt(bytes, start + index * charSize + y) & mask;
    }
    return rows;
  }
};

struct Mapping {
  char32_t codePoint;
  std::size_t index;
};

std::unique_ptr<Font> fontOf(const GlyphStore& store, std::uint32_t width,
                             const std::vector<Mapping>& mappings) {
  // A table that maps nothing leaves no glyph to ask for.
  if (mappings.empty()) {
    throw noUnicodeMapping();
  }
  GlyphTable table;
  for (const Mapping& mapping : mappings) {
    table.add(mapping.codePoint, store.rowsOf(mapping.index, width));
  }
  return std::make_unique<TableFont>(std::move(table));
}

std::vector<Mapping> identityMapping(std::uint64_t count) {
  std::vector<Mapping> mappings;
  for (std::size_t index = 0; index < std::min(count, kAsciiGlyphs); ++index) {
    mappings.push_back({static_cast<char32_t>(index), index});
  }
  return mappings;
}

void checkSize(std::uint64_t width, std::uint64_t height) {
  if (width > kGlyphSize || height > kGlyphSize) {
    throw glyphsTooLarge(std::to_string(width), std::to_string(height));
  }
}

// Per glyph: 16-bit little-endian code points up to 0xFFFF; after 0xFFFE
// come sequences (a character with combining marks), which one grid cannot
// stand for and are skipped.
std::vector<Mapping> readPsf1Table(std::string_view bytes, std::size_t offset,
                                   std::size_t count) {
  std::vector<Mapping> mappings;
  for (std::size_t index = 0; index < count; ++index) {
    bool inSequence = false;
    for (;;) {
      if (bytes.size() - offset < 2) {
        throw mappingUnended();
      }
      const std::uint32_t value =
          byteAt(bytes, offset) |
          (std::uint32_t{byteAt(bytes, offset + 1)} << 8U);
      offset += 2;
      if (value == kPsf1Separator) {
        break;
      }
      if (value == kPsf1SequenceStart) {
        inSequence = true;
      } else if (!inSequence) {
        mappings.push_back({value, index});
      }
    }
  }
  return mappings;
}

// Per glyph: UTF-8 characters up to 0xFF; after 0xFE come sequences. Each
// glyph's text is read as a browser's fatal decoder reads it, a byte order
// mark at its start dropped.
std::vector<Mapping> readPsf2Table(std::string_view bytes, std::size_t offset,
                                   std::size_t count) {
  std::vector<Mapping> mappings;
  for (std::size_t index = 0; index < count; ++index) {
    const std::size_t end = bytes.find(kPsf2Separator, offset);
    if (end == std::string_view::npos) {
      throw mappingUnended();
    }
    std::string_view single = bytes.substr(offset, end - offset);
    single = single.substr(0, single.find(kPsf2SequenceStart));
    if (single.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      single.remove_prefix(kByteOrderMark.size());
    }
    const std::optional<std::vector<char32_t>> codePoints = decodeUtf8(single);
    if (!codePoints) {
      throw notAFont();
    }
    std::transform(codePoints->begin(), codePoints->end(),
                   std::back_inserter(mappings), [index](char32_t codePoint) {
                     return Mapping{codePoint, index};
                   });
    offset = end + 1;
  }
  return mappings;
}

}  // namespace

bool isPsf1(std::string_view bytes) {
  return bytes.substr(0, kPsf1Magic.size()) == kPsf1Magic;
}

bool isPsf2(std::string_view bytes) {
  return bytes.substr(0, kPsf2Magic.size()) == kPsf2Magic;
}

std::unique_ptr<Font> readPsf1(std::string_view bytes) {
  if (bytes.size() < 4) {
    throw notAFont();
  }
  const std::uint8_t mode = byteAt(bytes, 2);
  const std::size_t height = byteAt(bytes, 3);
  const std::size_t count = (mode & kPsf1Mode512) != 0 ? 512 : 256;
  const std::size_t tableStart = 4 + count * height;
  if (height == 0) {
    throw notAFont();
  }
  if (bytes.size() < tableStart) {
    throw glyphDataCutShort(tableStart, bytes.size());
  }
  checkSize(kGlyphSize, height);
  const bool hasTable =
      (mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) != 0;
  const GlyphStore store{bytes, 4, height, height};
  return fontOf(store, kGlyphSize,
                hasTable ? readPsf1Table(bytes, tableStart, count)
                         : identityMapping(count));
}

std::unique_ptr<Font> readPsf2(std::string_view bytes) {
  if (bytes.size() < kPsf2HeaderSize) {
    throw notAFont();
  }
  const std::uint64_t headerSize = uint32At(bytes, 8);
  const std::uint32_t flags = uint32At(bytes, 12);
  const std::uint64_t count = uint32At(bytes, 16);
  const std::uint64_t charSize = uint32At(bytes, 20);
  const std::uint64_t height = uint32At(bytes, 24);
  const std::uint64_t width = uint32At(bytes, 28);
  // Each below 2^32: neither the product nor the sum can overflow.
  const std::uint64_t tableStart = headerSize + count * charSize;
  const bool valid = headerSize >= kPsf2HeaderSize && count > 0 && width > 0 &&
                     height > 0 && charSize == height * ((width + 7) / 8);
  if (!valid) {
    throw notAFont();
  }
  if (tableStart > bytes.size()) {
    throw glyphDataCutShort(tableStart, bytes.size());
  }
  checkSize(width, height);
  const GlyphStore store{bytes, static_cast<std::size_t>(headerSize),
                         static_cast<std::size_t>(charSize),
                         static_cast<std::size_t>(height)};
  return fontOf(store, static_cast<std::uint32_t>(width),
                (flags & kPsf2HasTable) != 0
                    ? readPsf2Table(bytes, static_cast<std::size_t>(tableStart),
                                    static_cast<std::size_t>(count))
                    : identityMapping(count));
}

}  // namespace quorvane
