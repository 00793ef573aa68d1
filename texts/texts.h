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
// Memory ran out; in practice only a line too long to hold does that.
// 内存不足，输入行过长。
inline constexpr std::string_view kOutOfMemory =
    "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA3\xAC\xCA\xE4\xC8\xEB\xD0\xD0"
    "\xB9\xFD\xB3\xA4\xA1\xA3";

// The command line.
inline constexpr std::string_view kProgramName = "quorvane";
// 用法：quorvane [--hex FILE]
//       quorvane --help
//       quorvane --version
inline constexpr std::string_view kUsage =
    "\xD3\xC3\xB7\xA8\xA3\xBAquorvane [--hex FILE]\n"
    "      quorvane --help\n"
    "      quorvane --version\n";
// A usage error: the prefix, the argument, the suffix.
// 命令行参数有误：'
inline constexpr std::string_view kBadArgumentsPrefix =
    "\xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xA3\xBA'";
// '。
inline constexpr std::string_view kBadArgumentsSuffix = "'\xA1\xA3\n";
// What --help shows after kUsage:
//
// 不带参数运行时进入对话：输入字序号和以逗号分隔的十六进制数据，
// 工具打印该字在显示屏字库中的 hex 数据记录，一轮接一轮，直到输入结束。
//
//   --hex FILE   对话照常进行，并把每组记录写入 hex 文件 FILE。
//   --help       显示本帮助后退出。
//   --version    显示版本号后退出。
//
// 退出状态：
//   0  输入结束。
//   1  读写失败或内存不足。
//   2  命令行参数有误或 hex 文件无法使用。
inline constexpr std::string_view kHelp =
    "\n"
    "\xB2\xBB\xB4\xF8\xB2\xCE\xCA\xFD\xD4\xCB\xD0\xD0\xCA\xB1\xBD\xF8\xC8\xEB"
    "\xB6\xD4\xBB\xB0\xA3\xBA\xCA\xE4\xC8\xEB\xD7\xD6\xD0\xF2\xBA\xC5\xBA\xCD"
    "\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xB5\xC4\xCA\xAE\xC1\xF9\xBD\xF8"
    "\xD6\xC6\xCA\xFD\xBE\xDD\xA3\xAC\n"
    "\xB9\xA4\xBE\xDF\xB4\xF2\xD3\xA1\xB8\xC3\xD7\xD6\xD4\xDA\xCF\xD4\xCA\xBE"
    "\xC6\xC1\xD7\xD6\xBF\xE2\xD6\xD0\xB5\xC4 hex "
    "\xCA\xFD\xBE\xDD\xBC\xC7\xC2\xBC\xA3\xAC\xD2\xBB\xC2\xD6\xBD\xD3\xD2\xBB"
    "\xC2\xD6\xA3\xAC\xD6\xB1\xB5\xBD\xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA1\xA3\n"
    "\n"
    "  --hex FILE   "
    "\xB6\xD4\xBB\xB0\xD5\xD5\xB3\xA3\xBD\xF8\xD0\xD0\xA3\xAC\xB2\xA2\xB0\xD1"
    "\xC3\xBF\xD7\xE9\xBC\xC7\xC2\xBC\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE "
    "FILE\xA1\xA3\n"
    "  --help       "
    "\xCF\xD4\xCA\xBE\xB1\xBE\xB0\xEF\xD6\xFA\xBA\xF3\xCD\xCB\xB3\xF6\xA1\xA3\n"
    "  --version    "
    "\xCF\xD4\xCA\xBE\xB0\xE6\xB1\xBE\xBA\xC5\xBA\xF3\xCD\xCB\xB3\xF6\xA1\xA3\n"
    "\n"
    "\xCD\xCB\xB3\xF6\xD7\xB4\xCC\xAC\xA3\xBA\n"
    "  0  \xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA1\xA3\n"
    "  1  "
    "\xB6\xC1\xD0\xB4\xCA\xA7\xB0\xDC\xBB\xF2\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3"
    "\xA1\xA3\n"
    "  2  \xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xBB\xF2 hex "
    "\xCE\xC4\xBC\xFE\xCE\xDE\xB7\xA8\xCA\xB9\xD3\xC3\xA1\xA3\n";

// Saving into the display's hex file (--hex).
// 已写入 hex 文件：
inline constexpr std::string_view kHexSavedPrefix =
    "\xD2\xD1\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBA";
//  个字节。
inline constexpr std::string_view kHexSavedSuffix =
    " \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3";
// 行：
inline constexpr std::string_view kHexLineSeparator = " \xD0\xD0\xA3\xBA";
// 不以 ':' 开头。
inline constexpr std::string_view kHexNoColon =
    "\xB2\xBB\xD2\xD4 ':' \xBF\xAA\xCD\xB7\xA1\xA3";
// 含有不是十六进制数字的字符。
inline constexpr std::string_view kHexNotHexDigit =
    "\xBA\xAC\xD3\xD0\xB2\xBB\xCA\xC7\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD"
    "\xD7\xD6\xB5\xC4\xD7\xD6\xB7\xFB\xA1\xA3";
