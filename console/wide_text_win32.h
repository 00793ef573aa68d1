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

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_WIDE_TEXT_WIN32_H_
