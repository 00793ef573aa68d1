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
  std::vector<std::string> fonts;        // in the order they are asked
  std::optional<std::string> chars;      // as the command line gave it
  std::optional<std::string> charsFrom;  // a UTF-8 text file
  int first = 1;
  Packing packing;
  bool skipMissing = false;
  // Outline fonts drawn at outlineSize pixels per em (or each glyph at
  // the size that fills its box), inside outlineBox (or the box the
  // bitmap fonts before them light).
  bool outlines = false;
  std::optional<int> outlineSize;
  std::optional<GlyphBox> outlineBox;
  std::optional<std::string> map;
  std::optional<std::string> hex;
};

// The help of glyphs, its usage line and its table of options.
CommandHelp glyphsCommandHelp();

// Reads the arguments after "glyphs": one FONT or more, in order, and at
// least one of --chars and --chars-from, each option at most once, --first
// a number from 1 to 5119, --outline-size one from 6 to 12 and
// --outline-box a box on the grid, both only with --outlines. A usage error
// says what is wrong.
std::variant<GlyphsOptions, UsageProblem> parseGlyphsOptions(
    const std::vector<std::string_view>& arguments);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_GLYPHS_OPTIONS_H_
