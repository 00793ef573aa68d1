// The floor of the whole-font batch: the least that any tool flushing every
// line must do. It reads its input to the end and writes the expected
// output, which it is handed as a file, with one write(2) a line; or, with
// --writes, one write(2) for each piece of the file that a NUL byte ends,
// without the NUL, to make the very writes the tool makes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool readAll(int fd, std::string& into) {
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count == 0) {
      return true;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    into.append(chunk, static_cast<std::size_t>(count));
  }
}

bool writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::write(STDOUT_FILENO, data, size);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// Writes `text` in pieces, each ended by `end`; a NUL end is dropped, any
// other is written with its piece.
bool writePieces(const std::string& text, char end) {
  const std::size_t kept = end == '\0' ? 0 : 1;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t stop = text.find(end, begin);
    stop = stop == std::string::npos ? text.size() : stop;
    if (!writeAll(text.data() + begin,
                  std::min(stop + kept, text.size()) - begin)) {
      return false;
    }
    begin = stop + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool byWrites = argc == 3 && std::strcmp(argv[1], "--writes") == 0;
  if (argc != 2 && !byWrites) {
    static_cast<void>(std::fprintf(
        stderr, "usage: %s [--writes] EXPECTED-OUTPUT-FILE < input\n",
        argv[0]));
    return 2;
  }
  const char* path = argv[argc - 1];
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  std::string expected;
  if (fd < 0 || !readAll(fd, expected)) {
    std::perror(path);
    return 1;
  }
  ::close(fd);
  std::string input;
  if (!readAll(STDIN_FILENO, input) ||
      !writePieces(expected, byWrites ? '\0' : '\n')) {
    return 1;
  }
  return 0;
}
