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
//       quorvane glyphs FONT [FONT...] --chars SET [选项]
//       quorvane show FILE [选项]
//       quorvane message --map MAP [TEXT | --from FILE | -] [选项]
inline constexpr std::string_view kCommandsUsage =
    "      quorvane glyphs FONT [FONT...] --chars SET [\xD1\xA1\xCF\xEE"
    "]\n"
    "      quorvane show FILE [\xD1\xA1\xCF\xEE]\n"
    "      quorvane message --map MAP [TEXT | --from FILE | -] [\xD1\xA1"
    "\xCF\xEE]\n";
// A usage error: the prefix, the argument, the suffix.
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
// quorvane glyphs FONT [FONT...] --chars SET：取出字符集 SET 的字形，
// 每个字符取自第一个有它的字体文件 FONT，
// 以对话的批量输入（字序号一行，字节一行）写到标准输出。
//   --chars SET        U+4E2D、U+4E00-U+61FE、gb2312-1、gb2312-2
//   或文字，以逗号连接。
//   --chars-from FILE  UTF-8 文本文件 FILE 中的字符，按顺序。
//   --first N          第一个字符的字序号（默认 1）。
//   --scan row|column, --bit-order msb-first|lsb-first,
//   --polarity lit-one|lit-zero
//                      取模方式（默认 row、msb-first、lit-one）。
//   --skip-missing     各字体都缺少某个字符时仍以状态 0
//   结束（仍列出缺少的字符）。
//   --outlines         把只有轮廓（或只有大于 8 × 8 的点阵）的字体按轮廓画出。
//   --outline-size N   轮廓的字号：每 em 的点数，6 到 12（默认 8）。
//   --map FILE 把字序号、字符、码位、字位、地址和字体文件名写入制表符分隔的
//                      文件 FILE。
//   --hex FILE         直接写入 hex 文件 FILE，标准输出只有确认行。
//
// quorvane show FILE：显示 hex 文件或批量输入 FILE（- 为标准输入）中的字符。
//   --ascii            用 # 和 . 画字形。
//   --all              也显示已擦除的字位。
//   --numbers LIST     只显示这些字序号，如 1-100,5119。
//   --batch            改为写出这些字符的批量输入行。
//   --scan, --bit-order, --polarity  取模方式，同上。
//   --map MAP --message TEXT 或 --message-from FILE
//                      按显示屏的排法画出消息，每行消息一条，字与字之间不留空。
//   --map MAP --bdf    把对照表中的字符写成 BDF 字体，写到标准输出。
//
// quorvane message --map MAP TEXT：把消息换成显示屏的字序号，每行消息一行，
// 以空格分隔。MAP 为 glyphs --map 写的对照表。
// --map 可给多次：各对照表按顺序读，如同一张（show 亦同）。
//   --from FILE        UTF-8 文本文件 FILE 中的消息（- 为标准输入）。
//   --as slot|address  改为写出字位，或地址（如 0x00C8）。
//   --format c         写成 C 源码：每行消息一个 uint16_t 数组。
//   --missing N        对照表中没有的字符写作字序号 N，以状态 0 结束。
//
// 退出状态：
//   0  输入结束，或命令完成。
//   1  读写失败、内存不足，或有数据未写入 hex
//   文件；glyphs：各字体都缺少某个字符；
//      message、show --message：对照表缺少字符，或字符的字位是空的。
//      show --bdf：没有可写出的字符。
//   2  命令行参数有误，或 hex 文件、字体文件、对照表等无法使用。
inline constexpr std::string_view kHelp =
    "\n"
    "\xB2\xBB\xB4\xF8\xB2\xCE\xCA\xFD\xD4\xCB\xD0\xD0\xCA\xB1\xBD\xF8"
    "\xC8\xEB\xB6\xD4\xBB\xB0\xA3\xBA\xCA\xE4\xC8\xEB\xD7\xD6\xD0\xF2"
    "\xBA\xC5\xBA\xCD\xD2\xD4\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xB5\xC4"
    "\xCA\xAE\xC1\xF9\xBD\xF8\xD6\xC6\xCA\xFD\xBE\xDD\xA3\xAC\n"
    "\xB9\xA4\xBE\xDF\xB4\xF2\xD3\xA1\xB8\xC3\xD7\xD6\xD4\xDA\xCF\xD4"
    "\xCA\xBE\xC6\xC1\xD7\xD6\xBF\xE2\xD6\xD0\xB5\xC4 hex \xCA\xFD\xBE"
    "\xDD\xBC\xC7\xC2\xBC\xA3\xAC\xD2\xBB\xC2\xD6\xBD\xD3\xD2\xBB\xC2"
    "\xD6\xA3\xAC\xD6\xB1\xB5\xBD\xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA1"
    "\xA3\n"
    "\n"
    "  --hex FILE   \xB6\xD4\xBB\xB0\xD5\xD5\xB3\xA3\xBD\xF8\xD0\xD0\xA3"
    "\xAC\xB2\xA2\xB0\xD1\xC3\xBF\xD7\xE9\xBC\xC7\xC2\xBC\xD0\xB4\xC8"
    "\xEB hex \xCE\xC4\xBC\xFE FILE\xA1\xA3\n"
    "  --help       \xCF\xD4\xCA\xBE\xB1\xBE\xB0\xEF\xD6\xFA\xBA\xF3\xCD"
    "\xCB\xB3\xF6\xA1\xA3\n"
    "  --version    \xCF\xD4\xCA\xBE\xB0\xE6\xB1\xBE\xBA\xC5\xBA\xF3\xCD"
    "\xCB\xB3\xF6\xA1\xA3\n"
    "\n"
    "quorvane glyphs FONT [FONT...] --chars SET\xA3\xBA\xC8\xA1\xB3\xF6"
    "\xD7\xD6\xB7\xFB\xBC\xAF SET \xB5\xC4\xD7\xD6\xD0\xCE\xA3\xAC\n"
    "\xC3\xBF\xB8\xF6\xD7\xD6\xB7\xFB\xC8\xA1\xD7\xD4\xB5\xDA\xD2\xBB"
    "\xB8\xF6\xD3\xD0\xCB\xFC\xB5\xC4\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE"
    " FONT\xA3\xAC\n"
    "\xD2\xD4\xB6\xD4\xBB\xB0\xB5\xC4\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB"
    "\xA3\xA8\xD7\xD6\xD0\xF2\xBA\xC5\xD2\xBB\xD0\xD0\xA3\xAC\xD7\xD6"
    "\xBD\xDA\xD2\xBB\xD0\xD0\xA3\xA9\xD0\xB4\xB5\xBD\xB1\xEA\xD7\xBC"
    "\xCA\xE4\xB3\xF6\xA1\xA3\n"
    "  --chars SET        U+4E2D\xA1\xA2U+4E00-U+61FE\xA1\xA2gb2312-1"
    "\xA1\xA2gb2312-2 \xBB\xF2\xCE\xC4\xD7\xD6\xA3\xAC\xD2\xD4\xB6\xBA"
    "\xBA\xC5\xC1\xAC\xBD\xD3\xA1\xA3\n"
    "  --chars-from FILE  UTF-8 \xCE\xC4\xB1\xBE\xCE\xC4\xBC\xFE FILE"
    " \xD6\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xA3\xAC\xB0\xB4\xCB\xB3\xD0\xF2"
    "\xA1\xA3\n"
    "  --first N          \xB5\xDA\xD2\xBB\xB8\xF6\xD7\xD6\xB7\xFB\xB5"
    "\xC4\xD7\xD6\xD0\xF2\xBA\xC5\xA3\xA8\xC4\xAC\xC8\xCF 1\xA3\xA9\xA1"
    "\xA3\n"
    "  --scan row|column, --bit-order msb-first|lsb-first,\n"
    "  --polarity lit-one|lit-zero\n"
    "                     \xC8\xA1\xC4\xA3\xB7\xBD\xCA\xBD\xA3\xA8\xC4"
    "\xAC\xC8\xCF row\xA1\xA2msb-first\xA1\xA2lit-one\xA3\xA9\xA1\xA3"
    "\n"
    "  --skip-missing     \xB8\xF7\xD7\xD6\xCC\xE5\xB6\xBC\xC8\xB1\xC9"
    "\xD9\xC4\xB3\xB8\xF6\xD7\xD6\xB7\xFB\xCA\xB1\xC8\xD4\xD2\xD4\xD7"
    "\xB4\xCC\xAC 0 \xBD\xE1\xCA\xF8\xA3\xA8\xC8\xD4\xC1\xD0\xB3\xF6\xC8"
    "\xB1\xC9\xD9\xB5\xC4\xD7\xD6\xB7\xFB\xA3\xA9\xA1\xA3\n"
    "  --outlines         \xB0\xD1\xD6\xBB\xD3\xD0\xC2\xD6\xC0\xAA"
    "\xA3\xA8\xBB\xF2\xD6\xBB\xD3\xD0\xB4\xF3\xD3\xDA 8 \xA1\xC1 8 "
    "\xB5\xC4\xB5\xE3\xD5\xF3\xA3\xA9\xB5\xC4\xD7\xD6\xCC\xE5\xB0\xB4"
    "\xC2\xD6\xC0\xAA\xBB\xAD\xB3\xF6\xA1\xA3\n  --outline-size N   "
    "\xC2\xD6\xC0\xAA\xB5\xC4\xD7\xD6\xBA\xC5\xA3\xBA\xC3\xBF em \xB5"
    "\xC4\xB5\xE3\xCA\xFD\xA3\xAC"
    "6 \xB5\xBD 12\xA3\xA8\xC4\xAC\xC8\xCF 8\xA3\xA9\xA1\xA3\n"
    "  --map FILE         \xB0\xD1\xD7\xD6\xD0\xF2\xBA\xC5\xA1\xA2\xD7"
    "\xD6\xB7\xFB\xA1\xA2\xC2\xEB\xCE\xBB\xA1\xA2\xD7\xD6\xCE\xBB\xA1"
    "\xA2\xB5\xD8\xD6\xB7\xBA\xCD\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE\xC3"
    "\xFB\xD0\xB4\xC8\xEB\xD6\xC6\xB1\xED\xB7\xFB\xB7\xD6\xB8\xF4\xB5"
    "\xC4\n"
    "                     \xCE\xC4\xBC\xFE FILE\xA1\xA3\n"
    "  --hex FILE         \xD6\xB1\xBD\xD3\xD0\xB4\xC8\xEB hex \xCE\xC4"
    "\xBC\xFE FILE\xA3\xAC\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xD6\xBB\xD3"
    "\xD0\xC8\xB7\xC8\xCF\xD0\xD0\xA1\xA3\n"
    "\n"
    "quorvane show FILE\xA3\xBA\xCF\xD4\xCA\xBE hex \xCE\xC4\xBC\xFE\xBB"
    "\xF2\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB FILE\xA3\xA8- \xCE\xAA\xB1\xEA"
    "\xD7\xBC\xCA\xE4\xC8\xEB\xA3\xA9\xD6\xD0\xB5\xC4\xD7\xD6\xB7\xFB"
    "\xA1\xA3\n"
    "  --ascii            \xD3\xC3 # \xBA\xCD . \xBB\xAD\xD7\xD6\xD0\xCE"
    "\xA1\xA3\n"
    "  --all              \xD2\xB2\xCF\xD4\xCA\xBE\xD2\xD1\xB2\xC1\xB3"
    "\xFD\xB5\xC4\xD7\xD6\xCE\xBB\xA1\xA3\n"
    "  --numbers LIST     \xD6\xBB\xCF\xD4\xCA\xBE\xD5\xE2\xD0\xA9\xD7"
    "\xD6\xD0\xF2\xBA\xC5\xA3\xAC\xC8\xE7 1-100,5119\xA1\xA3\n"
    "  --batch            \xB8\xC4\xCE\xAA\xD0\xB4\xB3\xF6\xD5\xE2\xD0"
    "\xA9\xD7\xD6\xB7\xFB\xB5\xC4\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB\xD0"
    "\xD0\xA1\xA3\n"
    "  --scan, --bit-order, --polarity  \xC8\xA1\xC4\xA3\xB7\xBD\xCA\xBD"
    "\xA3\xAC\xCD\xAC\xC9\xCF\xA1\xA3\n"
    "  --map MAP --message TEXT \xBB\xF2 --message-from FILE\n"
    "                     \xB0\xB4\xCF\xD4\xCA\xBE\xC6\xC1\xB5\xC4\xC5"
    "\xC5\xB7\xA8\xBB\xAD\xB3\xF6\xCF\xFB\xCF\xA2\xA3\xAC\xC3\xBF\xD0"
    "\xD0\xCF\xFB\xCF\xA2\xD2\xBB\xCC\xF5\xA3\xAC\xD7\xD6\xD3\xEB\xD7"
    "\xD6\xD6\xAE\xBC\xE4\xB2\xBB\xC1\xF4\xBF\xD5\xA1\xA3\n"
    "  --map MAP --bdf    "
    "\xB0\xD1\xB6\xD4\xD5\xD5\xB1\xED\xD6\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xD0\xB4"
    "\xB3\xC9 BDF "
    "\xD7\xD6\xCC\xE5\xA3\xAC\xD0\xB4\xB5\xBD\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6"
    "\xA1\xA3\n"
    "\n"
    "quorvane message --map MAP TEXT\xA3\xBA\xB0\xD1\xCF\xFB\xCF\xA2\xBB"
    "\xBB\xB3\xC9\xCF\xD4\xCA\xBE\xC6\xC1\xB5\xC4\xD7\xD6\xD0\xF2\xBA"
    "\xC5\xA3\xAC\xC3\xBF\xD0\xD0\xCF\xFB\xCF\xA2\xD2\xBB\xD0\xD0\xA3"
    "\xAC\n"
    "\xD2\xD4\xBF\xD5\xB8\xF1\xB7\xD6\xB8\xF4\xA1\xA3MAP \xCE\xAA gly"
    "phs --map \xD0\xB4\xB5\xC4\xB6\xD4\xD5\xD5\xB1\xED\xA1\xA3\n"
    "--map "
    "\xBF\xC9\xB8\xF8\xB6\xE0\xB4\xCE\xA3\xBA\xB8\xF7\xB6\xD4\xD5\xD5\xB1\xED"
    "\xB0\xB4\xCB\xB3\xD0\xF2\xB6\xC1\xA3\xAC\xC8\xE7\xCD\xAC\xD2\xBB\xD5\xC5"
    "\xA3\xA8show \xD2\xE0\xCD\xAC\xA3\xA9\xA1\xA3\n"
    "  --from FILE        UTF-8 \xCE\xC4\xB1\xBE\xCE\xC4\xBC\xFE FILE"
    " \xD6\xD0\xB5\xC4\xCF\xFB\xCF\xA2\xA3\xA8- \xCE\xAA\xB1\xEA\xD7\xBC"
    "\xCA\xE4\xC8\xEB\xA3\xA9\xA1\xA3\n"
    "  --as slot|address  \xB8\xC4\xCE\xAA\xD0\xB4\xB3\xF6\xD7\xD6\xCE"
    "\xBB\xA3\xAC\xBB\xF2\xB5\xD8\xD6\xB7\xA3\xA8\xC8\xE7 0x00C8\xA3\xA9"
    "\xA1\xA3\n"
    "  --format c         \xD0\xB4\xB3\xC9 C \xD4\xB4\xC2\xEB\xA3\xBA"
    "\xC3\xBF\xD0\xD0\xCF\xFB\xCF\xA2\xD2\xBB\xB8\xF6 uint16_t \xCA\xFD"
    "\xD7\xE9\xA1\xA3\n"
    "  --missing N        \xB6\xD4\xD5\xD5\xB1\xED\xD6\xD0\xC3\xBB\xD3"
    "\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xD0\xB4\xD7\xF7\xD7\xD6\xD0\xF2\xBA"
    "\xC5 N\xA3\xAC\xD2\xD4\xD7\xB4\xCC\xAC 0 \xBD\xE1\xCA\xF8\xA1\xA3"
    "\n"
    "\n"
    "\xCD\xCB\xB3\xF6\xD7\xB4\xCC\xAC\xA3\xBA\n"
    "  0  \xCA\xE4\xC8\xEB\xBD\xE1\xCA\xF8\xA3\xAC\xBB\xF2\xC3\xFC\xC1"
    "\xEE\xCD\xEA\xB3\xC9\xA1\xA3\n"
    "  1  \xB6\xC1\xD0\xB4\xCA\xA7\xB0\xDC\xA1\xA2\xC4\xDA\xB4\xE6\xB2"
    "\xBB\xD7\xE3\xA3\xAC\xBB\xF2\xD3\xD0\xCA\xFD\xBE\xDD\xCE\xB4\xD0"
    "\xB4\xC8\xEB hex \xCE\xC4\xBC\xFE\xA3\xBBglyphs\xA3\xBA\xB8\xF7\xD7"
    "\xD6\xCC\xE5\xB6\xBC\xC8\xB1\xC9\xD9\xC4\xB3\xB8\xF6\xD7\xD6\xB7"
    "\xFB\xA3\xBB\n"
    "     message\xA1\xA2show --message\xA3\xBA\xB6\xD4\xD5\xD5\xB1\xED"
    "\xC8\xB1\xC9\xD9\xD7\xD6\xB7\xFB\xA3\xAC\xBB\xF2\xD7\xD6\xB7\xFB"
    "\xB5\xC4\xD7\xD6\xCE\xBB\xCA\xC7\xBF\xD5\xB5\xC4\xA1\xA3\n"
    "     show "
    "--"
    "bdf\xA3\xBA\xC3\xBB\xD3\xD0\xBF\xC9\xD0\xB4\xB3\xF6\xB5\xC4\xD7\xD6\xB7"
    "\xFB\xA1\xA3\n"
    "  2  \xC3\xFC\xC1\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3\xA3"
    "\xAC\xBB\xF2 hex \xCE\xC4\xBC\xFE\xA1\xA2\xD7\xD6\xCC\xE5\xCE\xC4"
    "\xBC\xFE\xA1\xA2\xB6\xD4\xD5\xD5\xB1\xED\xB5\xC8\xCE\xDE\xB7\xA8"
    "\xCA\xB9\xD3\xC3\xA1\xA3\n";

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
// Two paths of a run that name one file: the first's role (an option,
// or kFontRole), " '", its path, the middle, the second's role, " '",
// its path, the suffix.
// ' 与
inline constexpr std::string_view kSameFileMiddle = "' \xD3\xEB ";
// ' 是同一个文件：输出不能替换输入或另一个输出，没有读写任何文件。
inline constexpr std::string_view kSameFileSuffix =
    "' \xCA\xC7\xCD\xAC\xD2\xBB\xB8\xF6\xCE\xC4\xBC\xFE\xA3\xBA\xCA\xE4"
    "\xB3\xF6\xB2\xBB\xC4\xDC\xCC\xE6\xBB\xBB\xCA\xE4\xC8\xEB\xBB\xF2"
    "\xC1\xED\xD2\xBB\xB8\xF6\xCA\xE4\xB3\xF6\xA3\xAC\xC3\xBB\xD3\xD0"
    "\xB6\xC1\xD0\xB4\xC8\xCE\xBA\xCE\xCE\xC4\xBC\xFE\xA1\xA3";
