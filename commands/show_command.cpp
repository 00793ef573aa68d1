/*
 * Parses the arguments, reads one display file into a DisplaySheet and hands it to one of four
 * outputs: BDF, message bands, batch lines or drawn glyphs. Usage problems and a standard input
 * named twice end the run before the display is read. The BDF and message outputs return their own
 * status. The other two write to the console, flush, then report bad lines and numbers not shown,
 * either of which turns status 0 into 1.
 */
#include "commands/show_command.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "commands/code_points.h"
#include "commands/display_bdf.h"
#include "commands/display_file.h"
#include "commands/display_sheet.h"
#include "commands/glyph_drawing.h"
#include "commands/message_band.h"
#include "commands/named_file.h"
#include "commands/same_files.h"
#include "commands/show_options.h"
#include "console/say.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "hexfile/hex_texts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

std::string summaryLine(const DisplaySheet& sheet) {
  std::string line(texts::kShowFoundPrefix);
  line.append(std::to_string(sheet.found))
      .append(texts::kShowErasedPrefix)
      .append(std::to_string(sheet.erased))
      .append(texts::kShowOutsidePrefix)
      .append(std::to_string(sheet.outside))
      .append(texts::kShowOutsideSuffix);
  // This count is named when it is not zero, while the three before it appear even as 0.
  if (sheet.above != 0) {
    line.append(texts::kShowAbovePrefix)
        .append(std::to_string(sheet.above))
        .append(texts::kShowAboveSuffix);
  }
  line.append(texts::kFullStop).append("\n\n");
  return line;
}

// The characters the options pick. Erased slots are left out unless
// --all: in a batch fed into another display file they would erase its
// glyphs at those numbers.
std::vector<SheetCharacter> picked(const DisplaySheet& sheet,
                                   const ShowOptions& options) {
  std::vector<SheetCharacter> characters;
  for (const SheetCharacter& character : sheet.characters) {
    // An empty vector means --numbers was not given and picks every number; testing that first
    // also keeps the index off an empty vector.
    const bool wanted =
        options.numbers.empty() ||
        options.numbers[static_cast<std::size_t>(character.number)];
    if (wanted && (!character.erased || options.all)) {
      characters.push_back(character);
    }
  }
  return characters;
}

// "2, 5-9, 5119": each run of consecutive numbers as one range.
std::string numberRanges(const std::vector<int>& numbers) {
  std::string text;
  forEachRun(numbers, [&text](int first, int last) {
    if (!text.empty()) {
      text.append(", ");
    }
    text.append(std::to_string(first));
    // A run of one number has first equal to last and gets no dash, so 3, 4, 9 becomes "3-4, 9".
    if (last != first) {
      text.append("-").append(std::to_string(last));
    }
  });
  return text;
}

void sayNumbers(Console& console, std::string_view prefix,
                const std::vector<int>& numbers) {
  if (!numbers.empty()) {
    tryToSay(console, std::string(prefix)
                          .append(numberRanges(numbers))
                          .append(texts::kFullStop));
  }
}

// Names the numbers --numbers asked for that are not shown: those whose
// slot is erased (unless --all shows them) and those the file has no byte
// of. False when there is one.
bool sayNumbersNotShown(Console& console, const DisplaySheet& sheet,
                        const ShowOptions& options) {
  if (options.numbers.empty()) {
    return true;
  }
  // Has one entry per number, like options.numbers, so one index serves both. If the sheet holds
  // 1, 2 (erased) and 10, then asking for 1-4 without --all puts 2 in erased and 3 and 4 in
  // noData.
  std::vector<bool> held(options.numbers.size());
  std::vector<int> erased;
  for (const SheetCharacter& character : sheet.characters) {
    const auto number = static_cast<std::size_t>(character.number);
    held[number] = true;
    if (options.numbers[number] && character.erased && !options.all) {
      erased.push_back(character.number);
    }
  }
  std::vector<int> noData;
  for (std::size_t number = 0; number < options.numbers.size(); ++number) {
    if (options.numbers[number] && !held[number]) {
      noData.push_back(static_cast<int>(number));
    }
  }
  sayNumbers(console, texts::kNumbersErasedPrefix, erased);
  sayNumbers(console, texts::kNumbersNoDataPrefix, noData);
  return erased.empty() && noData.empty();
}

void writeBatch(Console& console,
                const std::vector<SheetCharacter>& characters) {
  std::string lines;
  for (const SheetCharacter& character : characters) {
    // assign drops the previous character's text, so the buffer holds one number and its byte line
    // at a time. The bytes go out as the sheet has them; the packing options play no part.
    lines.assign(std::to_string(character.number))
        .append("\n")
        .append(byteLine(character.bytes))
        .push_back('\n');
    console.writeOut(lines);
  }
}

// The inputs that "-" makes standard input.
std::vector<NamedPath> standardInputs(const ShowOptions& options) {
  // The order here, display, maps, message file, decides which two roles a refusal names. Roles
  // are views, so they must refer to text that outlives this call, as the literals do.
  std::vector<NamedPath> inputs{{texts::kDisplayFileRole, options.file}};
  std::transform(options.maps.begin(), options.maps.end(),
                 std::back_inserter(inputs), [](const std::string& map) {
                   return NamedPath{"--map", map};
                 });
  if (options.message.file) {
    inputs.push_back({"--message-from", *options.message.file});
  }
  return inputs;
}

int runShow(const ShowOptions& options, Console& console, Platform& platform) {
  if (refuseSharedStandardInput(console, standardInputs(options))) {
    return 2;
  }
  const DisplaySheet sheet = readDisplayFile(console, platform, options.file);
  // Must come before the test on maps: --bdf also requires a map, so the other order would send a
  // BDF run to drawMessageBands.
  if (options.bdf) {
    return writeDisplayBdf(sheet, {options.maps, options.packing, options.all},
                           console, platform);
  }
  if (!options.maps.empty()) {
    return drawMessageBands(
        sheet, {options.maps, options.message, options.packing, options.ascii},
        console, platform);
  }
  const std::vector<SheetCharacter> characters = picked(sheet, options);
  if (options.batch) {
    writeBatch(console, characters);
  } else {
    // Block characters need both a console that shows them and no --ascii.
    const DrawingStyle style = options.ascii || !console.showsBlockCharacters()
                                   ? DrawingStyle::kAscii
                                   : DrawingStyle::kBlocks;
    console.writeOut(summaryLine(sheet));
    console.writeOut(drawCharacters(characters, options.packing,
                                    console.outputColumns(), style));
  }
  console.flush();
  // Both reports run before their results are combined. Calling them inside the && would skip the
  // numbers report whenever a line was bad.
  const bool linesGood = sayBadLines(console, sheet, options.file);
  const bool numbersShown = sayNumbersNotShown(console, sheet, options);
  return linesGood && numbersShown ? 0 : 1;
}

}  // namespace

int runShowCommand(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform) {
  const auto parsed = parseShowOptions(arguments);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
    return showCommandUsageError(console, showCommandHelp(), *problem);
  }
  // The variant can hold just ShowOptions by now, as a UsageProblem has already returned, so
  // std::get does not throw.
  return statusOfReadingRun(console, [&] {
    return runShow(std::get<ShowOptions>(parsed), console, platform);
  });
}

}  // namespace quorvane
