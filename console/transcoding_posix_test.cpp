#include "console/transcoding_posix.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "texts/texts.h"

namespace quorvane {
namespace {

// The GB18030 bytes below come from an encoder other than the C library's
// and the UTF-8 from the characters in the comments.
struct Conversion {
  std::string_view what;
  std::string from;
  std::string to;
};

TEST(Utf8Terminal, WhatTheToolWritesReadsAsUtf8) {
  const Conversion cases[] = {
      {"ASCII", "0x12,:0100000000ff\n", "0x12,:0100000000ff\n"},
      {"a prompt", std::string(texts::kNumberPrompt) + "\n",
       u8"请输入当前的字序号 :\n"},
      {"a message", std::string(texts::kInvalidNumber),
       u8"输入非法，请输入数字。"},
      {"a character outside GBK (U+1F600)", "'\x94\x39\xFC\x36'",
       "'\xF0\x9F\x98\x80'"},
      {"a byte that is never a character", "a\x80z\xFF'", "a\x80z\xFF'"},
      {"a lead byte without its second byte", "\xC7 :", "\xC7 :"},
      {"a lead byte at the very end", "0x\xC7", "0x\xC7"},
      {"a four-byte character cut short", "\x94\x39\xFC", "\x94\x39\xFC"},
      // 取
      {"a character after a bad byte", "\xFF\xC8\xA1", "\xFF\xE5\x8F\x96"},
      {"nothing", "", ""},
  };
  Utf8Terminal terminal;
  for (const Conversion& c : cases) {
    EXPECT_EQ(terminal.toTerminal(c.from), c.to) << c.what;
  }
}

// The same texts come again every cycle, among texts that differ only in
// a few bytes; each must convert as if it were the first.
TEST(Utf8Terminal, TextsThatComeAgainConvertAsTheFirstTime) {
  Utf8Terminal terminal;
  for (int round = 0; round < 3; ++round) {
    for (int i = 10; i < 30; ++i) {
      const std::string number = std::to_string(i);
      EXPECT_EQ(terminal.toTerminal(std::string(texts::kParseFailurePrefix) +
                                    number + "'"),
                u8"无法解析 '" + number + "'")
          << "round " << round;
      EXPECT_EQ(terminal.toTerminal(texts::kNumberPrompt),
                u8"请输入当前的字序号 :");
    }
  }
}

TEST(Utf8Terminal, WhatTheUserTypesReachesTheDialogueAsGb18030) {
  const Conversion cases[] = {
      {"ASCII", "0x00,0x7E , 0x81", "0x00,0x7E , 0x81"},
      // ，
      {"a full-width comma", "0x01\xEF\xBC\x8C,0x02", "0x01\xA3\xAC,0x02"},
      // １
      {"a full-width digit", "\xEF\xBC\x91", "\xA3\xB1"},
      // À takes four bytes in GB18030: twice its UTF-8.
      {"a character outside GBK (U+00C0)", "\xC3\x80\xC3\x80",
       "\x81\x30\x86\x38\x81\x30\x86\x38"},
      {"a character outside GBK (U+1F600)", "0x\xF0\x9F\x98\x80",
       "0x\x94\x39\xFC\x36"},
      {"bytes that are never UTF-8", "\xFF:\xFE", "\xFF:\xFE"},
      {"stray continuation bytes", "\x80\xBF,", "\x80\xBF,"},
      {"an overlong slash", "\xC0\xAF", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
      {"a character cut short at the end", "0x\xE4\xB8", "0x\xE4\xB8"},
      // 取
      {"a character cut short before another", "\xE4\xB8\xE5\x8F\x96",
       "\xE4\xB8\xC8\xA1"},
      {"nothing", "", ""},
  };
  Utf8Terminal terminal;
  for (const Conversion& c : cases) {
    EXPECT_EQ(terminal.fromTerminal(c.from), c.to) << c.what;
  }
}

void appendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool isPrivateUse(char32_t c) {
  return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

// Every character from `first` up, in UTF-8, but the surrogates (which
// UTF-8 cannot carry) and the private-use characters: a few of those have
// no GB18030 code in the C library's current tables, so they reach the
// dialogue as their raw UTF-8 bytes, which then read back as GBK.
std::string everyCharacterFrom(char32_t first) {
  std::string text;
  for (char32_t c = first; c <= 0x10FFFF; ++c) {
    if ((c < 0xD800 || c > 0xDFFF) && !isPrivateUse(c)) {
      appendUtf8(text, c);
    }
  }
  return text;
}

// What the user types is echoed in error lines; it must read as typed.
TEST(Utf8Terminal, EveryCharacterTypedComesBackAsTyped) {
  const std::string typed = everyCharacterFrom(1);
  Utf8Terminal terminal;
  const std::string gb18030 = terminal.fromTerminal(typed);
  EXPECT_EQ(terminal.toTerminal(gb18030), typed);
}

// Within a line, bytes in GB18030 are ASCII only where the character is
// ASCII, so the dialogue's commas, spaces and digits mean what they say.
TEST(Utf8Terminal, NoOtherCharacterHoldsACommaASpaceOrALineEnd) {
  const std::string gb18030 =
      Utf8Terminal().fromTerminal(everyCharacterFrom(0x80));
  EXPECT_EQ(gb18030.find(','), std::string::npos);
  EXPECT_EQ(gb18030.find(' '), std::string::npos);
  EXPECT_EQ(gb18030.find('\n'), std::string::npos);
}

TEST(Utf8Terminal, RecognisesTheNamesOfUtf8) {
  const std::pair<std::string_view, bool> cases[] = {
      {"UTF-8", true},   {"utf8", true},     {"UTF8", true},
      {"utf-8", true},   {"", false},        {"ANSI_X3.4-1968", false},
      {"GBK", false},    {"GB18030", false}, {"ISO-8859-1", false},
      {"UTF-16", false},
  };
  for (const auto& [codeset, utf8] : cases) {
    EXPECT_EQ(isUtf8Codeset(codeset), utf8) << codeset;
  }
}

TEST(Utf8Terminal, RecognisesTheNamesOfAsciiAlone) {
  const std::pair<std::string_view, bool> cases[] = {
      {"ANSI_X3.4-1968", true}, {"ansi_x3.4-1968", true},
      {"ASCII", true},          {"US-ASCII", true},
      {"us_ascii", true},       {"", false},
      {"UTF-8", false},         {"GBK", false},
      {"ISO-8859-1", false},    {"ANSI_X3.4-1986", false},
      {"ASCII-8", false},
  };
  for (const auto& [codeset, ascii] : cases) {
    EXPECT_EQ(isAsciiCodeset(codeset), ascii) << codeset;
  }
}

TEST(Transcoder, RefusesACharacterSetTheLibraryDoesNotKnow) {
  const auto open = [] {
    return std::make_unique<Transcoder>("NO-SUCH-CHARACTER-SET", "UTF-8");
  };
  EXPECT_THROW(open(), std::runtime_error);
}

}  // namespace
}  // namespace quorvane
