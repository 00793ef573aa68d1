#include "commands/glyphs_command.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>

#include "commands/character_map.h"
#include "commands/code_points.h"
#include "commands/glyphs_options.h"
#include "commands/named_file.h"
#include "commands/same_files.h"
#include "console/say.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "fonts/font.h"
#include "fonts/font_failures.h"
#include "fonts/utf8.h"
#include "hexfile/hex_file_sink.h"
#include "hexfile/hex_texts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

// A check refused the run; it has said why.
struct Refused {};

// Says the message for a file named `path` that cannot be used, then
// refuses the run.
[[noreturn]] void refuseFile(Console& console, std::string_view prefix,
                             std::string_view path, std::string_view reason) {
  tryToSay(console, refusalText(console, prefix, path, reason));
  throw Refused{};
}

// The code points of a UTF-8 text file, line ends left out.
std::vector<char32_t> charactersOfFile(Console& console, Platform& platform,
                                       const std::string& path) {
  const std::string content = readNamedFile(console, platform, path);
  std::optional<std::vector<char32_t>> decoded = decodeUtf8(content);
  if (!decoded) {
    refuseNamedFile(console, path, texts::kNotUtf8);
  }
  // A byte order mark may open the file; it is no character of the set.
  auto first = decoded->begin();
  if (first != decoded->end() && *first == 0xFEFF) {
    ++first;
  }
  std::vector<char32_t> characters;
  std::copy_if(first, decoded->end(), std::back_inserter(characters),
               [](char32_t c) { return c != U'\n' && c != U'\r'; });
  return characters;
}

std::vector<char32_t> charactersOfSet(Console& console, Platform& platform,
                                      std::string_view set) {
  auto parsed =
      platform.parseCharSet(utf8Argument(console, platform, "--chars", set));
  if (const auto* error = std::get_if<CharSetError>(&parsed)) {
    std::string text(texts::kCharSetBadPartPrefix);
    text.append(console.systemText(error->part)).append(texts::kCharSetMadeOf);
    tryToSay(console, text);
    throw Refused{};
  }
  auto& characters = std::get<std::vector<char32_t>>(parsed);
  return std::vector<char32_t>(std::move(characters));
}

// The characters of --chars, then those of --chars-from, each at its first
// place only.
std::vector<char32_t> requestedCharacters(Console& console, Platform& platform,
                                          const GlyphsOptions& options) {
  std::vector<char32_t> all;
  if (options.chars) {
    all = charactersOfSet(console, platform, *options.chars);
  }
  if (options.charsFrom) {
    const std::vector<char32_t> more =
        charactersOfFile(console, platform, *options.charsFrom);
    all.insert(all.end(), more.begin(), more.end());
  }
  std::unordered_set<char32_t> seen;
  std::vector<char32_t> unique;
  for (const char32_t c : all) {
    if (seen.insert(c).second) {
      unique.push_back(c);
    }
  }
  if (unique.empty()) {
    tryToSay(console, texts::kNoCharacters);
    throw Refused{};
  }
  return unique;
}

// Refuses characters numbered past the last slot, saying which --first
// would hold them when one would.
void checkNumbers(Console& console, int first, std::size_t count) {
  const auto last = static_cast<std::size_t>(kLastCharacterNumber);
  if (static_cast<std::size_t>(first) + count - 1 <= last) {
    return;
  }
  std::string text(texts::kNumbersBeyondPrefix);
  text.append(std::to_string(first))
      .append(texts::kNumbersBeyondMiddle)
      .append(std::to_string(count))
      .append(texts::kNumbersBeyondSuffix);
  if (count <= last) {
    text.append(texts::kNumbersFirstTakes);
    if (count < last) {
      text.append(texts::kNumbersFirstTo)
          .append(std::to_string(last + 1 - count))
          .append(texts::kNumbersFirstEnd);
    }
  }
  text.append(texts::kFullStop);
  tryToSay(console, text);
  throw Refused{};
}

std::unique_ptr<HexStore> checkedMapStore(Console& console, Platform& platform,
                                          const std::string& path) {
  auto store = platform.store(path);
  try {
    // The lock is made where the save makes its new file: taking it once
    // finds out that the folder takes files, before anything is written.
    store->checkWritable();
    store->lock();
    store->unlock();
  } catch (const HexStoreFailure& failure) {
    refuseFile(console, texts::kMapCannotUsePrefix, path,
               storeFailureReason(console, failure));
  }
  return store;
}

