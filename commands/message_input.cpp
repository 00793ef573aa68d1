#include "commands/message_input.h"

#include <utility>
#include <variant>

#include "commands/code_points.h"
#include "console/say.h"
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

[[noreturn]] void refuseMapLine(Console& console, std::string_view path,
                                const MapProblem& problem) {
  std::string text(texts::kMapFilePrefix);
  text.append(console.systemText(path))
      .append(texts::kHexLineAt)
      .append(std::to_string(problem.line))
      .append(texts::kHexLineSeparator)
      .append(problem.reason);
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

MessageMap loadMessageMap(Console& console, Platform& platform,
                          const std::string& path) {
  const std::string content = utf8File(console, platform, path);
  MessageMap map;
  if (const auto problem = readMessageMap(content, map)) {
    refuseMapLine(console, path, *problem);
  }
  return map;
}

std::string loadMessage(Console& console, Platform& platform,
                        const MessageSource& source,
                        std::string_view textName) {
  if (source.text) {
    return utf8Argument(console, platform, textName, *source.text);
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
