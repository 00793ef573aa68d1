// The command line of `quorvane glyphs`.
#ifndef QUORVANE_COMMANDS_GLYPHS_OPTIONS_H_
#define QUORVANE_COMMANDS_GLYPHS_OPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_help.h"
#include "commands/options.h"
#include "fonts/glyph_box.h"
#include "fonts/packing.h"

namespace quorvane {

struct GlyphsOptions {
  // In the order they are asked; "-" is standard input.
  std::vector<std::string> fonts;
  std::optional<std::string> chars;      // as the command line gave it
  std::optional<std::string> charsFrom;  // a UTF-8 text file; "-" as above
  int first = 1;
  Packing packing;
  bool skipMissing = false;
  // Outline fonts drawn at outlineSize pixels per em (or each glyph at
  // the size that fills its box), inside outlineBox (or the box the
  // bitmap fonts before them light).
  bool outlines = false;
  std::optional<int> outlineSize;
  std::optional<GlyphBox> outlineBox;
  std::optional<std::string> map;  // "-": standard output, beside --hex
  std::optional<std::string> hex;
};

// The help of glyphs, its usage line and its table of options.
CommandHelp glyphsCommandHelp();

// Reads the arguments after "glyphs": one FONT or more, in order, and at
// least one of --chars and --chars-from, each option at most once, --first
// a number from 1 to 5119, --outline-size one from 6 to 12 and
// --outline-box a box on the grid, both only with --outlines, --hex a file
// (not "-"), --map "-" only with --hex. A usage error says what is wrong.
std::variant<GlyphsOptions, UsageProblem> parseGlyphsOptions(
    const std::vector<std::string_view>& arguments);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_GLYPHS_OPTIONS_H_
