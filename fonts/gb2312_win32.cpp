// GB2312's hanzi from the system's own converter for code page 936 (GBK,
// which holds GB2312 as it is).
#include <windows.h>

#include "fonts/char_set.h"
#include "fonts/gb2312_rows.h"

namespace quorvane {
namespace {

constexpr UINT kGbkCodePage = 936;

char32_t decode(const Gb2312Code& code) {
  const char in[2] = {static_cast<char>(code.lead),
                      static_cast<char>(code.trail)};
  wchar_t out[2] = {};
  const int got =
      MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, in, 2, out, 2);
  return got == 1 ? static_cast<char32_t>(out[0]) : 0;
}

}  // namespace

std::vector<char32_t> gb2312Hanzi(int level) {
  return hanziOfLevel(level, decode);
}

std::vector<char32_t> gb2312Symbols() { return symbolsOfRows(decode); }

}  // namespace quorvane
