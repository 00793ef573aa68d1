// The font file as POSIX opens it: without blocking on a FIFO or a device
// (which are refused for what they are), read whole up to the size limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fonts/font.h"
#include "fonts/font_failures.h"

namespace quorvane {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// The system's `error`, met opening the font to read it or reading it.
[[noreturn]] void failWithErrno(int error, std::string_view path = {}) {
  throw systemFailure(readingError(static_cast<unsigned long>(error), path));
}

std::string readWhole(int fd, std::size_t expected) {
  std::string bytes;
  bytes.reserve(expected);
  char buffer[1U << 16U];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      failWithErrno(errno);
    }
    if (got == 0) {
      return bytes;
    }
    // The file may have grown since fstat.
    if (bytes.size() + static_cast<std::size_t>(got) > kFontFileLimit) {
      throw fileTooLarge();
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::unique_ptr<Font> openFont(const std::string& path,
                               OutlinePixels outlines) {
  const FileDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    failWithErrno(errno, path);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    failWithErrno(errno);
  }
  if (S_ISDIR(status.st_mode)) {
    throw isFolder();
  }
  if (!S_ISREG(status.st_mode)) {
    throw notRegularFile();
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kFontFileLimit) {
    throw fileTooLarge();
  }
  return readFontBytes(
      readWhole(file.get(), static_cast<std::size_t>(status.st_size)),
      outlines);
}

}  // namespace quorvane
