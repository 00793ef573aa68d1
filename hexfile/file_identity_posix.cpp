// File identity on POSIX systems: device and inode.
#include <sys/stat.h>

#include <string>
#include <utility>

#include "hexfile/file_identity.h"
#include "hexfile/paths_posix.h"

namespace quorvane {
namespace {

FileIdentity identityOf(const struct stat& status, std::string name) {
  FileIdentity identity;
  identity.known = true;
  identity.device = static_cast<std::uint64_t>(status.st_dev);
  identity.node = static_cast<std::uint64_t>(status.st_ino);
  identity.name = std::move(name);
  return identity;
}

}  // namespace

FileIdentity identifyFile(const std::string& path) {
  // A link that leads nowhere names the file a save would make there.
  const std::string target = followLinks(path);
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) {
    return identityOf(status, "");
  }
  const std::string folder = directoryOf(target);
  const std::string name = target.substr(folder.size());
  if (!name.empty() &&
      ::stat(folder.empty() ? "." : folder.c_str(), &status) == 0) {
    return identityOf(status, name);
  }
  FileIdentity unknown;
  unknown.name = path;
  return unknown;
}

}  // namespace quorvane
