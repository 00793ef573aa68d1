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
// The commands beside the dialogue, after kUsage in --help:
//       quorvane glyphs FONT --chars SET [选项]
//       quorvane show FILE [选项]
inline constexpr std::string_view kCommandsUsage =
    "      quorvane glyphs FONT --chars SET [\xD1\xA1\xCF\xEE]\n"
    "      quorvane show FILE [\xD1\xA1\xCF\xEE]\n";  // A usage error: the
                                                      // prefix, the argument,
                                                      // the suffix.
// 命令行参数有误：'
inline constexpr std::string_view kBadArgumentsPrefix =
    "\xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xA3\xBA'";
// '。
inline constexpr std::string_view kBadArgumentsSuffix = "'\xA1\xA3\n";
// What --help shows after kUsage and kCommandsUsage:
//
// 不带参数运行时进入对话：输入字序号和以逗号分隔的十六进制数据，
// 工具打印该字在显示屏字库中的 hex 数据记录，一轮接一轮，直到输入结束。
//
//   --hex FILE   对话照常进行，并把每组记录写入 hex 文件 FILE。
//   --help       显示本帮助后退出。
//   --version    显示版本号后退出。
//
// quorvane glyphs FONT --chars SET：取出字体文件 FONT 中字符集 SET 的字形，
// 以对话的批量输入（字序号一行，字节一行）写到标准输出。
//   --chars SET        U+4E2D、U+4E00-U+61FE、gb2312-1、gb2312-2
//   或文字，以逗号连接。
//   --chars-from FILE  UTF-8 文本文件 FILE 中的字符，按顺序。
//   --first N          第一个字符的字序号（默认 1）。
//   --scan row|column, --bit-order msb-first|lsb-first,
//   --polarity lit-one|lit-zero
//                      取模方式（默认 row、msb-first、lit-one）。
//   --skip-missing     字体缺少字符时仍以状态 0 结束（仍列出缺少的字符）。
//   --map FILE         把字序号、字符、码位、槽位和地址写入制表符分隔的文件
//   FILE。
//   --hex FILE         直接写入 hex 文件 FILE，标准输出只有确认行。
//
// quorvane show FILE：显示 hex 文件或批量输入 FILE（- 为标准输入）中的字符。
//   --ascii            用 # 和 . 画字形。
//   --all              也显示已擦除的槽位。
//   --numbers LIST     只显示这些字序号，如 1-100,5119。
//   --batch            改为写出这些字符的批量输入行。
//   --scan, --bit-order, --polarity  取模方式，同上。
//
// 退出状态：
//   0  输入结束，或命令完成。
//   1  读写失败、内存不足，或有数据未写入 hex 文件；glyphs：字体缺少字符。
//   2  命令行参数有误，或 hex 文件、字体文件等无法使用。
inline constexpr std::string_view kHelp =
    "\n"
    "\xB2\xBB\xB4\xF8\xB2\xCE\xCA\xFD\xD4\xCB\xD0\xD0\xCA\xB1\xBD\xF8\xC8"
    "\xEB\xB6\xD4\xBB\xB0\xA3\xBA\xCA\xE4\xC8\xEB\xD7\xD6\xD0\xF2\xBA\xC5"
    "\xBA\xCD\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xB5\xC4\xCA\xAE\xC1"
    "\xF9\xBD\xF8\xD6\xC6\xCA\xFD\xBE\xDD\xA3\xAC\n"
    "\xB9\xA4\xBE\xDF\xB4\xF2\xD3\xA1\xB8\xC3\xD7\xD6\xD4\xDA\xCF\xD4\xCA"
    "\xBE\xC6\xC1\xD7\xD6\xBF\xE2\xD6\xD0\xB5\xC4 hex \xCA\xFD\xBE\xDD"
    "\xBC\xC7\xC2\xBC\xA3\xAC\xD2\xBB\xC2\xD6\xBD\xD3\xD2\xBB\xC2\xD6\xA3"
    "\xAC\xD6\xB1\xB5\xBD\xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA1\xA3\n"
    "\n"
    "  --hex FILE   \xB6\xD4\xBB\xB0\xD5\xD5\xB3\xA3\xBD\xF8\xD0\xD0\xA3"
    "\xAC\xB2\xA2\xB0\xD1\xC3\xBF\xD7\xE9\xBC\xC7\xC2\xBC\xD0\xB4\xC8\xEB"
    " hex \xCE\xC4\xBC\xFE FILE\xA1\xA3\n"
    "  --help       \xCF\xD4\xCA\xBE\xB1\xBE\xB0\xEF\xD6\xFA\xBA\xF3\xCD"
    "\xCB\xB3\xF6\xA1\xA3\n"
    "  --version    \xCF\xD4\xCA\xBE\xB0\xE6\xB1\xBE\xBA\xC5\xBA\xF3\xCD"
    "\xCB\xB3\xF6\xA1\xA3\n"
    "\n"
    "quorvane glyphs FONT --chars SET\xA3\xBA\xC8\xA1\xB3\xF6\xD7\xD6\xCC"
    "\xE5\xCE\xC4\xBC\xFE FONT \xD6\xD0\xD7\xD6\xB7\xFB\xBC\xAF SET \xB5"
    "\xC4\xD7\xD6\xD0\xCE\xA3\xAC\n"
    "\xD2\xD4\xB6\xD4\xBB\xB0\xB5\xC4\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB\xA3"
    "\xA8\xD7\xD6\xD0\xF2\xBA\xC5\xD2\xBB\xD0\xD0\xA3\xAC\xD7\xD6\xBD\xDA"
    "\xD2\xBB\xD0\xD0\xA3\xA9\xD0\xB4\xB5\xBD\xB1\xEA\xD7\xBC\xCA\xE4\xB3"
    "\xF6\xA1\xA3\n"
    "  --chars SET        U+4E2D\xA1\xA2U+4E00-U+61FE\xA1\xA2gb2312-1\xA1"
    "\xA2gb2312-2 \xBB\xF2\xCE\xC4\xD7\xD6\xA3\xAC\xD2\xD4\xB6\xBA\xBA"
    "\xC5\xC1\xAC\xBD\xD3\xA1\xA3\n"
    "  --chars-from FILE  UTF-8 \xCE\xC4\xB1\xBE\xCE\xC4\xBC\xFE FILE "
    "\xD6\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xA3\xAC\xB0\xB4\xCB\xB3\xD0\xF2\xA1"
    "\xA3\n"
    "  --first N          \xB5\xDA\xD2\xBB\xB8\xF6\xD7\xD6\xB7\xFB\xB5"
    "\xC4\xD7\xD6\xD0\xF2\xBA\xC5\xA3\xA8\xC4\xAC\xC8\xCF 1\xA3\xA9\xA1"
    "\xA3\n"
    "  --scan row|column, --bit-order msb-first|lsb-first,\n"
    "  --polarity lit-one|lit-zero\n"
    "                     \xC8\xA1\xC4\xA3\xB7\xBD\xCA\xBD\xA3\xA8\xC4"
    "\xAC\xC8\xCF row\xA1\xA2msb-first\xA1\xA2lit-one\xA3\xA9\xA1\xA3\n"
    "  --skip-missing     \xD7\xD6\xCC\xE5\xC8\xB1\xC9\xD9\xD7\xD6\xB7"
    "\xFB\xCA\xB1\xC8\xD4\xD2\xD4\xD7\xB4\xCC\xAC 0 \xBD\xE1\xCA\xF8\xA3"
    "\xA8\xC8\xD4\xC1\xD0\xB3\xF6\xC8\xB1\xC9\xD9\xB5\xC4\xD7\xD6\xB7\xFB"
    "\xA3\xA9\xA1\xA3\n"
    "  --map FILE         \xB0\xD1\xD7\xD6\xD0\xF2\xBA\xC5\xA1\xA2\xD7"
    "\xD6\xB7\xFB\xA1\xA2\xC2\xEB\xCE\xBB\xA1\xA2\xB2\xDB\xCE\xBB\xBA\xCD"
    "\xB5\xD8\xD6\xB7\xD0\xB4\xC8\xEB\xD6\xC6\xB1\xED\xB7\xFB\xB7\xD6\xB8"
    "\xF4\xB5\xC4\xCE\xC4\xBC\xFE FILE\xA1\xA3\n"
    "  --hex FILE         \xD6\xB1\xBD\xD3\xD0\xB4\xC8\xEB hex \xCE\xC4"
    "\xBC\xFE FILE\xA3\xAC\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xD6\xBB\xD3"
    "\xD0\xC8\xB7\xC8\xCF\xD0\xD0\xA1\xA3\n"
    "\n"
    "quorvane show FILE\xA3\xBA\xCF\xD4\xCA\xBE hex \xCE\xC4\xBC\xFE\xBB"
    "\xF2\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB FILE\xA3\xA8- \xCE\xAA\xB1\xEA"
    "\xD7\xBC\xCA\xE4\xC8\xEB\xA3\xA9\xD6\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xA1"
    "\xA3\n"
    "  --ascii            \xD3\xC3 # \xBA\xCD . \xBB\xAD\xD7\xD6\xD0\xCE"
    "\xA1\xA3\n"
    "  --all              \xD2\xB2\xCF\xD4\xCA\xBE\xD2\xD1\xB2\xC1\xB3"
    "\xFD\xB5\xC4\xB2\xDB\xCE\xBB\xA1\xA3\n"
    "  --numbers LIST     \xD6\xBB\xCF\xD4\xCA\xBE\xD5\xE2\xD0\xA9\xD7"
    "\xD6\xD0\xF2\xBA\xC5\xA3\xAC\xC8\xE7 1-100,5119\xA1\xA3\n"
    "  --batch            \xB8\xC4\xCE\xAA\xD0\xB4\xB3\xF6\xD5\xE2\xD0"
    "\xA9\xD7\xD6\xB7\xFB\xB5\xC4\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB\xD0\xD0"
    "\xA1\xA3\n"
    "  --scan, --bit-order, --polarity  \xC8\xA1\xC4\xA3\xB7\xBD\xCA\xBD"
    "\xA3\xAC\xCD\xAC\xC9\xCF\xA1\xA3\n"
    "\n"
    "\xCD\xCB\xB3\xF6\xD7\xB4\xCC\xAC\xA3\xBA\n"
    "  0  \xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA3\xAC\xBB\xF2\xC3\xFC\xC1"
    "\xEE\xCD\xEA\xB3\xC9\xA1\xA3\n"
    "  1  \xB6\xC1\xD0\xB4\xCA\xA7\xB0\xDC\xA1\xA2\xC4\xDA\xB4\xE6\xB2"
    "\xBB\xD7\xE3\xA3\xAC\xBB\xF2\xD3\xD0\xCA\xFD\xBE\xDD\xCE\xB4\xD0\xB4"
    "\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBBglyphs\xA3\xBA\xD7\xD6\xCC\xE5"
    "\xC8\xB1\xC9\xD9\xD7\xD6\xB7\xFB\xA1\xA3\n"
    "  2  \xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xA3"
    "\xAC\xBB\xF2 hex \xCE\xC4\xBC\xFE\xA1\xA2\xD7\xD6\xCC\xE5\xCE\xC4"
    "\xBC\xFE\xB5\xC8\xCE\xDE\xB7\xA8\xCA\xB9\xD3\xC3\xA1\xA3\n";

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

