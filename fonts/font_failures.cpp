#include "fonts/font_failures.h"

#include "texts/texts.h"

namespace quorvane {
namespace {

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

FontFailure outlinesWouldDraw(const FontFailure& refusal) {
  return failure({refusal.what(), texts::kFontOutlinesWouldDraw});
}

FontFailure noUnicodeMapping() { return failure({texts::kFontNoUnicode}); }

FontFailure badGzip() { return failure({texts::kFontBadGzip}); }

FontFailure gzipTooLarge() { return failure({texts::kFontGzipTooLarge}); }

FontFailure fileTooLarge() { return failure({texts::kFontFileTooLarge}); }

FontFailure notRegularFile() { return failure({texts::kFontNotRegularFile}); }

FontFailure systemFailure(std::string_view systemText) {
  return failure({systemText, texts::kFullStop});
}

std::string sizeText(long long width, long long height) {
  std::string text = std::to_string(width);
  text.append(texts::kFontTimes);
  text.append(std::to_string(height));
  return text;
}

}  // namespace quorvane
