// What the page's core (dotmatrix-core.js) takes from the browser: GBK,
// from the browser's own decoder (TextDecoder('gbk')). An Emscripten
// library: the core's C++ calls these by name (commands/platform_web.cpp,
// fonts/gb2312_web.cpp).
mergeInto(LibraryManager.library, {
  // The 94 cells of the GB2312 row led by `lead` as code points at `out`,
  // 0 where a cell decodes to no single character.
  quorvane_decode_gbk_row: function (lead, out) {
    const decoder = new TextDecoder('gbk', { fatal: true });
    for (let cell = 0; cell < 94; ++cell) {
      let codePoint = 0;
      try {
        const characters = Array.from(decoder.decode(new Uint8Array([lead, 0xa1 + cell])));
        if (characters.length === 1) codePoint = characters[0].codePointAt(0);
      } catch (error) {
        codePoint = 0;
      }
      HEAPU32[(out >> 2) + cell] = codePoint;
    }
  },

  // The GBK bytes of `codePoint` (lead << 8 | trail), 0 when GBK has no
  // such two-byte character: the decoder read backwards, its table made
  // once.
  quorvane_gbk_bytes_of: function (codePoint) {
    if (!_quorvane_gbk_bytes_of.table) {
      const table = new Map();
      const decoder = new TextDecoder('gbk', { fatal: true });
      for (let lead = 0x81; lead <= 0xfe; ++lead) {
        for (let trail = 0x40; trail <= 0xfe; ++trail) {
          if (trail === 0x7f) continue;
          try {
            const characters = Array.from(decoder.decode(new Uint8Array([lead, trail])));
            const code = characters.length === 1 ? characters[0].codePointAt(0) : -1;
            if (code >= 0 && !table.has(code)) table.set(code, (lead << 8) | trail);
          } catch (error) {
            // No character there.
          }
        }
      }
      _quorvane_gbk_bytes_of.table = table;
    }
    return _quorvane_gbk_bytes_of.table.get(codePoint) || 0;
  },
});
