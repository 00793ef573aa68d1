// Which file a path names, whatever its spelling: so that a run can tell
// that two of the paths it was given are one file before it reads or
// writes either of them.
#ifndef QUORVANE_HEXFILE_FILE_IDENTITY_H_
#define QUORVANE_HEXFILE_FILE_IDENTITY_H_

#include <cstdint>
#include <string>

namespace quorvane {

// A file that exists is known by its own identity (device and inode; on
// Windows the volume serial and the file index) and an empty name. One
// that does not exist yet is known by its folder's identity and its name
// (folded to one letter case where the file system ignores case). When
// neither the file nor its folder can be found, the path itself stands
// in, as `name`, with `known` false.
struct FileIdentity {
  bool known = false;
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  std::string name;

  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.known == b.known && a.device == b.device && a.node == b.node &&
           a.name == b.name;
  }
  friend bool operator!=(const FileIdentity& a, const FileIdentity& b) {
    return !(a == b);
  }
};

// The identity of the file at `path` (its links followed), on this
// platform. Opens nothing that could block and never fails: what cannot be
// found falls back as described above.
FileIdentity identifyFile(const std::string& path);

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_FILE_IDENTITY_H_