// 十六进制数字的个数是奇数。
inline constexpr std::string_view kHexOddDigitCount =
    "\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD\xD7\xD6\xB5\xC4\xB8\xF6\xCA\xFD"
    "\xCA\xC7\xC6\xE6\xCA\xFD\xA1\xA3";
// 长度字节与记录的字节数不符。
inline constexpr std::string_view kHexLengthMismatch =
    "\xB3\xA4\xB6\xC8\xD7\xD6\xBD\xDA\xD3\xEB\xBC\xC7\xC2\xBC\xB5\xC4\xD7\xD6"
    "\xBD\xDA\xCA\xFD\xB2\xBB\xB7\xFB\xA1\xA3";
// 校验和错误。
inline constexpr std::string_view kHexBadChecksum =
    "\xD0\xA3\xD1\xE9\xBA\xCD\xB4\xED\xCE\xF3\xA1\xA3";
// 未知的记录类型。
inline constexpr std::string_view kHexUnknownType =
    "\xCE\xB4\xD6\xAA\xB5\xC4\xBC\xC7\xC2\xBC\xC0\xE0\xD0\xCD\xA1\xA3";
// 记录长度与记录类型不符。
inline constexpr std::string_view kHexLengthForType =
    "\xBC\xC7\xC2\xBC\xB3\xA4\xB6\xC8\xD3\xEB\xBC\xC7\xC2\xBC\xC0\xE0\xD0\xCD"
    "\xB2\xBB\xB7\xFB\xA1\xA3";
// 位于文件结束记录之后。
inline constexpr std::string_view kHexAfterEndOfFile =
    "\xCE\xBB\xD3\xDA\xCE\xC4\xBC\xFE\xBD\xE1\xCA\xF8\xBC\xC7\xC2\xBC\xD6\xAE"
    "\xBA\xF3\xA1\xA3";

// Texts about the hex file that name it: the path as given, converted for
// the console.
// 无法使用 hex 文件 '
inline constexpr std::string_view kHexCannotUsePrefix =
    "\xCE\xDE\xB7\xA8\xCA\xB9\xD3\xC3 hex \xCE\xC4\xBC\xFE '";
// '：
inline constexpr std::string_view kHexCannotUseSeparator = "'\xA3\xBA";
// 不是普通文件。
inline constexpr std::string_view kHexNotRegularFile =
    "\xB2\xBB\xCA\xC7\xC6\xD5\xCD\xA8\xCE\xC4\xBC\xFE\xA1\xA3";
// 文件是只读的。
inline constexpr std::string_view kHexReadOnly =
    "\xCE\xC4\xBC\xFE\xCA\xC7\xD6\xBB\xB6\xC1\xB5\xC4\xA1\xA3";
// 另一个程序正在写入它。
inline constexpr std::string_view kHexBeingWritten =
    "\xC1\xED\xD2\xBB\xB8\xF6\xB3\xCC\xD0\xF2\xD5\xFD\xD4\xDA\xD0\xB4"
    "\xC8\xEB\xCB\xFC\xA1\xA3";
// 。 after the system's own text for an error.
inline constexpr std::string_view kFullStop = "\xA1\xA3";
// A line of the file that is not a valid record: kHexFilePrefix, the path,
// kHexLineAt, the line number, kHexLineSeparator, what is wrong.
// hex 文件 '
inline constexpr std::string_view kHexFilePrefix = "hex \xCE\xC4\xBC\xFE '";
// ' 第
inline constexpr std::string_view kHexLineAt = "' \xB5\xDA ";
// 已清除上次中断留下的锁文件 '
inline constexpr std::string_view kHexStaleLockPrefix =
    "\xD2\xD1\xC7\xE5\xB3\xFD\xC9\xCF\xB4\xCE\xD6\xD0\xB6\xCF\xC1\xF4"
    "\xCF\xC2\xB5\xC4\xCB\xF8\xCE\xC4\xBC\xFE '";
// '。
inline constexpr std::string_view kHexStaleLockSuffix = "'\xA1\xA3";
// 写入 hex 文件 '
inline constexpr std::string_view kHexSaveFailurePrefix =
    "\xD0\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE '";
// ' 失败：
inline constexpr std::string_view kHexSaveFailureSeparator =
    "' \xCA\xA7\xB0\xDC\xA3\xBA";
// 内存不足，无法处理 hex 文件。
inline constexpr std::string_view kHexOutOfMemory =
    "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA3\xAC\xCE\xDE\xB7\xA8\xB4\xA6"
    "\xC0\xED hex \xCE\xC4\xBC\xFE\xA1\xA3";
// A block that is not one whole character does not go into the file.
// 未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如
// 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。
inline constexpr std::string_view kHexNotWholeCharacter =
    "\xCE\xB4\xD0\xB4\xC8\xEB hex "
    "\xCE\xC4\xBC\xFE\xA3\xBA\xCA\xFD\xBE\xDD\xD0\xEB\xCE\xAA 8 "
    "\xB8\xF6\xD2\xD4 0x "
    "\xBF\xAA\xCD\xB7\xB5\xC4\xD7\xD6\xBD\xDA\xA3\xAC\xC8\xE7 "
    "0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\xA1\xA3";

}  // namespace quorvane::texts

#endif  // QUORVANE_TEXTS_TEXTS_H_
