#include "hexfile/paths_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// As many links as the system itself follows before it calls it a loop.
constexpr int kMaxLinks = 40;

}  // namespace

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string followLinks(std::string path) {
  for (int depth = 0; depth < kMaxLinks; ++depth) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return path;
    }
    // Some file systems give a link no size: PATH_MAX holds any target.
    std::vector<char> target(
        static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0) +
        PATH_MAX);
    const ssize_t length =
        ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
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

}  // namespace quorvane
