// quorvane glyphs FONT --chars SET [options]: a font's glyphs as the tool's
// batch input, or straight into the display's hex file.
#ifndef QUORVANE_COMMANDS_GLYPHS_COMMAND_H_
#define QUORVANE_COMMANDS_GLYPHS_COMMAND_H_

#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// `arguments`: those after "glyphs". Every check that can refuse the run
// (the options, the set, the numbers, the map's path, the font, the hex
// file, in this order) comes before anything is written. Returns 0; 1
// when the font lacks a character of the set (0 with --skip-missing,
// unless it has none of them), when a stream or a save fails, or memory
// runs out; 2 when a check refuses.
int runGlyphsCommand(const std::vector<std::string_view>& arguments,
                     Console& console, Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_GLYPHS_COMMAND_H_
