/*
 * Builds the map of placed characters as one string of tab-separated lines: slotOf turns each
 * character's number into a slot, and slotAddressText turns the slot into an address. Anything
 * that could split a cell or a line is left out or blanked on the way in.
 */
#include "commands/character_map.h"

#include <algorithm>

#include "commands/code_points.h"
#include "dialogue/dialogue.h"

namespace quorvane {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// A surrogate is no character UTF-8 can write: a font may still name one.
bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// A field that cannot break the table's lines or columns.
std::string fieldOf(std::string text) {
  std::replace_if(
      text.begin(), text.end(),
      [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

std::string slotAddressText(int slot) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Slots count from 1 and take 8 bytes each: slot 26 gives 25 * 8 = 200, written 0x00C8.
  const auto address = static_cast<unsigned>(slot - 1) * 8U;
  std::string text("0x");
  // Four digits hold the low 16 bits only, so slot 8192 (0xFFF8) is the last with an address of
  // its own.
  for (int shift = 12; shift >= 0; shift -= 4) {
    text.push_back(kDigits[(address >> static_cast<unsigned>(shift)) & 0xFU]);
  }
  return text;
}

std::string characterMap(const std::vector<PlacedCharacter>& characters,
                         const std::vector<std::string>& fontNames) {
  std::string table("number\tcharacter\tcode point\tslot\taddress\tfont\n");
  for (const PlacedCharacter& character : characters) {
    const int slot = slotOf(character.number);
    table.append(std::to_string(character.number)).push_back('\t');
    // The code point column still names a character whose own cell stays empty.
    if (!isControl(character.codePoint) && !isSurrogate(character.codePoint)) {
      table.append(utf8Of(character.codePoint));
    }
    table.append("\t")
        .append(codePointName(character.codePoint))
        .append("\t")
        .append(std::to_string(slot))
        .append("\t")
        .append(slotAddressText(slot))
        .append("\t")
        .append(fieldOf(fontNames.at(character.font)))
        .push_back('\n');
  }
  return table;
}

}  // namespace quorvane
