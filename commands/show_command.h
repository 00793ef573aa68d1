// quorvane show FILE [options]: the characters a display file holds, drawn
// in the terminal, or given back as the tool's batch input.
#ifndef QUORVANE_COMMANDS_SHOW_COMMAND_H_
#define QUORVANE_COMMANDS_SHOW_COMMAND_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// `arguments`: those after "show". FILE is read by the hex file's own
// store and reader, with their refusals. Returns 0; 1 when a stream fails
// or memory runs out; 2 for a usage error or a file that cannot be read.
int runShowCommand(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_SHOW_COMMAND_H_