// 字体
inline constexpr std::string_view kFontRole = "\xD7\xD6\xCC\xE5";
// Why show takes a file for no display (after the path, as a reason).
// 文件是空的，不是 hex 文件或批量输入。
inline constexpr std::string_view kEmptyFile =
    "\xCE\xC4\xBC\xFE\xCA\xC7\xBF\xD5\xB5\xC4\xA3\xAC\xB2\xBB\xCA\xC7 h"
    "ex \xCE\xC4\xBC\xFE\xBB\xF2\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB\xA1"
    "\xA3";
// 这是二进制文件，不是 hex 文件或批量输入。
inline constexpr std::string_view kBinaryFile =
    "\xD5\xE2\xCA\xC7\xB6\xFE\xBD\xF8\xD6\xC6\xCE\xC4\xBC\xFE\xA3\xAC"
    "\xB2\xBB\xCA\xC7 hex \xCE\xC4\xBC\xFE\xBB\xF2\xC5\xFA\xC1\xBF\xCA"
    "\xE4\xC8\xEB\xA1\xA3";
// 不是 hex 文件或批量输入：没有一行是字序号或 8 个字节。
inline constexpr std::string_view kNoDisplayLines =
    "\xB2\xBB\xCA\xC7 hex \xCE\xC4\xBC\xFE\xBB\xF2\xC5\xFA\xC1\xBF\xCA"
    "\xE4\xC8\xEB\xA3\xBA\xC3\xBB\xD3\xD0\xD2\xBB\xD0\xD0\xCA\xC7\xD7"
    "\xD6\xD0\xF2\xBA\xC5\xBB\xF2 8 \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3";
