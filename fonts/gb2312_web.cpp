// GB2312's symbols and hanzi from the browser's own GBK decoder, as the
// page has always listed them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fonts/char_set.h"
#include "fonts/gb2312_rows.h"

// The 94 cells of the row led by `lead` as code points at `out`, 0 where
// a cell decodes to no single character (web/core/gbk.js).
extern "C" void quorvane_decode_gbk_row(int lead, char32_t* out);

namespace quorvane {
namespace {

class Decoder {
 public:
  char32_t decode(const Gb2312Code& code) {
    if (code.lead != rowLead_) {
      rowLead_ = code.lead;
      quorvane_decode_gbk_row(rowLead_, row_.data());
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

std::vector<char32_t> gb2312Symbols() {
  Decoder decoder;
  return symbolsOfRows(
      [&](const Gb2312Code& code) { return decoder.decode(code); });
}

}  // namespace quorvane
