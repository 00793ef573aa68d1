// The font readers on arbitrary bytes: PSF 1 and 2, BDF, gzip and (where
// the build has it) FreeType. Nothing may be read out of bounds (the
// sanitizers watch), a refusal must say why, and the same bytes compressed
// by gzip (zlib's own deflate, not the reader's inflate) must read the
// same: the same refusal, or the same glyph for every character asked.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fonts/font.h"
#include "fonts/glyph.h"
#include "fuzz/oracle.h"

namespace quorvane::fuzz {
namespace {

struct Reading {
  std::unique_ptr<Font> font;
  std::string refusal;
};

Reading readingOf(const std::string& bytes) {
  try {
    return {readFontBytes(bytes), {}};
  } catch (const FontFailure& failure) {
    return {nullptr, failure.what()};
  }
}

// The glyph, or the reason a font that loads its glyphs when asked refuses
// it.
struct Answer {
  std::optional<Glyph> glyph;
  std::string refusal;
  bool operator==(const Answer& other) const {
    return glyph == other.glyph && refusal == other.refusal;
  }
};

Answer answerOf(const Font& font, char32_t codePoint) {
  try {
    return {font.glyphFor(codePoint), {}};
  } catch (const FontFailure& failure) {
    require(*failure.what() != '\0', "a glyph refused says why");
    return {std::nullopt, failure.what()};
  }
}

std::string gzipped(const std::string& bytes) {
  z_stream stream{};
  constexpr int kGzipWindowBits = 15 + 16;
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(out.size() - stream.avail_out);
  deflateEnd(&stream);
  require(status == Z_STREAM_END, "zlib compresses the input");
  return out;
}

// The characters asked of every font: the first 600 code points, and the
// input's first bytes taken as code points of up to 21 bits.
std::vector<char32_t> probes(const std::string& bytes) {
  std::vector<char32_t> codePoints;
  for (char32_t c = 0; c < 600; ++c) {
    codePoints.push_back(c);
  }
  for (std::size_t i = 0; i + 3 <= bytes.size() && i < 96; i += 3) {
    const auto at = [&](std::size_t k) {
      return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[k]));
    };
    codePoints.push_back(static_cast<char32_t>(
        ((at(i) << 16U) | (at(i + 1) << 8U) | at(i + 2)) & 0x1FFFFFU));
  }
  return codePoints;
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace quorvane;
  using namespace quorvane::fuzz;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Reading plain = readingOf(bytes);
  require((plain.font != nullptr) != !plain.refusal.empty(),
          "a font is read, or refused with a reason");
  // A gzip file is already compressed: compressing it again would only
  // read as the same gzip file.
  const bool startsAsGzip = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
  if (startsAsGzip) {
    return 0;
  }
  const Reading compressed = readingOf(gzipped(bytes));
  require(compressed.refusal == plain.refusal,
          "gzip's copy is refused as the plain bytes are");
  if (plain.font != nullptr) {
    for (const char32_t codePoint : probes(bytes)) {
      const Answer a = answerOf(*plain.font, codePoint);
      const Answer b = answerOf(*compressed.font, codePoint);
      require(a == b, "gzip's copy has the same glyphs");
    }
  }
  return 0;
}