// A line of a batch that is not what it should be: the prefix, the path,
// kHexLineAt, the line number, kHexLineSeparator, the reason.
// 批量输入 '
inline constexpr std::string_view kBatchFilePrefix =

    "\xC5\xFA\xC1\xBF\xCA\xE4\xC8\xEB '";
// 不是 1 到 5119 的字序号，已略过。
inline constexpr std::string_view kBatchNotNumber =
    "\xB2\xBB\xCA\xC7 1 \xB5\xBD 5119 \xB5\xC4\xD7\xD6\xD0\xF2\xBA\xC5"
    "\xA3\xAC\xD2\xD1\xC2\xD4\xB9\xFD\xA1\xA3";
// 不是 8 个以 0x 开头的字节，上一行的字序号没有显示。
inline constexpr std::string_view kBatchNotCharacter =
    "\xB2\xBB\xCA\xC7 8 \xB8\xF6\xD2\xD4 0x \xBF\xAA\xCD\xB7\xB5\xC4"
    "\xD7\xD6\xBD\xDA\xA3\xAC\xC9\xCF\xD2\xBB\xD0\xD0\xB5\xC4\xD7\xD6"
    "\xD0\xF2\xBA\xC5\xC3\xBB\xD3\xD0\xCF\xD4\xCA\xBE\xA1\xA3";
