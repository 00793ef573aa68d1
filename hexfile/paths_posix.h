// Paths as a POSIX file system reads them: where the links of a path lead.
#ifndef QUORVANE_HEXFILE_PATHS_POSIX_H_
#define QUORVANE_HEXFILE_PATHS_POSIX_H_

#include <string>

namespace quorvane {

// The folder part of `path` with its slash, "" when it has none.
std::string directoryOf(const std::string& path);

// `path` with its symbolic links followed, as far as they lead: the file
// a save replaces, so that the link itself stays. A link that leads
// nowhere leads to where its file would be; a loop is left to the system
// to report.
std::string followLinks(std::string path);

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_PATHS_POSIX_H_
