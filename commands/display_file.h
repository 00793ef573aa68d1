// A display file the user named, read once as show and diff read it: a
// file a block at a time, standard input ("-") line by line, refused with
// its path and the reason when it is no display file.
#ifndef QUORVANE_COMMANDS_DISPLAY_FILE_H_
#define QUORVANE_COMMANDS_DISPLAY_FILE_H_

#include <string>

#include "commands/display_sheet.h"
#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// The sheet of the file at `path`; `beyondArea`, when given, takes the
// bytes of its records beyond the area as they stream past. Throws
// FileRefused having said why.
DisplaySheet readDisplayFile(Console& console, Platform& platform,
                             const std::string& path,
                             DisplayFileReader::BeyondArea beyondArea = {});

// Names each line of a batch that was passed over; false when there was
// one.
bool sayBadLines(Console& console, const DisplaySheet& sheet,
                 const std::string& path);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DISPLAY_FILE_H_
