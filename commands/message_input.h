// What quorvane message and show --message read: the map glyphs --map
// wrote, and the message, each refused with its path and the reason.
#ifndef QUORVANE_COMMANDS_MESSAGE_INPUT_H_
#define QUORVANE_COMMANDS_MESSAGE_INPUT_H_

#include <optional>
#include <string>
#include <string_view>

#include "commands/message_map.h"
#include "commands/named_file.h"
#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// A file or argument was refused; it has been said why.
using MessageRefused = FileRefused;

// The map at `path`. Throws MessageRefused.
MessageMap loadMessageMap(Console& console, Platform& platform,
                          const std::string& path);

// Where the message comes from: the argument as the command line gave it,
// or a UTF-8 file ("-": standard input).
struct MessageSource {
  std::optional<std::string> text;
  std::optional<std::string> file;
};

// The message in UTF-8, a byte order mark that opens a file left out.
// Throws MessageRefused: a file that cannot be read or is not UTF-8, an
// argument that is not text (a usage error).
// `textName` names the text argument in a refusal: "TEXT" for message,
// "--message" for show.
std::string loadMessage(Console& console, Platform& platform,
                        const MessageSource& source,
                        std::string_view textName = "TEXT");

// "第 2 行第 5 列：“临” U+4E34" and `reason`, on standard error.
void sayCharacter(Console& console, std::size_t line, std::size_t column,
                  char32_t character, std::string_view reason);

// "共 N 个字符…" (`suffix`), on standard error.
void sayCount(Console& console, std::size_t count, std::string_view suffix);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_INPUT_H_
