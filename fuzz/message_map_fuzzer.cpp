// The reader of the map glyphs --map writes (message and show --map), on
// arbitrary text. Only UTF-8 reaches it, as the commands check that first.
// A map that is accepted gives each character at most one number, from 1
// to 5119, and gives the same numbers whatever the line ends (LF or
// CR LF): a reader that misplaced a cell or kept a CR would differ.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/message_map.h"
#include "fonts/utf8.h"

namespace {

std::string withReturns(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out.push_back('\r');
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using quorvane::MessageMap;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto characters = quorvane::decodeUtf8(text);
  if (!characters) {
    return 0;
  }
  MessageMap map;
  const auto problem = quorvane::readMessageMap(text, map);
  // A CR already in the text would end a cell differently with CR LF.
  if (text.find('\r') != std::string_view::npos) {
    return 0;
  }
  MessageMap crlf;
  const auto crlfProblem = quorvane::readMessageMap(withReturns(text), crlf);
  if (problem.has_value() != crlfProblem.has_value() ||
      (problem && problem->line != crlfProblem->line)) {
    __builtin_trap();
  }
  if (problem) {
    return 0;
  }
  for (const char32_t c : *characters) {
    const auto number = map.numberOf(c);
    if (number && (*number < 1 || *number > 5119)) {
      __builtin_trap();
    }
    if (number != crlf.numberOf(c)) {
      __builtin_trap();
    }
  }
  return 0;
}
