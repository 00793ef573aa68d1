// The reasons a font file is refused, as the GBK texts of texts/texts.h.
#ifndef QUORVANE_FONTS_FONT_FAILURES_H_
#define QUORVANE_FONTS_FONT_FAILURES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// The system's own text for an error, with a full stop.
FontFailure systemFailure(std::string_view systemText);

// "W × H" for noSmallStrike.
std::string sizeText(long long width, long long height);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_FONT_FAILURES_H_
