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

 private:
  friend struct MessageMapReader;
  // Sets `character`'s number unless it has one already.
  void add(char32_t character, int number);

  static constexpr char32_t kBasicPlane = 0x10000;
  // A message is mostly characters of the basic plane: each one's number
  // (0: none) stands at its code point, read with no search.
  std::vector<std::uint16_t> basic_ = std::vector<std::uint16_t>(kBasicPlane);
  std::unordered_map<char32_t, int> beyond_;
};

// A line of the map that cannot be read: its number from 1 and what is
// wrong, as the console's GBK text.
struct MapProblem {
  std::size_t line = 0;
  std::string reason;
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
std::optional<MapProblem> readMessageMap(std::string_view content,
                                         MessageMap& map);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_MAP_H_
