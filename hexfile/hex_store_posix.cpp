// The hex file on a POSIX system.
//
// The lock is a file beside the file the links lead to, FILE.lock. It is
// created only when it does not exist, and its creator holds an advisory
// lock (flock) on it for as long as it exists. The system drops that lock
// when its holder dies, so a FILE.lock that nobody holds a flock on was
// left by a writer that no longer runs (SIGKILL, a crash, a power loss):
// the next writer removes it and makes its own. Whoever holds the flock
// checks that the path still names the file it holds, since a file it
// opened may have been taken over and removed in the meantime.
//
// The lock file is also where the new content is written: renaming it
// over FILE, the flock still held, replaces the file in one step and ends
// the lock; a lock on FILE itself could not outlive that rename anyway.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "hexfile/hex_store.h"
#include "hexfile/paths_posix.h"

namespace quorvane {
namespace {

// How long a lock whose writer still runs is waited for: far longer than
// any save takes, short enough that the user soon hears of it.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(20);
// How long ago an unheld lock file must have been changed to be taken for
// one left behind (whole seconds: a file's time is compared with the
// clock's).
constexpr auto kStaleAge = std::chrono::seconds(2);
// Room the hex file code has to add records without moving the content.
constexpr std::size_t kReadSlack = std::size_t{256} * 1024;
constexpr std::size_t kPieceSize = 65536;
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// A large file is read into fresh memory, which the system hands out a
// page at a time as the read first touches it: for a 16 MiB file, 4096
// faults that cost more than reading the file itself. In 2 MiB pages it
// takes a few. Only advice: where the system declines, it reads the same.
void adviseLargePages(const char* begin, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} * 1024 * 1024;
  const auto first = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t start = (first + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (first + size) & ~(kLargePage - 1);
  if (end > start) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page-aligned part.
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
#else
  static_cast<void>(begin);
  static_cast<void>(size);
#endif
}

[[noreturn]] void failWith(HexStoreFailure::Kind kind, const char* what) {
  throw HexStoreFailure(kind, what);
}

// A folder, FIFO, device or socket is never read or replaced.
void refuseUnlessRegular(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) {
    failWith(HexStoreFailure::Kind::kFolder, "a folder");
  }
  if (!S_ISREG(status.st_mode)) {
    failWith(HexStoreFailure::Kind::kNotRegularFile, "not a regular file");
  }
}

// The system's `error`, met on `path` (a missing folder is told from a
// missing file by it).
[[noreturn]] void failWithError(int error, std::string_view path = {}) {
  throw HexStoreFailure(systemError(static_cast<unsigned long>(error), path));
}

// The same, met opening the file to read it or reading it.
[[noreturn]] void failReading(int error, std::string_view path = {}) {
  throw HexStoreFailure(readingError(static_cast<unsigned long>(error), path));
}

// ---------------------------------------------------------------------
// The ending signals while a lock file exists. A handler may touch only
// static storage, and only through async-signal-safe calls (unlink,
// sigaction, raise): hence a path buffer of fixed size and a sig_atomic_t
// flag, set only while the file at that path is this process's lock. The
// flag is set and cleared with the signals blocked, so a signal never
// comes between the lock file's creation (or removal, or rename) and the
// flag telling of it.
//
// The console's pause has a guard of its own for the same signals (it
// puts the terminal's modes back). A save and the pause never overlap;
// each installs its handlers for its own span and puts the previous ones
// back after it, so either finds the other's already gone.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kEndingSignals);

char lockPathForSignals[PATH_MAX];
volatile sig_atomic_t lockFileIsOurs = 0;

void removeLockAndDie(int signalNumber) {
  if (lockFileIsOurs != 0) {
    ::unlink(lockPathForSignals);
    lockFileIsOurs = 0;
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signalNumber, &fallback, nullptr);
  // Delivered as soon as this handler returns, with the default action:
  // the process ends as that signal ends it.
  (void)::raise(signalNumber);
}

sigset_t endingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signalNumber : kEndingSignals) {
    sigaddset(&set, signalNumber);
  }
  return set;
}

