// What quorvane message and show --message read: the map glyphs --map
// wrote, and the message, each refused with its path and the reason.
#ifndef QUORVANE_COMMANDS_MESSAGE_INPUT_H_
#define QUORVANE_COMMANDS_MESSAGE_INPUT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/message_map.h"
#include "commands/named_file.h"
#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// A file or argument was refused; it has been said why.
using MessageRefused = FileRefused;

// The maps at `paths`, read in order into one (readMessageMap). Throws
// MessageRefused; a number two maps give two characters is refused naming
// both maps and lines.
MessageMap loadMessageMaps(Console& console, Platform& platform,
                           const std::vector<std::string>& paths);

// Where the message comes from: the argument as the command line gave it,
// or a UTF-8 file ("-": standard input).
struct MessageSource {
  std::optional<std::string> text;
  std::optional<std::string> file;
};

// What a message is read into, a character at a time, as it is read.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // The character at `column` of line `line`, both counted from 1.
  virtual void character(std::size_t line, std::size_t column,
                         char32_t character) = 0;
  // Line `line` has ended, an empty one too.
  virtual void lineEnd(std::size_t line) = 0;
};

// Reads the message into `sink` as it comes, in pieces, without ever
// holding it whole: its lines as takeLine() splits them (LF or CR LF; a
// text that ends with a line end has no empty line after it), a byte
// order mark that opens a file left out. Throws MessageRefused: a file
// that cannot be read, or that turns out not to be UTF-8 (what was read
// before is in `sink` by then), an argument that is not UTF-8 (refused
// before anything, naming `textName`: "TEXT" for message, "--message" for
// show).
void readMessage(Console& console, Platform& platform,
                 const MessageSource& source, MessageSink& sink,
                 std::string_view textName = "TEXT");

// "第 2 行第 5 列：“临” U+4E34" and `reason`, on standard error.
void sayCharacter(Console& console, std::size_t line, std::size_t column,
                  char32_t character, std::string_view reason);

// "共 N 个字符…" (`suffix`), on standard error.
void sayCount(Console& console, std::size_t count, std::string_view suffix);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_INPUT_H_
