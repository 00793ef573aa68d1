// GB2312's symbols and hanzi from the C library's own decoder, reading
// GB2312's cells as GBK does: so do Windows (code page 936) and the
// browsers, and so is Chinese text typed. The two tables part only in two
// symbols (A1A4 and A1AA: U+30FB and U+2015 in GB2312's old table, U+00B7
// and U+2014 in GBK), which a message typed with "·" or "——" must find.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "fonts/char_set.h"
#include "fonts/gb2312_rows.h"

namespace quorvane {
namespace {

class Decoder {
 public:
  Decoder() : converter_(iconv_open("UTF-32LE", "GBK")) {
    // iconv_open's failure value is (iconv_t)-1.
    if (converter_ ==
        reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      throw std::runtime_error("iconv_open GBK");
    }
  }
  ~Decoder() { iconv_close(converter_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The one character of `code`, or 0 when GB2312 has none there. A row
  // is decoded in one call when all its cells decode, for a call per cell
  // costs most of the time the set takes.
  char32_t decode(const Gb2312Code& code) {
    if (code.lead != rowLead_) {
      rowLead_ = code.lead;
      decodeRow();
    }
    const auto cell = static_cast<std::size_t>(code.trail - kFirstTrail);
    return code.trail >= kFirstTrail && cell < kCells ? row_[cell] : 0;
  }

 private:
  static constexpr std::size_t kCells = 94;
  static constexpr std::uint8_t kFirstTrail = 0xA1;

  void decodeRow() {
    char in[kCells * 2];
    for (std::size_t cell = 0; cell < kCells; ++cell) {
      in[cell * 2] = static_cast<char>(rowLead_);
      in[cell * 2 + 1] = static_cast<char>(kFirstTrail + cell);
    }
    if (convert(in, sizeof in, row_.data(), kCells)) {
      return;
    }
    for (std::size_t cell = 0; cell < kCells; ++cell) {
      if (!convert(in + cell * 2, 2, &row_[cell], 1)) {
        row_[cell] = 0;
      }
    }
  }

  // Whether `size` bytes decode to exactly `count` characters.
  bool convert(const char* bytes, std::size_t size, char32_t* characters,
               std::size_t count) {
    std::array<unsigned char, kCells * 4> out{};
    char* inPointer = const_cast<char*>(bytes);
    char* outPointer = reinterpret_cast<char*>(out.data());
    std::size_t inLeft = size;
    std::size_t outLeft = count * 4;
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    const std::size_t result =
        iconv(converter_, &inPointer, &inLeft, &outPointer, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != 0) {
      return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned char* at = &out[i * 4];
      characters[i] =
          static_cast<char32_t>(at[0] | (at[1] << 8U) | (at[2] << 16U) |
                                (static_cast<std::uint32_t>(at[3]) << 24U));
    }
    return true;
  }

  iconv_t converter_;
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
