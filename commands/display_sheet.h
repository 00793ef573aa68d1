// What a display file holds, character by character, as the page's sheet
// reads it: from an Intel HEX file (later records winning, a byte no
// record gives read as 0xFF) or from the tool's batch input. Only the
// character area, addresses 0x0000 to 0xFFFF, counts: a file that holds
// more (the image of a whole memory chip) reads as its area alone.
#ifndef QUORVANE_COMMANDS_DISPLAY_SHEET_H_
#define QUORVANE_COMMANDS_DISPLAY_SHEET_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "fonts/packing.h"
#include "hexfile/hex_file.h"

namespace quorvane {

struct SheetCharacter {
  int number = 0;
  GlyphBytes bytes{};
  // All eight bytes read 0xFF: memory erased, no character written.
  bool erased = false;
};

// A line of a batch that is not what it should be there.
struct BatchLineProblem {
  enum class Kind {
    kNotNumber,     // a number from 1 to 5119 was due
    kNotCharacter,  // the eight bytes of the number above were due
    kNoBytes,       // a number line that ends the input
  };
  std::size_t line = 0;  // counted from 1
  Kind kind = Kind::kNotNumber;
};

struct DisplaySheet {
  // Every number 1 to 5119 whose slot holds a byte, in number order.
  std::vector<SheetCharacter> characters;
  std::size_t found = 0;   // characters that are not erased
  std::size_t erased = 0;  // characters that are
  // Bytes of the character area at addresses of no character's slot.
  std::size_t outside = 0;
  // Bytes records give above the character area (0x10000 and up), each
  // as often as a record gives it.
  std::uint64_t above = 0;
  // A batch's lines that were passed over, and how many were a number or
  // a byte line as they should be.
  std::vector<BatchLineProblem> badLines;
  std::size_t goodLines = 0;
  // The character area as the display reads it, a byte an address from
  // 0x0000: 0xFF where no record gives one.
  std::vector<std::uint8_t> area;
};

// True when the first line with anything on it starts with ':', as every
// line of a hex file does; a batch starts with a number.
bool looksLikeHexFile(std::string_view content);

// True when no line has anything on it but blanks.
bool isBlankText(std::string_view content);

// True when `content` holds a byte no text has: NUL, or a control
// character other than the white space and the Ctrl+Z of text files.
bool looksBinary(std::string_view content);

DisplaySheet sheetOfHexFile(const HexFile& file);

// The characters a batch would put into the display's file with --hex:
// a number line from 1 to 5119, then a byte line of one whole character.
// A later character of the same number wins. A line that is not what it
// should be is passed over, as the dialogue passes it over, and noted in
// badLines; blank lines between characters are no fault.
// A lone Ctrl+Z (0x1A) on the last line, as old Windows editors end a
// text, ends the batch there.
DisplaySheet sheetOfBatch(std::string_view content);

// A display file read piece by piece, once, as show reads it: a hex file
// or a batch, told apart, checked and refused as the functions above
// and show's checks would the whole text, while only the character area
// is kept, whatever the file's size.
class DisplayFileReader {
 public:
  enum class Problem {
    kNone,
    kBinary,          // looksBinary()
    kBlank,           // isBlankText()
    kNoDisplayLines,  // a batch with no good line
    kHexLine,         // a hex file's line cannot be read: hexError()
  };

  DisplayFileReader();
  ~DisplayFileReader();
  DisplayFileReader(const DisplayFileReader&) = delete;
  DisplayFileReader& operator=(const DisplayFileReader&) = delete;

  // The bytes of a hex file's data records beyond the character area, a
  // run at a time in the file's order (an address of 0x10000 or more, then
  // `count` bytes): for a reader that compares them without keeping them.
  using BeyondArea = std::function<void(
      std::uint64_t address, const std::uint8_t* bytes, std::size_t count)>;
  void setBeyondArea(BeyondArea take);

  // The file's next bytes.
  void take(std::string_view piece);
  // After the last piece: what is wrong with the file, if anything.
  Problem finish();
  // Once finish() found no problem.
  [[nodiscard]] const DisplaySheet& sheet() const;
  // Once finish() returned kHexLine.
  [[nodiscard]] HexError hexError() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_DISPLAY_SHEET_H_
