#include "fonts/gunzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "fonts/font_failures.h"

namespace quorvane {
namespace {

constexpr std::string_view kGzipMagic("\x1F\x8B", 2);
// zlib's window bits for a gzip stream only (15 bits and the gzip flag).
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = std::size_t{64} << 10U;

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK) {
      throw badGzip();
    }
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  std::string inflateAll(std::string_view bytes, std::size_t limit) {
    std::string out;
    // zlib takes the input as non-const for its old interface; it never
    // writes to it.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    std::size_t inputLeft = bytes.size();
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      if (stream_.avail_in == 0) {
        const std::size_t take = std::min<std::size_t>(inputLeft, UINT_MAX);
        stream_.avail_in = static_cast<uInt>(take);
        inputLeft -= take;
      }
      const std::size_t before = out.size();
      // One byte past the limit tells a stream that reaches it from one
      // that goes beyond.
      const std::size_t room = std::min(kChunk, limit + 1 - before);
      out.resize(before + room);
      stream_.next_out = reinterpret_cast<Bytef*>(&out[before]);
      stream_.avail_out = static_cast<uInt>(room);
      status = inflate(&stream_, Z_NO_FLUSH);
      out.resize(before + room - stream_.avail_out);
      if (out.size() > limit) {
        throw gzipTooLarge();
      }
      const bool stuck =
          status == Z_BUF_ERROR && stream_.avail_in == 0 && inputLeft == 0;
      if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) ||
          stuck) {
        throw badGzip();
      }
    }
    if (stream_.avail_in != 0 || inputLeft != 0) {
      throw badGzip();  // more after the stream's end
    }
    return out;
  }

 private:
  z_stream stream_{};
};

}  // namespace

bool isGzip(std::string_view bytes) {
  return bytes.substr(0, kGzipMagic.size()) == kGzipMagic;
}

std::string gunzip(std::string_view bytes, std::size_t limit) {
  Inflater inflater;
  return inflater.inflateAll(bytes, limit);
}

}  // namespace quorvane
