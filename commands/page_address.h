// Where the banner sends the user when the page lies beside the program,
// as it does in the Windows zip: the program's folder is known only once it
// runs, wherever the zip was unpacked.
#ifndef QUORVANE_COMMANDS_PAGE_ADDRESS_H_
#define QUORVANE_COMMANDS_PAGE_ADDRESS_H_

#include <string>
#include <string_view>

#include "commands/code_points.h"

namespace quorvane {

// The file address of `pageName` in the folder of the Windows program at
// `programPath` (UTF-8, a drive's path, a network share's or either behind
// the long-path prefix \\?\), as the banner shows it: "file:///C:/..." or
// "file://server/share/...". Spaces and the characters an address gives a
// meaning of its own (%, #, ? ...) are escaped; a character `gbkOf` can
// show stays itself so that a Chinese folder reads as Chinese, and one it
// cannot is escaped as its UTF-8, as browsers read it. `pageName` alone
// when the path names no folder.
std::string pageBesideProgram(std::string_view programPath,
                              std::string_view pageName,
                              const CharacterText& gbkOf);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_PAGE_ADDRESS_H_