// 字序号之后没有字节行，没有显示。
inline constexpr std::string_view kBatchNoBytes =
    "\xD7\xD6\xD0\xF2\xBA\xC5\xD6\xAE\xBA\xF3\xC3\xBB\xD3\xD0\xD7\xD6"
    "\xBD\xDA\xD0\xD0\xA3\xAC\xC3\xBB\xD3\xD0\xCF\xD4\xCA\xBE\xA1\xA3";
// Numbers --numbers asked for that show cannot show: the prefix, the
// numbers as ranges, kFullStop.
// 这些字序号的字位已擦除（8 个字节均为 0xFF），未显示：
inline constexpr std::string_view kNumbersErasedPrefix =
    "\xD5\xE2\xD0\xA9\xD7\xD6\xD0\xF2\xBA\xC5\xB5\xC4\xD7\xD6\xCE\xBB"
    "\xD2\xD1\xB2\xC1\xB3\xFD\xA3\xA8"
    "8 \xB8\xF6\xD7\xD6\xBD\xDA\xBE\xF9\xCE\xAA 0xFF\xA3\xA9\xA3\xAC"
    "\xCE\xB4\xCF\xD4\xCA\xBE\xA3\xBA";
// 文件中没有这些字序号的数据，未显示：
inline constexpr std::string_view kNumbersNoDataPrefix =
    "\xCE\xC4\xBC\xFE\xD6\xD0\xC3\xBB\xD3\xD0\xD5\xE2\xD0\xA9\xD7\xD6"
    "\xD0\xF2\xBA\xC5\xB5\xC4\xCA\xFD\xBE\xDD\xA3\xAC\xCE\xB4\xCF\xD4"
    "\xCA\xBE\xA3\xBA";