// The commands beside the dialogue. A file the user named: the prefix,
// the path, kHexCannotUseSeparator, the reason.
// 无法使用字体文件 '
inline constexpr std::string_view kFontCannotUsePrefix =
    "\xCE\xDE\xB7\xA8\xCA\xB9\xD3\xC3\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE '";
// 无法读取文件 '
inline constexpr std::string_view kFileCannotReadPrefix =
    "\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1\xCE\xC4\xBC\xFE '";
// 无法写入对照表文件 '
inline constexpr std::string_view kMapCannotUsePrefix =
    "\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xB6\xD4\xD5\xD5\xB1\xED\xCE\xC4\xBC"
    "\xFE '";
// 文件不存在。
inline constexpr std::string_view kNotFound =
    "\xCE\xC4\xBC\xFE\xB2\xBB\xB4\xE6\xD4\xDA\xA1\xA3";
// 不是 UTF-8 文本。
inline constexpr std::string_view kNotUtf8 =
    "\xB2\xBB\xCA\xC7 UTF-8 \xCE\xC4\xB1\xBE\xA1\xA3";

// 内存不足。
inline constexpr std::string_view kNoMemory =
    "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3\xA1\xA3";
// A part of --chars that does not parse: the prefix, the part,
// kBadArgumentsSuffix.
// 无法解析字符集中的 '
inline constexpr std::string_view kCharSetBadPartPrefix =
    "\xCE\xDE\xB7\xA8\xBD\xE2\xCE\xF6\xD7\xD6\xB7\xFB\xBC\xAF\xD6\xD0\xB5"
    "\xC4 '";
