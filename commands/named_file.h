// A file the user named, read whole or refused with its path and the
// reason: what show and message (and show --message) share.
#ifndef QUORVANE_COMMANDS_NAMED_FILE_H_
#define QUORVANE_COMMANDS_NAMED_FILE_H_

#include <functional>
#include <string>
#include <string_view>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

// A file or argument was refused; it has been said why.
struct FileRefused {};

// The name that stands for standard input where a file is read, and for
// standard output where one is written.
inline constexpr std::string_view kStandardStream = "-";

// Says "无法读取文件 'PATH'：REASON" and throws FileRefused.
[[noreturn]] void refuseNamedFile(Console& console, std::string_view path,
                                  std::string_view reason);

// The bytes of the file at `path`, of standard input when it is "-".
// Throws FileRefused when it cannot be read or is not there.
std::string readNamedFile(Console& console, Platform& platform,
                          const std::string& path);

// The bytes of the file at `path` (standard input when it is "-") handed
// to `take` piece by piece as they are read: a reader that keeps only what it
// needs reads a file of any size. Throws FileRefused when it cannot be read or
// is not there, and what `take` throws.
void readNamedFilePieces(Console& console, Platform& platform,
                         const std::string& path,
                         const std::function<void(std::string_view)>& take);
// `argument`, the value of `option` (or "TEXT"), as UTF-8. Text that is
// not UTF-8 once read in the locale's character set is refused, its bytes
// shown as \xHH, never decoded as another character set, and so is any
// byte above ASCII where the arguments' character set is ASCII alone:
// throws FileRefused having said so.
std::string utf8Argument(Console& console, Platform& platform,
                         std::string_view option, std::string_view argument);

// `bytes` with every byte outside printable ASCII (and the backslash)
// written as \xHH.
std::string escapedBytes(std::string_view bytes);

// What `run()` returns; 2 when it refused a file (said already), 1 with
// the message when a stream failed or memory ran out: the ends of a
// command that reads files and writes its answer.
int statusOfReadingRun(Console& console, const std::function<int()>& run);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_NAMED_FILE_H_
