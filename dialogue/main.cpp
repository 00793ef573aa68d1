#include "console/console.h"
#include "dialogue/banner_settings.h"
#include "dialogue/dialogue.h"

int main() {
  const quorvane::BannerSettings settings{QUORVANE_WEB_ADDRESS, QUORVANE_EMAIL};
  const auto console = quorvane::makeStandardConsole();
  return quorvane::runDialogue(*console, settings);
}