// The font that standard input holds, read whole up to the size any font
// file may have.
std::unique_ptr<Font> fontOfStandardInput(Platform& platform,
                                          OutlinePixels outlines) {
  std::string bytes;
  platform.standardInputPieces([&bytes](std::string_view piece) {
    if (bytes.size() + piece.size() > kFontFileLimit) {
      throw fileTooLarge();
    }
    bytes.append(piece);
  });
  return readFontBytes(std::move(bytes), outlines);
}

std::unique_ptr<Font> checkedFont(Console& console, Platform& platform,
                                  const std::string& path,
                                  OutlinePixels outlines) {
  try {
    if (path == kStandardStream) {
      return fontOfStandardInput(platform, outlines);
    }
    return platform.openFont(path, outlines);
  } catch (const FontFailure& failure) {
    refuseFile(console, texts::kFontCannotUsePrefix, path,
               fontFailureReason(console, failure));
  }
}

// Where the glyphs go: standard output as batch lines, or the hex file.
void writeBatch(Console& console, const std::vector<PlacedCharacter>& placed) {
  std::string lines;
  for (const PlacedCharacter& character : placed) {
    lines.assign(std::to_string(character.number))
        .append("\n")
        .append(byteLine(character.bytes))
        .push_back('\n');
    console.writeOut(lines);
  }
}

void saveToHexFile(HexFileSink& sink,
                   const std::vector<PlacedCharacter>& placed) {
  for (const PlacedCharacter& character : placed) {
    Block block;
    block.address =
        static_cast<std::uint32_t>(slotOf(character.number) - 1) * 8U;
    block.bytes.assign(character.bytes.begin(), character.bytes.end());
    sink.take(std::move(block));
  }
  sink.finish();
}

// The map replaces its file in one step, as the hex file does.
bool saveMap(Console& console, HexStore& store, const std::string& path,
             const std::vector<PlacedCharacter>& placed,
             const std::vector<std::string>& fontNames) {
  try {
    store.lock();
    store.commit(characterMap(placed, fontNames));
    return true;
  } catch (const HexStoreFailure& failure) {
    store.unlock();
    tryToSay(console, refusalText(console, texts::kMapCannotUsePrefix, path,
                                  storeFailureReason(console, failure)));
    return false;
  }
}

void sayMissing(Console& console, Platform& platform,
                const std::vector<char32_t>& missing) {
  std::string text(texts::kMissingPrefix);
  text.append(std::to_string(missing.size()))
      .append(texts::kMissingMiddle)
      .append(characterRanges(
          missing, [&platform](char32_t c) { return platform.gbkOf(c); }))
      .append(texts::kFullStop);
  tryToSay(console, text);
}

// The fonts of the run, each opened before anything is written, and
// their file names for the map.
struct Fonts {
  std::vector<std::unique_ptr<Font>> opened;
  std::vector<std::string> names;
};

Fonts checkedFonts(Console& console, Platform& platform,
                   const GlyphsOptions& options) {
  const OutlinePixels outlines =
      options.outlines ? OutlinePixels(options.outlineSize.value_or(kFitToBox))
                       : std::nullopt;
  Fonts fonts;
  for (const std::string& path : options.fonts) {
    fonts.opened.push_back(checkedFont(console, platform, path, outlines));
    fonts.names.push_back(platform.fileName(path));
  }
  return fonts;
}

// How many of a font's glyphs were drawn from its outlines, and which of
// those at a smaller size than asked for: the ones to look over.
struct OutlineTally {
  std::size_t drawn = 0;
  std::vector<char32_t> smaller;
};

void tally(OutlineTally& tally, char32_t codePoint, Drawing drawing) {
  if (drawing != Drawing::kBitmap) {
    ++tally.drawn;
  }
  if (drawing == Drawing::kSmallerOutline) {
    tally.smaller.push_back(codePoint);
  }
}

