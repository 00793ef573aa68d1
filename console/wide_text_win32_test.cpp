// The console's conversions. The expected UTF-16 is the compiler's own
// reading of the Chinese in this file; the expected GBK bytes are iconv's.
// A plain program: the Windows build has no test framework (see
// tests/windows/windows_tests.cmake); each failed check is printed and the
// run ends with status 1.
#include "console/wide_text_win32.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvane {
namespace {

int failures = 0;

// Each byte or UTF-16 unit of `text` in hexadecimal.
template <typename Text>
std::string hex(const Text& text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  using Unit = std::make_unsigned_t<typename Text::value_type>;
  std::string out;
  for (const auto c : text) {
    const auto value = static_cast<unsigned>(static_cast<Unit>(c));
    for (int shift = static_cast<int>(sizeof(Unit)) * 8 - 4; shift >= 0;
         shift -= 4) {
      out += kDigits[(value >> static_cast<unsigned>(shift)) & 0xFU];
    }
    out += ' ';
  }
  return out;
}

template <typename Text>
void expectEqual(const Text& actual, const Text& expected, const char* what) {
  if (actual != expected) {
    std::printf("%s: expected %s, got %s\n", what, hex(expected).c_str(),
                hex(actual).c_str());
    ++failures;
  }
}

void consoleTextHasTheCharactersAndCrLf() {
  struct Case {
    const char* name;
    std::string_view gbk;
    std::wstring_view expected;
  };
  const Case cases[] = {
      {"nothing", "", L""},
      {"ASCII", "Quorvane", L"Quorvane"},
      {"the continue message",
       "\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8 . . .",
       L"按任意键继续 . . ."},
      {"an entry's error",
       "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6 '0xZZ\xA3\xAC\xD6\xD0'",
       L"无法解析 '0xZZ，中'"},
      {"line ends", "a\nb\n", L"a\r\nb\r\n"},
      {"empty lines", "\n\n", L"\r\n\r\n"},
      {"a character before line ends", "\xD6\xD0\n\n", L"中\r\n\r\n"},
  };
  for (const Case& c : cases) {
    expectEqual(consoleTextFromGbk(c.gbk), std::wstring(c.expected), c.name);
  }
}

void typedTextBecomesGbk() {
  struct Case {
    const char* name;
    std::wstring_view typed;
    std::string_view expected;
  };
  const Case cases[] = {
      {"nothing", L"", ""},
      {"a number line", L"1\r\n", "1\r\n"},
      {"Chinese", L"0xZZ，中,0x7E", "0xZZ\xA3\xAC\xD6\xD0,0x7E"},
      {"Korean, not in GBK", L"0x한,0x01", "0x?,0x01"},
  };
  for (const Case& c : cases) {
    expectEqual(gbkFromConsoleText(c.typed), std::string(c.expected), c.name);
  }
}

void typedInputEndsAtCtrlZAndKeepsPairsWhole() {
  struct Case {
    const char* name;
    std::vector<std::wstring_view> reads;
    std::string_view expected;
    bool ended;
  };
  const Case cases[] = {
      {"lines", {L"1\r\n", L"0x中\r\n"}, "1\r\n0x\xD6\xD0\r\n", false},
      {"Ctrl+Z at a line's start",
       {L"1\r\n", L"\x1a\r\n", L"2\r\n"},
       "1\r\n",
       true},
      {"Ctrl+Z within a line",
       {L"12\x1a"
        L"34\r\n",
        L"5\r\n"},
       "12",
       true},
      {"a closed console", {L"1\r\n", L"", L"2\r\n"}, "1\r\n", true},
      {"half a pair at the end", {L"0x\xD83D", L""}, "0x?", true},
  };
  for (const Case& c : cases) {
    TypedInput input;
    std::string bytes;
    for (const std::wstring_view read : c.reads) {
      bytes += input.take(read);
    }
    expectEqual(bytes, std::string(c.expected), c.name);
    if (input.ended() != c.ended) {
      std::printf("%s: the input %s\n", c.name,
                  c.ended ? "did not end" : "ended");
      ++failures;
    }
  }
  // A pair split between two reads converts as the pair read whole, and
  // nothing of it comes back with the read after.
  TypedInput input;
  std::string bytes = input.take(L"0x\xD83D");
  bytes += input.take(L"\xDE00\r\n");
  expectEqual(bytes, "0x" + gbkFromConsoleText(L"\xD83D\xDE00") + "\r\n",
              "a pair split between reads");
  expectEqual(input.take(L"1\r\n"), std::string("1\r\n"),
              "the read after a split pair");
}

}  // namespace
}  // namespace quorvane

int main() {
  quorvane::consoleTextHasTheCharactersAndCrLf();
  quorvane::typedTextBecomesGbk();
  quorvane::typedInputEndsAtCtrlZAndKeepsPairsWhole();
  return quorvane::failures == 0 ? 0 : 1;
}
