// Every text the tool writes, as the GBK (code page 936) bytes it writes.
//
// The texts are spelled as escaped bytes, with the Chinese beside each, so
// they come out as GBK whatever execution character set a compiler uses
// (clang, for one, accepts no -fexec-charset=GBK). texts_test.cpp checks
// each one against an independent GBK encoding of its Chinese.
#ifndef QUORVANE_TEXTS_TEXTS_H_
#define QUORVANE_TEXTS_TEXTS_H_

#include <string_view>

namespace quorvane::texts {

// Banner.
inline constexpr std::string_view kTitle = "Quorvane";
inline constexpr std::string_view kLinkSuffix = " -<";
// 取模点击 ->
inline constexpr std::string_view kLinkPrefix =
    "\xC8\xA1\xC4\xA3\xB5\xE3\xBB\xF7 -> ";

// Character-number prompt and its answers.
// 请输入当前的字序号 :
inline constexpr std::string_view kNumberPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB5\xB1\xC7\xB0\xB5\xC4\xD7\xD6\xD0\xF2\xBA\xC5 "
    ":";
// 输入非法，请输入数字。
inline constexpr std::string_view kInvalidNumber =
    "\xCA\xE4\xC8\xEB\xB7\xC7\xB7\xA8\xA3\xAC\xC7\xEB\xCA\xE4\xC8\xEB\xCA\xFD"
    "\xD7\xD6\xA1\xA3";
// 字序号超出范围，请输入 1 到 5119 之间的数字。
inline constexpr std::string_view kNumberOutOfRange =
    "\xD7\xD6\xD0\xF2\xBA\xC5\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7\xA3\xAC\xC7\xEB"
    "\xCA\xE4\xC8\xEB 1 \xB5\xBD 5119 "
    "\xD6\xAE\xBC\xE4\xB5\xC4\xCA\xFD\xD7\xD6\xA1\xA3";
// 按任意键继续 . . .
inline constexpr std::string_view kContinue =
    "\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8 . . .";
// The command processor's command that waits for a key.
inline constexpr std::string_view kPauseCommand = "pause";

// Byte entry.
// 请输入十六进制数据，以逗号分隔：
inline constexpr std::string_view kBytePrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD\xBE\xDD"
    "\xA3\xAC\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xA3\xBA";
// 无法解析 '
inline constexpr std::string_view kParseFailurePrefix =
    "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6 '";
inline constexpr std::string_view kParseFailureSeparator = "': ";
// What a failed conversion reports, alike on every platform.
inline constexpr std::string_view kConversionFailure = "stoi";

// Record block.
// 结果如下(请将之复制粘贴到相应hex文件中):
inline constexpr std::string_view kHeader =
    "\xBD\xE1\xB9\xFB\xC8\xE7\xCF\xC2("
    "\xC7\xEB\xBD\xAB\xD6\xAE\xB8\xB4\xD6\xC6\xD5\xB3\xCC\xF9\xB5\xBD\xCF\xE0"
    "\xD3\xA6hex\xCE\xC4\xBC\xFE\xD6\xD0):";
// 数据 0x
inline constexpr std::string_view kValueTooLargePrefix = "\xCA\xFD\xBE\xDD 0x";
//  超出单字节范围 (0x00-0xff)，未生成记录。
inline constexpr std::string_view kValueTooLargeSuffix =
    " \xB3\xAC\xB3\xF6\xB5\xA5\xD7\xD6\xBD\xDA\xB7\xB6\xCE\xA7 "
    "(0x00-0xff)\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9\xBC\xC7\xC2\xBC\xA1\xA3";
// 地址超出 0xffff，未生成记录。
inline constexpr std::string_view kAddressOutOfRange =
    "\xB5\xD8\xD6\xB7\xB3\xAC\xB3\xF6 "
    "0xffff\xA3\xAC\xCE\xB4\xC9\xFA\xB3\xC9\xBC\xC7\xC2\xBC\xA1\xA3";
// 没有有效的十六进制数据输入。
inline constexpr std::string_view kEmptyList =
    "\xC3\xBB\xD3\xD0\xD3\xD0\xD0\xA7\xB5\xC4\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6"
    "\xCA\xFD\xBE\xDD\xCA\xE4\xC8\xEB\xA1\xA3";

// Failures of the standard streams themselves.
// 输出写入失败。
inline constexpr std::string_view kOutputFailure =
    "\xCA\xE4\xB3\xF6\xD0\xB4\xC8\xEB\xCA\xA7\xB0\xDC\xA1\xA3";
// 输入读取失败。
inline constexpr std::string_view kInputFailure =
    "\xCA\xE4\xC8\xEB\xB6\xC1\xC8\xA1\xCA\xA7\xB0\xDC\xA1\xA3";

}  // namespace quorvane::texts

#endif  // QUORVANE_TEXTS_TEXTS_H_