// A font that maps no character to a glyph.
// 字体没有 Unicode 编码，无法按字符找到字形。
inline constexpr std::string_view kFontNoUnicode =
    "\xD7\xD6\xCC\xE5\xC3\xBB\xD3\xD0 Unicode \xB1\xE0\xC2\xEB\xA3\xAC"
    "\xCE\xDE\xB7\xA8\xB0\xB4\xD7\xD6\xB7\xFB\xD5\xD2\xB5\xBD\xD7\xD6"
    "\xD0\xCE\xA1\xA3";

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
//  个字位为已擦除的存储器（8 个字节均为 0xFF），
inline constexpr std::string_view kShowOutsidePrefix =
    " \xB8\xF6\xD7\xD6\xCE\xBB\xCE\xAA\xD2\xD1\xB2\xC1\xB3\xFD\xB5\xC4"
    "\xB4\xE6\xB4\xA2\xC6\xF7\xA3\xA8"
    "8 \xB8\xF6\xD7\xD6\xBD\xDA\xBE\xF9\xCE\xAA 0xFF\xA3\xA9\xA3\xAC";
//  个字节不在字符字位中。
inline constexpr std::string_view kShowOutsideSuffix =
    " \xB8\xF6\xD7\xD6\xBD\xDA\xB2\xBB\xD4\xDA\xD7\xD6\xB7\xFB\xD7\xD6"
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
// quorvane message and show --message. A line of the map that cannot be
// read: kMapFilePrefix, the path, kHexLineAt, the line number,
// kHexLineSeparator, the reason. A character that cannot be shown:
// kMessageLinePrefix, the line, kMessageColumnAt, the column,
// kMessageColumnSuffix, the character, kMessageCharacterEnd, its code
// point, the reason (kMessageNotInMap, kMessageSlotEmpty).
// 对照表文件 '
inline constexpr std::string_view kMapFilePrefix =
    "\xB6\xD4\xD5\xD5\xB1\xED\xCE\xC4\xBC\xFE '";
// 没有标题行。
inline constexpr std::string_view kMapNoHeader =
    "\xC3\xBB\xD3\xD0\xB1\xEA\xCC\xE2\xD0\xD0\xA1\xA3";
// 标题行中没有 '
inline constexpr std::string_view kMapNoColumnPrefix =
    "\xB1\xEA\xCC\xE2\xD0\xD0\xD6\xD0\xC3\xBB\xD3\xD0 '";
// ' 一栏。
inline constexpr std::string_view kMapNoColumnSuffix =
    "' \xD2\xBB\xC0\xB8\xA1\xA3";
// 字序号须为 1 到 5119 之间的数字。
inline constexpr std::string_view kMapBadNumber =
    "\xD7\xD6\xD0\xF2\xBA\xC5\xD0\xEB\xCE\xAA 1 \xB5\xBD 5119 "
    "\xD6\xAE\xBC\xE4\xB5\xC4\xCA\xFD\xD7\xD6\xA1\xA3";
// 'character' 一栏须为一个字符。
inline constexpr std::string_view kMapNotOneCharacter =
    "'character' "
    "\xD2\xBB\xC0\xB8\xD0\xEB\xCE\xAA\xD2\xBB\xB8\xF6\xD7\xD6\xB7\xFB\xA1\xA3";
// 栏数少于标题行。
inline constexpr std::string_view kMapTooFewCells =
    "\xC0\xB8\xCA\xFD\xC9\xD9\xD3\xDA\xB1\xEA\xCC\xE2\xD0\xD0\xA1\xA3";
// 字序号
inline constexpr std::string_view kMapNumberTakenPrefix =
    "\xD7\xD6\xD0\xF2\xBA\xC5 ";
//  已是第
inline constexpr std::string_view kMapNumberTakenMiddle =
    " \xD2\xD1\xCA\xC7\xB5\xDA ";
