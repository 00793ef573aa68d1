// The hex file on a POSIX system. The lock is a file beside the target,
// FILE.lock, created exclusively: it is also where the new content is
// written, so renaming it over FILE replaces the file and releases the
// lock in one step, and a lock on FILE itself could not outlive that
// rename anyway.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "hexfile/hex_store.h"

namespace quorvane {
namespace {

// How long a lock another copy holds is waited for: far longer than any
// save takes, short enough that a lock left by a crash is soon reported.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(20);
// As many links as the system itself follows.
constexpr int kMaxLinks = 40;

[[noreturn]] void failWith(HexStoreFailure::Kind kind, const char* what) {
  throw HexStoreFailure(kind, what);
}

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// `path` with its symbolic links followed, as far as they lead: the file
// a save replaces, so that the link itself stays.
std::string followLinks(std::string path) {
  for (int depth = 0; depth < kMaxLinks; ++depth) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return path;
    }
    std::vector<char> target(static_cast<std::size_t>(status.st_size) + 256);
    const ssize_t length =
        ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      return path;
    }
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.front() == '/') {
      path = std::move(next);
    } else {
      path = directoryOf(path).append(next);
    }
  }
  return path;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// So that the rename itself reaches the disk. Not every file system lets
// a directory be synced; the file's own content is synced already.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

class PosixHexStore : public HexStore {
 public:
  explicit PosixHexStore(std::string path) : path_(std::move(path)) {}
  ~PosixHexStore() override { PosixHexStore::unlock(); }
  PosixHexStore(const PosixHexStore&) = delete;
  PosixHexStore& operator=(const PosixHexStore&) = delete;

  std::optional<std::string> read() override {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) {
        return std::nullopt;
      }
      failWith(HexStoreFailure::Kind::kSystem, "cannot open the file");
    }
    std::string content;
    const bool complete = readAll(fd, content);
    ::close(fd);
    if (!complete) {
      failWith(HexStoreFailure::Kind::kSystem, "cannot read the file");
    }
    return content;
  }

  void checkWritable() override {}

  bool lock() override {
    target_ = followLinks(path_);
    lockPath_ = target_ + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
      lockFd_ = ::open(lockPath_.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (lockFd_ >= 0) {
        return false;
      }
      if (errno != EEXIST) {
        failWith(HexStoreFailure::Kind::kSystem, "cannot create the lock");
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        failWith(HexStoreFailure::Kind::kLocked, "the lock is held");
      }
      std::this_thread::sleep_for(kLockRetry);
    }
  }

  void commit(std::string_view content) override {
    struct stat status {};
    const bool keepMode = ::stat(target_.c_str(), &status) == 0;
    const bool written =
        (!keepMode || ::fchmod(lockFd_, status.st_mode & 07777) == 0) &&
        writeAll(lockFd_, content) && ::fsync(lockFd_) == 0;
    const bool closed = ::close(lockFd_) == 0;
    lockFd_ = -1;
    if (!written || !closed ||
        ::rename(lockPath_.c_str(), target_.c_str()) != 0) {
      ::unlink(lockPath_.c_str());
      failWith(HexStoreFailure::Kind::kSystem, "cannot replace the file");
    }
    syncDirectory(directoryOf(target_));
  }

  void unlock() noexcept override {
    if (lockFd_ >= 0) {
      ::close(lockFd_);
      ::unlink(lockPath_.c_str());
      lockFd_ = -1;
    }
  }

  [[nodiscard]] std::string lockPath() const override { return {}; }

  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

 private:
  static bool readAll(int fd, std::string& content) {
    char buffer[65536];
    for (;;) {
      const ssize_t count = ::read(fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) {
        continue;
      }
      if (count < 0) {
        return false;
      }
      if (count == 0) {
        return true;
      }
      content.append(buffer, static_cast<std::size_t>(count));
    }
  }

  std::string path_;
  std::string target_;
  std::string lockPath_;
  int lockFd_ = -1;
};

}  // namespace

std::unique_ptr<HexStore> makeHexStore(const std::string& path) {
  return std::make_unique<PosixHexStore>(path);
}

}  // namespace quorvane