// A line for each font some glyphs were drawn from the outlines of: at
// the size asked for, or in the box, and the characters drawn smaller.
void sayOutlines(Console& console, Platform& platform,
                 const GlyphsOptions& options, const GlyphBox& box,
                 const std::vector<OutlineTally>& tallies) {
  const std::string size = std::to_string(options.outlineSize.value_or(0));
  for (std::size_t font = 0; font < tallies.size(); ++font) {
    if (tallies[font].drawn == 0) {
      continue;
    }
    std::string text(texts::kOutlinesDrawnPrefix);
    text.append(console.systemText(options.fonts[font]))
        .append(texts::kOutlinesDrawnCountMiddle)
        .append(std::to_string(tallies[font].drawn));
    if (options.outlineSize) {
      text.append(texts::kOutlinesDrawnSizeMiddle)
          .append(size)
          .append(texts::kOutlinesDrawnSuffix);
    } else {
      text.append(texts::kOutlinesBoxMiddle)
          .append(std::to_string(box.width))
          .append(texts::kFontTimes)
          .append(std::to_string(box.height))
          .append(texts::kOutlinesBoxSuffix);
    }
    if (!tallies[font].smaller.empty()) {
      text.append(texts::kOutlinesSmallerPrefix)
          .append(std::to_string(tallies[font].smaller.size()))
          .append(texts::kOutlinesSmallerMiddle)
          .append(size)
          .append(texts::kOutlinesSmallerSuffix)
          .append(characterRanges(
              tallies[font].smaller,
              [&platform](char32_t c) { return platform.gbkOf(c); }));
    }
    text.append(texts::kFullStop);
    tryToSay(console, text);
  }
}

// A character's glyph from the first font, from `font` on, that has it;
// outline fonts draw it in `box`.
std::optional<DrawnGlyph> firstGlyph(const Fonts& fonts, char32_t codePoint,
                                     const GlyphBox& box, std::size_t& font) {
  for (; font < fonts.opened.size(); ++font) {
    std::optional<DrawnGlyph> glyph =
        fonts.opened[font]->drawnGlyphIn(codePoint, box);
    if (glyph) {
      return glyph;
    }
  }
  return std::nullopt;
}

// The box outlines are drawn in: the one asked for, or the rows and
// columns the bitmap fonts before the first outline font light for the
// set (asking each of them for the characters it is first to have), or,
// with no such dot, the default box. `font` is the font asked last, for a
// refusal to name.
GlyphBox outlineBox(const Fonts& fonts, const GlyphsOptions& options,
                    const std::vector<char32_t>& characters,
                    std::size_t& font) {
  if (options.outlineBox) {
    return *options.outlineBox;
  }
  InkBox ink;
  for (const char32_t codePoint : characters) {
    for (font = 0;
         font < fonts.opened.size() && !fonts.opened[font]->drawsOutlines();
         ++font) {
      const std::optional<Glyph> glyph =
          fonts.opened[font]->glyphFor(codePoint);
      if (glyph) {
        ink.add(*glyph);
        break;
      }
    }
  }
  return ink.box().value_or(GlyphBox{});
}

// Every glyph is asked for before anything is written: a font that loads
// its glyphs only when asked (FreeType's) refuses one outside the grid
// here, and the run is refused as if the font had been at opening. Each
// character comes from the first font that has it; a later font is asked
// only for what the fonts before it lack.
GlyphBox placeCharacters(Console& console, const Fonts& fonts,
                         const GlyphsOptions& options,
                         const std::vector<char32_t>& characters,
                         std::vector<PlacedCharacter>& placed,
                         std::vector<char32_t>& missing,
                         std::vector<OutlineTally>& tallies) {
  tallies.assign(fonts.opened.size(), OutlineTally{});
  std::size_t font = 0;
  try {
    const bool anyOutlines =
        std::any_of(fonts.opened.begin(), fonts.opened.end(),
                    [](const auto& opened) { return opened->drawsOutlines(); });
    const GlyphBox box =
        anyOutlines ? outlineBox(fonts, options, characters, font) : GlyphBox{};
    for (std::size_t i = 0; i < characters.size(); ++i) {
      font = 0;
      const std::optional<DrawnGlyph> glyph =
          firstGlyph(fonts, characters[i], box, font);
      if (glyph) {
        placed.push_back({options.first + static_cast<int>(i), characters[i],
                          pack(glyph->glyph, options.packing), font});
        tally(tallies[font], characters[i], glyph->drawing);
      } else {
        missing.push_back(characters[i]);
      }
    }
    return box;
  } catch (const FontFailure& failure) {
    refuseFile(console, texts::kFontCannotUsePrefix, options.fonts[font],
               fontFailureReason(console, failure));
  }
}