// Numbers past the last slot: the prefix, the first number, the middle,
// how many characters, the suffix.
// 字序号超出范围：从
inline constexpr std::string_view kNumbersBeyondPrefix =
    "\xD7\xD6\xD0\xF2\xBA\xC5\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7\xA3\xBA\xB4"
    "\xD3 ";
//  起的
inline constexpr std::string_view kNumbersBeyondMiddle = " \xC6\xF0\xB5\xC4 ";
//  个字符将超过 5119。
inline constexpr std::string_view kNumbersBeyondSuffix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xBD\xAB\xB3\xAC\xB9\xFD 5119\xA1\xA3";
// 字符集中没有字符。
inline constexpr std::string_view kNoCharacters =
    "\xD7\xD6\xB7\xFB\xBC\xAF\xD6\xD0\xC3\xBB\xD3\xD0\xD7\xD6\xB7\xFB\xA1"
    "\xA3";
// Characters the font lacks: the prefix, how many, the middle, their code
// points, kFullStop.
// 字体中缺少
inline constexpr std::string_view kMissingPrefix =
    "\xD7\xD6\xCC\xE5\xD6\xD0\xC8\xB1\xC9\xD9 ";
//  个字符：
inline constexpr std::string_view kMissingMiddle =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xBA";
// A block that --hex did not take, in a long batch: the prefix, its
// character number, kFullWidthColon, the reason.
// 字序号
inline constexpr std::string_view kBlockNumberPrefix =
    "\xD7\xD6\xD0\xF2\xBA\xC5 ";
