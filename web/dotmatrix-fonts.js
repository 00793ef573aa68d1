// Bitmap font files read into 8 x 8 grids: PSF (versions 1 and 2, with or
// without a Unicode table) and BDF. The bytes come in already decompressed:
// the page gunzips .psf.gz with the browser's own DecompressionStream, the
// Node tests with zlib. A classic script for the same reason as the packing
// module: the page opens from a file path.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixFonts = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const SIZE = 8;
  const PSF1_MAGIC = [0x36, 0x04];
  const PSF1_MODE_512 = 0x01;
  const PSF1_MODE_HAS_TABLE = 0x02;
  const PSF1_MODE_HAS_SEQUENCES = 0x04;
  const PSF1_SEPARATOR = 0xffff;
  const PSF1_SEQUENCE_START = 0xfffe;
  const PSF2_MAGIC = [0x72, 0xb5, 0x4a, 0x86];
  const PSF2_HEADER_SIZE = 32;
  const PSF2_HAS_TABLE = 0x01;
  const PSF2_SEPARATOR = 0xff;
  const PSF2_SEQUENCE_START = 0xfe;
  const GZIP_MAGIC = [0x1f, 0x8b];

  const NOT_A_FONT = '这不是可用的点阵字体文件（PSF 或 BDF），字库和点阵都没有改动。';
  // A font cut short: said as the command says it.
  const DAMAGED = '字体文件已损坏或不完整：';
  const glyphsCut = (end, size) =>
    new FontError(`${DAMAGED}字形数据应到第 ${end} 个字节，文件只有 ${size} 个字节。`);
  const mappingCut = () => new FontError(`${DAMAGED}字符对照表没有结束。`);
  const endsInGlyph = (line) => new FontError(`${DAMAGED}文件在第 ${line} 行就结束了，字形没有写完。`);
  // A font whose glyphs stand for no character: as the tool says it.
  const NO_UNICODE = '字体没有 Unicode 编码，无法按字符找到字形，字库和点阵都没有改动。';

  class FontError extends Error {}

  function startsWith(bytes, magic) {
    return magic.every((byte, i) => bytes[i] === byte);
  }

  function isGzip(bytes) {
    return startsWith(bytes, GZIP_MAGIC);
  }

  function tooLarge(width, height) {
    return new FontError(
      `这个字体的字形为 ${width} × ${height} 点（宽 × 高），大于 8 × 8，放不进点阵。请选 8 × 8 或更小的字体。`,
    );
  }

  function checkSize(width, height) {
    if (width > SIZE || height > SIZE) throw tooLarge(width, height);
    if (width < 1 || height < 1) throw new FontError(NOT_A_FONT);
  }

  // A glyph of `height` rows, each `rowBytes` bytes, most significant bit
  // leftmost, as PSF and BDF both store them; drawn from the grid's top left.
  function glyphGrid(bytes, offset, width, height, rowBytes, top = 0, left = 0) {
    const grid = Array.from({ length: SIZE }, () => new Array(SIZE).fill(false));
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const byte = bytes[offset + y * rowBytes + (x >> 3)];
        if (byte & (0x80 >> (x & 7))) grid[top + y][left + x] = true;
      }
    }
    return grid;
  }

  function readUint32(bytes, offset) {
    return (
      (bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) | (bytes[offset + 3] << 24)) >>> 0
    );
  }

  // ---- PSF ----

  function psfFont(kind, bytes, glyphStart, count, width, height, charSize, mapping) {
    if (mapping.size === 0) throw new FontError(NO_UNICODE);
    const rowBytes = Math.ceil(width / 8);
    const glyph = (index) => glyphGrid(bytes, glyphStart + index * charSize, width, height, rowBytes);
    return makeFont(kind, width, height, count, glyph, mapping);
  }

  // Without a Unicode table a console font is laid out as its code page;
  // its first 128 glyphs are ASCII on every one in use, so only those are
  // taken as characters.
  function identityMapping(count) {
    const mapping = new Map();
    for (let index = 0; index < Math.min(count, 128); index++) mapping.set(index, index);
    return mapping;
  }

  function addMapping(mapping, codePoint, index) {
    if (!mapping.has(codePoint)) mapping.set(codePoint, index);
  }

  function readPsf1(bytes) {
    if (bytes.length < 4) throw new FontError(NOT_A_FONT);
    const mode = bytes[2];
    const height = bytes[3];
    const count = mode & PSF1_MODE_512 ? 512 : 256;
    const tableStart = 4 + count * height;
    if (height === 0) throw new FontError(NOT_A_FONT);
    if (bytes.length < tableStart) throw glyphsCut(tableStart, bytes.length);
    checkSize(8, height);
    const hasTable = (mode & (PSF1_MODE_HAS_TABLE | PSF1_MODE_HAS_SEQUENCES)) !== 0;
    const mapping = hasTable ? readPsf1Table(bytes, tableStart, count) : identityMapping(count);
    return psfFont('PSF1', bytes, 4, count, 8, height, height, mapping);
  }

  // Per glyph: 16-bit little-endian code points up to 0xFFFF; after 0xFFFE
  // come sequences (a character with combining marks), which one grid
  // cannot stand for and are skipped.
  function readPsf1Table(bytes, offset, count) {
    const mapping = new Map();
    for (let index = 0; index < count; index++) {
      let inSequence = false;
      for (;;) {
        if (offset + 2 > bytes.length) throw mappingCut();
        const value = bytes[offset] | (bytes[offset + 1] << 8);
        offset += 2;
        if (value === PSF1_SEPARATOR) break;
        if (value === PSF1_SEQUENCE_START) inSequence = true;
        else if (!inSequence) addMapping(mapping, value, index);
      }
    }
    return mapping;
  }

  function readPsf2(bytes) {
    if (bytes.length < PSF2_HEADER_SIZE) throw new FontError(NOT_A_FONT);
    const [headerSize, flags, count, charSize, height, width] = [8, 12, 16, 20, 24, 28].map((at) =>
      readUint32(bytes, at),
    );
    const tableStart = headerSize + count * charSize;
    const valid =
      headerSize >= PSF2_HEADER_SIZE &&
      count > 0 &&
      width > 0 &&
      height > 0 &&
      charSize === height * Math.ceil(width / 8);
    if (!valid) throw new FontError(NOT_A_FONT);
    if (tableStart > bytes.length) throw glyphsCut(tableStart, bytes.length);
    checkSize(width, height);
    const mapping = flags & PSF2_HAS_TABLE ? readPsf2Table(bytes, tableStart, count) : identityMapping(count);
    return psfFont('PSF2', bytes, headerSize, count, width, height, charSize, mapping);
  }

  // Per glyph: UTF-8 characters up to 0xFF; after 0xFE come sequences.
  function readPsf2Table(bytes, offset, count) {
    const mapping = new Map();
    const decoder = new TextDecoder('utf-8', { fatal: true });
    for (let index = 0; index < count; index++) {
      const end = bytes.indexOf(PSF2_SEPARATOR, offset);
      if (end < 0) throw mappingCut();
      let single = bytes.subarray(offset, end);
      const sequences = single.indexOf(PSF2_SEQUENCE_START);
      if (sequences >= 0) single = single.subarray(0, sequences);
      let text;
      try {
        text = decoder.decode(single);
      } catch (error) {
        throw new FontError(NOT_A_FONT);
      }
      for (const character of text) addMapping(mapping, character.codePointAt(0), index);
      offset = end + 1;
    }
    return mapping;
  }

  // ---- BDF ----

  function bdfNumbers(fields, count, line) {
    const numbers = fields.slice(1, 1 + count).map(Number);
    if (numbers.length !== count || !numbers.every(Number.isInteger)) {
      throw new FontError(`${NOT_A_FONT}（第 ${line} 行）`);
    }
    return numbers;
  }

  // The font's bounding box is the grid: its top row is FONTBOUNDINGBOX's
  // height plus offset above the baseline, its left column at the box's x
  // offset; each glyph's own BBX is placed against that same baseline.
  //
  // A file that ends inside a glyph was cut short: after its last line
  // that is not empty, or at its last line when that has no line end and
  // breaks the format.
  function readBdf(text) {
    const lines = text.split(/\r?\n/);
    if (!/^STARTFONT\s/.test(lines[0])) throw new FontError(NOT_A_FONT);
    // Nothing after the last line end is no line.
    if (lines.length > 1 && lines[lines.length - 1] === '') lines.pop();
    const ended = text.endsWith('\n');
    let box = null;
    let glyph = null;
    let bitmap = null;
    let lastLine = 0;
    const glyphs = [];
    lines.forEach((raw, i) => {
      const line = i + 1;
      if (raw !== '') lastLine = line;
      const cut = !ended && line === lines.length;
      try {
        takeLine(raw, line);
      } catch (error) {
        throw cut && glyph ? endsInGlyph(line) : error;
      }
    });
    if (glyph) throw endsInGlyph(lastLine);
    if (!box || glyphs.length === 0) throw new FontError(NOT_A_FONT);
    checkSize(box.width, box.height);
    return bdfFont(box, glyphs);

    function takeLine(raw, line) {
      const fields = raw.trim().split(/\s+/);
      if (bitmap) {
        if (fields[0] === 'ENDCHAR') {
          glyphs.push({ ...glyph, bitmap, line });
          glyph = bitmap = null;
        } else if (/^[0-9A-Fa-f]+$/.test(fields[0])) {
          bitmap.push(fields[0]);
        } else {
          throw new FontError(`${NOT_A_FONT}（第 ${line} 行）`);
        }
        return;
      }
      switch (fields[0]) {
        case 'FONTBOUNDINGBOX': {
          const [width, height, x, y] = bdfNumbers(fields, 4, line);
          box = { width, height, x, y };
          break;
        }
        case 'STARTCHAR':
          glyph = { encoding: -1, bbx: null };
          break;
        case 'ENCODING':
          if (glyph) glyph.encoding = bdfNumbers(fields, 1, line)[0];
          break;
        case 'BBX':
          if (glyph) {
            const [width, height, x, y] = bdfNumbers(fields, 4, line);
            glyph.bbx = { width, height, x, y };
          }
          break;
        case 'BITMAP':
          if (!glyph || !glyph.bbx) throw new FontError(`${NOT_A_FONT}（第 ${line} 行）`);
          bitmap = [];
          break;
        default:
          break;
      }
    }
  }

  function bdfFont(box, glyphs) {
    const mapping = new Map();
    const placed = [];
    for (const glyph of glyphs) {
      if (glyph.encoding < 0) continue;
      const grid = placeBdfGlyph(box, glyph);
      addMapping(mapping, glyph.encoding, placed.length);
      placed.push(grid);
    }
    // Every glyph's ENCODING is -1: the font names no character.
    if (placed.length === 0) throw new FontError(NO_UNICODE);
    const glyph = (index) => placed[index].map((row) => row.slice());
    return makeFont('BDF', box.width, box.height, placed.length, glyph, mapping);
  }

  function placeBdfGlyph(box, glyph) {
    const { bbx, bitmap, line } = glyph;
    const rowBytes = Math.ceil(bbx.width / 8);
    const top = box.y + box.height - (bbx.y + bbx.height);
    const left = bbx.x - box.x;
    const fits = top >= 0 && left >= 0 && top + bbx.height <= box.height && left + bbx.width <= box.width;
    if (!fits) throw tooLarge(Math.max(box.width, left + bbx.width), Math.max(box.height, top + bbx.height));
    if (bitmap.length !== bbx.height || bitmap.some((row) => row.length < rowBytes * 2)) {
      throw new FontError(`${NOT_A_FONT}（第 ${line} 行）`);
    }
    const bytes = bitmap.flatMap((row) =>
      Array.from({ length: rowBytes }, (_, i) => parseInt(row.slice(i * 2, i * 2 + 2), 16)),
    );
    return glyphGrid(bytes, 0, bbx.width, bbx.height, rowBytes, top, left);
  }

  // ---- the font ----

  // glyphFor(codePoint) gives a fresh grid, or null when the font has no
  // glyph for that character.
  function makeFont(kind, width, height, count, glyph, mapping) {
    return {
      kind,
      width,
      height,
      glyphCount: count,
      characterCount: mapping.size,
      glyphFor(codePoint) {
        const index = mapping.get(codePoint);
        return index === undefined ? null : glyph(index);
      },
    };
  }

  // Reads decompressed bytes; returns {font} or {error} with a Chinese text.
  function readFont(bytes) {
    try {
      if (startsWith(bytes, PSF2_MAGIC)) return { font: readPsf2(bytes) };
      if (startsWith(bytes, PSF1_MAGIC)) return { font: readPsf1(bytes) };
      const head = new TextDecoder('latin1').decode(bytes.subarray(0, 10));
      if (head.startsWith('STARTFONT')) return { font: readBdf(new TextDecoder('latin1').decode(bytes)) };
      return { error: NOT_A_FONT };
    } catch (error) {
      if (error instanceof FontError) return { error: error.message };
      throw error;
    }
  }

  const tooLargeText = ({ width, height }) => tooLarge(width, height).message;

  return { readFont, isGzip, tooLargeText, NOT_A_FONT, DAMAGED };
});
