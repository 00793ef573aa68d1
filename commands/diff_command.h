// quorvane diff OLD NEW [options]: two display files compared character
// by character, the changed dots drawn, or the changed characters of NEW
// given back as the tool's batch input.
#ifndef QUORVANE_COMMANDS_DIFF_COMMAND_H_
#define QUORVANE_COMMANDS_DIFF_COMMAND_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// `arguments`: those after "diff". OLD and NEW are read as show reads its
// FILE, with its refusals. Returns 0 when they hold the same memory, 1
// when they differ, 2 for a usage error, a file that cannot be read, a
// batch line passed over, a failed stream or memory run out.
int runDiffCommand(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DIFF_COMMAND_H_
