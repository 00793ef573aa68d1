#include "console/say.h"

#include <new>

#include "texts/texts.h"

namespace quorvane {

void tryToSay(Console& console, std::string_view text) {
  try {
    std::string line(text);
    line.push_back('\n');
    console.writeErr(line);
  } catch (const OutputFailure&) {
    // Nowhere is left to say it; the exit status still tells.
  } catch (const std::bad_alloc&) {
    // Nothing is left to say it with; the exit status still tells.
  }
}

std::string refusalText(Console& console, std::string_view prefix,
                        std::string_view path, std::string_view reason) {
  std::string text(prefix);
  text.append(console.systemText(path))
      .append(texts::kHexCannotUseSeparator)
      .append(reason);
  return text;
}

}  // namespace quorvane
