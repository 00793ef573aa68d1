// What the font tests share: their fixtures, files and other tools'
// output read whole, and glyphs as pictures of '#' and '.'.
#ifndef QUORVANE_FONTS_FONT_TEST_SUPPORT_H_
#define QUORVANE_FONTS_FONT_TEST_SUPPORT_H_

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

}  // namespace quorvane::test

#endif  // QUORVANE_FONTS_FONT_TEST_SUPPORT_H_
