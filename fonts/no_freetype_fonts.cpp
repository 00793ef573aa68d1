// A build without FreeType names the formats it cannot read, when the file
// begins as one of them does.
#include <algorithm>
#include <array>
#include <string_view>

#include "fonts/font_failures.h"
#include "fonts/other_fonts.h"

namespace quorvane {

// Taken by value as FreeType's reader takes them, to keep them.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
std::unique_ptr<Font> readOtherFont(std::string bytes) {
  static constexpr std::array<std::string_view, 5> kMagics = {
      std::string_view("\x01"
                       "fcp",
                       4),                      // PCF
      std::string_view("\x00\x01\x00\x00", 4),  // TrueType
      "true", "OTTO", "ttcf"};                  // Apple, CFF, collection
  const std::string_view head = std::string_view(bytes).substr(0, 4);
  if (std::any_of(kMagics.begin(), kMagics.end(),
                  [head](std::string_view magic) { return head == magic; })) {
    throw formatsMissing();
  }
  throw notAFont();
}

}  // namespace quorvane
