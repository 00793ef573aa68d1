/*
 * Runs the dialogue and turns the way it ends into an exit status. A cycle prints banner and
 * prompt, reads a line, checks it for digits and then for range, and passes the slot to translate
 * along with the sink. runDialogue repeats cycles until the input ends; runDialogueWithHexFile
 * puts a checked HexFileSink around that run.
 */
#include "dialogue/dialogue.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "console/say.h"
#include "hexfile/hex_file_sink.h"
#include "records/record_writer.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// Counted in bytes, which match columns in GBK: a Chinese character takes two of each.
constexpr std::size_t kBannerWidth = 80;

void writeLine(Console& console, std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  console.writeOut(line);
}

}  // namespace

std::string bannerLine(std::string_view text, char fill) {
  // The comparison keeps the unsigned subtraction from wrapping; a text of 80 bytes or more gets
  // no fill and is not cut. A text of 77 leaves 3: one before it, two after.
  const std::size_t fillWidth =
      text.size() < kBannerWidth ? kBannerWidth - text.size() : 0;
  const std::size_t left = fillWidth / 2;
  std::string line(left, fill);
  line.append(text).append(fillWidth - left, fill).push_back('\n');
  return line;
}

std::string banner(const BannerSettings& settings) {
  std::string link;
  link.append(texts::kLinkPrefix)
      .append(settings.webAddress)
      .append(texts::kLinkSuffix);
  return bannerLine(texts::kTitle, '-') + bannerLine(link, ' ') +
         bannerLine(settings.email, ' ') + "\n";
}

bool isValidNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(),
                                   [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> toCharacterNumber(const std::string& s) {
  int value = 0;
  for (const char c : s) {
    value = value * 10 + (c - '0');
    // Checked at each digit, so value is at most 5119 before the next multiplication and never
    // passes 51199, however long the input. Leading zeros do no harm: "0007" is 7.
    if (value > kLastCharacterNumber) {
      return std::nullopt;
    }
  }
  if (value < kFirstCharacterNumber) {
    return std::nullopt;
  }
  return value;
}

int slotOf(int characterNumber) {
  // 19 gives 1 * 16 + 9 + 1 = 26 and 20 gives 2 * 16 + 0 + 1 = 33, so the slots have gaps between
  // tens.
  if (characterNumber > 9) {
    return (characterNumber / 10) * 16 + characterNumber % 10 + 1;
  }
  return characterNumber;
}

CycleEnd runCycle(Console& console, std::string_view bannerText,
                  BlockSink* sink) {
  std::string opening(bannerText);
  opening.append(texts::kNumberPrompt).push_back('\n');
  console.writeOut(opening);
  std::string input;
  if (!console.readLine(input)) {
    return CycleEnd::kInputEnded;
  }
  // Must come before toCharacterNumber, which subtracts '0' from whatever it is given.
  if (!isValidNumber(input)) {
    writeLine(console, texts::kInvalidNumber);
    return CycleEnd::kNextCycle;
  }
  const std::optional<int> characterNumber = toCharacterNumber(input);
  if (!characterNumber) {
    writeLine(console, texts::kNumberOutOfRange);
    return CycleEnd::kNextCycle;
  }
  translate(console, slotOf(*characterNumber), sink, *characterNumber);
  writeLine(console, texts::kContinue);
  console.pause();
  return CycleEnd::kNextCycle;
}

int runDialogue(Console& console, const BannerSettings& settings,
                BlockSink* sink) {
  const std::string bannerText = banner(settings);
  try {
    while (runCycle(console, bannerText, sink) == CycleEnd::kNextCycle) {
    }
    // The sink is finished before the flush, so a failing standard output does not keep it from
    // hearing of the end.
    if (sink != nullptr) {
      sink->finish();
    }
    console.flush();
    if (sink != nullptr && sink->missedAny()) {
      return 1;
    }
  } catch (const SinkFailure&) {
    return 1;
  } catch (const OutputFailure&) {
    tryToSay(console, texts::kOutputFailure);
    return 1;
  } catch (const InputFailure&) {
    tryToSay(console, texts::kInputFailure);
    return 1;
  } catch (const std::bad_alloc&) {
    // By now the unwinding has freed the line that took the memory, so
    // the message finds room.
    tryToSay(console, texts::kOutOfMemory);
    return 1;
  }
  return 0;
}

int runDialogueWithHexFile(Console& console, const BannerSettings& settings,
                           HexStore& store, const std::string& path) {
  HexFileSink sink(store, console, path, console.inputIsTerminal());
  try {
    if (!sink.check()) {
      return 2;
    }
  } catch (const OutputFailure&) {
    // Still 2, not 1, because the dialogue has not started.
    return 2;
  }
  console.setBeforeInputWait([&sink] { sink.save(); });
  const int status = runDialogue(console, settings, &sink);
  // The callback refers to the local sink, so it is removed before the sink goes out of scope.
  console.setBeforeInputWait({});
  return status;
}

}  // namespace quorvane