//  行的字符。
inline constexpr std::string_view kMapNumberTakenSuffix =
    " \xD0\xD0\xB5\xC4\xD7\xD6\xB7\xFB\xA1\xA3";
// 第
inline constexpr std::string_view kMessageLinePrefix = "\xB5\xDA ";
//  行第
inline constexpr std::string_view kMessageColumnAt = " \xD0\xD0\xB5\xDA ";
//  列：“
inline constexpr std::string_view kMessageColumnSuffix =
    " \xC1\xD0\xA3\xBA\xA1\xB0";
// ”
inline constexpr std::string_view kMessageCharacterEnd = "\xA1\xB1 ";
//  不在字库中。
inline constexpr std::string_view kMessageNotInMap =
    " \xB2\xBB\xD4\xDA\xD7\xD6\xBF\xE2\xD6\xD0\xA1\xA3";
//  的字位是空的。
inline constexpr std::string_view kMessageSlotEmpty =
    " \xB5\xC4\xD7\xD6\xCE\xBB\xCA\xC7\xBF\xD5\xB5\xC4\xA1\xA3";
// 共
inline constexpr std::string_view kMessageMissingCountPrefix = "\xB9\xB2 ";
//  个字符不在字库中。
inline constexpr std::string_view kMessageMissingCountSuffix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xB2\xBB\xD4\xDA\xD7\xD6\xBF\xE2\xD6\xD0\xA1\xA3";
//  个字符画不出来。
inline constexpr std::string_view kMessageUndrawnCountSuffix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xBB\xAD\xB2\xBB\xB3\xF6\xC0\xB4\xA1\xA3";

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

// ---- Readers at any size: one standard input for one input ----
// Two inputs of a run that are both "-": the first's role (an option, or
// kDisplayFileRole), " '-", kSameFileMiddle, the second's role, " '-",
// then this suffix.
// 显示文件
inline constexpr std::string_view kDisplayFileRole =
    "\xCF\xD4\xCA\xBE\xCE\xC4\xBC\xFE";
// ' 都要读标准输入，而标准输入只能读一次：没有读取任何输入。
inline constexpr std::string_view kOneStandardInputSuffix =
    "' \xB6\xBC\xD2\xAA\xB6\xC1\xB1\xEA\xD7\xBC\xCA\xE4\xC8\xEB\xA3"
    "\xAC\xB6\xF8\xB1\xEA\xD7\xBC\xCA\xE4\xC8\xEB\xD6\xBB\xC4\xDC\xB6"
    "\xC1\xD2\xBB\xB4\xCE\xA3\xBA\xC3\xBB\xD3\xD0\xB6\xC1\xC8\xA1\xC8"
    "\xCE\xBA\xCE\xCA\xE4\xC8\xEB\xA1\xA3";
// ---- end of: readers at any size ----
// Outline fonts (glyphs --outlines, --outline-size).
// After the refusal of a font that has outlines but no bitmap of 8 x 8 or
// less.
// 或加 --outlines 画出它的轮廓。
inline constexpr std::string_view kFontOutlinesWouldDraw =
    "\xBB\xF2\xBC\xD3 --outlines \xBB\xAD\xB3\xF6\xCB\xFC\xB5\xC4\xC2"
    "\xD6\xC0\xAA\xA1\xA3";
// How many glyphs of a font were drawn from its outlines, after the run:
// the prefix, the font's path, the count middle, the count, the size
// middle, the pixels per em, the suffix; then, when some were drawn smaller,
// kOutlinesSmallerPrefix, their count, kOutlinesSmallerMiddle, the pixels
// per em, kOutlinesSmallerSuffix; then a full stop.
// 字体 '
inline constexpr std::string_view kOutlinesDrawnPrefix = "\xD7\xD6\xCC\xE5 '";
// '：
inline constexpr std::string_view kOutlinesDrawnCountMiddle = "'\xA3\xBA";
//  个字符由轮廓按
inline constexpr std::string_view kOutlinesDrawnSizeMiddle =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xD3\xC9\xC2\xD6\xC0\xAA\xB0\xB4 ";
//  点字号画出
inline constexpr std::string_view kOutlinesDrawnSuffix =
    " \xB5\xE3\xD7\xD6\xBA\xC5\xBB\xAD\xB3\xF6";
// ，其中
inline constexpr std::string_view kOutlinesSmallerPrefix =
    "\xA3\xAC\xC6\xE4\xD6\xD0 ";
//  个在
inline constexpr std::string_view kOutlinesSmallerMiddle = " \xB8\xF6\xD4\xDA ";
//  点时大于 8 × 8，按放得下的最大字号画出
inline constexpr std::string_view kOutlinesSmallerSuffix =
    " \xB5\xE3\xCA\xB1\xB4\xF3\xD3\xDA 8 \xA1\xC1 8\xA3\xAC\xB0\xB4"
    "\xB7\xC5\xB5\xC3\xCF\xC2\xB5\xC4\xD7\xEE\xB4\xF3\xD7\xD6\xBA\xC5"
    "\xBB\xAD\xB3\xF6";
// Several maps (message --map A --map B, show --map A --map B) and show --bdf.
// A number an earlier map gave another character: kMapNumberTakenPrefix, the
// number, this, kMapFilePrefix, the earlier map's path, kHexLineAt, its line,
// kMapNumberTakenSuffix.
//  已是
inline constexpr std::string_view kMapNumberTakenByMap = " \xD2\xD1\xCA\xC7";
// show --bdf: what was left out of the font, on standard error.
// The prefix, the count, kBdfErasedSuffix or kBdfNoDataSuffix.
// 未写出
inline constexpr std::string_view kBdfLeftOutPrefix =
    "\xCE\xB4\xD0\xB4\xB3\xF6 ";
