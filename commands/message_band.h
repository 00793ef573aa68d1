// show FILE --map MAP --message TEXT: a message drawn as the display lays
// it out, from the bytes FILE holds.
#ifndef QUORVANE_COMMANDS_MESSAGE_BAND_H_
#define QUORVANE_COMMANDS_MESSAGE_BAND_H_

#include <string>
#include <vector>

#include "commands/display_sheet.h"
#include "commands/message_input.h"
#include "commands/platform.h"
#include "console/console.h"
#include "fonts/packing.h"

namespace quorvane {

struct MessageBandRequest {
  std::vector<std::string> maps;  // read in order
  MessageSource message;
  Packing packing;
  // '#' and '.' even where the console shows block characters.
  bool ascii = false;
};

// Each message line as a band of glyphs side by side, with no gap, eight
// dot rows high, wrapped at the console's width; an empty line between
// bands. A character the map lacks, or whose slot in `sheet` is erased or
// holds nothing, is drawn as a framed blank and named on standard error,
// their count last. Returns 0; 1 when a character could not be drawn; 2
// when the map or the message cannot be read (said why). Throws what the
// console throws.
int drawMessageBands(const DisplaySheet& sheet,
                     const MessageBandRequest& request, Console& console,
                     Platform& platform);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_BAND_H_
