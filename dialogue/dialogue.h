// The dialogue: banner, character number, slot, records, pause; cycle
// after cycle until the input ends.
#ifndef QUORVANE_DIALOGUE_DIALOGUE_H_
#define QUORVANE_DIALOGUE_DIALOGUE_H_

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "hexfile/hex_store.h"
#include "records/block_sink.h"

namespace quorvane {

// What the build puts into the banner.
struct BannerSettings {
  std::string webAddress;
  std::string email;
};

// Character numbers the display memory has room for: from 5120 up a slot
// starts beyond address 0xFFFF.
inline constexpr int kFirstCharacterNumber = 1;
inline constexpr int kLastCharacterNumber = 5119;

// `text` centred in a line of 80 bytes filled with `fill`, the odd byte of
// fill on the right, and a line end.
std::string bannerLine(std::string_view text, char fill);

// The three banner lines and the empty line after them.
std::string banner(const BannerSettings& settings);

// True when `s` is one or more ASCII digits.
bool isValidNumber(const std::string& s);

// The number written by the digits of `s` when it lies in
// kFirstCharacterNumber..kLastCharacterNumber; empty otherwise, however
// many digits there are. Expects isValidNumber(s).
std::optional<int> toCharacterNumber(const std::string& s);

// The display's slot for a character number: up to 9 the number itself;
// from 10 up the tens, read as if hexadecimal, and the units, plus one.
int slotOf(int characterNumber);

enum class CycleEnd { kNextCycle, kInputEnded };

// One cycle: banner, number prompt, and, for a good number, the records
// and the pause. Each block of records printed also goes to `sink`, when
// there is one.
CycleEnd runCycle(Console& console, std::string_view bannerText,
                  BlockSink* sink = nullptr);

// The whole run: cycles until the input ends, then flushes the console.
// Returns the exit status:
// 0 when the input ended, 1 when a standard stream failed or memory ran
// out (said on the error stream, as far as it still takes text) or `sink`
// could not keep a block or missed one. The sink hears when the input has
// ended.
int runDialogue(Console& console, const BannerSettings& settings,
                BlockSink* sink = nullptr);

// The whole run with the display's hex file in `store`, named `path` on
// the command line: the file is checked first (status 2, nothing on
// standard output, the dialogue not started, when it cannot be used),
// then every printed block is saved into it: at once at a terminal, else
// whenever the console is about to wait for input and when the input
// ends.
int runDialogueWithHexFile(Console& console, const BannerSettings& settings,
                           HexStore& store, const std::string& path);

}  // namespace quorvane

#endif  // QUORVANE_DIALOGUE_DIALOGUE_H_
