// PSF 1 and 2 console fonts, with or without a Unicode table.
#ifndef QUORVANE_FONTS_PSF_READER_H_
#define QUORVANE_FONTS_PSF_READER_H_

#include <memory>
#include <string_view>

#include "fonts/font.h"

namespace quorvane {

bool isPsf1(std::string_view bytes);
bool isPsf2(std::string_view bytes);

// Each throws FontFailure.
std::unique_ptr<Font> readPsf1(std::string_view bytes);
std::unique_ptr<Font> readPsf2(std::string_view bytes);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_PSF_READER_H_
