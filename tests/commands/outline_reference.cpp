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

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FONT PIXELS_PER_EM CODE_POINT...\n",
                 argv[0]);
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, argv[1], 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::atoi(argv[2]))) !=
          0) {
    std::fprintf(stderr, "FreeType cannot open %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const unsigned long codePoint = std::strtoul(argv[i], nullptr, 16);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) {
      std::printf("U+%04lX none\n", codePoint);
      continue;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) !=
            0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
      std::fprintf(stderr, "FreeType cannot draw U+%04lX\n", codePoint);
      return 1;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    std::printf("U+%04lX %u %u\n", codePoint, bitmap.width, bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row =
          bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
      for (unsigned x = 0; x < bitmap.width; ++x) {
        std::putchar((row[x / 8] & (0x80U >> (x % 8))) != 0 ? '#' : '.');
      }
      std::putchar('\n');
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
