#include "commands/text_lines.h"

#include <utility>

#include "records/hex_digits.h"

namespace quorvane {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void TextLines::take(std::string_view piece) {
  while (!piece.empty()) {
    const std::size_t end = piece.find('\n');
    if (end == std::string_view::npos) {
      keep(piece);
      return;
    }
    const std::string_view part = piece.substr(0, end);
    piece.remove_prefix(end + 1);
    if (!open_ && part.size() <= TextLine::kLongestKeptLine) {
      // The whole line within the piece: handed on where it stands.
      TextLine line;
      line.text = part;
      take_(line);
      continue;
    }
    keep(part);
    endLine(false);
  }
}

void TextLines::finish() {
  if (open_) {
    endLine(true);
  }
}

void TextLines::keep(std::string_view part) {
  open_ = true;
  if (!cut_ && kept_.size() + part.size() <= TextLine::kLongestKeptLine) {
    kept_.append(part);
    return;
  }
  if (!cut_) {
    cut_ = true;
    for (const char c : kept_) {
      note(c);
    }
    kept_.append(part.substr(0, TextLine::kLongestKeptLine - kept_.size()));
  }
  for (const char c : part) {
    note(c);
  }
}

// Counts the byte held back into the cut line, and holds `c` back.
void TextLines::note(char c) {
  if (length_ > 0) {
    blank_ = blank_ && isBlank(last_);
    // The first byte is the colon of a record, not one of its digits.
    hexDigits_ = hexDigits_ && (length_ == 1 || hexDigitValue(last_) >= 0);
  }
  last_ = c;
  ++length_;
}

void TextLines::endLine(bool endsText) {
  TextLine line;
  line.endsText = endsText;
  if (!cut_) {
    line.text = kept_;
    take_(line);
  } else {
    // The byte held back counts unless it is a CR that ends the line.
    line.endsInReturn = last_ == '\r';
    std::uint64_t length = length_;
    if (!line.endsInReturn) {
      note('\0');
      length = length_ - 1;
    } else {
      --length;
    }
    line.text = kept_;
    line.cut = true;
    line.blank = blank_;
    line.hexDigitsAfterFirst = hexDigits_;
    line.oddLength = length % 2 != 0;
    take_(line);
  }
  kept_.clear();
  open_ = false;
  cut_ = false;
  length_ = 0;
  blank_ = true;
  hexDigits_ = true;
  last_ = '\0';
}

}  // namespace quorvane
