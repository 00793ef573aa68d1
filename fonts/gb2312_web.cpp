// GB2312's hanzi from the browser's own GBK decoder, as the page has
// always listed them.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "fonts/char_set.h"
#include "fonts/gb2312_rows.h"

namespace quorvane {
namespace {

// Decodes the 94 cells of the row led by `lead` into `out`, one code point
// a cell, 0 where a cell decodes to no single character.
// clang-format off
EM_JS(void, decodeGbkRow, (int lead, char32_t* out), {
  const decoder = new TextDecoder('gbk', {fatal : true});
  for (let cell = 0; cell < 94; ++cell) {
    let codePoint = 0;
    try {
      const text = decoder.decode(new Uint8Array([ lead, 0xA1 + cell ]));
      const characters = Array.from(text);
      if (characters.length === 1) codePoint = characters[0].codePointAt(0);
    } catch (e) {
      codePoint = 0;
    }
    HEAPU32[(out >> 2) + cell] = codePoint;
  }
});
// clang-format on

class Decoder {
 public:
  char32_t decode(const Gb2312Code& code) {
    if (code.lead != rowLead_) {
      rowLead_ = code.lead;
      decodeGbkRow(rowLead_, row_.data());
    }
    const auto cell = static_cast<std::size_t>(code.trail - kFirstTrail);
    return code.trail >= kFirstTrail && cell < kCells ? row_[cell] : 0;
  }

 private:
  static constexpr std::size_t kCells = 94;
  static constexpr std::uint8_t kFirstTrail = 0xA1;
  std::uint8_t rowLead_ = 0;
  std::array<char32_t, kCells> row_{};
};

}  // namespace

std::vector<char32_t> gb2312Hanzi(int level) {
  Decoder decoder;
  return hanziOfLevel(
      level, [&](const Gb2312Code& code) { return decoder.decode(code); });
}

}  // namespace quorvane
