// FreeType's own anti-aliased rendering of a font's glyphs, called directly
// for the outline tests: for each code point (hex, one an argument), a
// line "U+XXXX WIDTH ROWS" and then ROWS lines of WIDTH grey levels (two
// hex digits each, 00 no ink, FF all ink); a code point the font lacks
// gives "U+XXXX none". The glyph is loaded unhinted at the pixels per em
// given and rendered by FreeType's smooth rasterizer, from the outline,
// never from a bitmap strike.
//
//   outline_reference FONT PIXELS_PER_EM CODE_POINT...
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: outline_reference FONT PIXELS_PER_EM CODE_POINT...\n";
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const unsigned long pixels = std::stoul(argv[2]);
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, argv[1], 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
    std::cerr << "FreeType cannot open " << argv[1] << "\n";
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const unsigned long codePoint = std::stoul(argv[i], nullptr, 16);
    char name[16];
    (void)std::snprintf(name, sizeof name, "U+%04lX", codePoint);
    std::cout << name;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) {
      std::cout << " none\n";
      continue;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
      std::cerr << "FreeType cannot draw " << argv[i] << "\n";
      return 1;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    std::cout << " " << bitmap.width << " " << bitmap.rows << "\n";
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row =
          bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
      std::string line;
      for (unsigned x = 0; x < bitmap.width; ++x) {
        char level[3];
        (void)std::snprintf(level, sizeof level, "%02X", row[x]);
        line += level;
      }
      std::cout << line << "\n";
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
