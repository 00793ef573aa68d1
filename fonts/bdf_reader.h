// BDF fonts, placed on the grid against their FONTBOUNDINGBOX and baseline.
#ifndef QUORVANE_FONTS_BDF_READER_H_
#define QUORVANE_FONTS_BDF_READER_H_

#include <memory>
#include <string_view>

#include "fonts/font.h"

namespace quorvane {

// Whether the file begins as a BDF font does.
bool isBdf(std::string_view bytes);

// Throws FontFailure.
std::unique_ptr<Font> readBdf(std::string_view bytes);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_BDF_READER_H_
