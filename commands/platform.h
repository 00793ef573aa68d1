// What the commands take from outside their own logic: the files the user
// names, the fonts, the text of the command line and the character sets
// the system's encodings give. The real one is the platform's; the tests
// give fakes, so every path of a command runs without a process.
#ifndef QUORVANE_COMMANDS_PLATFORM_H_
#define QUORVANE_COMMANDS_PLATFORM_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fonts/char_set.h"
#include "fonts/font.h"
#include "hexfile/file_identity.h"
#include "hexfile/hex_store.h"

namespace quorvane {

class Platform {
 public:
  virtual ~Platform() = default;

  // The store of the file at `path`: the display's hex file, and any other
  // file a command reads whole or replaces whole with the same care.
  virtual std::unique_ptr<HexStore> store(const std::string& path) = 0;

  // Which file `path` names, whatever its spelling; never fails.
  virtual FileIdentity identify(const std::string& path) = 0;

  // Outlines drawn as quorvane::openFont says. Throws FontFailure.
  virtual std::unique_ptr<Font> openFont(const std::string& path,
                                         OutlinePixels outlines) = 0;

  // An argument's text (as the command line gave it) as UTF-8.
  virtual std::string utf8FromArgument(std::string_view argument) = 0;

  // True when the arguments come in a character set of ASCII alone (the C
  // locale's): any other byte in them could be any character set's, and
  // the tool writes GBK there, so a command refuses such bytes rather than
  // guess which characters they are.
  virtual bool argumentsAreAsciiOnly() { return false; }

  // The file's own name, the last part of `path` (an argument), as UTF-8.
  virtual std::string fileName(std::string_view path) = 0;

  virtual std::variant<std::vector<char32_t>, CharSetError> parseCharSet(
      std::string_view utf8) = 0;

  // `codePoint` in GBK, as the tool's texts carry it; nothing when GBK
  // has no such character.
  virtual std::optional<std::string> gbkOf(char32_t codePoint) = 0;

  // Standard input to its end, its bytes as they are (no line ends or
  // character set changed): for a command that reads a text file from it.
  // Throws InputFailure.
  virtual std::string standardInput() = 0;

  // The running program's own file, as UTF-8: where the page lies when it
  // lies beside the program. Empty where nothing asks for it or the system
  // does not tell.
  virtual std::string programPath() { return {}; }

  // The same bytes handed to `take` piece by piece as they come, so that
  // a reader keeps only what it needs. Throws InputFailure, and what
  // `take` throws.
  virtual void standardInputPieces(
      const std::function<void(std::string_view)>& take) {
    take(standardInput());
  }
};

// The platform of the running process.
std::unique_ptr<Platform> makeSystemPlatform();

// The arguments after the program's name as the commands take them: as
// given on POSIX, in UTF-8 read from the wide command line on Windows.
std::vector<std::string> commandArguments(int argc, const char* const* argv);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_PLATFORM_H_
