/*
 * Converts between GBK, UTF-8, the ANSI code page and UTF-16 through MultiByteToWideChar and
 * WideCharToMultiByte. UTF-16 is the middle step: system and ANSI text is widened, unless it is
 * GBK already, and then narrowed by gbkFromConsoleText, where typed input ends up too. Empty text
 * is answered before the system is called, because both calls fail on a length of 0.
 */
#include "console/wide_text_win32.h"

#include <windows.h>

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {
namespace {

constexpr UINT kGbkCodePage = 936;

// The system calls take int lengths. A larger size cast straight to int could come out negative,
// and -1 makes them search for a terminating null that a string_view need not have.
int checkedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int>(size);
}

std::wstring wideFromGbk(std::string_view gbk) {
  if (gbk.empty()) {
    return {};
  }
  const int length = checkedLength(gbk.size());
  // Each GBK byte yields at most one UTF-16 unit.
  std::wstring wide(gbk.size(), L'\0');
  const int count = ::MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), length,
                                          wide.data(), length);
  // Two Chinese characters are four bytes but two units, so a buffer of 4 is cut to 2; a failed
  // call returns 0 and leaves an empty string.
  wide.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  return wide;
}

bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::wstring consoleTextFromGbk(std::string_view gbk) {
  const std::wstring wide = wideFromGbk(gbk);
  std::wstring text;
  text.reserve(wide.size() + wide.size() / 8);
  for (const wchar_t c : wide) {
    // An LF gets its CR even when one already stands before it.
    if (c == L'\n') {
      text.push_back(L'\r');
    }
    text.push_back(c);
  }
  return text;
}

std::string gbkFromConsoleText(std::wstring_view text) {
  if (text.empty()) {
    return {};
  }
  // Checked before the doubling below, which then cannot wrap even a 32-bit size_t.
  const int length = checkedLength(text.size());
  // A GBK character takes at most two bytes, and so does a surrogate pair's
  // replacement at most.
  const int room = checkedLength(text.size() * 2);
  std::string gbk(text.size() * 2, '\0');
  const int count = ::WideCharToMultiByte(kGbkCodePage, 0, text.data(), length,
                                          gbk.data(), room, nullptr, nullptr);
  gbk.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  return gbk;
}

std::string gbkFromAnsiText(std::string_view text) {
  if (text.empty() || ::GetACP() == kGbkCodePage) {
    return std::string(text);
  }
  const int length = checkedLength(text.size());
  const int units =
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), units);
  return gbkFromConsoleText(wide);
}

std::string gbkFromSystemText(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const int length = checkedLength(text.size());
  // MB_ERR_INVALID_CHARS makes the call return 0 for malformed UTF-8; without it bad bytes would
  // be replaced and the ANSI fallback missed.
  const int units = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS,
                                          text.data(), length, nullptr, 0);
  if (units <= 0) {
    return gbkFromAnsiText(text);
  }
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length,
                        wide.data(), units);
  return gbkFromConsoleText(wide);
}

std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) {
    return {};
  }
  const int length = checkedLength(text.size());
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length,
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size,
                        nullptr, nullptr);
  return utf8;
}

std::wstring wideFromUtf8(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const int length = checkedLength(text.size());
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
  return wide;
}

std::string TypedInput::take(std::wstring_view units) {
  if (ended_) {
    return {};
  }
  std::wstring typed = held_;
  typed.append(units);
  held_.clear();
  // Judged by this read alone, since typed may still carry the held unit.
  ended_ = units.empty();
  const std::size_t endMark = typed.find(L'\x1a');
  if (endMark != std::wstring::npos) {
    typed.resize(endMark);
    ended_ = true;
  } else if (!ended_ && !typed.empty() && isHighSurrogate(typed.back())) {
    // Converted alone, half a pair would become the default character. After the end nothing can
    // complete it, so it is held only while input goes on. An empty result is therefore no sign of
    // the end; ended() is.
    held_.assign(1, typed.back());
    typed.pop_back();
  }
  return gbkFromConsoleText(typed);
}

}  // namespace quorvane
