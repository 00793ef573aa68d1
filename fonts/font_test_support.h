// What the font tests share: their fixtures, files and other tools'
// output read whole, and glyphs as pictures of '#' and '.'.
#ifndef QUORVANE_FONTS_FONT_TEST_SUPPORT_H_
#define QUORVANE_FONTS_FONT_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font.h"
#include "fonts/glyph.h"
#include "tests/cases/case_table.h"
#include "texts/texts.h"

namespace quorvane::test {

inline std::string fixture(const std::string& name) {
  return std::string(QUORVANE_FONT_FIXTURES) + "/" + name;
}

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The tests run other tools through the shell.
inline int shell(const std::string& command) {
  return std::system(command.c_str());  // NOLINT(cert-env33-c)
}

// What a shell command writes to its standard output.
inline std::string commandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");  // NOLINT(cert-env33-c)
  if (pipe == nullptr) {
    return output;
  }
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    output.append(buffer, got);
  }
  pclose(pipe);
  return output;
}

inline std::vector<std::string> pictureOf(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (const auto& row : glyph.rows) {
    std::string line;
    std::transform(row.begin(), row.end(), std::back_inserter(line),
                   [](bool dot) { return dot ? '#' : '.'; });
    rows.push_back(line);
  }
  return rows;
}

// The picture of the font's glyph, or "missing".
inline std::vector<std::string> pictureOf(const Font& font,
                                          char32_t codePoint) {
  const auto glyph = font.glyphFor(codePoint);
  return glyph ? pictureOf(*glyph) : std::vector<std::string>{"missing"};
}

// Glyph rows of one byte each, the most significant bit leftmost, as a
// picture (rows past the end blank).
inline std::vector<std::string> pictureOfRows(const std::string& rows) {
  std::vector<std::string> picture;
  for (std::size_t y = 0; y < kGlyphSize; ++y) {
    std::string line;
    const unsigned byte =
        y < rows.size() ? static_cast<unsigned char>(rows[y]) : 0U;
    for (unsigned x = 0; x < kGlyphSize; ++x) {
      line.push_back((byte & (0x80U >> x)) != 0 ? '#' : '.');
    }
    picture.push_back(line);
  }
  return picture;
}

// The reason the bytes are refused, or "read" when they are not.
inline std::string refusalOf(const std::string& bytes) {
  try {
    readFontBytes(bytes);
  } catch (const FontFailure& failure) {
    return failure.what();
  }
  return "read";
}

inline std::string refusalOfFile(const std::string& path) {
  try {
    openFont(path);
  } catch (const FontFailure& failure) {
    return failure.what();
  }
  return "read";
}

// What a case of a font table under tests/cases/ expects: the refusal's
// text, or "read".
inline std::string expectedRefusal(const std::string& outcome) {
  std::istringstream words(outcome);
  std::string kind;
  std::string first;
  std::string second;
  words >> kind >> first >> second;
  if (kind == "notAFont") {
    return std::string(texts::kFontNotAFont);
  }
  if (kind == "noUnicode") {
    return std::string(texts::kFontNoUnicode);
  }
  if (kind == "line") {
    return std::string(texts::kFontNotAFontLinePrefix) + first +
           std::string(texts::kFontNotAFontLineSuffix);
  }
  if (kind == "glyphsCut") {
    return std::string(texts::kFontDamaged) +
           std::string(texts::kFontGlyphData) +
           std::string(texts::kFontEndsAtPrefix) + first +
           std::string(texts::kFontEndsAtMiddle) + second +
           std::string(texts::kFontEndsAtSuffix);
  }
  if (kind == "mappingCut") {
    return std::string(texts::kFontDamaged) +
           std::string(texts::kFontMappingUnended);
  }
  if (kind == "endsInGlyph") {
    return std::string(texts::kFontDamaged) +
           std::string(texts::kFontBdfEndsPrefix) + first +
           std::string(texts::kFontBdfEndsSuffix);
  }
  if (kind == "tooLarge") {
    return std::string(texts::kFontTooLargePrefix) + first +
           std::string(texts::kFontTimes) + second +
           std::string(texts::kFontTooLargeSuffix);
  }
  return "read";
}

// The picture a case names for a glyph: its eight row bytes in hex, or
// "missing".
inline std::vector<std::string> expectedPicture(const std::string& rows) {
  if (rows == "missing") {
    return {"missing"};
  }
  std::istringstream bytes(rows);
  std::string row;
  std::string rowBytes;
  while (bytes >> row) {
    rowBytes.push_back(static_cast<char>(std::stoi(row, nullptr, 16)));
  }
  return pictureOfRows(rowBytes);
}

// Each font of the table `name` (name, bytes, outcome) read or refused as
// the case says; the page's tests read the same table.
inline void expectFontCases(const std::string& name) {
  for (const cases::Case& c : cases::table(name, 3)) {
    const std::string refusal = expectedRefusal(c[2]);
    ASSERT_EQ(refusalOf(c[1]), refusal) << c[0];
    if (refusal != "read") {
      continue;
    }
    const auto font = readFontBytes(c[1]);
    std::istringstream glyphs(c[2]);
    std::string glyph;
    while (std::getline(glyphs, glyph, ';')) {
      const std::size_t equals = glyph.find('=');
      const auto codePoint = static_cast<char32_t>(
          std::stoul(glyph.substr(2, equals - 2), nullptr, 16));
      EXPECT_EQ(pictureOf(*font, codePoint),
                expectedPicture(glyph.substr(equals + 1)))
          << c[0] << ": " << glyph;
    }
  }
}

}  // namespace quorvane::test

#endif  // QUORVANE_FONTS_FONT_TEST_SUPPORT_H_
