// The reasons a font file is refused, as the GBK texts of texts/texts.h.
#ifndef QUORVANE_FONTS_FONT_FAILURES_H_
#define QUORVANE_FONTS_FONT_FAILURES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/system_error.h"
#include "fonts/font.h"

namespace quorvane {

// The largest file, and the largest gzip stream once inflated, taken for a
// font: far beyond any bitmap font, well within the tool's memory.
inline constexpr std::size_t kFontFileLimit = std::size_t{64} << 20U;

FontFailure notAFont();
FontFailure notAFontAtLine(std::size_t line);
FontFailure notAnyFont();
// The sizes as the page writes them (see bdf_number.h).
FontFailure glyphsTooLarge(std::string_view width, std::string_view height);
FontFailure glyphsTooLarge(long long width, long long height);
// Each size "W × H" already written.
FontFailure noSmallStrike(const std::vector<std::string>& sizes);
FontFailure noStrike();
// A refusal of a font that has outlines, adding that --outlines draws it.
FontFailure outlinesWouldDraw(const FontFailure& refusal);
// The font has glyphs, but none of them stands for a character.
FontFailure noUnicodeMapping();
FontFailure badGzip();
FontFailure gzipTooLarge();
FontFailure fileTooLarge();
FontFailure notRegularFile();
FontFailure isFolder();
// The system refused the file.
FontFailure systemFailure(SystemError error);

// Damaged fonts: data that should reach byte `end` of a file of `size`
// bytes, `table` naming the part ("'EBDT' 表"); a mapping that does not
// end; a BDF that ends inside a glyph at line `line`; FreeType's `error`.
FontFailure cutShort(std::string_view part, std::uint64_t end,
                     std::uint64_t size);
FontFailure glyphDataCutShort(std::uint64_t end, std::uint64_t size);
FontFailure tableCutShort(std::string_view tag, std::uint64_t end,
                          std::uint64_t size);
FontFailure mappingUnended();
FontFailure bdfEndsInGlyph(std::size_t line);
FontFailure freeTypeDamaged(int error);

// The reason the user reads for `failure`: its text, or the system error
// table's reason (console/system_error.h).
std::string fontFailureReason(Console& console, const FontFailure& failure);

// "W × H" for noSmallStrike.
std::string sizeText(long long width, long long height);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_FONT_FAILURES_H_