// ：
inline constexpr std::string_view kFullWidthColon = "\xA3\xBA";
// The first line of show: the prefix, characters found, kShowErasedPrefix,
// erased slots, kShowOutsidePrefix, bytes outside the slots, the suffix.
// 找到
inline constexpr std::string_view kShowFoundPrefix = "\xD5\xD2\xB5\xBD ";
//  个字符，
inline constexpr std::string_view kShowErasedPrefix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xAC";
//  个槽位为已擦除的存储器（8 个字节均为 0xFF），
inline constexpr std::string_view kShowOutsidePrefix =
    " \xB8\xF6\xB2\xDB\xCE\xBB\xCE\xAA\xD2\xD1\xB2\xC1\xB3\xFD\xB5\xC4"
    "\xB4\xE6\xB4\xA2\xC6\xF7\xA3\xA8"
    "8 \xB8\xF6\xD7\xD6\xBD\xDA\xBE\xF9\xCE\xAA 0xFF\xA3\xA9\xA3\xAC";
//  个字节不在字符槽位中。
inline constexpr std::string_view kShowOutsideSuffix =
    " \xB8\xF6\xD7\xD6\xBD\xDA\xB2\xBB\xD4\xDA\xD7\xD6\xB7\xFB\xB2\xDB"
    "\xCE\xBB\xD6\xD0\xA1\xA3";
