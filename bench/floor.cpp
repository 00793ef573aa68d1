// The floors of the whole-font batch. It reads its input to the end and
// writes the expected output, which it is handed as a file, with one
// write(2) a line: the least that any tool flushing every line must do;
// or, with --pieces, in pieces of 64 KiB: about the least any tool must do
// that reads the input and writes the output.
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

bool writeLines(const std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t newline = text.find('\n', begin);
    const std::size_t end =
        newline == std::string::npos ? text.size() : newline + 1;
    if (!writeAll(text.data() + begin, end - begin)) {
      return false;
    }
    begin = end;
  }
  return true;
}

bool writePieces(const std::string& text) {
  constexpr std::size_t kPiece = std::size_t{64} * 1024;
  for (std::size_t begin = 0; begin < text.size(); begin += kPiece) {
    if (!writeAll(text.data() + begin, std::min(kPiece, text.size() - begin))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool inPieces = argc == 3 && std::strcmp(argv[1], "--pieces") == 0;
  if (argc != 2 && !inPieces) {
    static_cast<void>(std::fprintf(
        stderr, "usage: %s [--pieces] EXPECTED-OUTPUT-FILE < input\n",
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
      !(inPieces ? writePieces(expected) : writeLines(expected))) {
    return 1;
  }
  return 0;
}