// Holds the ending signals back for its lifetime.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = endingSignalSet();
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Installs removeLockAndDie for each ending signal that is not ignored
// (a signal the user's shell made the tool ignore, as nohup does SIGHUP,
// stays ignored), and puts back what was there before.
class LockSignalHandlers {
 public:
  void install() {
    if (installed_) {
      return;
    }
    struct sigaction action {};
    action.sa_handler = removeLockAndDie;
    action.sa_mask = endingSignalSet();
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      replaced_[i] = false;
      if (::sigaction(kEndingSignals[i], nullptr, &previous_[i]) != 0 ||
          previous_[i].sa_handler == SIG_IGN) {
        continue;
      }
      replaced_[i] =
          ::sigaction(kEndingSignals[i], &action, &previous_[i]) == 0;
    }
    installed_ = true;
  }
  void restore() noexcept {
    if (!installed_) {
      return;
    }
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      if (replaced_[i]) {
        ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
      }
    }
    installed_ = false;
  }

 private:
  bool installed_ = false;
  bool replaced_[kSignalCount] = {};
  struct sigaction previous_[kSignalCount] {};
};

// ---------------------------------------------------------------------

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      if (written == 0) {
        errno = EIO;
      }
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Whether `path` names the file open as `fd` (without following a link).
bool namesFile(const std::string& path, int fd) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool flockRetrying(int fd, int operation) {
  while (::flock(fd, operation) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

class PosixHexStore : public HexStore {
 public:
  explicit PosixHexStore(std::string path) : path_(std::move(path)) {}
  ~PosixHexStore() override { PosixHexStore::unlock(); }
  PosixHexStore(const PosixHexStore&) = delete;
  PosixHexStore& operator=(const PosixHexStore&) = delete;

  void checkWritable() override {
    resolve();
    struct stat status {};
    if (::stat(target_.c_str(), &status) != 0) {
      if (errno == ENOENT) {
        // No file yet: the lock, made in its folder, tells whether a save
        // could make one there.
        return;
      }
      failWithError(errno);
    }
    checkTarget(status);
  }

  std::optional<std::string> read() override {
    const int fd = openToRead();
    if (fd < 0) {
      return std::nullopt;
    }
    std::string content;
    try {
      readWhole(fd, content);
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
    existedAtRead_ = true;
    return content;
  }

  bool readPieces(const std::function<void(std::string_view)>& take) override {
    const int fd = openToRead();
    if (fd < 0) {
      return false;
    }
    try {
      readEachPiece(fd, take);
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
    existedAtRead_ = true;
    return true;
  }

  bool lock() override {
    resolve();
    existedAtRead_.reset();
    if (lockPath_.size() >= sizeof lockPathForSignals) {
      failWithError(ENAMETOOLONG);
    }
    handlers_.install();
    try {
      return takeLock();
    } catch (...) {
      handlers_.restore();
      throw;
    }
  }

  void commit(std::string_view content) override {
    if (lockFd_ < 0) {
      failWithError(EBADF);
    }
    // The new file gets the mode of the file it replaces, never a wider
    // one: a mode that cannot be read fails the save.
    struct stat status {};
    if (::stat(target_.c_str(), &status) == 0) {
      try {
        checkTarget(status);
      } catch (...) {
        unlock();
        throw;
      }
      // Root's save keeps the owner too; anyone else's keeps what it
      // may (a group of theirs). Either way the mode below stays.
      if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
        if (::fchown(lockFd_, status.st_uid, status.st_gid) != 0 &&
            ::fchown(lockFd_, static_cast<uid_t>(-1), status.st_gid) != 0) {
          // Not even the group: the new file keeps the user's own, and
          // the mode below still holds.
        }
      }
      if (::fchmod(lockFd_, status.st_mode & 07777) != 0) {
        abandon(errno);
      }
    } else if (errno != ENOENT || existedAtRead_.value_or(false)) {
      // A file that was read a moment ago cannot be missing now.
      abandon(errno);
    }
    // A new file keeps the lock file's mode: 0666 less the umask.
    if (!writeAll(lockFd_, content) || ::fsync(lockFd_) != 0) {
      abandon(errno);
    }
    {
      SignalsHeld held;
      if (::rename(lockPath_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(lockPath_.c_str());
        lockFileIsOurs = 0;
        release();
        failWithError(error, target_);
      }
      lockFileIsOurs = 0;
    }
    // The rename itself reaches the disk only with the folder; the flock
    // is held until then, so the next writer reads what is on the disk.
    const int synced = syncDirectory();
    release();
    if (synced != 0) {
      failWithError(synced);
    }
  }

  void unlock() noexcept override {
    if (lockFd_ < 0) {
      return;
    }
    {
      SignalsHeld held;
      ::unlink(lockPath_.c_str());
      lockFileIsOurs = 0;
    }
    release();
  }

  [[nodiscard]] std::string lockPath() const override { return lockPath_; }

  [[nodiscard]] std::string_view newFileLineEnd() const override {
    return "\n";
  }

 private:
  void resolve() {
    target_ = followLinks(path_);
    lockPath_ = target_ + ".lock";
  }

  // Refuses what a save must not replace: not a regular file, or a file
  // this user may not write or that has no write bit at all (root's own
  // right to write it does not count: the user said "do not write this").
  // A file this user may not read is said as such first: a save reads it
  // before anything else.
  void checkTarget(const struct stat& status) const {
    refuseUnlessRegular(status);
    if (::faccessat(AT_FDCWD, target_.c_str(), R_OK, AT_EACCESS) != 0) {
      failReading(errno);
    }
    if ((status.st_mode & kAnyWriteBit) == 0) {
      failWith(HexStoreFailure::Kind::kReadOnly, "read-only");
    }
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      if (error == EACCES || error == EPERM) {
        failWith(HexStoreFailure::Kind::kReadOnly, "read-only");
      }
      failWithError(error);
    }
  }

  // The whole of the regular file open as `fd`, with room for the
  // records a save adds. Anything else is refused unread.
  static void readWhole(int fd, std::string& content) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      failWithError(errno);
    }
    refuseUnlessRegular(status);
    const auto size = static_cast<std::size_t>(status.st_size);
    try {
      content.reserve(size + kReadSlack);
    } catch (const std::length_error&) {
      throw std::bad_alloc();
    }
    adviseLargePages(content.data(), content.capacity());
    content.resize(size);
    std::size_t filled = 0;
    for (;;) {
      if (filled == content.size()) {
        // The file may have grown since fstat: read on to its end.
        content.resize(filled + 65536);
      }
      const ssize_t count =
          ::read(fd, content.data() + filled, content.size() - filled);
      if (count < 0 && errno == EINTR) {
        continue;
      }
      if (count < 0) {
        failWithError(errno);
      }
      if (count == 0) {
        content.resize(filled);
        return;
      }
      filled += static_cast<std::size_t>(count);
    }
  }

  // The file opened to be read; -1 when there is none. Never blocks,
  // whatever the path names by now: a FIFO opens at once, and is refused
  // before anything is read from it.
  int openToRead() {
    if (lockFd_ < 0) {
      resolve();
    }
    const int fd =
        ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      // No file yet, unless no folder either: that is said as it is.
      if (error != ENOENT || systemError(ENOENT, target_).folderMissing) {
        failReading(error, target_);
      }
      existedAtRead_ = false;
    }
    return fd;
  }

  // The regular file open as `fd`, 64 KiB at a time into one buffer;
  // anything else is refused unread.
  static void readEachPiece(int fd,
                            const std::function<void(std::string_view)>& take) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      failWithError(errno);
    }
    refuseUnlessRegular(status);
    std::vector<char> buffer(kPieceSize);
    for (;;) {
      const ssize_t count = ::read(fd, buffer.data(), buffer.size());
      if (count < 0 && errno == EINTR) {
        continue;
      }
      if (count < 0) {
        failWithError(errno);
      }
      if (count == 0) {
        return;
      }
      take(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
  }

  // The lock loop: make the lock file, or wait for the writer that holds
  // it, or take over one that nobody holds.
  bool takeLock() {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    bool tookOver = false;
    int lastRefusal = 0;
    for (;;) {
      if (createLock()) {
        return tookOver;
      }
      switch (inspectLock()) {
        case Found::kGone:
          continue;
        case Found::kStaleRemoved:
          tookOver = true;
          continue;
        case Found::kHeld:
          lastRefusal = 0;
          break;
        case Found::kUnreadable:
          lastRefusal = EACCES;
          break;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        if (lastRefusal != 0) {
          failWithError(lastRefusal);
        }
        failWith(HexStoreFailure::Kind::kLocked, "locked");
      }
      std::this_thread::sleep_for(kLockRetry);
    }
  }

  // True when the lock is now this process's; false when a lock file is
  // there already.
  bool createLock() {
    SignalsHeld held;
    const int fd = ::open(lockPath_.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) {
        return false;
      }
      failWithError(errno, lockPath_);
    }
    // Anyone else holds a new lock file only for a moment: to look at it,
    // or, when it took it for one left behind, to remove it.
    if (!flockRetrying(fd, LOCK_EX)) {
      const int error = errno;
      if (namesFile(lockPath_, fd)) {
        ::unlink(lockPath_.c_str());
      }
      ::close(fd);
      failWithError(error);
    }
    if (!namesFile(lockPath_, fd)) {
      // Taken for a lock left behind and removed before it was held.
      ::close(fd);
      return false;
    }
    std::memcpy(lockPathForSignals, lockPath_.c_str(), lockPath_.size() + 1);
    lockFileIsOurs = 1;
    lockFd_ = fd;
    return true;
  }

  enum class Found { kGone, kHeld, kUnreadable, kStaleRemoved };

  // What the lock file that is there is: held by a writer that runs, or
  // left behind (then removed), or gone already.
  [[nodiscard]] Found inspectLock() const {
    const int fd =
        ::open(lockPath_.c_str(),
               O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT) {
        return Found::kGone;
      }
      if (error == EACCES) {
        return Found::kUnreadable;
      }
      failWithError(error);
    }
    const Found found = judgeLock(fd);
    ::close(fd);
    return found;
  }

  [[nodiscard]] Found judgeLock(int fd) const {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK || error == EINTR) {
        return Found::kHeld;
      }
      failWithError(error);
    }
    if (!namesFile(lockPath_, fd)) {
      return Found::kGone;
    }
    if (!leftLongAgo(fd)) {
      return Found::kHeld;
    }
    // Held here, and the path names it: no one else can remove or replace
    // it now.
    if (::unlink(lockPath_.c_str()) != 0 && errno != ENOENT) {
      failWithError(errno);
    }
    return Found::kStaleRemoved;
  }

  // An unheld lock file is one left behind only when it was last changed
  // a while ago: its creator holds it a moment after creating it, and
  // until then it looks just as unheld. A time far ahead of the clock
  // (another machine's, on a network file system) cannot tell, so it is
  // taken for old.
  static bool leftLongAgo(int fd) {
    struct stat status {};
    struct timespec now {};
    if (::fstat(fd, &status) != 0 ||
        ::clock_gettime(CLOCK_REALTIME, &now) != 0) {
      return false;
    }
    const auto age = now.tv_sec - status.st_ctim.tv_sec;
    return age >= kStaleAge.count() || age <= -kStaleAge.count();
  }

  // Removes nothing: ends the flock and puts the signal handlers back.
  void release() noexcept {
    ::close(lockFd_);
    lockFd_ = -1;
    handlers_.restore();
  }

  // A save that cannot go on: the lock file goes, the lock ends.
  [[noreturn]] void abandon(int error) {
    unlock();
    failWithError(error);
  }

  // 0 or the errno of the folder's sync. A file system that cannot sync
  // a folder (EINVAL) has nothing more to make sure of. A failure here
  // comes after the rename: the file is new, the save still reported as
  // failed, since it may not last.
  [[nodiscard]] int syncDirectory() const {
    const std::string directory = directoryOf(target_);
    const int fd = ::open(directory.empty() ? "." : directory.c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      // A folder this user may write but not read cannot be synced.
      return errno == EACCES ? 0 : errno;
    }
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL) {
      error = errno;
    }
    ::close(fd);
    return error;
  }

  std::string path_;
  std::string target_;
  std::string lockPath_;
  int lockFd_ = -1;
  // Whether the last read under this lock found a file.
  std::optional<bool> existedAtRead_;
  LockSignalHandlers handlers_;
};

}  // namespace

std::unique_ptr<HexStore> makeHexStore(const std::string& path) {
  return std::make_unique<PosixHexStore>(path);
}

}  // namespace quorvane
