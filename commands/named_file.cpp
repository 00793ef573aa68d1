/*
 * Reads what the user named, checks arguments for UTF-8, and turns failures into a console message
 * and an exit status. FileRefused carries no text: the reason is said first and the exception
 * thrown after it, so whoever catches it has nothing left to say. statusOfReadingRun stands at the
 * outer end and maps what the readers throw to 2 or 1.
 */
#include "commands/named_file.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "console/say.h"
#include "fonts/utf8.h"
#include "hexfile/hex_texts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

bool isAsciiText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, a byte such as 0xE4 is negative and would pass as below 0x80 without
    // the cast.
    return static_cast<unsigned char>(c) < 0x80;
  });
}

}  // namespace

void refuseNamedFile(Console& console, std::string_view path,
                     std::string_view reason) {
  tryToSay(console,
           refusalText(console, texts::kFileCannotReadPrefix, path, reason));
  throw FileRefused{};
}

std::string readNamedFile(Console& console, Platform& platform,
                          const std::string& path) {
  // Outside the try below: a failure of standard input is not refused by path but passes to the
  // caller.
  if (path == kStandardStream) {
    return platform.standardInput();
  }
  std::optional<std::string> content;
  try {
    content = platform.store(path)->read();
  } catch (const HexStoreFailure& failure) {
    refuseNamedFile(console, path, storeFailureReason(console, failure));
  }
  // refuseNamedFile does not return, so an empty `content` here can only mean that the store found
  // no file.
  if (!content) {
    refuseNamedFile(console, path, texts::kNotFound);
  }
  return std::move(*content);
}

void readNamedFilePieces(Console& console, Platform& platform,
                         const std::string& path,
                         const std::function<void(std::string_view)>& take) {
  if (path == kStandardStream) {
    platform.standardInputPieces(take);
    return;
  }
  bool found = false;
  try {
    // `take` runs inside this try, and pieces it was given before a failure are not taken back. A
    // HexStoreFailure is refused with the path; other exceptions pass through.
    found = platform.store(path)->readPieces(take);
  } catch (const HexStoreFailure& failure) {
    refuseNamedFile(console, path, storeFailureReason(console, failure));
  }
  if (!found) {
    refuseNamedFile(console, path, texts::kNotFound);
  }
}

std::string escapedBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped as well, so a typed "\x41" cannot be mistaken for an escaped byte.
    // Byte 0xE4 splits into E and 4 and is shown as \xE4.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown.push_back(c);
    } else {
      shown.append("\\x")
          .append(1, kDigits[byte >> 4U])
          .append(1, kDigits[byte & 0xFU]);
    }
  }
  return shown;
}

std::string utf8Argument(Console& console, Platform& platform,
                         std::string_view option, std::string_view argument) {
  // Asked before the conversion, so the message shows the bytes as they were given.
  if (!isAsciiText(argument) && platform.argumentsAreAsciiOnly()) {
    std::string text(option);
    text.append(" '")
        .append(escapedBytes(argument))
        .append(texts::kNotAsciiArgumentSuffix);
    tryToSay(console, text);
    throw FileRefused{};
  }
  std::string utf8 = platform.utf8FromArgument(argument);
  // Decoded only to learn whether the text is valid; the characters are dropped and the UTF-8
  // bytes returned.
  if (!decodeUtf8(utf8)) {
    std::string text(option);
    text.append(" '")
        .append(escapedBytes(argument))
        .append(texts::kNotUtf8ArgumentSuffix);
    tryToSay(console, text);
    throw FileRefused{};
  }
  return utf8;
}

int statusOfReadingRun(Console& console, const std::function<int()>& run) {
  // Exceptions other than these four kinds are not caught and leave the function.
  try {
    return run();
  } catch (const FileRefused&) {
    return 2;
  } catch (const OutputFailure&) {
    tryToSay(console, texts::kOutputFailure);
    return 1;
  } catch (const InputFailure&) {
    tryToSay(console, texts::kInputFailure);
    return 1;
  } catch (const std::bad_alloc&) {
    tryToSay(console, texts::kNoMemory);
    return 1;
  }
}

}  // namespace quorvane
