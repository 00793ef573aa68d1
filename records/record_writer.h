// Writing a character's bytes as Intel HEX data records, one byte each,
// addressed to the character's eight-byte slot.
#ifndef QUORVANE_RECORDS_RECORD_WRITER_H_
#define QUORVANE_RECORDS_RECORD_WRITER_H_

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "records/block_sink.h"

namespace quorvane {

// Lowercase hexadecimal without prefix, at least two digits; a negative
// number gives the two digits of its low byte.
std::string intToHexString(int num);

// The record of one byte, with its line end: ":01", the four-digit
// address, "00", the value, the checksum. Expects an address in
// 0..0xFFFF and a value in 0..0xFF.
std::string recordLine(int address, int value);

// Why a byte list cannot be written to slot `idx`, as the error line to
// show; empty when every record can be written. A value above one byte is
// reported before an address beyond 0xFFFF.
std::optional<std::string> refusal(const std::vector<int>& values, int idx);

// The header, one record per value for slot `idx`, each its own write, and
// the closing empty line. Expects a list that refusal() lets through.
void writeBlock(Console& console, const std::vector<int>& values, int idx);

// Asks for a character's bytes and writes their records for slot `idx`
// (1-based; slot `idx` starts at address (idx - 1) * 8), or says on the
// error stream why it writes none. A written block also goes to `sink`,
// when there is one; a block the sink cannot take is reported under
// `characterNumber`, the number the user gave for slot `idx`.
void translate(Console& console, int idx, BlockSink* sink = nullptr,
               int characterNumber = 0);

}  // namespace quorvane

#endif  // QUORVANE_RECORDS_RECORD_WRITER_H_
