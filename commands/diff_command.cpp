#include "commands/diff_command.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "commands/code_points.h"
#include "commands/diff_options.h"
#include "commands/display_diff.h"
#include "commands/display_file.h"
#include "commands/glyph_drawing.h"
#include "commands/message_input.h"
#include "commands/message_map.h"
#include "commands/named_file.h"
#include "commands/same_files.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr std::size_t kColumn = kGlyphSize + 2;  // a glyph and its gap

std::string summaryLines(const DisplayDifference& difference) {
  std::string text;
  text.append(std::to_string(difference.changed))
      .append(texts::kDiffChangedSuffix)
      .append(std::to_string(difference.onlyOld))
      .append(texts::kDiffOnlyOldSuffix)
      .append(std::to_string(difference.onlyNew))
      .append(texts::kDiffOnlyNewSuffix)
      .append(std::to_string(difference.erased))
      .append(texts::kDiffErasedSuffix)
      .append(std::to_string(difference.outside))
      .append(texts::kDiffOutsideSuffix)
      .append(std::to_string(difference.beyondRanges))
      .append(texts::kDiffBeyondSuffix)
      .append("\n");
  return text;
}

std::string_view changeText(CharacterChange change) {
  switch (change) {
    case CharacterChange::kOnlyOld:
      return texts::kDiffOnlyOld;
    case CharacterChange::kOnlyNew:
      return texts::kDiffOnlyNew;
    case CharacterChange::kErased:
      return texts::kDiffErased;
    case CharacterChange::kChanged:
      break;
  }
  return texts::kDiffChanged;
}

// "25 欢：不同": the number, the character the maps give it (its code
// point where GBK has no such character), the change.
std::string headingOf(const CharacterDifference& character,
                      const std::optional<MessageMap>& map,
                      Platform& platform) {
  std::string line = std::to_string(character.number);
  if (map) {
    if (const auto c = map->characterAt(character.number)) {
      const std::optional<std::string> gbk = platform.gbkOf(*c);
      line.append(" ").append(gbk ? *gbk : codePointName(*c));
    }
  }
  line.append(texts::kFullWidthColon)
      .append(changeText(character.change))
      .push_back('\n');
  return line;
}

// The dots lit in one glyph and dark in the other.
Glyph changedDots(const Glyph& older, const Glyph& newer) {
  Glyph dots;
  for (std::size_t y = 0; y < kGlyphSize; ++y) {
    for (std::size_t x = 0; x < kGlyphSize; ++x) {
      dots.rows[y][x] = older.rows[y][x] != newer.rows[y][x];
    }
  }
  return dots;
}

// The old glyph, the new one and the dots that changed, side by side
// under their labels, then an empty line.
std::string drawnChange(const CharacterDifference& character, Packing packing,
                        DrawingStyle style) {
  const Glyph older = unpack(character.oldBytes, packing);
  const Glyph newer = unpack(character.newBytes, packing);
  const Glyph drawn[] = {older, newer, changedDots(older, newer)};
  std::string text("OLD");
  text.append(kColumn - 3, ' ').append("NEW").append(kColumn - 3, ' ');
  text.append(texts::kDiffDotsLabel).push_back('\n');
  const std::size_t step = style == DrawingStyle::kAscii ? 1 : 2;
  std::string line;
  for (std::size_t row = 0; row < kGlyphSize; row += step) {
    line.clear();
    for (const Glyph& glyph : drawn) {
      appendGlyphLine(line, glyph, row, style);
      line.append(kColumn - kGlyphSize, ' ');
    }
    trimRight(line);
    text.append(line).push_back('\n');
  }
  text.push_back('\n');
  return text;
}

// The changed characters as NEW holds them, as batch lines: those only
// in OLD have nothing to give, and those erased in NEW only with --all
// (fed into another display file, they erase its glyphs there).
void writeBatch(Console& console, const DisplayDifference& difference,
                bool all) {
  std::string lines;
  for (const CharacterDifference& character : difference.characters) {
    const bool wanted = character.change == CharacterChange::kChanged ||
                        character.change == CharacterChange::kOnlyNew ||
                        (all && character.change == CharacterChange::kErased);
    if (wanted) {
      lines.assign(std::to_string(character.number))
          .append("\n")
          .append(byteLine(character.newBytes))
          .push_back('\n');
      console.writeOut(lines);
    }
  }
}

DisplayFileReader::BeyondArea into(BeyondAreaDigest& digest) {
  return [&digest](std::uint64_t address, const std::uint8_t* bytes,
                   std::size_t count) { digest.add(address, bytes, count); };
}

// The inputs that "-" makes standard input, which can be read only once.
std::vector<NamedPath> standardInputs(const DiffOptions& options) {
  std::vector<NamedPath> inputs{{"OLD", options.oldFile},
                                {"NEW", options.newFile}};
  std::transform(options.maps.begin(), options.maps.end(),
                 std::back_inserter(inputs), [](const std::string& map) {
                   return NamedPath{"--map", map};
                 });
  return inputs;
}

int runDiff(const DiffOptions& options, Console& console, Platform& platform) {
  if (refuseSharedStandardInput(console, standardInputs(options))) {
    return 2;
  }
  std::optional<MessageMap> map;
  if (!options.maps.empty()) {
    map = loadMessageMaps(console, platform, options.maps);
  }
  BeyondAreaDigest oldBeyond;
  BeyondAreaDigest newBeyond;
  const DisplaySheet older =
      readDisplayFile(console, platform, options.oldFile, into(oldBeyond));
  const DisplaySheet newer =
      readDisplayFile(console, platform, options.newFile, into(newBeyond));
  const DisplayDifference difference =
      compareDisplays(older, newer, oldBeyond, newBeyond, options.numbers);
  if (options.batch) {
    writeBatch(console, difference, options.all);
  } else {
    const DrawingStyle style = options.ascii || !console.showsBlockCharacters()
                                   ? DrawingStyle::kAscii
                                   : DrawingStyle::kBlocks;
    console.writeOut(summaryLines(difference));
    for (const CharacterDifference& character : difference.characters) {
      console.writeOut(headingOf(character, map, platform) +
                       drawnChange(character, options.packing, style));
    }
  }
  console.flush();
  // Both files' lines named, whichever has them.
  const bool oldLinesGood = sayBadLines(console, older, options.oldFile);
  const bool newLinesGood = sayBadLines(console, newer, options.newFile);
  if (!oldLinesGood || !newLinesGood) {
    return 2;
  }
  return difference.same() ? 0 : 1;
}

}  // namespace

int runDiffCommand(const std::vector<std::string_view>& arguments,
                   Console& console, Platform& platform) {
  const auto parsed = parseDiffOptions(arguments);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
    return showCommandUsageError(console, diffCommandHelp(), *problem);
  }
  // 1 says the files differ: a stream that failed, or memory that ran
  // out, is trouble (2) here, as a refused file is.
  bool finished = false;
  const int status = statusOfReadingRun(console, [&] {
    const int result =
        runDiff(std::get<DiffOptions>(parsed), console, platform);
    finished = true;
    return result;
  });
  return finished ? status : 2;
}

}  // namespace quorvane
