/*
 * Turns a system error into the sentence the user reads: the platform table's reason when it has
 * one, else one built from the system's text and number.
 */
#include "console/system_error.h"

#include "texts/texts.h"

namespace quorvane {

std::string systemErrorReason(Console& console, const SystemError& error) {
  const std::string_view tabled = tabledReason(error);
  if (!tabled.empty()) {
    return std::string(tabled);
  }
  std::string text(texts::kSystemErrorPrefix);
  text.append(console.systemText(error.text))
      .append(texts::kSystemErrorNumberPrefix)
      .append(std::to_string(error.code))
      .append(texts::kSystemErrorNumberSuffix);
  return text;
}

}  // namespace quorvane
