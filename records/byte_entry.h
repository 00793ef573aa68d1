// Reading one character's bytes: a line of comma-separated entries such
// as "0x00,0x7E,0x81".
#ifndef QUORVANE_RECORDS_BYTE_ENTRY_H_
#define QUORVANE_RECORDS_BYTE_ENTRY_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace quorvane {

// The value of an entry that begins with "0x": the hexadecimal digits
// right after the prefix, read up to the first other character, which
// ends the number without a word. Empty when no digit follows the prefix
// or the value exceeds 0x7FFFFFFF.
std::optional<int> hexEntryValue(std::string_view entry);

// The values of the entries of `line`, in order. Spaces are removed from
// each entry; entries without the "0x" prefix are skipped in silence;
// each entry that fails to convert is reported on the console's error
// stream and left out.
std::vector<int> convertEntries(std::string_view line, Console& console);

// Asks for a character's bytes, reads one line and converts its entries.
// The end of input reads as an empty line. The line read goes to `line`,
// when given.
std::vector<int> getHexData(Console& console, std::string* line = nullptr);

// True when `line` holds exactly one character's bytes, with nothing the
// conversion would skip or cut short: once spaces are removed, exactly
// eight entries, each "0x" and one or two hex digits and nothing else.
// Entries left empty (as by a trailing comma) do not count.
bool isWholeCharacter(std::string_view line);

}  // namespace quorvane

#endif  // QUORVANE_RECORDS_BYTE_ENTRY_H_
