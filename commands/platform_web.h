// The commands' platform in the page: the files are those the page hands
// in, their bytes already read by the browser; what a command writes stays
// in memory for the page to take; texts in GBK come from the browser's
// own GBK decoder.
#ifndef QUORVANE_COMMANDS_PLATFORM_WEB_H_
#define QUORVANE_COMMANDS_PLATFORM_WEB_H_

#include <map>
#include <memory>
#include <string>

#include "commands/platform.h"

namespace quorvane {

// The files of a run in the page, by the name the page gives each.
struct WebFiles {
  std::map<std::string, std::string> handed;
  std::map<std::string, std::string> written;
};

std::unique_ptr<Platform> makeWebPlatform(WebFiles& files);

// `utf8` in GBK as the tool's texts carry it, a character GBK lacks
// written as '?'.
std::string gbkOfUtf8(Platform& platform, std::string_view utf8);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_PLATFORM_WEB_H_
