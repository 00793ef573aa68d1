// The paths a run was given, judged as a whole before anything is read or
// written: an output must never replace an input or another output.
#ifndef QUORVANE_COMMANDS_SAME_FILES_H_
#define QUORVANE_COMMANDS_SAME_FILES_H_

#include <string>
#include <string_view>
#include <vector>

#include "commands/platform.h"
#include "console/console.h"

namespace quorvane {

struct NamedPath {
  std::string_view role;  // the option that named it, as the user typed it
  std::string path;
  bool written = false;
};

// Finds the first two paths, in the order given, that name one file while
// at least one of them is written; says so, naming both roles and paths,
// and returns true. Two paths that are only read may be one file.
bool refuseSameFiles(Console& console, Platform& platform,
                     const std::vector<NamedPath>& paths);

// Finds the first two inputs, in the order given, that are both "-",
// standard input, which can be read only once; says so, naming both
// roles, and returns true.
bool refuseSharedStandardInput(Console& console,
                               const std::vector<NamedPath>& inputs);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_SAME_FILES_H_
