// Saying things on the error stream: every command and the dialogue say
// their refusals and failures through these.
#ifndef QUORVANE_CONSOLE_SAY_H_
#define QUORVANE_CONSOLE_SAY_H_

#include <string>
#include <string_view>

#include "console/console.h"

namespace quorvane {

// Says `text` and a line end on the error stream, as far as it still
// takes text: for a failure that ends the run, whose status tells anyway.
void tryToSay(Console& console, std::string_view text);

// "PREFIX" PATH "'：" REASON: a file the user named refused, `prefix`
// ending in the quote that opens the path (texts::kFileCannotReadPrefix,
// texts::kFontCannotUsePrefix...), the path converted for the console.
std::string refusalText(Console& console, std::string_view prefix,
                        std::string_view path, std::string_view reason);

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_SAY_H_
