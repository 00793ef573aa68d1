/*
 * Turns the tab-separated text of a map into lookups both ways, from character to number and from
 * number to character. The header line fixes which two cells count; each later line is split,
 * checked and entered in the MessageMap passed in. A refusal ends the read at once, and the lines
 * entered before it stay in the map. Because the map carries over from call to call, files read in
 * turn build one table, and the file index tells which of them gave a number first.
 */
#include "commands/message_map.h"

#include <algorithm>
#include <vector>

#include "commands/options.h"
#include "dialogue/dialogue.h"
#include "fonts/utf8.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// The largest std::size_t, beyond the index of any cell. It has to be ruled out before the columns
// are used: adding 1 to it wraps to 0, and the cell count check would then pass every line.
constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

// The cells are views into `line` and live no longer than its text. Tabs separate, they do not
// end: "7\t" gives "7" and "", and an empty line gives one empty cell.
std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t tab = line.find('\t');
    cells.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) {
      return cells;
    }
    line.remove_prefix(tab + 1);
  }
}

std::size_t columnNamed(const std::vector<std::string_view>& header,
                        std::string_view name) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) {
      return i;
    }
  }
  return kNoColumn;
}

std::string noColumn(std::string_view name) {
  std::string reason(texts::kMapNoColumnPrefix);
  reason.append(name).append(texts::kMapNoColumnSuffix);
  return reason;
}

std::string numberTaken(int number, std::size_t line) {
  std::string reason(texts::kMapNumberTakenPrefix);
  reason.append(std::to_string(number))
      .append(texts::kMapNumberTakenMiddle)
      .append(std::to_string(line))
      .append(texts::kMapNumberTakenSuffix);
  return reason;
}

}  // namespace

bool takeLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) {
    return false;
  }
  const std::size_t end = text.find('\n');
  line = text.substr(0, end);
  // Without the npos case, end + 1 would wrap to 0, nothing would be removed and the last line
  // would come back forever.
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return true;
}

void MessageMap::add(char32_t character, int number) {
  if (character >= kBasicPlane) {
    // emplace leaves an entry that is already there, which keeps the first number, as the test for
    // 0 does for the basic plane.
    beyond_.emplace(character, number);
  } else if (basic_[character] == 0) {
    basic_[character] = static_cast<std::uint16_t>(number);
  }
}

struct MessageMapReader {
  static std::optional<MapProblem> read(std::string_view content,
                                        MessageMap& map, std::size_t file);
};

std::optional<MapProblem> MessageMapReader::read(std::string_view content,
                                                 MessageMap& map,
                                                 std::size_t file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would be part of the first header cell, which would then match no
  // column name.
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  std::string_view line;
  if (!takeLine(content, line) || line.empty()) {
    return MapProblem{1, std::string(texts::kMapNoHeader), {}};
  }
  const std::vector<std::string_view> header = cellsOf(line);
  const std::size_t numberColumn = columnNamed(header, "number");
  const std::size_t characterColumn = columnNamed(header, "character");
  if (numberColumn == kNoColumn) {
    return MapProblem{1, noColumn("number"), {}};
  }
  if (characterColumn == kNoColumn) {
    return MapProblem{1, noColumn("character"), {}};
  }
  // With the columns at 0 and 3 a line needs 4 cells; cells after the last needed one may be
  // absent.
  const std::size_t needed = std::max(numberColumn, characterColumn) + 1;
  for (std::size_t at = 2; takeLine(content, line); ++at) {
    if (line.empty()) {
      continue;
    }
    const std::vector<std::string_view> cells = cellsOf(line);
    if (cells.size() < needed) {
      return MapProblem{at, std::string(texts::kMapTooFewCells), {}};
    }
    const std::optional<int> number = numberIn(
        cells[numberColumn], kFirstCharacterNumber, kLastCharacterNumber);
    if (!number) {
      return MapProblem{at, std::string(texts::kMapBadNumber), {}};
    }
    // Tested after the number, so a line with a bad number is refused even when its character cell
    // is empty.
    if (cells[characterColumn].empty()) {
      ++map.linesWithoutCharacter_;
      continue;
    }
    const std::optional<std::vector<char32_t>> character =
        decodeUtf8(cells[characterColumn]);
    if (!character || character->size() != 1) {
      return MapProblem{at, std::string(texts::kMapNotOneCharacter), {}};
    }
    // The same character again at its number is no second character.
    MessageMap::Given& taken = map.given_[static_cast<std::size_t>(*number)];
    if (taken.line != 0 && taken.character != character->front()) {
      if (taken.file != file) {
        return MapProblem{at, {}, {{*number, taken.file, taken.line}}};
      }
      return MapProblem{at, numberTaken(*number, taken.line), {}};
    }
    if (taken.line == 0) {
      taken = {character->front(), file, at};
    }
    // Runs for a second number too: after "7 A" and "3 A", given_ holds A at both 7 and 3, while
    // numberOf(A) stays 7.
    map.add(character->front(), *number);
  }
  return std::nullopt;
}

std::optional<MapProblem> readMessageMap(std::string_view content,
                                         MessageMap& map, std::size_t file) {
  return MessageMapReader::read(content, map, file);
}

}  // namespace quorvane
