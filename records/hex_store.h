// The hex file on disk: read whole, locked against other writers, and
// replaced whole in one step.
#ifndef QUORVANE_RECORDS_HEX_STORE_H_
#define QUORVANE_RECORDS_HEX_STORE_H_

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class HexStoreFailure : public std::runtime_error {
 public:
  enum class Kind { kUnreadable, kLocked, kNotWritten };
  HexStoreFailure(Kind kind, const std::string& what)
      : std::runtime_error(what), kind_(kind) {}
  [[nodiscard]] Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class HexStore {
 public:
  virtual ~HexStore() = default;

  // The file's bytes as they are; empty when there is no file yet. Throws
  // HexStoreFailure (kUnreadable).
  virtual std::optional<std::string> read() = 0;

  // Keeps every other writer of the file out until commit() or unlock().
  // Waits a little for a lock another holds, then throws HexStoreFailure
  // (kLocked); kNotWritten when no lock can be made at all.
  virtual void lock() = 0;

  // Puts `content` in place of the file in one step, keeping its
  // permissions, and releases the lock. On failure the file is as it was,
  // nothing is left behind, the lock is released, and it throws
  // HexStoreFailure (kNotWritten).
  virtual void commit(std::string_view content) = 0;

  // Releases the lock, the file unchanged.
  virtual void unlock() noexcept = 0;

  // The line end a new file gets: the platform's own.
  [[nodiscard]] virtual std::string_view newFileLineEnd() const = 0;
};

// The store of the file at `path`, on this platform.
std::unique_ptr<HexStore> makeHexStore(const std::string& path);

}  // namespace quorvane

#endif  // QUORVANE_RECORDS_HEX_STORE_H_
