// What the hex file's code says, for every command and the dialogue: why
// the store refused a file, and a line that is no valid record.
#ifndef QUORVANE_HEXFILE_HEX_TEXTS_H_
#define QUORVANE_HEXFILE_HEX_TEXTS_H_

#include <string>
#include <string_view>

#include "console/console.h"
#include "hexfile/hex_file.h"
#include "hexfile/hex_store.h"

namespace quorvane {

// Why the store refused the file: a text of its own for each kind, the
// system's error table's reason for kSystem (console/system_error.h).
std::string storeFailureReason(Console& console,
                               const HexStoreFailure& failure);

// The message for a line of the file at `path` that is no valid record.
std::string hexLineErrorText(Console& console, std::string_view path,
                             const HexError& error);

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_TEXTS_H_
