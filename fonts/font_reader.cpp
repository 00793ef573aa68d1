#include <utility>

#include "fonts/bdf_reader.h"
#include "fonts/font.h"
#include "fonts/font_failures.h"
#include "fonts/gunzip.h"
#include "fonts/other_fonts.h"
#include "fonts/psf_reader.h"

namespace quorvane {

// The page gunzips a file that begins as gzip does, then tells the formats
// apart by their first bytes in this order.
std::unique_ptr<Font> readFontBytes(std::string bytes, OutlinePixels outlines) {
  if (isGzip(bytes)) {
    bytes = gunzip(bytes, kFontFileLimit);
  }
  if (isPsf2(bytes)) {
    return readPsf2(bytes);
  }
  if (isPsf1(bytes)) {
    return readPsf1(bytes);
  }
  if (isBdf(bytes)) {
    return readBdf(bytes);
  }
  return readOtherFont(std::move(bytes), outlines);
}

}  // namespace quorvane