// The block characters show draws with, as GB18030 bytes: GBK has no upper
// half block, so only a console that converts to UTF-8 gets them.
// ▀
inline constexpr std::string_view kUpperHalfBlock =
    "\x81"
    "7\x99"
    "2";
// ▄
inline constexpr std::string_view kLowerHalfBlock = "\xA8{";
// █
inline constexpr std::string_view kFullBlock = "\xA8\x80";
// Font files (quorvane glyphs): each reason follows the file's name.
// Not a PSF or BDF font, or one that breaks its format.
// 这不是可用的点阵字体文件（PSF 或 BDF）。
inline constexpr std::string_view kFontNotAFont =
    "\xD5\xE2\xB2\xBB\xCA\xC7\xBF\xC9\xD3\xC3\xB5\xC4\xB5\xE3\xD5\xF3\xD7\xD6"
    "\xCC\xE5\xCE\xC4\xBC\xFE\xA3\xA8PSF \xBB\xF2 BDF\xA3\xA9\xA1\xA3";
// A BDF line that breaks the format: the prefix, the line's number, the suffix.
// 这不是可用的点阵字体文件（PSF 或 BDF）：第
inline constexpr std::string_view kFontNotAFontLinePrefix =
    "\xD5\xE2\xB2\xBB\xCA\xC7\xBF\xC9\xD3\xC3\xB5\xC4\xB5\xE3\xD5\xF3\xD7\xD6"
    "\xCC\xE5\xCE\xC4\xBC\xFE\xA3\xA8PSF \xBB\xF2 BDF\xA3\xA9\xA3\xBA\xB5\xDA ";
//  行有误。
inline constexpr std::string_view kFontNotAFontLineSuffix =
    " \xD0\xD0\xD3\xD0\xCE\xF3\xA1\xA3";
// No reader of the build takes the file.
// 这不是可用的点阵字体文件（PSF、BDF、PCF、TrueType 或 OpenType）。
inline constexpr std::string_view kFontNotAnyFont =
    "\xD5\xE2\xB2\xBB\xCA\xC7\xBF\xC9\xD3\xC3\xB5\xC4\xB5\xE3\xD5\xF3\xD7\xD6"
    "\xCC\xE5\xCE\xC4\xBC\xFE\xA3\xA8PSF\xA1\xA2"
    "BDF\xA1\xA2PCF\xA1\xA2TrueType \xBB\xF2 OpenType\xA3\xA9\xA1\xA3";
// A format the build cannot read (the Windows build has no FreeType).
// 这是 PCF、TrueType 或 OpenType 字体，Windows 版只读 PSF 和 BDF 字体。
inline constexpr std::string_view kFontFormatsMissing =
    "\xD5\xE2\xCA\xC7 PCF\xA1\xA2TrueType \xBB\xF2 OpenType "
    "\xD7\xD6\xCC\xE5\xA3\xACWindows \xB0\xE6\xD6\xBB\xB6\xC1 PSF \xBA\xCD BDF "
    "\xD7\xD6\xCC\xE5\xA1\xA3";
// Glyphs larger than the grid: the prefix, width, kFontTimes, height, the
// suffix. 这个字体的字形为
inline constexpr std::string_view kFontTooLargePrefix =
    "\xD5\xE2\xB8\xF6\xD7\xD6\xCC\xE5\xB5\xC4\xD7\xD6\xD0\xCE\xCE\xAA ";
//  ×
inline constexpr std::string_view kFontTimes = " \xA1\xC1 ";
//  点（宽 × 高），大于 8 × 8，放不进点阵。请选 8 × 8 或更小的字体。
inline constexpr std::string_view kFontTooLargeSuffix =
    " \xB5\xE3\xA3\xA8\xBF\xED \xA1\xC1 "
    "\xB8\xDF\xA3\xA9\xA3\xAC\xB4\xF3\xD3\xDA 8 \xA1\xC1 "
    "8\xA3\xAC\xB7\xC5\xB2\xBB\xBD\xF8\xB5\xE3\xD5\xF3\xA1\xA3\xC7\xEB\xD1\xA1 "
    "8 \xA1\xC1 8 \xBB\xF2\xB8\xFC\xD0\xA1\xB5\xC4\xD7\xD6\xCC\xE5\xA1\xA3";
