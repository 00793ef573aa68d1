// The table glyphs --map writes, read back: which character number holds
// each character. Only the columns "number" and "character" count, found
// by the header's names, so a table written by hand serves as well.
#ifndef QUORVANE_COMMANDS_MESSAGE_MAP_H_
#define QUORVANE_COMMANDS_MESSAGE_MAP_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvane {

class MessageMap {
 public:
  // The number the character is at; empty when the map lacks it.
  [[nodiscard]] std::optional<int> numberOf(char32_t character) const {
    if (character < kBasicPlane) {
      const std::uint16_t number = basic_[character];
      return number == 0 ? std::nullopt : std::optional<int>(number);
    }
    const auto found = beyond_.find(character);
    if (found == beyond_.end()) {
      return std::nullopt;
    }
    return found->second;
  }

  // The character the maps give number `number` (1 to 5119); empty when
  // none does.
  [[nodiscard]] std::optional<char32_t> characterAt(int number) const {
    const Given& given = given_[static_cast<std::size_t>(number)];
    return given.line == 0 ? std::nullopt
                           : std::optional<char32_t>(given.character);
  }

  // The lines read whose character cell was empty.
  [[nodiscard]] std::size_t linesWithoutCharacter() const {
    return linesWithoutCharacter_;
  }

 private:
  friend struct MessageMapReader;
  // Sets `character`'s number unless it has one already.
  void add(char32_t character, int number);

  // Each number's character, and the map (counted from 0 in the order
  // read) and line that gave it first; line 0: none.
  struct Given {
    char32_t character = 0;
    std::size_t file = 0;
    std::size_t line = 0;
  };

  static constexpr char32_t kBasicPlane = 0x10000;
  // A message is mostly characters of the basic plane: each one's number
  // (0: none) stands at its code point, read with no search.
  std::vector<std::uint16_t> basic_ = std::vector<std::uint16_t>(kBasicPlane);
  std::unordered_map<char32_t, int> beyond_;
  // Numbers 0 (unused) to 5119.
  static constexpr std::size_t kNumbers = 5120;
  std::vector<Given> given_ = std::vector<Given>(kNumbers);
  std::size_t linesWithoutCharacter_ = 0;
};

// A line of the map that cannot be read: its number from 1 and what is
// wrong, as the console's GBK text. A number an earlier map gave another
// character leaves `reason` empty and names that map and its line: the
// caller knows the maps' paths.
struct MapProblem {
  std::size_t line = 0;
  std::string reason;
  struct Earlier {
    int number = 0;
    std::size_t file = 0;
    std::size_t line = 0;
  };
  std::optional<Earlier> takenByEarlierMap;
};

// Takes the next line of `text` into `line`, without its LF or CR LF;
// false at the end. A text that ends with a line end has no empty line
// after it.
bool takeLine(std::string_view& text, std::string_view& line);

// Reads the map from its UTF-8 `content`: a header line naming the
// columns (tab-separated), then one line a character. A byte order mark
// may open it; lines may end in CR LF; empty lines are passed over, and so
// is a line whose character cell is empty (glyphs --map leaves a control
// character's cell empty). A character at two numbers is at the first;
// two characters at one number are refused. Expects valid UTF-8.
// Empty when `map` holds the table.
//
// Several maps are read into one `map` in order, each with its own `file`
// (0, 1, …), as if they were one table: a character an earlier map has
// keeps its number there, and a number an earlier map gave another
// character is refused (MapProblem::takenByEarlierMap).
std::optional<MapProblem> readMessageMap(std::string_view content,
                                         MessageMap& map, std::size_t file = 0);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_MAP_H_
