#include "console/transcoding_posix.h"

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <stdexcept>

namespace quorvane {
namespace {

// iconv_open's own way of saying it failed.
const auto kNoDescriptor =
    reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
constexpr auto kConversionFailed = static_cast<std::size_t>(-1);

// Room enough for most texts at once: one input byte never becomes more
// than two output bytes between UTF-8 and GB18030.
std::size_t firstGuessOfSize(std::size_t inputSize) {
  return inputSize * 2 + 4;
}

}  // namespace

Transcoder::Transcoder(const char* fromCharset, const char* toCharset)
    : descriptor_(::iconv_open(toCharset, fromCharset)) {
  if (descriptor_ == kNoDescriptor) {
    throw std::runtime_error("no conversion between these character sets");
  }
}

Transcoder::~Transcoder() { ::iconv_close(descriptor_); }

std::string Transcoder::convert(std::string_view text) {
  std::string out(firstGuessOfSize(text.size()), '\0');
  // iconv takes its input as char** without changing the bytes.
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  std::size_t used = 0;
  ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    char* outPtr = &out[used];
    std::size_t outLeft = out.size() - used;
    const std::size_t result =
        ::iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft);
    used = out.size() - outLeft;
    if (result != kConversionFailed) {
      break;
    }
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ or EINVAL: the byte at `in` begins no character that converts
    // (or only the start of one at the very end). It goes through as it
    // is, and the conversion starts afresh on the byte after it.
    if (used == out.size()) {
      out.resize(out.size() * 2);
    }
    out[used++] = *in;
    ++in;
    --inLeft;
    ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return out;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

namespace {

// `codeset` in lower case without its '-', '_' and '.': "utf8" for
// "UTF-8". By hand rather than tolower, which follows the locale just
// taken.
std::string codesetLetters(std::string_view codeset) {
  std::string letters;
  for (const char c : codeset) {
    if (c >= 'A' && c <= 'Z') {
      letters.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (c != '-' && c != '_' && c != '.') {
      letters.push_back(c);
    }
  }
  return letters;
}

}  // namespace

bool isUtf8Codeset(std::string_view codeset) {
  return codesetLetters(codeset) == "utf8";
}

bool isAsciiCodeset(std::string_view codeset) {
  const std::string letters = codesetLetters(codeset);
  return letters == "ansix341968" || letters == "ascii" || letters == "usascii";
}

Utf8Terminal::Utf8Terminal()
    : toTerminal_("GB18030", "UTF-8"), fromTerminal_("UTF-8", "GB18030") {}

std::string Utf8Terminal::toTerminal(std::string_view gbk) {
  if (isAscii(gbk)) {
    return std::string(gbk);
  }
  for (const auto& [from, to] : remembered_) {
    if (!from.empty() && from == gbk) {
      return to;
    }
  }
  std::string converted = toTerminal_.convert(gbk);
  if (gbk.size() <= kLongestRemembered) {
    remembered_[nextPlace_] = {std::string(gbk), converted};
    nextPlace_ = (nextPlace_ + 1) % kRemembered;
  }
  return converted;
}

std::unique_ptr<Utf8Terminal> utf8TerminalForLocale() {
  // A locale named for some other category that is not installed fails
  // the whole; the character set still follows from LC_CTYPE alone.
  if (::setlocale(LC_ALL, "") == nullptr &&
      ::setlocale(LC_CTYPE, "") == nullptr) {
    return nullptr;
  }
  const char* codeset = ::nl_langinfo(CODESET);
  if (codeset == nullptr || !isUtf8Codeset(codeset)) {
    return nullptr;
  }
  try {
    return std::make_unique<Utf8Terminal>();
  } catch (const std::runtime_error&) {
    // Without the conversion the texts still arrive, as GBK bytes.
    return nullptr;
  }
}

}  // namespace quorvane