//  个字符：其字位为已擦除的存储器（8 个字节均为 0xFF）。
inline constexpr std::string_view kBdfErasedSuffix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xBA\xC6\xE4\xD7\xD6\xCE\xBB\xCE\xAA\xD2\xD1"
    "\xB2\xC1\xB3\xFD\xB5\xC4\xB4\xE6\xB4\xA2\xC6\xF7\xA3\xA8"
    "8 \xB8\xF6\xD7\xD6\xBD\xDA\xBE\xF9\xCE\xAA 0xFF\xA3\xA9\xA1\xA3";
//  个字符：文件中没有其字位的数据。
inline constexpr std::string_view kBdfNoDataSuffix =
    " \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xBA\xCE\xC4\xBC\xFE\xD6\xD0\xC3\xBB\xD3\xD0"
    "\xC6\xE4\xD7\xD6\xCE\xBB\xB5\xC4\xCA\xFD\xBE\xDD\xA1\xA3";
// Map lines with an empty character cell: the prefix, the count, the suffix.
// 对照表中有
inline constexpr std::string_view kBdfNoCharacterPrefix =
    "\xB6\xD4\xD5\xD5\xB1\xED\xD6\xD0\xD3\xD0 ";
//  行没有字符，未写出。
inline constexpr std::string_view kBdfNoCharacterSuffix =
    " \xD0\xD0\xC3\xBB\xD3\xD0\xD7\xD6\xB7\xFB\xA3\xAC\xCE\xB4\xD0\xB4\xB3\xF6"
    "\xA1\xA3";
// No character to write: nothing is written.
// 没有可写出的字符。
inline constexpr std::string_view kBdfNothing =
    "\xC3\xBB\xD3\xD0\xBF\xC9\xD0\xB4\xB3\xF6\xB5\xC4\xD7\xD6\xB7\xFB\xA1\xA3";
// One language (issue 35): the system's errors as Chinese reasons, fonts
// that are damaged, and arguments that are not UTF-8.
// Each reason of the system's error table (console/system_error_*.cpp)
// follows a file's path; kNotFound and kNoMemory are among them.
// 文件夹不存在。
inline constexpr std::string_view kReasonFolderNotFound =
    "\xCE\xC4\xBC\xFE\xBC\xD0\xB2\xBB\xB4\xE6\xD4\xDA\xA1\xA3";
// 没有权限。
inline constexpr std::string_view kReasonNoPermission =
    "\xC3\xBB\xD3\xD0\xC8\xA8\xCF\xDE\xA1\xA3";
// 是文件夹，不是文件。
inline constexpr std::string_view kReasonIsFolder =
    "\xCA\xC7\xCE\xC4\xBC\xFE\xBC\xD0\xA3\xAC\xB2\xBB\xCA\xC7\xCE\xC4\xBC\xFE"
    "\xA1\xA3";
// 路径中的某一级不是文件夹。
inline constexpr std::string_view kReasonNotFolder =
    "\xC2\xB7\xBE\xB6\xD6\xD0\xB5\xC4\xC4\xB3\xD2\xBB\xBC\xB6\xB2\xBB\xCA\xC7"
    "\xCE\xC4\xBC\xFE\xBC\xD0\xA1\xA3";
// 磁盘已满。
inline constexpr std::string_view kReasonDiskFull =
    "\xB4\xC5\xC5\xCC\xD2\xD1\xC2\xFA\xA1\xA3";
// 磁盘配额已用完。
inline constexpr std::string_view kReasonQuotaExceeded =
    "\xB4\xC5\xC5\xCC\xC5\xE4\xB6\xEE\xD2\xD1\xD3\xC3\xCD\xEA\xA1\xA3";
// 只读的文件系统。
inline constexpr std::string_view kReasonReadOnlyFileSystem =
    "\xD6\xBB\xB6\xC1\xB5\xC4\xCE\xC4\xBC\xFE\xCF\xB5\xCD\xB3\xA1\xA3";
// 磁盘有写保护。
inline constexpr std::string_view kReasonWriteProtected =
    "\xB4\xC5\xC5\xCC\xD3\xD0\xD0\xB4\xB1\xA3\xBB\xA4\xA1\xA3";
// 文件名太长。
inline constexpr std::string_view kReasonNameTooLong =
    "\xCE\xC4\xBC\xFE\xC3\xFB\xCC\xAB\xB3\xA4\xA1\xA3";
// 文件名无效。
inline constexpr std::string_view kReasonInvalidName =
    "\xCE\xC4\xBC\xFE\xC3\xFB\xCE\xDE\xD0\xA7\xA1\xA3";
// 符号链接太多。
inline constexpr std::string_view kReasonTooManyLinks =
    "\xB7\xFB\xBA\xC5\xC1\xB4\xBD\xD3\xCC\xAB\xB6\xE0\xA1\xA3";
// 文件正被占用。
inline constexpr std::string_view kReasonInUse =
    "\xCE\xC4\xBC\xFE\xD5\xFD\xB1\xBB\xD5\xBC\xD3\xC3\xA1\xA3";
// 文件正在被删除。
inline constexpr std::string_view kReasonBeingDeleted =
    "\xCE\xC4\xBC\xFE\xD5\xFD\xD4\xDA\xB1\xBB\xC9\xBE\xB3\xFD\xA1\xA3";
// 读写设备出错。
inline constexpr std::string_view kReasonIoError =
    "\xB6\xC1\xD0\xB4\xC9\xE8\xB1\xB8\xB3\xF6\xB4\xED\xA1\xA3";
