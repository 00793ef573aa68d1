// The system's errors as the user reads them: one table per platform from
// the system's error number (errno on POSIX, GetLastError's code on
// Windows) to a Chinese reason of texts/texts.h, and the generic reason,
// with the system's own text and number, where the table has none.
#ifndef QUORVANE_CONSOLE_SYSTEM_ERROR_H_
#define QUORVANE_CONSOLE_SYSTEM_ERROR_H_

#include <string>
#include <string_view>

#include "console/console.h"

namespace quorvane {

struct SystemError {
  // errno on POSIX, GetLastError's code on Windows.
  unsigned long code = 0;
  // The system's own text for it, in the locale's character set (UTF-8 on
  // Windows); empty when the system has none.
  std::string text;
  // The file was not there because a folder on its path is not: POSIX
  // says ENOENT for both, Windows has a code of its own.
  bool folderMissing = false;
  // Met opening or reading a file to read it: a refusal then is the right
  // to read it that the user lacks, not a right to write.
  bool reading = false;
};

// The error `code` as the system describes it, met on `path` (empty when
// no path was involved): on POSIX, a missing file is looked into to tell
// a missing folder.
SystemError systemError(unsigned long code, std::string_view path = {});

// The same, met opening or reading a file to read it.
inline SystemError readingError(unsigned long code,
                                std::string_view path = {}) {
  SystemError error = systemError(code, path);
  error.reading = true;
  return error;
}

// The table's Chinese reason for `error` (GBK, with its full stop); empty
// when the table has no entry for it.
std::string_view tabledReason(const SystemError& error);

// The reason the user reads for `error`: the table's, else
// "系统错误：TEXT（错误号 N）。", the system's text converted for the
// console.
std::string systemErrorReason(Console& console, const SystemError& error);

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_SYSTEM_ERROR_H_
