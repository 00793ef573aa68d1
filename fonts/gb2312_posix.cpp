// GB2312's hanzi from the C library's own GB2312 decoder.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "fonts/char_set.h"
#include "fonts/gb2312_rows.h"

namespace quorvane {
namespace {

class Decoder {
 public:
  Decoder() : converter_(iconv_open("UTF-32LE", "GB2312")) {
    // iconv_open's failure value is (iconv_t)-1.
    if (converter_ ==
        reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      throw std::runtime_error("iconv_open GB2312");
    }
  }
  ~Decoder() { iconv_close(converter_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The one character of `code`, or 0 when GB2312 has none there.
  char32_t decode(const Gb2312Code& code) {
    char in[2] = {static_cast<char>(code.lead), static_cast<char>(code.trail)};
    unsigned char out[8] = {};
    char* inPointer = in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = sizeof in;
    std::size_t outLeft = sizeof out;
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    const std::size_t result =
        iconv(converter_, &inPointer, &inLeft, &outPointer, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4) {
      return 0;
    }
    return static_cast<char32_t>(out[0] | (out[1] << 8U) | (out[2] << 16U) |
                                 (static_cast<std::uint32_t>(out[3]) << 24U));
  }

 private:
  iconv_t converter_;
};

}  // namespace

std::vector<char32_t> gb2312Hanzi(int level) {
  Decoder decoder;
  return hanziOfLevel(
      level, [&](const Gb2312Code& code) { return decoder.decode(code); });
}

}  // namespace quorvane
