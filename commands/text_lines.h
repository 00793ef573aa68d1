// The lines of a text that comes in pieces (a file or standard input read
// a block at a time), each handed on as soon as it is whole: what the
// readers of show share to read a file of any size in bounded memory.
#ifndef QUORVANE_COMMANDS_TEXT_LINES_H_
#define QUORVANE_COMMANDS_TEXT_LINES_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

// One line. A line longer than kLongestKeptLine is no line any reader
// takes: only its start is kept, and what the readers need to judge it.
struct TextLine {
  static constexpr std::size_t kLongestKeptLine = 65536;

  // The line without the LF that ends it; a CR before the LF is still
  // there. The first kLongestKeptLine bytes of a cut line.
  std::string_view text;
  bool endsText = false;  // the last line, with no LF after it
  bool cut = false;
  // Of a cut line, every byte but a CR that ends it:
  bool blank = false;                // only blanks (space, tab, VT, FF, CR)
  bool hexDigitsAfterFirst = false;  // hex digits after the first byte
  bool oddLength = false;
  bool endsInReturn = false;  // whether such a CR is there
};

class TextLines {
 public:
  explicit TextLines(std::function<void(const TextLine&)> take)
      : take_(std::move(take)) {}

  // Hands on each line that `piece` completes.
  void take(std::string_view piece);
  // The text has ended: hands on its last line when no LF ended it.
  void finish();

 private:
  void keep(std::string_view part);
  void note(char c);
  void endLine(bool endsText);

  std::function<void(const TextLine&)> take_;
  std::string kept_;   // the line so far (its start, once cut)
  bool open_ = false;  // a line has begun and is not handed on
  bool cut_ = false;
  // Of a cut line, every byte but the last, which waits in last_: it may
  // be the CR of a CR LF.
  std::uint64_t length_ = 0;
  bool blank_ = true;
  bool hexDigits_ = true;
  char last_ = '\0';
};

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_TEXT_LINES_H_