// 打开的文件太多。
inline constexpr std::string_view kReasonTooManyOpen =
    "\xB4\xF2\xBF\xAA\xB5\xC4\xCE\xC4\xBC\xFE\xCC\xAB\xB6\xE0\xA1\xA3";
// 文件太大。
inline constexpr std::string_view kReasonFileTooLarge =
    "\xCE\xC4\xBC\xFE\xCC\xAB\xB4\xF3\xA1\xA3";
// 设备不存在或未就绪。
inline constexpr std::string_view kReasonNoDevice =
    "\xC9\xE8\xB1\xB8\xB2\xBB\xB4\xE6\xD4\xDA\xBB\xF2\xCE\xB4\xBE\xCD\xD0\xF7"
    "\xA1\xA3";
// 驱动器不存在。
inline constexpr std::string_view kReasonNoDrive =
    "\xC7\xFD\xB6\xAF\xC6\xF7\xB2\xBB\xB4\xE6\xD4\xDA\xA1\xA3";
// 找不到网络路径。
inline constexpr std::string_view kReasonNetworkPath =
    "\xD5\xD2\xB2\xBB\xB5\xBD\xCD\xF8\xC2\xE7\xC2\xB7\xBE\xB6\xA1\xA3";
// An error the table has no entry for: the prefix, the system's own text,
// kSystemErrorNumberPrefix, its number, kSystemErrorNumberSuffix.
// 系统错误：
inline constexpr std::string_view kSystemErrorPrefix =
    "\xCF\xB5\xCD\xB3\xB4\xED\xCE\xF3\xA3\xBA";
// （错误号
inline constexpr std::string_view kSystemErrorNumberPrefix =
    "\xA3\xA8\xB4\xED\xCE\xF3\xBA\xC5 ";
// ）。
inline constexpr std::string_view kSystemErrorNumberSuffix = "\xA3\xA9\xA1\xA3";
// A font file cut short or corrupt: kFontDamaged, then what is wrong.
// 字体文件已损坏或不完整：
inline constexpr std::string_view kFontDamaged =
    "\xD7\xD6\xCC\xE5\xCE\xC4\xBC\xFE\xD2\xD1\xCB\xF0\xBB\xB5\xBB\xF2\xB2\xBB"
    "\xCD\xEA\xD5\xFB\xA3\xBA";
// Data that runs past the file's end: what (kFontGlyphData,
// kFontTableDirectory, or kFontTablePrefix, the table's tag,
// kFontTableSuffix),
// kFontEndsAtPrefix, where it ends, kFontEndsAtMiddle, the file's size,
// kFontEndsAtSuffix.
// 字形数据
inline constexpr std::string_view kFontGlyphData =
    "\xD7\xD6\xD0\xCE\xCA\xFD\xBE\xDD";
// 表目录
inline constexpr std::string_view kFontTableDirectory =
    "\xB1\xED\xC4\xBF\xC2\xBC";
// '
inline constexpr std::string_view kFontTablePrefix = "'";
// ' 表
inline constexpr std::string_view kFontTableSuffix = "' \xB1\xED";
// 应到第
inline constexpr std::string_view kFontEndsAtPrefix =
    "\xD3\xA6\xB5\xBD\xB5\xDA ";
//  个字节，文件只有
inline constexpr std::string_view kFontEndsAtMiddle =
    " \xB8\xF6\xD7\xD6\xBD\xDA\xA3\xAC\xCE\xC4\xBC\xFE\xD6\xBB\xD3\xD0 ";
//  个字节。
inline constexpr std::string_view kFontEndsAtSuffix =
    " \xB8\xF6\xD7\xD6\xBD\xDA\xA1\xA3";
// 字符对照表没有结束。
inline constexpr std::string_view kFontMappingUnended =
    "\xD7\xD6\xB7\xFB\xB6\xD4\xD5\xD5\xB1\xED\xC3\xBB\xD3\xD0\xBD\xE1\xCA\xF8"
    "\xA1\xA3";
// A BDF that ends inside a glyph: the prefix, the last line's number,
// the suffix.
// 文件在第
inline constexpr std::string_view kFontBdfEndsPrefix =
    "\xCE\xC4\xBC\xFE\xD4\xDA\xB5\xDA ";
//  行就结束了，字形没有写完。
inline constexpr std::string_view kFontBdfEndsSuffix =
    " \xD0\xD0\xBE\xCD\xBD\xE1\xCA\xF8\xC1\xCB\xA3\xAC\xD7\xD6\xD0\xCE\xC3\xBB"
    "\xD3\xD0\xD0\xB4\xCD\xEA\xA1\xA3";
// FreeType's error for a broken table: the prefix, its number (FreeType's
// own), the suffix.
// 其中的数据无法读取（错误号
inline constexpr std::string_view kFontFreeTypeErrorPrefix =
    "\xC6\xE4\xD6\xD0\xB5\xC4\xCA\xFD\xBE\xDD\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1"
    "\xA3\xA8\xB4\xED\xCE\xF3\xBA\xC5 ";
// ）。
inline constexpr std::string_view kFontFreeTypeErrorSuffix = "\xA3\xA9\xA1\xA3";
// An argument that is not UTF-8 at a UTF-8 locale: the option (or TEXT),
// " '", its bytes (those outside printable ASCII as \xHH), the suffix.
// ' 不是 UTF-8 文本。
inline constexpr std::string_view kNotUtf8ArgumentSuffix =
    "' \xB2\xBB\xCA\xC7 UTF-8 \xCE\xC4\xB1\xBE\xA1\xA3";

}  // namespace quorvane::texts

#endif  // QUORVANE_TEXTS_TEXTS_H_