// A font whose bitmap strikes are all too large: the prefix, each strike's size
// (width kFontTimes height) joined by kFontSizeSeparator, the suffix.
// 这个字体没有 8 × 8 或更小的点阵，只有
inline constexpr std::string_view kFontNoSmallStrikePrefix =
    "\xD5\xE2\xB8\xF6\xD7\xD6\xCC\xE5\xC3\xBB\xD3\xD0 8 \xA1\xC1 8 "
    "\xBB\xF2\xB8\xFC\xD0\xA1\xB5\xC4\xB5\xE3\xD5\xF3\xA3\xAC\xD6\xBB\xD3\xD0 ";
// 、
inline constexpr std::string_view kFontSizeSeparator = "\xA1\xA2";
//  点（宽 × 高）的点阵。请选 8 × 8 或更小的字体。
inline constexpr std::string_view kFontNoSmallStrikeSuffix =
    " \xB5\xE3\xA3\xA8\xBF\xED \xA1\xC1 "
    "\xB8\xDF\xA3\xA9\xB5\xC4\xB5\xE3\xD5\xF3\xA1\xA3\xC7\xEB\xD1\xA1 8 "
    "\xA1\xC1 8 \xBB\xF2\xB8\xFC\xD0\xA1\xB5\xC4\xD7\xD6\xCC\xE5\xA1\xA3";
// An outline font without any bitmap strike.
// 这个字体只有轮廓，没有点阵。请选带 8 × 8 或更小点阵的字体。
inline constexpr std::string_view kFontNoStrike =
    "\xD5\xE2\xB8\xF6\xD7\xD6\xCC\xE5\xD6\xBB\xD3\xD0\xC2\xD6\xC0\xAA\xA3\xAC"
    "\xC3\xBB\xD3\xD0\xB5\xE3\xD5\xF3\xA1\xA3\xC7\xEB\xD1\xA1\xB4\xF8 8 "
    "\xA1\xC1 8 "
    "\xBB\xF2\xB8\xFC\xD0\xA1\xB5\xE3\xD5\xF3\xB5\xC4\xD7\xD6\xCC\xE5\xA1\xA3";
// A gzip-compressed font.
// gzip 压缩数据已损坏或不完整。
inline constexpr std::string_view kFontBadGzip =
    "gzip "
    "\xD1\xB9\xCB\xF5\xCA\xFD\xBE\xDD\xD2\xD1\xCB\xF0\xBB\xB5\xBB\xF2\xB2\xBB"
    "\xCD\xEA\xD5\xFB\xA1\xA3";
// 解压后超过 64 MiB，不像是字体文件。
inline constexpr std::string_view kFontGzipTooLarge =
    "\xBD\xE2\xD1\xB9\xBA\xF3\xB3\xAC\xB9\xFD 64 "
    "MiB\xA3\xAC\xB2\xBB\xCF\xF1\xCA\xC7\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE\xA1"
    "\xA3";
// The font file itself.
// 文件超过 64 MiB，不像是字体文件。
inline constexpr std::string_view kFontFileTooLarge =
    "\xCE\xC4\xBC\xFE\xB3\xAC\xB9\xFD 64 "
    "MiB\xA3\xAC\xB2\xBB\xCF\xF1\xCA\xC7\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE\xA1"
    "\xA3";
// 不是普通文件。
inline constexpr std::string_view kFontNotRegularFile =
    "\xB2\xBB\xCA\xC7\xC6\xD5\xCD\xA8\xCE\xC4\xBC\xFE\xA1\xA3";

}  // namespace quorvane::texts

#endif  // QUORVANE_TEXTS_TEXTS_H_
