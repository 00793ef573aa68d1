// Character-set conversion at the edges of the POSIX console. The dialogue
// works in GBK bytes; a terminal whose locale is UTF-8 gets every text
// converted on its way out, and every line it sends converted on its way in.
#ifndef QUORVANE_CONSOLE_TRANSCODING_POSIX_H_
#define QUORVANE_CONSOLE_TRANSCODING_POSIX_H_

#include <iconv.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

// One direction of a conversion through the C library's iconv.
class Transcoder {
 public:
  // Throws std::runtime_error when the C library cannot convert between
  // the two character sets.
  Transcoder(const char* fromCharset, const char* toCharset);
  ~Transcoder();
  Transcoder(const Transcoder&) = delete;
  Transcoder& operator=(const Transcoder&) = delete;

  // `text` in the target character set. A byte that begins no convertible
  // character is kept as it is and the conversion resumes right after it,
  // so no byte is ever dropped and no text is cut short.
  std::string convert(std::string_view text);

 private:
  iconv_t descriptor_;
};

// True when every byte of `text` is below 0x80.
bool isAscii(std::string_view text);

// True when `codeset`, a character set as nl_langinfo(CODESET) names it,
// is UTF-8 ("UTF-8", "utf8", ...).
bool isUtf8Codeset(std::string_view codeset);

// True when `codeset` is ASCII alone, as the C and POSIX locales' is
// ("ANSI_X3.4-1968", "US-ASCII", ...).
bool isAsciiCodeset(std::string_view codeset);

// The two directions between the tool's texts and a UTF-8 terminal. The
// tool's side is GB18030: it reads every GBK text as GBK, and it holds
// every character a UTF-8 terminal can send, so what the user types comes
// back unchanged when the tool echoes it.
class Utf8Terminal {
 public:
  Utf8Terminal();

  // ASCII reads the same on both sides, and most texts (records, hex
  // entries) are nothing else, so they skip the converter. The rest are
  // mostly the same few texts every cycle (the banner, the prompts), so
  // their conversions are remembered.
  std::string toTerminal(std::string_view gbk);
  std::string fromTerminal(std::string_view utf8) {
    return isAscii(utf8) ? std::string(utf8) : fromTerminal_.convert(utf8);
  }

 private:
  // Enough for every text the dialogue repeats; a text of the user's
  // (an entry echoed in an error line) takes a place only for a while.
  static constexpr std::size_t kRemembered = 8;
  // The longest text remembered: the banner and a prompt fit, a long line
  // of the user's does not stay in memory.
  static constexpr std::size_t kLongestRemembered = 1024;

  Transcoder toTerminal_;
  Transcoder fromTerminal_;
  std::array<std::pair<std::string, std::string>, kRemembered> remembered_;
  std::size_t nextPlace_ = 0;
};

// Takes the locale from the environment. Returns the conversions when its
// character set is UTF-8; null when the bytes are to pass as they are (the
// C locale, a GBK locale, any other), or when the C library cannot convert.
std::unique_ptr<Utf8Terminal> utf8TerminalForLocale();

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_TRANSCODING_POSIX_H_
