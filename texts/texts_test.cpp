/*
 * Checks the exact bytes of the tool's message constants. For the Chinese ones, a table row pairs
 * a constant with the same wording as a UTF-8 literal; the loop under the table converts that
 * wording with iconv and compares the two byte for byte, so the expected bytes come from the C
 * library and not from a second list of raw bytes. Plain ASCII constants are compared with
 * literals directly. The tests share no state, since each conversion opens and closes its own
 * converter, so they can run in any order. A constant is checked here only if a row or an
 * expectation names it.
 */
#include "texts/texts.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace quorvane::texts {
namespace {

// The C library's own encoding of a UTF-8 text in `charset`.
std::string encode(std::string_view utf8, const char* charset) {
  // iconv_open takes the target charset first and the source second; swapped, the UTF-8 input
  // would be read as if it were in `charset`. A C library that has no converter for `charset`
  // returns the failure value, so the tests that call this function depend on the installed iconv
  // knowing GBK and GB18030. The checks in this function are EXPECT_ and not ASSERT_ because a
  // fatal assertion returns without a value, which does not compile in a function that returns a
  // string.
  iconv_t converter = iconv_open(charset, "UTF-8");
  // iconv_open's failure value is (iconv_t)-1.
  EXPECT_NE(
      converter,
      reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  // POSIX iconv takes the input as char**, while a string_view gives only const access, so the
  // text is copied into a string whose buffer can be passed without a cast.
  std::string in(utf8);
  // Twice the input is enough for both charsets used here. ASCII stays one byte, and a three-byte
  // Chinese character becomes two bytes in GBK. The tightest case is GB18030, where a character of
  // two UTF-8 bytes can take four, which is exactly double. A charset that grows text further
  // would need a larger factor, or iconv would stop with its output-full error.
  std::string out(in.size() * 2, '\0');
  // iconv moves both pointers forward as it works, so it gets these separate variables; `in` and
  // `out` keep their own buffers and sizes.
  char* inPtr = in.data();
  char* outPtr = out.data();
  // iconv counts this down to zero as it consumes input. It starts at the byte count, not the
  // character count: "。" is one character but starts at 3.
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  // On success iconv returns a count of irreversible conversions, so success is tested as "not
  // (size_t)-1" and not as zero. With glibc, a character the target charset lacks gives that
  // failure value, and the output then holds just the part converted before it. Neither GBK nor
  // GB18030 has shift states, so no last call with a null input is needed to flush the converter;
  // a stateful charset would need one.
  EXPECT_NE(iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft),
            static_cast<std::size_t>(-1));
  // Each call owns the converter it opened, so it is released here, once per converted text.
  // Nothing below uses it; the result already lies in `out`.
  iconv_close(converter);
  // outLeft is now the unused part of the buffer, so the difference is the number of bytes
  // written. For "'。" the input is 1 + 3 = 4 bytes, the buffer 8, the output 1 + 2 = 3 and outLeft
  // 5, which gives 8 - 5 = 3. Without the cut, the leftover zero bytes would count in the string's
  // length and make the comparisons fail. This has to follow the iconv call, which is what updates
  // outLeft.
  out.resize(out.size() - outLeft);
  return out;
}

// Keeps the charset name in one place for the three table tests. The block character test calls
// encode itself because it needs GB18030.
std::string toGbk(std::string_view utf8) { return encode(utf8, "GBK"); }

// One row of a table: a constant's name, its value and the wording it must encode. The two views
// refer to bytes kept elsewhere and copy nothing.
struct TextCase {
  // Used only in the failure message. It is typed as a separate literal and nothing ties it to the
  // constant beside it, so change both together when copying a row.
  std::string_view name;
  // The constant under test, as raw GBK bytes. It is never converted back, so the comparison needs
  // no decoding step that could hide a difference.
  std::string_view gbk;
  // UTF-8 text from a u8 literal. Binding such a literal to const char* works up to C++17; in
  // C++20 its elements are char8_t and the rows would not compile without a compiler switch. The
  // length is found by looking for the terminating zero when this turns into a string_view, so a
  // wording with an embedded zero byte would be cut short.
  const char* chinese;
};

// Covers the dialogue's texts and those on hex files, fonts, maps, batch input and messages. The
// encoding and the wording are checked together, so rewording a constant means changing its row
// too.
TEST(Texts, EachIsTheGbkEncodingOfItsChinese) {
  // Many entries are fragments, so the spaces, quotes and newlines at their edges are part of what
  // is compared. ASCII and full-width punctuation also differ: kHeader ends in a one-byte ":",
  // kBytePrompt in a two-byte "：". Two constants may share a wording, as kHexNotRegularFile and
  // kFontNotRegularFile do; each still has its own row, so one can change without the other.
  // Figures such as 5119 or 64 MiB are plain text here: the test does not tie them to any limit in
  // the code.
  const TextCase cases[] = {
      {"kLinkPrefix", kLinkPrefix, u8"取模点击 -> "},
      {"kNumberPrompt", kNumberPrompt, u8"请输入当前的字序号 :"},
      {"kInvalidNumber", kInvalidNumber, u8"输入非法，请输入数字。"},
      {"kNumberOutOfRange", kNumberOutOfRange,
       u8"字序号超出范围，请输入 1 到 5119 之间的数字。"},
      {"kContinue", kContinue, u8"按任意键继续 . . ."},
      {"kBytePrompt", kBytePrompt, u8"请输入十六进制数据，以逗号分隔："},
      {"kParseFailurePrefix", kParseFailurePrefix, u8"无法解析 '"},
      {"kHeader", kHeader, u8"结果如下(请将之复制粘贴到相应hex文件中):"},
      {"kValueTooLargePrefix", kValueTooLargePrefix, u8"数据 0x"},
      {"kValueTooLargeSuffix", kValueTooLargeSuffix,
       u8" 超出单字节范围 (0x00-0xff)，未生成记录。"},
      {"kAddressOutOfRange", kAddressOutOfRange,
       u8"地址超出 0xffff，未生成记录。"},
      {"kEmptyList", kEmptyList, u8"没有有效的十六进制数据输入。"},
      {"kOutputFailure", kOutputFailure, u8"输出写入失败。"},
      {"kInputFailure", kInputFailure, u8"输入读取失败。"},
      {"kOutOfMemory", kOutOfMemory, u8"内存不足，输入行过长。"},
      {"kUsage", kUsage,
       u8"用法：quorvane [--hex FILE]\n"
       u8"      quorvane --help\n"
       u8"      quorvane --version\n"},
      {"kBadArgumentsPrefix", kBadArgumentsPrefix, u8"命令行参数有误：'"},
      {"kBadArgumentsSuffix", kBadArgumentsSuffix, u8"'。\n"},
      {"kHexSavedPrefix", kHexSavedPrefix, u8"已写入 hex 文件："},
      {"kHexSavedSuffix", kHexSavedSuffix, u8" 个字节。"},
      {"kHexLineSeparator", kHexLineSeparator, u8" 行："},
      {"kHexNoColon", kHexNoColon, u8"不以 ':' 开头。"},
      {"kHexNotHexDigit", kHexNotHexDigit, u8"含有不是十六进制数字的字符。"},
      {"kHexOddDigitCount", kHexOddDigitCount, u8"十六进制数字的个数是奇数。"},
      {"kHexLengthMismatch", kHexLengthMismatch,
       u8"长度字节与记录的字节数不符。"},
      {"kHexBadChecksum", kHexBadChecksum, u8"校验和错误。"},
      {"kHexUnknownType", kHexUnknownType, u8"未知的记录类型。"},
      {"kHexLengthForType", kHexLengthForType, u8"记录长度与记录类型不符。"},
      {"kHexAfterEndOfFile", kHexAfterEndOfFile, u8"位于文件结束记录之后。"},
      {"kHexCannotUsePrefix", kHexCannotUsePrefix, u8"无法使用 hex 文件 '"},
      {"kHexCannotUseSeparator", kHexCannotUseSeparator, u8"'："},
      {"kHexNotRegularFile", kHexNotRegularFile, u8"不是普通文件。"},
      {"kHexReadOnly", kHexReadOnly, u8"文件是只读的。"},
      {"kHexBeingWritten", kHexBeingWritten, u8"另一个程序正在写入它。"},
      {"kFullStop", kFullStop, u8"。"},
      {"kHexFilePrefix", kHexFilePrefix, u8"hex 文件 '"},
      {"kHexLineAt", kHexLineAt, u8"' 第 "},
      {"kHexStaleLockPrefix", kHexStaleLockPrefix,
       u8"已清除上次中断留下的锁文件 '"},
      {"kHexStaleLockSuffix", kHexStaleLockSuffix, u8"'。"},
      {"kHexSaveFailurePrefix", kHexSaveFailurePrefix, u8"写入 hex 文件 '"},
      {"kHexSaveFailureSeparator", kHexSaveFailureSeparator, u8"' 失败："},
      {"kHexOutOfMemory", kHexOutOfMemory, u8"内存不足，无法处理 hex 文件。"},
      {"kHexNotWholeCharacter", kHexNotWholeCharacter,
       u8"未写入 hex 文件：数据须为 8 个以 0x 开头的字节，如 "
       u8"0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。"},
      {"kMapNumberTakenByMap", kMapNumberTakenByMap, u8" 已是"},
      {"kBdfLeftOutPrefix", kBdfLeftOutPrefix, u8"未写出 "},
      {"kBdfErasedSuffix", kBdfErasedSuffix,
       u8" 个字符：其字位为已擦除的存储器（8 个字节均为 0xFF）。"},
      {"kBdfNoDataSuffix", kBdfNoDataSuffix,
       u8" 个字符：文件中没有其字位的数据。"},
      {"kBdfNoCharacterPrefix", kBdfNoCharacterPrefix, u8"对照表中有 "},
      {"kBdfNoCharacterSuffix", kBdfNoCharacterSuffix,
       u8" 行没有字符，未写出。"},
      {"kBdfNothing", kBdfNothing, u8"没有可写出的字符。"},
      {"kCommandsUsage", kCommandsUsage,
       u8"      quorvane glyphs FONT [FONT...] --chars SET [选项]\n"
       u8"      quorvane show FILE [选项]\n"
       u8"      quorvane diff OLD NEW [选项]\n"
       u8"      quorvane message --map MAP [TEXT | --from FILE | -] [选项]\n"},
      {"kFontCannotUsePrefix", kFontCannotUsePrefix, u8"无法使用字体文件 '"},
      {"kFileCannotReadPrefix", kFileCannotReadPrefix, u8"无法读取文件 '"},
      {"kMapCannotUsePrefix", kMapCannotUsePrefix, u8"无法写入对照表文件 '"},
      {"kCharSetBadPartPrefix", kCharSetBadPartPrefix,
       u8"无法解析字符集中的 '"},
      {"kCharSetMadeOf", kCharSetMadeOf,
       u8"'：每个部分须为 U+XXXX、从低到高的范围 "
       u8"U+XXXX-U+YYYY、gb2312-1、gb2312-2、gb2312-symbols、gb2312、ascii "
       u8"或文字，以逗号连接。"},
      {"kNumbersBeyondPrefix", kNumbersBeyondPrefix, u8"字序号超出范围：从 "},
      {"kNumbersBeyondMiddle", kNumbersBeyondMiddle, u8" 起的 "},
      {"kNumbersBeyondSuffix", kNumbersBeyondSuffix, u8" 个字符将超过 5119"},
      {"kNumbersFirstTakes", kNumbersFirstTakes, u8"；--first 须为 1"},
      {"kNumbersFirstTo", kNumbersFirstTo, u8" 到 "},
      {"kNumbersFirstEnd", kNumbersFirstEnd, u8" 之间的数字"},
      {"kNoCharacters", kNoCharacters, u8"字符集中没有字符。"},
      {"kMissingPrefix", kMissingPrefix, u8"字体中缺少 "},
      {"kMissingMiddle", kMissingMiddle, u8" 个字符："},
      {"kNotFound", kNotFound, u8"文件不存在。"},
      {"kBlockNumberPrefix", kBlockNumberPrefix, u8"字序号 "},
      {"kShowFoundPrefix", kShowFoundPrefix, u8"找到 "},
      {"kShowErasedPrefix", kShowErasedPrefix, u8" 个字符，"},
      {"kShowOutsidePrefix", kShowOutsidePrefix,
       u8" 个字位为已擦除的存储器（8 个字节均为 0xFF），"},
      {"kShowOutsideSuffix", kShowOutsideSuffix, u8" 个字节不在字符字位中"},
      {"kShowAbovePrefix", kShowAbovePrefix, u8"，另有 "},
      {"kShowAboveSuffix", kShowAboveSuffix,
       u8" 个字节位于字符区之上（0xFFFF 以上的地址）"},
      {"kNotUtf8", kNotUtf8, u8"不是 UTF-8 文本。"},
      {"kSameFileMiddle", kSameFileMiddle, u8"' 与 "},
      {"kSameFileSuffix", kSameFileSuffix,
       u8"' 是同一个文件：输出不能替换输入或另一个输出，没有读写任何文件。"},
      {"kFontRole", kFontRole, u8"字体"},
      {"kEmptyFile", kEmptyFile, u8"文件是空的，不是 hex 文件或批量输入。"},
      {"kBinaryFile", kBinaryFile,
       u8"这是二进制文件，不是 hex 文件或批量输入。"},
      {"kNoDisplayLines", kNoDisplayLines,
       u8"不是 hex 文件或批量输入：没有一行是字序号或 8 个字节。"},
      {"kBatchFilePrefix", kBatchFilePrefix, u8"批量输入 '"},
      {"kBatchNotNumber", kBatchNotNumber,
       u8"不是 1 到 5119 的字序号，已略过。"},
      {"kBatchNotCharacter", kBatchNotCharacter,
       u8"不是 8 个以 0x 开头的字节，上一行的字序号没有显示。"},
      {"kBatchNoBytes", kBatchNoBytes, u8"字序号之后没有字节行，没有显示。"},
      {"kNumbersErasedPrefix", kNumbersErasedPrefix,
       u8"这些字序号的字位已擦除（8 个字节均为 0xFF），未显示："},
      {"kNumbersNoDataPrefix", kNumbersNoDataPrefix,
       u8"文件中没有这些字序号的数据，未显示："},
      {"kFontNoUnicode", kFontNoUnicode,
       u8"字体没有 Unicode 编码，无法按字符找到字形。"},
      {"kNoMemory", kNoMemory, u8"内存不足。"},
      {"kFullWidthColon", kFullWidthColon, u8"："},
      {"kFontNotAFont", kFontNotAFont,
       u8"这不是可用的点阵字体文件（PSF 或 BDF）。"},
      {"kFontNotAFontLinePrefix", kFontNotAFontLinePrefix,
       u8"这不是可用的点阵字体文件（PSF 或 BDF）：第 "},
      {"kFontNotAFontLineSuffix", kFontNotAFontLineSuffix, u8" 行有误。"},
      {"kFontNotAnyFont", kFontNotAnyFont,
       u8"这不是可用的点阵字体文件（PSF、BDF、PCF、TrueType 或 OpenType）。"},
      {"kFontTooLargePrefix", kFontTooLargePrefix, u8"这个字体的字形为 "},
      {"kFontTimes", kFontTimes, u8" × "},
      {"kFontTooLargeSuffix", kFontTooLargeSuffix,
       u8" 点（宽 × 高），大于 8 × 8，放不进点阵。请选 8 × 8 或更小的字体。"},
      {"kFontNoSmallStrikePrefix", kFontNoSmallStrikePrefix,
       u8"这个字体没有 8 × 8 或更小的点阵，只有 "},
      {"kFontSizeSeparator", kFontSizeSeparator, u8"、"},
      {"kFontNoSmallStrikeSuffix", kFontNoSmallStrikeSuffix,
       u8" 点（宽 × 高）的点阵。请选 8 × 8 或更小的字体。"},
      {"kFontNoStrike", kFontNoStrike,
       u8"这个字体只有轮廓，没有点阵。请选带 8 × 8 或更小点阵的字体。"},
      {"kFontBadGzip", kFontBadGzip, u8"gzip 压缩数据已损坏或不完整。"},
      {"kFontGzipTooLarge", kFontGzipTooLarge,
       u8"解压后超过 64 MiB，不像是字体文件。"},
      {"kFontFileTooLarge", kFontFileTooLarge,
       u8"文件超过 64 MiB，不像是字体文件。"},
      {"kFontNotRegularFile", kFontNotRegularFile, u8"不是普通文件。"},
      // Outline fonts.
      {"kFontOutlinesWouldDraw", kFontOutlinesWouldDraw,
       u8"或加 --outlines 画出它的轮廓。"},
      {"kOutlinesDrawnPrefix", kOutlinesDrawnPrefix, u8"字体 '"},
      {"kOutlinesDrawnCountMiddle", kOutlinesDrawnCountMiddle, u8"'："},
      {"kOutlinesDrawnSizeMiddle", kOutlinesDrawnSizeMiddle,
       u8" 个字符由轮廓按 "},
      {"kOutlinesDrawnSuffix", kOutlinesDrawnSuffix, u8" 点字号画出"},
      {"kOutlinesSmallerPrefix", kOutlinesSmallerPrefix, u8"，其中 "},
      {"kOutlinesSmallerMiddle", kOutlinesSmallerMiddle, u8" 个在 "},
      {"kOutlinesSmallerSuffix", kOutlinesSmallerSuffix,
       u8" 点时放不进框，缩小画出："},
      {"kOutlinesBoxMiddle", kOutlinesBoxMiddle, u8" 个字符由轮廓画在 "},
      {"kOutlinesBoxSuffix", kOutlinesBoxSuffix, u8" 的框内"},
      {"kMapFilePrefix", kMapFilePrefix, u8"对照表文件 '"},
      {"kMapNoHeader", kMapNoHeader, u8"没有标题行。"},
      {"kMapNoColumnPrefix", kMapNoColumnPrefix, u8"标题行中没有 '"},
      {"kMapNoColumnSuffix", kMapNoColumnSuffix, u8"' 一栏。"},
      {"kMapBadNumber", kMapBadNumber, u8"字序号须为 1 到 5119 之间的数字。"},
      {"kMapNotOneCharacter", kMapNotOneCharacter,
       u8"'character' 一栏须为一个字符。"},
      {"kMapTooFewCells", kMapTooFewCells, u8"栏数少于标题行。"},
      {"kMapNumberTakenPrefix", kMapNumberTakenPrefix, u8"字序号 "},
      {"kMapNumberTakenMiddle", kMapNumberTakenMiddle, u8" 已是第 "},
      {"kMapNumberTakenSuffix", kMapNumberTakenSuffix, u8" 行的字符。"},
      {"kMessageLinePrefix", kMessageLinePrefix, u8"第 "},
      {"kMessageColumnAt", kMessageColumnAt, u8" 行第 "},
      {"kMessageColumnSuffix", kMessageColumnSuffix, u8" 列：“"},
      {"kMessageCharacterEnd", kMessageCharacterEnd, u8"” "},
      {"kMessageNotInMap", kMessageNotInMap, u8" 不在字库中。"},
      {"kMessageSlotEmpty", kMessageSlotEmpty, u8" 的字位是空的。"},
      {"kMessageMissingCountPrefix", kMessageMissingCountPrefix, u8"共 "},
      {"kMessageMissingCountSuffix", kMessageMissingCountSuffix,
       u8" 个字符不在字库中。"},
      {"kMessageUndrawnCountSuffix", kMessageUndrawnCountSuffix,
       u8" 个字符画不出来。"},
  };
  // The loop knows nothing about single rows, so adding a row is all it takes to check another
  // constant.
  for (const TextCase& text : cases) {
    // For kFullStop, "。" is three bytes in UTF-8 and toGbk returns two, which must equal the
    // constant in length and content. EXPECT_EQ lets the loop go on, so one run reports each wrong
    // row. The name is streamed in because the expressions printed on failure are the same for all
    // rows, and GBK bytes are hard to read in a log.
    EXPECT_EQ(text.gbk, toGbk(text.chinese)) << text.name;
  }
}

// The system's errors, damaged fonts and arguments that are not UTF-8.
TEST(Texts, OneLanguageTextsAreTheGbkOfTheirChinese) {
  // Some constants form pairs that have to keep matching: kSystemErrorNumberPrefix opens a
  // full-width parenthesis that kSystemErrorNumberSuffix closes, and kFontFreeTypeErrorPrefix and
  // its suffix do the same. Each row checks one half alone, so a change to one bracket style must
  // be made in both rows by hand.
  const TextCase cases[] = {
      {"kReasonFolderNotFound", kReasonFolderNotFound, u8"文件夹不存在。"},
      {"kReasonNoPermission", kReasonNoPermission, u8"没有权限。"},
      {"kReasonNoReadPermission", kReasonNoReadPermission, u8"没有权限读取。"},
      {"kReasonIsFolder", kReasonIsFolder, u8"是文件夹，不是文件。"},
      {"kReasonNotFolder", kReasonNotFolder, u8"路径中的某一级不是文件夹。"},
      {"kReasonDiskFull", kReasonDiskFull, u8"磁盘已满。"},
      {"kReasonQuotaExceeded", kReasonQuotaExceeded, u8"磁盘配额已用完。"},
      {"kReasonReadOnlyFileSystem", kReasonReadOnlyFileSystem,
       u8"只读的文件系统。"},
      {"kReasonWriteProtected", kReasonWriteProtected, u8"磁盘有写保护。"},
      {"kReasonNameTooLong", kReasonNameTooLong, u8"文件名太长。"},
      {"kReasonInvalidName", kReasonInvalidName, u8"文件名无效。"},
      {"kReasonTooManyLinks", kReasonTooManyLinks, u8"符号链接太多。"},
      {"kReasonInUse", kReasonInUse, u8"文件正被占用。"},
      {"kReasonBeingDeleted", kReasonBeingDeleted, u8"文件正在被删除。"},
      {"kReasonIoError", kReasonIoError, u8"读写设备出错。"},
      {"kReasonTooManyOpen", kReasonTooManyOpen, u8"打开的文件太多。"},
      {"kReasonFileTooLarge", kReasonFileTooLarge, u8"文件太大。"},
      {"kReasonNoDevice", kReasonNoDevice, u8"设备不存在或未就绪。"},
      {"kReasonNoDrive", kReasonNoDrive, u8"驱动器不存在。"},
      {"kReasonNetworkPath", kReasonNetworkPath, u8"找不到网络路径。"},
      {"kSystemErrorPrefix", kSystemErrorPrefix, u8"系统错误："},
      {"kSystemErrorNumberPrefix", kSystemErrorNumberPrefix, u8"（错误号 "},
      {"kSystemErrorNumberSuffix", kSystemErrorNumberSuffix, u8"）。"},
      {"kFontDamaged", kFontDamaged, u8"字体文件已损坏或不完整："},
      {"kFontGlyphData", kFontGlyphData, u8"字形数据"},
      {"kFontTableDirectory", kFontTableDirectory, u8"表目录"},
      {"kFontTablePrefix", kFontTablePrefix, u8"'"},
      {"kFontTableSuffix", kFontTableSuffix, u8"' 表"},
      {"kFontEndsAtPrefix", kFontEndsAtPrefix, u8"应到第 "},
      {"kFontEndsAtMiddle", kFontEndsAtMiddle, u8" 个字节，文件只有 "},
      {"kFontEndsAtSuffix", kFontEndsAtSuffix, u8" 个字节。"},
      {"kFontMappingUnended", kFontMappingUnended, u8"字符对照表没有结束。"},
      {"kFontBdfEndsPrefix", kFontBdfEndsPrefix, u8"文件在第 "},
      {"kFontBdfEndsSuffix", kFontBdfEndsSuffix,
       u8" 行就结束了，字形没有写完。"},
      {"kFontFreeTypeErrorPrefix", kFontFreeTypeErrorPrefix,
       u8"其中的数据无法读取（错误号 "},
      {"kFontFreeTypeErrorSuffix", kFontFreeTypeErrorSuffix, u8"）。"},
      {"kNotUtf8ArgumentSuffix", kNotUtf8ArgumentSuffix,
       u8"' 不是 UTF-8 文本。"},
      {"kNotAsciiArgumentSuffix", kNotAsciiArgumentSuffix,
       u8"' 含有 ASCII 以外的字节，而区域设置的字符集只有 ASCII（如 "
       u8"LC_ALL=C），无法确定是哪些字符：请在 UTF-8 区域设置下运行（如 "
       u8"LC_ALL=C.UTF-8），或用 U+XXXX 写出字符。"},
  };
  // Same loop as in the first test, over this test's own local table.
  for (const TextCase& text : cases) {
    // For kReasonNoPermission, "没有权限。" is five characters, so 15 bytes of UTF-8. encode sets aside
    // 30 bytes, iconv writes 10 and leaves 20, and the constant must be those 10 bytes.
    EXPECT_EQ(text.gbk, toGbk(text.chinese)) << text.name;
  }
}

// Each command's help and the usage errors' reasons.
TEST(Texts, HelpAndUsageErrorTextsAreTheGbkEncodingOfTheirChinese) {
  // Line layout is part of these texts. Neighbouring literals are joined by the compiler, so a
  // break between two source lines adds nothing and just a written \n starts a new output line: in
  // kOverviewExitStatuses the literal ending in "hex " runs straight on into "文件". The summaries
  // and exit status texts end in \n, while option descriptions such as kScanHelp do not. A lost or
  // added newline or indent space fails the row.
  const TextCase cases[] = {
      {"kUsagePrefix", kUsagePrefix, u8"用法："},
      {"kOptionsPlaceholder", kOptionsPlaceholder, u8"[选项]"},
      {"kSeeHelpPrefix", kSeeHelpPrefix, u8"详见 quorvane "},
      {"kCommandHelpHint", kCommandHelpHint,
       u8"各命令的帮助：quorvane help COMMAND 或 quorvane COMMAND --help。\n"},
      {"kExitStatusHeading", kExitStatusHeading, u8"退出状态：\n"},
      {"kHelpSummary", kHelpSummary,
       u8"显示总帮助；给出命令 COMMAND 时只显示该命令的帮助。\n"},
      {"kHelpExitStatuses", kHelpExitStatuses,
       u8"  0  命令完成。\n  1  帮助无法写出。\n  2  命令行参数有误：没有命令 "
       u8"COMMAND，或参数多余。\n"},
      {"kHelpOptionHelp", kHelpOptionHelp, u8"显示本帮助后退出。"},
      {"kVersionOptionHelp", kVersionOptionHelp, u8"显示版本号后退出。"},
      {"kDialogueHexHelp", kDialogueHexHelp,
       u8"对话照常进行，并把每组记录写入 hex 文件 FILE。"},
      {"kDialogueSummary", kDialogueSummary,
       u8"不带参数运行时进入对话：输入字序号和以逗号分隔的十六进制数据，\n"
       u8"工具打印该字在显示屏字库中的 hex "
       u8"数据记录，一轮接一轮，直到输入结束。\n"},
      {"kOverviewExitStatuses", kOverviewExitStatuses,
       u8"  0  输入结束，或命令完成。\n"
       u8"  1  读写失败、内存不足，或有数据未写入 hex "
       u8"文件；glyphs：各字体都缺少某个字符；\n"
       u8"     show：批量输入中有错行，或 --numbers 中有字序号无法显示；\n"
       u8"     message、show --message：对照表缺少字符，或字符的字位是空的；\n"
       u8"     show --bdf：没有可写出的字符。\n"
       u8"     diff：两个文件不同；读写失败或内存不足时为 2。\n"
       u8"  2  命令行参数有误，或 hex 文件、字体文件、对照表等无法使用。\n"},
      {"kScanHelp", kScanHelp, u8"取模方式：按行或按列取模（默认 row）。"},
      {"kBitOrderHelp", kBitOrderHelp,
       u8"取模方式：字节的高位或低位在前（默认 msb-first）。"},
      {"kPolarityHelp", kPolarityHelp,
       u8"取模方式：亮点为 1 或为 0（默认 lit-one）。"},
      {"kGlyphsSummary", kGlyphsSummary,
       u8"取出字符集 SET 的字形，\n"
       u8"每个字符取自第一个有它的字体文件 FONT，\n"
       u8"以对话的批量输入（字序号一行，字节一行）写到标准输出。\n"},
      {"kGlyphsCharsHelp", kGlyphsCharsHelp,
       u8"U+4E2D、U+4E00-U+61FE、gb2312-1、gb2312-2、\n"
       u8"gb2312-symbols、gb2312、ascii 或文字，以逗号连接。"},
      {"kGlyphsCharsFromHelp", kGlyphsCharsFromHelp,
       u8"UTF-8 文本文件 FILE 中的字符，按顺序。"},
      {"kGlyphsFirstHelp", kGlyphsFirstHelp,
       u8"第一个字符的字序号（默认 1）。"},
      {"kGlyphsSkipMissingHelp", kGlyphsSkipMissingHelp,
       u8"各字体都缺少某个字符时仍以状态 0 结束（仍列出缺少的字符）。"},
      {"kGlyphsMapHelp", kGlyphsMapHelp,
       u8"把字序号、字符、码位、字位、地址和字体文件名写入制表符分隔的\n"
       u8"文件 FILE。"},
      {"kGlyphsHexHelp", kGlyphsHexHelp,
       u8"直接写入 hex 文件 FILE，标准输出只有确认行。"},
      {"kGlyphsExitStatuses", kGlyphsExitStatuses,
       u8"  0  命令完成。\n"
       u8"  1  读写失败、内存不足，或有数据未写入 hex "
       u8"文件；各字体都缺少某个字符\n"
       u8"     （--skip-missing "
       u8"时除外）；字体中没有字符集的任何字符；对照表未能保存。\n"
       u8"  2  命令行参数有误，或字体文件、字符集、--chars-from 文件、hex "
       u8"文件、\n"
       u8"     对照表文件无法使用：什么也没有写。\n"},
      {"kShowSummary", kShowSummary,
       u8"显示 hex 文件或批量输入 FILE（- 为标准输入）中的字符。\n"},
      {"kDiffSummary", kDiffSummary,
       u8"比较两个显示文件 OLD 和 NEW（hex 文件或批量输入，其一可为 "
       u8"-，\n即标准输入）中的字符：先写出概要，再画出每个不同的字符。\n"},
      {"kDiffAllHelp", kDiffAllHelp,
       u8"与 --batch 同用：也写出在 NEW 中已擦除的字位。"},
      {"kDiffNumbersHelp", kDiffNumbersHelp,
       u8"只比较这些字序号，如 1-100,5119（字位之外的字节照样比较）。"},
      {"kDiffBatchHelp", kDiffBatchHelp,
       u8"改为写出 NEW 中不同的字符的批量输入行，可直接交给 --hex。"},
      {"kDiffMapHelp", kDiffMapHelp,
       u8"glyphs --map 写的对照表 "
       u8"MAP，可给多次，按顺序读；\n在字序号旁写出字符。"},
      {"kDiffExitStatuses", kDiffExitStatuses,
       u8"  0  两个文件的存储器内容相同。\n  1  两个文件不同。\n  2  "
       u8"命令行参数有误；OLD 或 NEW 无法读取、不是 hex 文件或批量输入，\n     "
       u8"或批量输入中有错行；对照表无法使用；读写失败或内存不足。\n"},
      {"kDiffChangedSuffix", kDiffChangedSuffix, u8" 个字符不同，"},
      {"kDiffOnlyOldSuffix", kDiffOnlyOldSuffix, u8" 个只在 OLD 中，"},
      {"kDiffOnlyNewSuffix", kDiffOnlyNewSuffix, u8" 个只在 NEW 中，"},
      {"kDiffErasedSuffix", kDiffErasedSuffix, u8" 个在 NEW 中已擦除；\n"},
      {"kDiffOutsideSuffix", kDiffOutsideSuffix,
       u8" 个不在字符字位中的字节不同，"},
      {"kDiffBeyondSuffix", kDiffBeyondSuffix,
       u8" 段字符区之外的字节（每段 256 字节）不同。\n"},
      {"kDiffChanged", kDiffChanged, u8"不同"},
      {"kDiffOnlyOld", kDiffOnlyOld, u8"只在 OLD 中"},
      {"kDiffOnlyNew", kDiffOnlyNew, u8"只在 NEW 中"},
      {"kDiffErased", kDiffErased, u8"在 NEW 中已擦除"},
      {"kDiffDotsLabel", kDiffDotsLabel, u8"不同的点"},
      {"kUsageMissingOldNew", kUsageMissingOldNew, u8"缺少文件 OLD 和 NEW。"},
      {"kUsageMissingNew", kUsageMissingNew, u8"缺少文件 NEW。"},
      {"kShowAsciiHelp", kShowAsciiHelp, u8"用 # 和 . 画字形。"},
      {"kShowAllHelp", kShowAllHelp, u8"也显示已擦除的字位。"},
      {"kShowNumbersHelp", kShowNumbersHelp,
       u8"只显示这些字序号，如 1-100,5119。"},
      {"kShowBatchHelp", kShowBatchHelp, u8"改为写出这些字符的批量输入行。"},
      {"kShowMapHelp", kShowMapHelp,
       u8"glyphs --map 写的对照表 MAP，可给多次，按顺序读；\n"
       u8"与 --message、--message-from 或 --bdf 同用。"},
      {"kShowBdfHelp", kShowBdfHelp,
       u8"把对照表中的字符写成 BDF 字体，写到标准输出。"},
      {"kGlyphsOutlinesHelp", kGlyphsOutlinesHelp,
       u8"把只有轮廓（或只有大于 8 × 8 的点阵）的字体\n"
       u8"按轮廓画出，画不下的按放得下的最大字号画。"},
      {"kGlyphsOutlineSizeHelp", kGlyphsOutlineSizeHelp,
       u8"轮廓的字号：每 em 的点数（默认放满框），与 --outlines 同用。"},
      {"kTakesOutlineSize", kTakesOutlineSize, u8"6 到 12 之间的数字"},
      {"kGlyphsOutlineBoxHelp", kGlyphsOutlineBoxHelp,
       u8"轮廓画在其中的框：宽 x 高，可加 +左+上（默认为前面\n"
       u8"点阵字体的字形所占的行列；没有点阵字体时留出右边和\n"
       u8"下边各一点），与 --outlines 同用。"},
      {"kTakesOutlineBox", kTakesOutlineBox,
       u8"8 × 8 之内的框，形如 WxH 或 WxH+X+Y"},
      {"kShowMessageHelp", kShowMessageHelp,
       u8"按显示屏的排法画出消息 TEXT，每行消息一条，字与字之间不留空。"},
      {"kShowMessageFromHelp", kShowMessageFromHelp,
       u8"同上，消息取自 UTF-8 文本文件 FILE。"},
      {"kShowExitStatuses", kShowExitStatuses,
       u8"  0  命令完成。\n"
       u8"  1  读写失败或内存不足；批量输入中有错行；--numbers "
       u8"中有字序号无法显示；\n"
       u8"     "
       u8"--message：对照表缺少字符，或字符的字位是空的；--bdf：没有可写出的"
       u8"字符。\n"
       u8"  2  命令行参数有误，或 FILE 无法读取、不是 hex 文件或批量输入，\n"
       u8"     或对照表、消息文件无法使用。\n"},
      {"kMessageSummary", kMessageSummary,
       u8"把消息换成显示屏的字序号，每行消息一行，\n"
       u8"以空格分隔。MAP 为 glyphs --map 写的对照表。\n"},
      {"kMessageMapHelp", kMessageMapHelp,
       u8"glyphs --map 写的对照表 MAP；可给多次，按顺序读，如同一张。"},
      {"kMessageFromHelp", kMessageFromHelp,
       u8"UTF-8 文本文件 FILE 中的消息（- 为标准输入）。"},
      {"kMessageAsHelp", kMessageAsHelp,
       u8"写出字序号（默认）、字位，或地址（如 0x00C8）。"},
      {"kMessageFormatHelp", kMessageFormatHelp,
       u8"写成 C 源码：每行消息一个 uint16_t 数组。"},
      {"kMessageMissingHelp", kMessageMissingHelp,
       u8"对照表中没有的字符写作字序号 N，以状态 0 结束。"},
      {"kMessageExitStatuses", kMessageExitStatuses,
       u8"  0  命令完成（有 --missing 时，对照表缺少字符也算完成）。\n"
       u8"  1  读写失败或内存不足；对照表缺少字符（--missing 时除外）。\n"
       u8"  2  命令行参数有误，或对照表、消息文件无法读取，或消息不是 UTF-8 "
       u8"文本。\n"},
      {"kTakesNumber", kTakesNumber, u8"1 到 5119 之间的数字"},
      {"kTakesFileName", kTakesFileName, u8"文件名"},
      {"kTakesCharSet", kTakesCharSet, u8"字符集"},
      {"kTakesText", kTakesText, u8"文字"},
      {"kTakesNumberList", kTakesNumberList,
       u8"1 到 5119 之间的字序号或范围，以逗号连接，如 1-100,5119"},
      {"kChoiceSeparator", kChoiceSeparator, u8"、"},
      {"kOr", kOr, u8" 或 "},
      {"kUsageMustBe", kUsageMustBe, u8" 须为"},
      {"kUsageInsteadOf", kUsageInsteadOf, u8"，而不是 '"},
      {"kUsageQuoteEnd", kUsageQuoteEnd, u8"'。"},
      {"kUsageMissingValue", kUsageMissingValue, u8" 缺少值：须为"},
      {"kUsageNoValue", kUsageNoValue, u8" 不带值，却给了 '"},
      {"kUsageGivenTwice", kUsageGivenTwice, u8" 只能给一次。"},
      {"kUsageMissingPrefix", kUsageMissingPrefix, u8"缺少 "},
      {"kUsageUnknownOption", kUsageUnknownOption, u8"没有选项 '"},
      {"kUsageUnknownCommand", kUsageUnknownCommand, u8"没有命令 '"},
      {"kUsageSuggestion", kUsageSuggestion, u8"'，是不是 "},
      {"kUsageSuggestionEnd", kUsageSuggestionEnd, u8"？"},
      {"kUsageStray", kUsageStray, u8"多余的参数 '"},
      {"kUsageNeeds", kUsageNeeds, u8" 须与 "},
      {"kUsageExcludes", kUsageExcludes, u8" 不能与 "},
      {"kUsageTogether", kUsageTogether, u8" 同时使用。"},
      {"kUsageStandsAlone", kUsageStandsAlone, u8" 须单独使用。"},
      {"kUsageNotAStream", kUsageNotAStream,
       u8" 不能是 '-'：hex 文件要先读取再原地改写，须为文件名。"},
      {"kUsageMissingFont", kUsageMissingFont, u8"缺少字体文件 FONT。"},
      {"kUsageMissingFile", kUsageMissingFile, u8"缺少文件 FILE。"},
      {"kUsageMissingMessage", kUsageMissingMessage,
       u8"缺少消息：TEXT、--from FILE 或 -。"},
  };
  // A character typed into a help text that GBK lacks shows up through this loop, because it
  // converts each wording in full.
  for (const TextCase& text : cases) {
    // For kUsageMustBe, " 须为" is 1 + 3 + 3 = 7 bytes in UTF-8 and 1 + 2 + 2 = 5 in GBK; the
    // leading space counts, so dropping it from the constant fails here.
    EXPECT_EQ(text.gbk, toGbk(text.chinese)) << text.name;
  }
  // Pure ASCII has the same bytes in GBK and UTF-8, so this one needs no conversion and no row.
  // The six leading spaces match the continuation lines of kUsage and kCommandsUsage, which line
  // up under "用法：": three full-width characters of two columns each.
  EXPECT_EQ(kHelpCommandUsage, "      quorvane help [COMMAND]\n");
}

// GBK has no upper half block; the console that shows these converts
// from GB18030, which holds all three.
TEST(Texts, BlockCharactersAreTheirGb18030Encoding) {
  // This character takes four bytes in GB18030, from three in UTF-8. The buffer in encode is 6
  // bytes, so it fits and 2 are cut off. toGbk could not produce the expected value here.
  EXPECT_EQ(kUpperHalfBlock, encode(u8"▀", "GB18030"));
  // Unlike the upper half, this one and the full block are two-byte codes, so the three constants
  // differ in length; code that handles them cannot assume a fixed byte count.
  EXPECT_EQ(kLowerHalfBlock, encode(u8"▄", "GB18030"));
  EXPECT_EQ(kFullBlock, encode(u8"█", "GB18030"));
}

// These constants are pure ASCII, so the literals already are their GBK bytes. This is the one
// test that does not call encode, and it passes or fails independently of the installed iconv
// converters.
TEST(Texts, PlainTextsAreAsWritten) {
  // Differs from kProgramName below in its capital letter; the comparison is case-sensitive, so
  // the two cannot stand in for each other.
  EXPECT_EQ(kTitle, "Quorvane");
  // The leading space mirrors the space that ends kLinkPrefix, "-> ", so text placed between the
  // two has a space on both sides.
  EXPECT_EQ(kLinkSuffix, " -<");
  // Starts with the quote that closes the one left open at the end of kParseFailurePrefix;
  // changing the quote style means changing both.
  EXPECT_EQ(kParseFailureSeparator, "': ");
  EXPECT_EQ(kConversionFailure, "stoi");
  EXPECT_EQ(kPauseCommand, "pause");
  EXPECT_EQ(kProgramName, "quorvane");
}

}  // namespace
}  // namespace quorvane::texts
