#include "commands/message_input.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "commands/code_points.h"
#include "console/say.h"
#include "fonts/utf8.h"
#include "hexfile/hex_file_sink.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr char32_t kByteOrderMarkCharacter = 0xFEFF;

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

// UTF-8 that comes in pieces, decoded a piece at a time: the bytes of a
// character a piece cuts wait for the next one.
class Utf8Pieces {
 public:
  // The characters `piece` completes; nothing when the text is not UTF-8.
  std::optional<std::vector<char32_t>> take(std::string_view piece) {
    std::vector<char32_t> characters;
    if (!waiting_.empty()) {
      const std::size_t more = std::min(piece.size(), neededAfter(waiting_));
      waiting_.append(piece.substr(0, more));
      piece.remove_prefix(more);
      if (waiting_.size() < sequenceLength(waiting_.front())) {
        return characters;
      }
      std::optional<std::vector<char32_t>> first = decodeUtf8(waiting_);
      if (!first) {
        return std::nullopt;
      }
      characters = std::move(*first);
      waiting_.clear();
    }
    const std::size_t whole = wholeCharacters(piece);
    std::optional<std::vector<char32_t>> rest =
        decodeUtf8(piece.substr(0, whole));
    if (!rest) {
      return std::nullopt;
    }
    characters.insert(characters.end(), rest->begin(), rest->end());
    waiting_.assign(piece.substr(whole));
    return characters;
  }

  // True when the text ended on a whole character.
  [[nodiscard]] bool ended() const { return waiting_.empty(); }

 private:
  // The bytes a sequence takes by its first byte; 1 for a byte that
  // starts none, for the decoder to refuse.
  static std::size_t sequenceLength(char first) {
    const auto byte = static_cast<unsigned char>(first);
    if (byte >= 0xC0 && byte < 0xE0) {
      return 2;
    }
    if (byte >= 0xE0 && byte < 0xF0) {
      return 3;
    }
    return byte >= 0xF0 && byte < 0xF8 ? 4 : 1;
  }
  static std::size_t neededAfter(std::string_view started) {
    return sequenceLength(started.front()) - started.size();
  }
  // How many bytes of `piece` end on a character's last byte: a sequence
  // its end cuts waits.
  static std::size_t wholeCharacters(std::string_view piece) {
    const std::size_t size = piece.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
      const auto byte = static_cast<unsigned char>(piece[size - back]);
      if ((byte & 0xC0) != 0x80) {
        return sequenceLength(piece[size - back]) > back ? size - back : size;
      }
    }
    return size;
  }

  std::string waiting_;
};

// The characters of a message into its sink, line by line: a CR before an
// LF, or at the end of the text, belongs to the line end.
class MessageLines {
 public:
  explicit MessageLines(MessageSink& sink) : sink_(sink) {}

  void take(const std::vector<char32_t>& characters) {
    for (const char32_t c : characters) {
      if (c == U'\n') {
        return_ = false;
        endLine();
        continue;
      }
      if (std::exchange(return_, false)) {
        sink_.character(line_, ++column_, U'\r');
      }
      open_ = true;
      if (c == U'\r') {
        return_ = true;
      } else {
        sink_.character(line_, ++column_, c);
      }
    }
  }

  void finish() {
    if (open_) {
      endLine();
    }
  }

 private:
  void endLine() {
    sink_.lineEnd(line_);
    ++line_;
    column_ = 0;
    open_ = false;
  }

  MessageSink& sink_;
  std::size_t line_ = 1;
  std::size_t column_ = 0;
  bool open_ = false;    // a character of the line has come
  bool return_ = false;  // a CR came last and waits
};

// The UTF-8 text of a file or of standard input, piece by piece into
// `lines`; a byte order mark that opens it left out.
void readMessageFile(Console& console, Platform& platform,
                     const std::string& path, MessageLines& lines) {
  Utf8Pieces decoder;
  bool first = true;
  const auto take = [&](std::string_view piece) {
    std::optional<std::vector<char32_t>> characters = decoder.take(piece);
    if (!characters) {
      refuseNamedFile(console, path, texts::kNotUtf8);
    }
    if (first && !characters->empty()) {
      first = false;
      if (characters->front() == kByteOrderMarkCharacter) {
        characters->erase(characters->begin());
      }
    }
    lines.take(*characters);
  };
  readNamedFilePieces(console, platform, path, take);
  if (!decoder.ended()) {
    refuseNamedFile(console, path, texts::kNotUtf8);
  }
}

}  // namespace

void readMessage(Console& console, Platform& platform,
                 const MessageSource& source, MessageSink& sink,
                 std::string_view textName) {
  MessageLines lines(sink);
  if (source.text) {
    lines.take(
        *decodeUtf8(utf8Argument(console, platform, textName, *source.text)));
  } else {
    readMessageFile(console, platform, *source.file, lines);
  }
  lines.finish();
}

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
