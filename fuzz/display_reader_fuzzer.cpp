// show's reader of a display file (a batch or a hex file), on arbitrary
// files. The input's first byte chooses how the file is cut into pieces,
// as reads of a file or a pipe cut it; the rest is the file. Read in
// pieces it must say what it says read whole, and a batch must read as
// sheetOfBatch() reads it whole: the same characters, counts and bad
// lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/display_sheet.h"

namespace {

using quorvane::DisplayFileReader;
using quorvane::DisplaySheet;

bool sameSheet(const DisplaySheet& a, const DisplaySheet& b) {
  if (a.characters.size() != b.characters.size() || a.found != b.found ||
      a.erased != b.erased || a.outside != b.outside ||
      a.goodLines != b.goodLines || a.badLines.size() != b.badLines.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.characters.size(); ++i) {
    if (a.characters[i].number != b.characters[i].number ||
        a.characters[i].bytes != b.characters[i].bytes ||
        a.characters[i].erased != b.characters[i].erased) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.badLines.size(); ++i) {
    if (a.badLines[i].line != b.badLines[i].line ||
        a.badLines[i].kind != b.badLines[i].kind) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t pieceSize = data[0] % 17 + 1;
  const std::string_view file(reinterpret_cast<const char*>(data + 1),
                              size - 1);
  DisplayFileReader whole;
  whole.take(file);
  const DisplayFileReader::Problem problem = whole.finish();

  DisplayFileReader pieces;
  for (std::size_t at = 0; at < file.size(); at += pieceSize) {
    pieces.take(file.substr(at, pieceSize));
  }
  if (pieces.finish() != problem) {
    __builtin_trap();
  }
  if (problem == DisplayFileReader::Problem::kHexLine) {
    if (pieces.hexError().lineNumber != whole.hexError().lineNumber ||
        pieces.hexError().problem != whole.hexError().problem) {
      __builtin_trap();
    }
    return 0;
  }
  if (problem != DisplayFileReader::Problem::kNone) {
    return 0;
  }
  if (!sameSheet(pieces.sheet(), whole.sheet())) {
    __builtin_trap();
  }
  for (const auto& character : whole.sheet().characters) {
    if (character.number < 1 || character.number > 5119) {
      __builtin_trap();
    }
  }
  if (!quorvane::looksLikeHexFile(file) &&
      !sameSheet(whole.sheet(), quorvane::sheetOfBatch(file))) {
    __builtin_trap();
  }
  return 0;
}
