// quorvane message --map MAP [TEXT | --from FILE | -]: a message as the
// display's character numbers, one output line a message line.
#ifndef QUORVANE_COMMANDS_MESSAGE_COMMAND_H_
#define QUORVANE_COMMANDS_MESSAGE_COMMAND_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// `arguments`: those after "message". The map and the message are read
// and checked before anything is written. Each character the map lacks is
// named on standard error (line, column, the character, its code point),
// their count last. Returns 0; 1 when the map lacks a character (0 with
// --missing), a stream fails or memory runs out; 2 for a usage error or a
// map or message that cannot be read.
int runMessageCommand(const std::vector<std::string_view>& arguments,
                      Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_COMMAND_H_
