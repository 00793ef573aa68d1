#include "commands/named_file.h"

#include <new>
#include <optional>
#include <utility>

#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "hexfile/hex_file_sink.h"
#include "texts/texts.h"

namespace quorvane {

void refuseNamedFile(Console& console, std::string_view path,
                     std::string_view reason) {
  std::string text(texts::kFileCannotReadPrefix);
  text.append(console.systemText(path))
      .append(texts::kHexCannotUseSeparator)
      .append(reason);
  tryToSay(console, text);
  throw FileRefused{};
}

std::string readNamedFile(Console& console, Platform& platform,
                          const std::string& path) {
  std::optional<std::string> content;
  try {
    content = platform.store(path)->read();
  } catch (const HexStoreFailure& failure) {
    refuseNamedFile(console, path, storeFailureReason(console, failure));
  }
  if (!content) {
    refuseNamedFile(console, path, texts::kNotFound);
  }
  return std::move(*content);
}

void readNamedFilePieces(Console& console, Platform& platform,
                         const std::string& path,
                         const std::function<void(std::string_view)>& take) {
  bool found = false;
  try {
    found = platform.store(path)->readPieces(take);
  } catch (const HexStoreFailure& failure) {
    refuseNamedFile(console, path, storeFailureReason(console, failure));
  }
  if (!found) {
    refuseNamedFile(console, path, texts::kNotFound);
  }
}

int statusOfReadingRun(Console& console, const std::function<int()>& run) {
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
