/*
 * Compares the paths of one run with each other and tells the caller whether to stop. Both checks
 * report the first clash through tryToSay and return true, so the caller need not print a message
 * of its own. The standard input check looks at the path text alone; the other compares the
 * identities the platform gives, so differently spelled paths can still clash.
 */
#include "commands/same_files.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "console/say.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

void saySameFile(Console& console, const NamedPath& first,
                 const NamedPath& second) {
  std::string text(first.role);
  text.append(" '")
      .append(console.systemText(first.path))
      .append(texts::kSameFileMiddle)
      .append(second.role)
      .append(" '")
      .append(console.systemText(second.path))
      .append(texts::kSameFileSuffix);
  tryToSay(console, text);
}

}  // namespace

bool refuseSharedStandardInput(Console& console,
                               const std::vector<NamedPath>& inputs) {
  const auto isStandardInput = [](const NamedPath& input) {
    return input.path == "-";
  };
  const auto first =
      std::find_if(inputs.begin(), inputs.end(), isStandardInput);
  if (first == inputs.end()) {
    return false;
  }
  // Starting one past the first hit keeps a single "-" from matching itself.
  const auto second = std::find_if(first + 1, inputs.end(), isStandardInput);
  if (second == inputs.end()) {
    return false;
  }
  std::string text(first->role);
  text.append(" '-")
      .append(texts::kSameFileMiddle)
      .append(second->role)
      .append(" '-")
      .append(texts::kOneStandardInputSuffix);
  tryToSay(console, text);
  return true;
}

bool refuseSameFiles(Console& console, Platform& platform,
                     const std::vector<NamedPath>& paths) {
  std::vector<FileIdentity> identities;
  identities.reserve(paths.size());
  std::transform(paths.begin(), paths.end(), std::back_inserter(identities),
                 [&platform](const NamedPath& named) {
                   return platform.identify(named.path);
                 });
  // The later path drives the outer loop, so pairs come as (0,1), (0,2), (1,2), (0,3). No path or
  // one path gives no pair.
  for (std::size_t j = 1; j < paths.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if ((paths[i].written || paths[j].written) &&
          identities[i] == identities[j]) {
        saySameFile(console, paths[i], paths[j]);
        return true;
      }
    }
  }
  return false;
}

}  // namespace quorvane
