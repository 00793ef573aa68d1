// TrueType and OpenType font files (TTF, OTF) and collections of them
// (TTC), told apart by their first bytes and read only as far as the page
// needs: the browser draws the font, but takes no collection, so a TTC's
// first font (the one `quorvane glyphs` reads) is copied out into a file of
// its own; and the font's family name, to say which font of a collection
// is in use. A classic script, as the other modules, loaded by the page and
// by the Node tests.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixSfnt = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const TRUETYPE = [0x00, 0x01, 0x00, 0x00];
  const TRUETYPE_APPLE = [0x74, 0x72, 0x75, 0x65]; // 'true'
  const OPENTYPE = [0x4f, 0x54, 0x54, 0x4f]; // 'OTTO'
  const COLLECTION = [0x74, 0x74, 0x63, 0x66]; // 'ttcf'
  const SFNT_HEADER = 12;
  const TABLE_RECORD = 16;

  class SfntError extends Error {}

  const startsWith = (bytes, magic) => magic.every((byte, i) => bytes[i] === byte);

  // 'TrueType', 'OpenType', 'TTC', or null for any other file.
  function sfntKind(bytes) {
    if (startsWith(bytes, TRUETYPE) || startsWith(bytes, TRUETYPE_APPLE)) return 'TrueType';
    if (startsWith(bytes, OPENTYPE)) return 'OpenType';
    if (startsWith(bytes, COLLECTION)) return 'TTC';
    return null;
  }

  function reader(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const inside = (offset, length) => {
      if (offset < 0 || length < 0 || offset + length > bytes.length) throw new SfntError('cut short');
    };
    return {
      u16(offset) {
        inside(offset, 2);
        return view.getUint16(offset);
      },
      u32(offset) {
        inside(offset, 4);
        return view.getUint32(offset);
      },
      inside,
    };
  }

  // The table records of the font whose directory starts at `offset`.
  function tableRecords(bytes, offset) {
    const read = reader(bytes);
    const count = read.u16(offset + 4);
    const records = [];
    for (let i = 0; i < count; i++) {
      const at = offset + SFNT_HEADER + i * TABLE_RECORD;
      const record = {
        at,
        tag: String.fromCharCode(...bytes.subarray(at, at + 4)),
        offset: read.u32(at + 8),
        length: read.u32(at + 12),
      };
      read.inside(record.offset, record.length);
      records.push(record);
    }
    return records;
  }

  // The number of fonts a collection holds.
  function faceCount(bytes) {
    return reader(bytes).u32(8);
  }

  // Font `index` of a collection as a font file of its own: its directory
  // and then its tables, each on a four-byte boundary, the offsets made to
  // match. Tables keep their checksums, which do not depend on where a
  // table lies.
  function collectionFace(bytes, index) {
    const read = reader(bytes);
    if (index >= faceCount(bytes)) throw new SfntError('no such face');
    const start = read.u32(12 + 4 * index);
    const records = tableRecords(bytes, start);
    const directory = SFNT_HEADER + records.length * TABLE_RECORD;
    const padded = (length) => (length + 3) & ~3;
    const size = records.reduce((total, record) => total + padded(record.length), directory);
    const face = new Uint8Array(size);
    const out = new DataView(face.buffer);
    face.set(bytes.subarray(start, start + directory), 0);
    let at = directory;
    records.forEach((record, i) => {
      out.setUint32(SFNT_HEADER + i * TABLE_RECORD + 8, at);
      face.set(bytes.subarray(record.offset, record.offset + record.length), at);
      at += padded(record.length);
    });
    return face;
  }

  // The family name (name ID 1): the Windows Unicode one, in US English
  // where there is one; else a Macintosh Roman one; else ''.
  function familyName(bytes) {
    const records = tableRecords(bytes, 0);
    const table = records.find((record) => record.tag === 'name');
    if (!table) return '';
    const read = reader(bytes);
    const count = read.u16(table.offset + 2);
    const strings = table.offset + read.u16(table.offset + 4);
    const found = [];
    for (let i = 0; i < count; i++) {
      const at = table.offset + 6 + i * 12;
      const [platform, encoding, language, nameId, length, offset] = [0, 2, 4, 6, 8, 10].map((o) => read.u16(at + o));
      if (nameId !== 1) continue;
      read.inside(strings + offset, length);
      const text = bytes.subarray(strings + offset, strings + offset + length);
      if (platform === 3 && (encoding === 1 || encoding === 10)) {
        const rank = language === 0x0409 ? 0 : 1;
        found.push([rank, new TextDecoder('utf-16be').decode(text)]);
      } else if (platform === 1 && encoding === 0) {
        found.push([2, new TextDecoder('latin1').decode(text)]);
      }
    }
    found.sort((a, b) => a[0] - b[0]);
    return found.length ? found[0][1] : '';
  }

  // ---- the character map ----

  // The Unicode character map, as FreeType picks it: one of every code
  // point (platform 3 encoding 10, or platform 0 encoding 4 or 6), else one
  // of the Basic Multilingual Plane (platform 3 encoding 1, or platform 0);
  // of formats 4 and 12. Returns a function from a code point to its glyph
  // index (0: none), or null when the font has no such map.
  function unicodeMap(bytes, cmap) {
    const read = reader(bytes);
    const count = read.u16(cmap.offset + 2);
    const candidates = [];
    for (let i = 0; i < count; i++) {
      const at = cmap.offset + 4 + i * 8;
      const platform = read.u16(at);
      const encoding = read.u16(at + 2);
      const table = cmap.offset + read.u32(at + 4);
      const format = read.u16(table);
      if (format !== 4 && format !== 12) continue;
      const full = (platform === 3 && encoding === 10) || (platform === 0 && (encoding === 4 || encoding === 6));
      const basic = (platform === 3 && encoding === 1) || platform === 0;
      if (full || basic) candidates.push({ rank: full ? 0 : 1, table, format });
    }
    candidates.sort((a, b) => a.rank - b.rank);
    if (candidates.length === 0) return null;
    const { table, format } = candidates[0];
    return format === 4 ? format4(read, table) : format12(read, table);
  }

  function format4(read, table) {
    const segments = read.u16(table + 6) / 2;
    const ends = table + 14;
    const starts = ends + 2 * segments + 2;
    const deltas = starts + 2 * segments;
    const offsets = deltas + 2 * segments;
    return (codePoint) => {
      if (codePoint > 0xffff) return 0;
      for (let s = 0; s < segments; s++) {
        if (codePoint > read.u16(ends + 2 * s)) continue;
        const start = read.u16(starts + 2 * s);
        if (codePoint < start) return 0;
        const delta = read.u16(deltas + 2 * s);
        const rangeOffset = read.u16(offsets + 2 * s);
        if (rangeOffset === 0) return (codePoint + delta) & 0xffff;
        const glyph = read.u16(offsets + 2 * s + rangeOffset + 2 * (codePoint - start));
        return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
      }
      return 0;
    };
  }

  function format12(read, table) {
    const groups = read.u32(table + 12);
    return (codePoint) => {
      for (let g = 0; g < groups; g++) {
        const at = table + 16 + g * 12;
        const start = read.u32(at);
        if (codePoint >= start && codePoint <= read.u32(at + 4)) return read.u32(at + 8) + codePoint - start;
      }
      return 0;
    };
  }

  // ---- bitmap strikes (EBLC, EBDT) ----

  const SIZE = 8;
  const signed = (byte) => (byte << 24) >> 24;

  // A strike's line metrics as FreeType takes them, with its heuristics for
  // fonts whose descender has the wrong sign or whose metrics are zero;
  // and the size it reports for the strike.
  function strikeMetrics(bytes, at, averageWidth) {
    const ppemX = bytes[at + 44];
    const ppemY = bytes[at + 45];
    let ascender = signed(bytes[at + 16]);
    let descender = signed(bytes[at + 17]);
    const maxBeforeBaseline = signed(bytes[at + 24]);
    const minAfterBaseline = signed(bytes[at + 25]);
    if (descender > 0) {
      if (minAfterBaseline < 0) descender = -descender;
    } else if (descender === 0 && ascender === 0) {
      if (maxBeforeBaseline || minAfterBaseline) {
        ascender = maxBeforeBaseline;
        descender = minAfterBaseline;
      } else {
        ascender = ppemY;
      }
    }
    let height = ascender - descender;
    if (height === 0) height = ppemY;
    // FreeType reports a strike's width from the font's average width.
    const width = averageWidth(ppemX);
    return { ascender, height, width, ppemX, ppemY };
  }

  // The largest one-bit strike that fits the grid, as the command picks it.
  function chooseStrike(bytes, eblc, records) {
    const read = reader(bytes);
    const count = read.u32(eblc.offset + 4);
    const os2 = records.find((record) => record.tag === 'OS/2');
    const head = records.find((record) => record.tag === 'head');
    const average = os2 ? (read.u16(os2.offset + 2) << 16) >> 16 : 0;
    const em = head ? read.u16(head.offset + 18) : 0;
    const averageWidth = (ppem) => (em ? Math.trunc((average * ppem + Math.trunc(em / 2)) / em) : 0);
    let chosen = null;
    for (let i = 0; i < count; i++) {
      const at = eblc.offset + 8 + i * 48;
      read.inside(at, 48);
      const metrics = strikeMetrics(bytes, at, averageWidth);
      const fits = metrics.width <= SIZE && metrics.height <= SIZE && metrics.ppemY <= SIZE;
      const larger =
        !chosen ||
        metrics.height > chosen.metrics.height ||
        (metrics.height === chosen.metrics.height && metrics.width > chosen.metrics.width);
      if (fits && larger) chosen = { at, metrics, bitDepth: bytes[at + 46] };
    }
    return chosen;
  }

  // Where each glyph of the strike lies in EBDT: glyph index to
  // { format, offset, length, metrics }, metrics only where the index
  // gives them (image format 5).
  function strikeGlyphs(bytes, eblc, strike) {
    const read = reader(bytes);
    const arrayStart = eblc.offset + read.u32(strike.at);
    const subtables = read.u32(strike.at + 8);
    const glyphs = new Map();
    const bigMetrics = (at) => ({
      height: bytes[at],
      width: bytes[at + 1],
      left: signed(bytes[at + 2]),
      top: signed(bytes[at + 3]),
    });
    for (let i = 0; i < subtables; i++) {
      const entry = arrayStart + i * 8;
      const first = read.u16(entry);
      const last = read.u16(entry + 2);
      const sub = arrayStart + read.u32(entry + 4);
      const indexFormat = read.u16(sub);
      const format = read.u16(sub + 2);
      const dataOffset = read.u32(sub + 4);
      const put = (glyph, start, end, metrics) => {
        if (end > start && !glyphs.has(glyph)) glyphs.set(glyph, { format, offset: dataOffset + start, length: end - start, metrics });
      };
      if (indexFormat === 1 || indexFormat === 3) {
        const wide = indexFormat === 1;
        const at = (k) => (wide ? read.u32(sub + 8 + 4 * k) : read.u16(sub + 8 + 2 * k));
        for (let glyph = first; glyph <= last; glyph++) put(glyph, at(glyph - first), at(glyph - first + 1));
      } else if (indexFormat === 2) {
        const size = read.u32(sub + 8);
        read.inside(sub + 12, 8);
        const metrics = bigMetrics(sub + 12);
        for (let glyph = first; glyph <= last; glyph++) put(glyph, (glyph - first) * size, (glyph - first + 1) * size, metrics);
      } else if (indexFormat === 4) {
        const count = read.u32(sub + 8);
        for (let k = 0; k < count; k++) {
          const at = sub + 12 + 4 * k;
          put(read.u16(at), read.u16(at + 2), read.u16(at + 6));
        }
      } else if (indexFormat === 5) {
        const size = read.u32(sub + 8);
        read.inside(sub + 12, 8);
        const metrics = bigMetrics(sub + 12);
        const count = read.u32(sub + 20);
        for (let k = 0; k < count; k++) put(read.u16(sub + 24 + 2 * k), k * size, (k + 1) * size, metrics);
      } else {
        throw new SfntError('index format');
      }
    }
    return glyphs;
  }

  // A glyph's image: its box against the origin and baseline, and its dots
  // as rows of booleans.
  function strikeImage(bytes, ebdt, glyph) {
    const read = reader(bytes);
    let at = ebdt.offset + glyph.offset;
    read.inside(at, glyph.length);
    let metrics = glyph.metrics;
    if (glyph.format === 1 || glyph.format === 2) {
      metrics = { height: bytes[at], width: bytes[at + 1], left: signed(bytes[at + 2]), top: signed(bytes[at + 3]) };
      at += 5;
    } else if (glyph.format === 6 || glyph.format === 7) {
      metrics = { height: bytes[at], width: bytes[at + 1], left: signed(bytes[at + 2]), top: signed(bytes[at + 3]) };
      at += 8;
    } else if (glyph.format !== 5) {
      throw new SfntError('image format');
    }
    const { width, height } = metrics;
    const byteAligned = glyph.format === 1 || glyph.format === 6;
    const rowBits = byteAligned ? Math.ceil(width / 8) * 8 : width;
    read.inside(at, Math.ceil((rowBits * height) / 8));
    const rows = Array.from({ length: height }, (_, y) =>
      Array.from({ length: width }, (_, x) => {
        const bit = y * rowBits + x;
        return (bytes[at + (bit >> 3)] & (0x80 >> (bit & 7))) !== 0;
      }),
    );
    return { metrics, rows };
  }

  // A font drawn from its bitmap strike, as the command draws it: the
  // largest one-bit strike of at most 8 x 8, each glyph placed by the
  // strike's ascender and its own bearings, a glyph the strike lacks never
  // drawn from the outline. Every mapped glyph is checked to fit the grid
  // before the font is taken. Null when the font has no such strike.
  function readStrikeFont(bytes, kind) {
    const records = tableRecords(bytes, 0);
    const table = (tag) => records.find((record) => record.tag === tag);
    const [eblc, ebdt, cmap] = ['EBLC', 'EBDT', 'cmap'].map(table);
    if (!eblc || !ebdt || !cmap) return null;
    const strike = chooseStrike(bytes, eblc, records);
    if (!strike || strike.bitDepth !== 1) return null;
    const glyphIndex = unicodeMap(bytes, cmap);
    if (!glyphIndex) return null;
    const located = strikeGlyphs(bytes, eblc, strike);
    const ascent = strike.metrics.ascender;
    const images = new Map();
    for (const [index, glyph] of located) {
      const image = strikeImage(bytes, ebdt, glyph);
      const top = ascent - image.metrics.top;
      const left = image.metrics.left;
      const { width, height } = image.metrics;
      if (width && height && (top < 0 || left < 0 || top + height > SIZE || left + width > SIZE)) {
        const tall = Math.max(SIZE, top + height) - Math.min(0, top);
        const wide = Math.max(SIZE, left + width) - Math.min(0, left);
        return { tooLarge: { width: wide, height: tall } };
      }
      images.set(index, { top, left, rows: image.rows });
    }
    const glyphFor = (codePoint) => {
      // Glyph 0 is the font's mark for a missing character, not one.
      const index = codePoint <= 0x10ffff ? glyphIndex(codePoint) : 0;
      const image = index === 0 ? undefined : images.get(index);
      if (!image) return null;
      const grid = Array.from({ length: SIZE }, () => new Array(SIZE).fill(false));
      image.rows.forEach((row, y) => row.forEach((lit, x) => (grid[image.top + y][image.left + x] = lit)));
      return grid;
    };
    // Named by its pixels per em, as a strike is known (8 x 8 for Misaki
    // Gothic), not by the average width FreeType reports for it.
    const { ppemX: width, ppemY: height } = strike.metrics;
    return { font: { kind, width, height, glyphCount: images.size, glyphFor } };
  }

  // Reads a TrueType, OpenType or collection file: { kind, face, faces,
  // name, strike }, face the bytes the browser is to load (a collection's
  // first font), faces how many the file holds, strike (when the font has
  // a strike of at most 8 x 8) { font } to draw from, or { tooLarge }
  // when a glyph of it lies outside the grid; null when the file is none
  // of these or is cut short.
  function readSfnt(bytes) {
    const kind = sfntKind(bytes);
    if (!kind) return null;
    try {
      const face = kind === 'TTC' ? collectionFace(bytes, 0) : bytes;
      if (kind !== 'TTC') tableRecords(bytes, 0);
      const faces = kind === 'TTC' ? faceCount(bytes) : 1;
      return { kind, face, faces, name: familyName(face), strike: readStrikeFont(face, kind) };
    } catch (error) {
      if (error instanceof SfntError) return null;
      throw error;
    }
  }

  return { readSfnt, sfntKind, collectionFace, familyName };
});
