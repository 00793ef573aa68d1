// The formats beyond PSF and BDF: PCF and TrueType/OpenType bitmap strikes
// (and outlines, when asked) through FreeType (freetype_fonts.cpp), on Linux
// and on Windows alike.
#ifndef QUORVANE_FONTS_OTHER_FONTS_H_
#define QUORVANE_FONTS_OTHER_FONTS_H_

#include <memory>
#include <string>

#include "fonts/font.h"

namespace quorvane {

// Bytes that are neither PSF nor BDF; outlines drawn as openFont says.
// Throws FontFailure; the font's glyphFor may throw it too (a FreeType
// glyph outside the grid).
std::unique_ptr<Font> readOtherFont(std::string bytes, OutlinePixels outlines);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_OTHER_FONTS_H_
