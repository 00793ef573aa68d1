// quorvane glyphs FONT [FONT...] --chars SET [options]: the fonts' glyphs,
// each character from the first font that has it, as the tool's batch
// input, or straight into the display's hex file.
#ifndef QUORVANE_COMMANDS_GLYPHS_COMMAND_H_
#define QUORVANE_COMMANDS_GLYPHS_COMMAND_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// `arguments`: those after "glyphs". Every check that can refuse the run
// (the options, the set, the numbers, the map's path, each font in order,
// the hex file, in this order) comes before anything is written. Returns
// 0; 1 when no font has a character of the set (0 with --skip-missing,
// unless they have none of them), when a stream or a save fails, or memory
// runs out; 2 when a check refuses.
int runGlyphsCommand(const std::vector<std::string_view>& arguments,
                     Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_GLYPHS_COMMAND_H_
