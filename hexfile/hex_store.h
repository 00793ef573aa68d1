// The hex file on disk: checked, read whole, locked against other writers,
// and replaced whole in one step.
#ifndef QUORVANE_HEXFILE_HEX_STORE_H_
#define QUORVANE_HEXFILE_HEX_STORE_H_

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "console/system_error.h"

namespace quorvane {

// Why the file cannot be used or saved. For kSystem, systemError() is the
// system's error, what() its own text (strerror, FormatMessage) in the
// locale's character set (UTF-8 on Windows).
class HexStoreFailure : public std::runtime_error {
 public:
  enum class Kind {
    kFolder,          // a directory
    kNotRegularFile,  // a FIFO, device or socket
    kReadOnly,        // this user may not write it, or it has no write bit
    kLocked,          // a writer that still runs holds the lock
    kSystem,          // anything else: what() says what
  };
  HexStoreFailure(Kind kind, const std::string& what)
      : std::runtime_error(what), kind_(kind) {
    error_.text = what;
  }
  explicit HexStoreFailure(SystemError error)
      : std::runtime_error(error.text),
        kind_(Kind::kSystem),
        error_(std::move(error)) {}
  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] const SystemError& systemError() const { return error_; }

 private:
  Kind kind_;
  SystemError error_;
};

class HexStore {
 public:
  virtual ~HexStore() = default;

  // Makes sure a save may replace the file: it (its links followed) is a
  // regular file or does not exist, and this user may write it. Opens
  // nothing that could block. Throws HexStoreFailure.
  virtual void checkWritable() = 0;

  // The file's bytes as they are; empty when there is no file yet. Reads
  // only a regular file, never waiting on it. Throws HexStoreFailure.
  virtual std::optional<std::string> read() = 0;

  // The same bytes as read(), handed to `take` piece by piece as they are
  // read, so that a reader keeps only what it needs of a file of any size;
  // false, nothing handed, when there is no file. Throws HexStoreFailure,
  // and what `take` throws.
  virtual bool readPieces(const std::function<void(std::string_view)>& take) {
    const std::optional<std::string> content = read();
    if (content) {
      take(*content);
    }
    return content.has_value();
  }

  // Keeps every other writer of the file out until commit() or unlock().
  // Waits a little for a lock whose writer still runs, then throws
  // HexStoreFailure (kLocked); kSystem when no lock can be made at all.
  // Returns true when it took over a lock left by a writer that no longer
  // runs.
  virtual bool lock() = 0;

  // Puts `content` in place of the file in one step, keeping its
  // permissions, and releases the lock. A file that the last read under
  // this lock found, and that is gone by now, is not made anew: that
  // fails. On failure the file is as it was, nothing is left behind, the
  // lock is released, and it throws HexStoreFailure.
  virtual void commit(std::string_view content) = 0;

  // Releases the lock, the file unchanged.
  virtual void unlock() noexcept = 0;

  // The lock's path, beside the file the links lead to, in the
  // locale's character set: for the message that a stale one was cleared.
  [[nodiscard]] virtual std::string lockPath() const = 0;

  // The line end a new file gets: the platform's own.
  [[nodiscard]] virtual std::string_view newFileLineEnd() const = 0;
};

// The store of the file at `path`, on this platform.
std::unique_ptr<HexStore> makeHexStore(const std::string& path);

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_STORE_H_
