#include "commands/character_map.h"

#include "commands/code_points.h"
#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string slotAddressText(int slot) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto address = static_cast<unsigned>(slot - 1) * 8U;
  std::string text("0x");
  for (int shift = 12; shift >= 0; shift -= 4) {
    text.push_back(kDigits[(address >> static_cast<unsigned>(shift)) & 0xFU]);
  }
  return text;
}

std::string characterMap(const std::vector<PlacedCharacter>& characters) {
  std::string table("number\tcharacter\tcode point\tslot\taddress\n");
  for (const PlacedCharacter& character : characters) {
    const int slot = slotOf(character.number);
    table.append(std::to_string(character.number)).push_back('\t');
    if (!isControl(character.codePoint)) {
      table.append(utf8Of(character.codePoint));
    }
    table.append("\t")
        .append(codePointName(character.codePoint))
        .append("\t")
        .append(std::to_string(slot))
        .append("\t")
        .append(slotAddressText(slot))
        .push_back('\n');
  }
  return table;
}

}  // namespace quorvane