// The files the run reads and writes, in the order the message names them.
std::vector<NamedPath> namedPaths(const GlyphsOptions& options) {
  std::vector<NamedPath> paths;
  std::transform(options.fonts.begin(), options.fonts.end(),
                 std::back_inserter(paths), [](const std::string& font) {
                   return NamedPath{texts::kFontRole, font, false};
                 });
  if (options.charsFrom) {
    paths.push_back({"--chars-from", *options.charsFrom, false});
  }
  if (options.hex) {
    paths.push_back({"--hex", *options.hex, true});
  }
  if (options.map) {
    paths.push_back({"--map", *options.map, true});
  }
  return paths;
}

// The paths that name files: "-" names a standard stream.
std::vector<NamedPath> files(std::vector<NamedPath> paths) {
  paths.erase(std::remove_if(paths.begin(), paths.end(),
                             [](const NamedPath& named) {
                               return named.path == kStandardStream;
                             }),
              paths.end());
  return paths;
}

// The inputs "-" may make standard input, which can be read only once.
std::vector<NamedPath> inputs(std::vector<NamedPath> paths) {
  paths.erase(
      std::remove_if(paths.begin(), paths.end(),
                     [](const NamedPath& named) { return named.written; }),
      paths.end());
  return paths;
}

int runGlyphs(const GlyphsOptions& options, Console& console,
              Platform& platform) {
  const std::vector<NamedPath> paths = namedPaths(options);
  if (refuseSharedStandardInput(console, inputs(paths)) ||
      refuseSameFiles(console, platform, files(paths))) {
    return 2;
  }
  const std::vector<char32_t> characters =
      requestedCharacters(console, platform, options);
  checkNumbers(console, options.first, characters.size());
  const bool mapToOutput = options.map == kStandardStream;
  std::unique_ptr<HexStore> mapStore;
  if (options.map && !mapToOutput) {
    mapStore = checkedMapStore(console, platform, *options.map);
  }
  const Fonts fonts = checkedFonts(console, platform, options);
  std::unique_ptr<HexStore> hexStore;
  std::optional<HexFileSink> sink;
  if (options.hex) {
    hexStore = platform.store(*options.hex);
    sink.emplace(*hexStore, console, *options.hex, false);
    if (mapToOutput) {
      sink->saySavesOnErrorStream();
    }
    if (!sink->check()) {
      return 2;
    }
  }

  std::vector<PlacedCharacter> placed;
  std::vector<char32_t> missing;
  std::vector<OutlineTally> tallies;
  const GlyphBox box = placeCharacters(console, fonts, options, characters,
                                       placed, missing, tallies);
  if (placed.empty()) {
    sayMissing(console, platform, missing);
    return 1;
  }
  if (sink) {
    saveToHexFile(*sink, placed);
  } else {
    writeBatch(console, placed);
  }
  if (mapToOutput) {
    console.writeOut(characterMap(placed, fonts.names));
  }
  console.flush();
  int status = 0;
  if (mapStore &&
      !saveMap(console, *mapStore, *options.map, placed, fonts.names)) {
    status = 1;
  }
  sayOutlines(console, platform, options, box, tallies);
  if (!missing.empty()) {
    sayMissing(console, platform, missing);
    if (!options.skipMissing) {
      status = 1;
    }
  }
  return status;
}

}  // namespace

int runGlyphsCommand(const std::vector<std::string_view>& arguments,
                     Console& console, Platform& platform) {
  const auto parsed = parseGlyphsOptions(arguments);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
    return showCommandUsageError(console, glyphsCommandHelp(), *problem);
  }
  try {
    return runGlyphs(std::get<GlyphsOptions>(parsed), console, platform);
  } catch (const Refused&) {
    return 2;
  } catch (const FileRefused&) {
    return 2;
  } catch (const SinkFailure&) {
    return 1;
  } catch (const OutputFailure&) {
    tryToSay(console, texts::kOutputFailure);
    return 1;
  } catch (const std::bad_alloc&) {
    tryToSay(console, texts::kNoMemory);
    return 1;
  }
}

}  // namespace quorvane
