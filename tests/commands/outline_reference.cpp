// FreeType's own monochrome rendering of a font's glyphs, called directly
// for the outline tests: for each code point (hex, one an argument), a
// line "U+XXXX WIDTH ROWS" and then ROWS lines of '#' (lit) and '.'; a code
// point the font lacks gives "U+XXXX none". The glyph is loaded with
// FreeType's default hinting for a monochrome target and rendered by its
// monochrome rasterizer, from the outline, never from a bitmap strike.
//
//   outline_reference FONT PIXELS_PER_EM CODE_POINT...
#include <ft2build.h>
#include FT_FREETYPE_H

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
  std::cout << std::hex << std::uppercase << std::setfill('0');
  for (int i = 3; i < argc; ++i) {
    const unsigned long codePoint = std::stoul(argv[i], nullptr, 16);
    std::cout << "U+" << std::setw(4) << codePoint << std::dec;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) {
      std::cout << " none\n" << std::hex;
      continue;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) !=
            0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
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
        line += (row[x / 8] & (0x80U >> (x % 8))) != 0 ? '#' : '.';
      }
      std::cout << line << "\n";
    }
    std::cout << std::hex;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
