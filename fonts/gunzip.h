// gzip-compressed fonts, as Debian ships its console fonts.
#ifndef QUORVANE_FONTS_GUNZIP_H_
#define QUORVANE_FONTS_GUNZIP_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

bool isGzip(std::string_view bytes);

// The bytes of the one gzip stream that `bytes` holds, whole and with
// nothing after it. Throws FontFailure when the stream is broken, cut
// short or followed by more, or inflates past `limit` bytes.
std::string gunzip(std::string_view bytes, std::size_t limit);

}  // namespace quorvane

#endif  // QUORVANE_FONTS_GUNZIP_H_
