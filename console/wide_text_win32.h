// The console's side of the Windows console: Windows consoles take and give
// UTF-16 text whatever their code page, while the dialogue works in GBK
// bytes. These conversions go through the system's own converter for code
// page 936, the one every Windows (and wine) has for GBK.
#ifndef QUORVANE_CONSOLE_WIDE_TEXT_WIN32_H_
#define QUORVANE_CONSOLE_WIDE_TEXT_WIN32_H_

#include <string>
#include <string_view>

namespace quorvane {

// `gbk` as the console shows it, each LF as CR LF, as text mode writes it.
// Bytes that begin no GBK character become the converter's replacement.
std::wstring consoleTextFromGbk(std::string_view gbk);

// Typed `text` as GBK bytes; a character GBK cannot hold becomes the
// converter's default character.
std::string gbkFromConsoleText(std::wstring_view text);

// `text` in the ANSI code page (the command line's arguments, the system's
// error texts) as GBK bytes; as it is where the ANSI code page is GBK.
std::string gbkFromAnsiText(std::string_view text);

// A text of the process's own (a path or an argument from the wide command
// line, a system error text) in UTF-8, as GBK bytes; a text that is not
// UTF-8 is taken as the ANSI code page's.
std::string gbkFromSystemText(std::string_view text);

// UTF-16 text, such as the wide command line's, as UTF-8.
std::string utf8FromWide(std::wstring_view text);

// UTF-8 text, such as a path from the wide command line, as UTF-16; bytes
// that are not UTF-8 become the replacement character.
std::wstring wideFromUtf8(std::string_view text);

// What the console hands over, read after read, as the dialogue's bytes.
// A Ctrl+Z ends the input, as text mode has it: what came before it still
// counts, nothing after it does. A read may stop inside a surrogate pair
// (a line longer than the read takes); the pair is converted whole with
// the next read.
class TypedInput {
 public:
  // The GBK bytes of one read's `units`; no units mean the console has
  // nothing more to give.
  std::string take(std::wstring_view units);
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  std::wstring held_;
  bool ended_ = false;
};

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_WIDE_TEXT_WIN32_H_
