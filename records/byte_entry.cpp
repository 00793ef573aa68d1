/*
 * Turns a typed line of comma-separated hex bytes into numbers, and judges separately whether such
 * a line is one whole character. Conversion is lenient: getHexData prompts, reads a line and
 * passes it to convertEntries, which splits it, strips spaces and keeps the values hexEntryValue
 * accepts. isWholeCharacter splits the same way but is strict, so a line can convert to values and
 * still be refused.
 */
#include "records/byte_entry.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "records/hex_digits.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr std::string_view kPrefix = "0x";
constexpr int kMaxEntryValue = 0x7FFFFFFF;

// Clears and refills the caller's buffer, so that one string serves a whole line. Only the space
// character goes: a tab stays, and before "0x" it makes the prefix test fail.
void removeSpaces(std::string_view piece, std::string& entry) {
  entry.clear();
  std::copy_if(piece.begin(), piece.end(), std::back_inserter(entry),
               [](char c) { return c != ' '; });
}

void reportFailure(Console& console, std::string_view entry,
                   std::string_view reason) {
  std::string line;
  line.reserve(texts::kParseFailurePrefix.size() + entry.size() +
               texts::kParseFailureSeparator.size() + reason.size() + 1);
  line.append(texts::kParseFailurePrefix)
      .append(entry)
      .append(texts::kParseFailureSeparator)
      .append(reason)
      .push_back('\n');
  console.writeErr(line);
}

void convertEntry(const std::string& entry, std::vector<int>& values,
                  Console& console) {
  if (entry.compare(0, kPrefix.size(), kPrefix) != 0) {
    return;
  }
  const std::optional<int> value = hexEntryValue(entry);
  if (!value) {
    reportFailure(console, entry, texts::kConversionFailure);
    return;
  }
  // The list may be long enough to exhaust memory; that entry is reported
  // like any other failure and the rest of the line still gets its turn.
  std::string failure;
  try {
    values.push_back(*value);
    return;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  reportFailure(console, entry, failure);
}

}  // namespace

std::optional<int> hexEntryValue(std::string_view entry) {
  if (entry.substr(0, kPrefix.size()) != kPrefix) {
    return std::nullopt;
  }
  entry.remove_prefix(kPrefix.size());
  // Without the digit check "0xzz" would leave the loop below at once and come back as 0 instead
  // of as a failure.
  if (entry.empty() || hexDigitValue(entry.front()) < 0) {
    return std::nullopt;
  }
  long long value = 0;
  for (const char c : entry) {
    const int digit = hexDigitValue(c);
    if (digit < 0) {
      break;
    }
    value = value * 16 + digit;
    // Tested after each digit, so value is at most 0x7FFFFFFF before the next multiplication and
    // cannot overflow, however many digits follow. "0x80000000" stands at 0x8000000 after seven
    // digits and is refused at the eighth.
    if (value > kMaxEntryValue) {
      return std::nullopt;
    }
  }
  return static_cast<int>(value);
}

std::vector<int> convertEntries(std::string_view line, Console& console) {
  std::vector<int> values;
  std::string entry;
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    removeSpaces(line.substr(0, comma), entry);
    if (!entry.empty()) {
      convertEntry(entry, values, console);
    }
    line.remove_prefix(comma == std::string_view::npos ? line.size()
                                                       : comma + 1);
  }
  return values;
}

std::vector<int> getHexData(Console& console, std::string* line) {
  std::string prompt;
  prompt.append("\n").append(texts::kBytePrompt).append("\n");
  console.writeOut(prompt);
  std::string input;
  if (!console.readLine(input)) {
    input.clear();
  }
  // Converted before the move below, which leaves input with unspecified content.
  std::vector<int> values = convertEntries(input, console);
  if (line != nullptr) {
    *line = std::move(input);
  }
  return values;
}

bool isWholeCharacter(std::string_view line) {
  constexpr std::size_t kCharacterBytes = 8;
  constexpr std::size_t kMaxDigits = 2;
  std::size_t entries = 0;
  std::string entry;
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    removeSpaces(line.substr(0, comma), entry);
    // Steps past the entry before the test for an empty one, or its continue would loop forever.
    line.remove_prefix(comma == std::string_view::npos ? line.size()
                                                       : comma + 1);
    if (entry.empty()) {
      continue;
    }
    // substr throws when its start lies beyond the end, so a one-character entry such as "0" is
    // cut at its own length.
    const std::string_view digits =
        std::string_view(entry).substr(std::min(kPrefix.size(), entry.size()));
    const bool isByte = entry.compare(0, kPrefix.size(), kPrefix) == 0 &&
                        !digits.empty() && digits.size() <= kMaxDigits &&
                        std::all_of(digits.begin(), digits.end(), [](char c) {
                          return hexDigitValue(c) >= 0;
                        });
    if (!isByte || ++entries > kCharacterBytes) {
      return false;
    }
  }
  return entries == kCharacterBytes;
}

}  // namespace quorvane
