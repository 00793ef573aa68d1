#include "commands/message_input.h"

#include <utility>
#include <variant>

#include "commands/code_points.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "fonts/utf8.h"
#include "hexfile/hex_file_sink.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Line by line, so that a long text never stands four bytes a character.
bool isUtf8(std::string_view text) {
  std::string_view line;
  while (takeLine(text, line)) {
    if (!decodeUtf8(line)) {
      return false;
    }
  }
  return true;
}

// "对照表文件 'PATH' 第 N 行：" as the console writes it.
std::string mapLineText(Console& console, std::string_view path,
                        std::size_t line) {
  std::string text(texts::kMapFilePrefix);
  text.append(console.systemText(path))
      .append(texts::kHexLineAt)
      .append(std::to_string(line))
      .append(texts::kHexLineSeparator);
  return text;
}

[[noreturn]] void refuseMapLine(Console& console,
                                const std::vector<std::string>& paths,
                                std::size_t file, const MapProblem& problem) {
  std::string text = mapLineText(console, paths[file], problem.line);
  if (const auto& earlier = problem.takenByEarlierMap) {
    // 字序号 N 已是对照表文件 'EARLIER' 第 M 行的字符。
    text.append(texts::kMapNumberTakenPrefix)
        .append(std::to_string(earlier->number))
        .append(texts::kMapNumberTakenByMap)
        .append(texts::kMapFilePrefix)
        .append(console.systemText(paths[earlier->file]))
        .append(texts::kHexLineAt)
        .append(std::to_string(earlier->line))
        .append(texts::kMapNumberTakenSuffix);
  } else {
    text.append(problem.reason);
  }
  tryToSay(console, text);
  throw FileRefused{};
}

// The UTF-8 text of the file at `path`.
std::string utf8File(Console& console, Platform& platform,
                     const std::string& path) {
  std::string content = readNamedFile(console, platform, path);
  if (!isUtf8(content)) {
    refuseNamedFile(console, path, texts::kNotUtf8);
  }
  return content;
}

std::string withoutByteOrderMark(std::string text) {
  if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
    text.erase(0, kByteOrderMark.size());
  }
  return text;
}

}  // namespace

MessageMap loadMessageMaps(Console& console, Platform& platform,
                           const std::vector<std::string>& paths) {
  MessageMap map;
  for (std::size_t file = 0; file < paths.size(); ++file) {
    const std::string content = utf8File(console, platform, paths[file]);
    if (const auto problem = readMessageMap(content, map, file)) {
      refuseMapLine(console, paths, file, *problem);
    }
  }
  return map;
}

std::string loadMessage(Console& console, Platform& platform,
                        const MessageSource& source) {
  if (source.text) {
    std::string text = platform.utf8FromArgument(*source.text);
    if (!decodeUtf8(text)) {
      showCommandUsageError(console, *source.text);
      throw FileRefused{};
    }
    return text;
  }
  const std::string& path = *source.file;
  if (path != "-") {
    return withoutByteOrderMark(utf8File(console, platform, path));
  }
  std::string content = platform.standardInput();
  if (!isUtf8(content)) {
    refuseNamedFile(console, path, texts::kNotUtf8);
  }
  return withoutByteOrderMark(std::move(content));
}

void sayCharacter(Console& console, std::size_t line, std::size_t column,
                  char32_t character, std::string_view reason) {
  std::string text(texts::kMessageLinePrefix);
  text.append(std::to_string(line))
      .append(texts::kMessageColumnAt)
      .append(std::to_string(column))
      .append(texts::kMessageColumnSuffix)
      .append(console.systemText(utf8Of(character)))
      .append(texts::kMessageCharacterEnd)
      .append(codePointName(character))
      .append(reason)
      .push_back('\n');
  console.writeErr(text);
}

void sayCount(Console& console, std::size_t count, std::string_view suffix) {
  std::string text(texts::kMessageMissingCountPrefix);
  text.append(std::to_string(count)).append(suffix).push_back('\n');
  console.writeErr(text);
}

}  // namespace quorvane
