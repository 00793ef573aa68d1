/*
 * Builds the exception for each way a font can be refused, joining fixed texts with numbers and
 * names into the one string that what() returns. The functions return the failure and leave the
 * throwing to their caller. A failure from the system carries its SystemError as well, and
 * fontFailureReason chooses between the two when the reason is to be shown.
 */
#include "fonts/font_failures.h"

#include <utility>

#include "texts/texts.h"

namespace quorvane {
namespace {

// The parts are only views, often of std::to_string temporaries. Those live until the caller's
// full expression ends, and by then their characters have been copied into the failure.
FontFailure failure(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    text.append(part);
  }
  return FontFailure(text);
}

}  // namespace

FontFailure notAFont() { return failure({texts::kFontNotAFont}); }

FontFailure notAFontAtLine(std::size_t line) {
  return failure({texts::kFontNotAFontLinePrefix, std::to_string(line),
                  texts::kFontNotAFontLineSuffix});
}

FontFailure notAnyFont() { return failure({texts::kFontNotAnyFont}); }

FontFailure glyphsTooLarge(std::string_view width, std::string_view height) {
  return failure({texts::kFontTooLargePrefix, width, texts::kFontTimes, height,
                  texts::kFontTooLargeSuffix});
}

FontFailure glyphsTooLarge(long long width, long long height) {
  return glyphsTooLarge(std::to_string(width), std::to_string(height));
}

FontFailure noSmallStrike(const std::vector<std::string>& sizes) {
  // The separator goes before each size but the first, so two sizes get one separator and a single
  // size gets none.
  std::string text(texts::kFontNoSmallStrikePrefix);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i != 0) {
      text.append(texts::kFontSizeSeparator);
    }
    text.append(sizes[i]);
  }
  text.append(texts::kFontNoSmallStrikeSuffix);
  return FontFailure(text);
}

FontFailure noStrike() { return failure({texts::kFontNoStrike}); }

// Only the text of `refusal` is carried over: the result has no systemError(), so
// fontFailureReason returns this longer text.
FontFailure outlinesWouldDraw(const FontFailure& refusal) {
  return failure({refusal.what(), texts::kFontOutlinesWouldDraw});
}

FontFailure noUnicodeMapping() { return failure({texts::kFontNoUnicode}); }

FontFailure badGzip() { return failure({texts::kFontBadGzip}); }

FontFailure gzipTooLarge() { return failure({texts::kFontGzipTooLarge}); }

FontFailure fileTooLarge() { return failure({texts::kFontFileTooLarge}); }

FontFailure notRegularFile() { return failure({texts::kFontNotRegularFile}); }

FontFailure isFolder() { return failure({texts::kReasonIsFolder}); }

FontFailure systemFailure(SystemError error) {
  return FontFailure(std::move(error));
}

// `end` is written before `size`: data that should reach byte 500 of a 300-byte file names 500
// first, then 300.
FontFailure cutShort(std::string_view part, std::uint64_t end,
                     std::uint64_t size) {
  return failure({texts::kFontDamaged, part, texts::kFontEndsAtPrefix,
                  std::to_string(end), texts::kFontEndsAtMiddle,
                  std::to_string(size), texts::kFontEndsAtSuffix});
}

FontFailure glyphDataCutShort(std::uint64_t end, std::uint64_t size) {
  return cutShort(texts::kFontGlyphData, end, size);
}

FontFailure tableCutShort(std::string_view tag, std::uint64_t end,
                          std::uint64_t size) {
  // `part` is a local string because cutShort takes a view; it outlives the call, which copies it.
  std::string part(texts::kFontTablePrefix);
  part.append(tag).append(texts::kFontTableSuffix);
  return cutShort(part, end, size);
}

FontFailure mappingUnended() {
  return failure({texts::kFontDamaged, texts::kFontMappingUnended});
}

FontFailure bdfEndsInGlyph(std::size_t line) {
  return failure({texts::kFontDamaged, texts::kFontBdfEndsPrefix,
                  std::to_string(line), texts::kFontBdfEndsSuffix});
}

FontFailure freeTypeDamaged(int error) {
  return failure({texts::kFontDamaged, texts::kFontFreeTypeErrorPrefix,
                  std::to_string(error), texts::kFontFreeTypeErrorSuffix});
}

std::string fontFailureReason(Console& console, const FontFailure& failure) {
  // This has to be asked first: a system failure also has a what(), but that is just the error's
  // own text, not the reason systemErrorReason finds for it.
  if (failure.systemError()) {
    return systemErrorReason(console, *failure.systemError());
  }
  return failure.what();
}

// Uses the same kFontTimes sign as glyphsTooLarge, so sizes look alike in both refusals.
std::string sizeText(long long width, long long height) {
  std::string text = std::to_string(width);
  text.append(texts::kFontTimes);
  text.append(std::to_string(height));
  return text;
}

}  // namespace quorvane
