'use strict';
// What a TrueType file says about one glyph, read from its tables: where its
// outline's box lies against the origin and baseline (cmap, loca, glyf,
// head, hhea), and its bitmap as FreeType draws it (otf2bdf). Together they
// give the grid a pixel font at its own size must produce.
const fs = require('node:fs');
const { spawnSync } = require('node:child_process');

function tables(font) {
  const found = {};
  for (let i = 0; i < font.readUInt16BE(4); i++) {
    const at = 12 + 16 * i;
    found[font.toString('latin1', at, at + 4)] = font.readUInt32BE(at + 8);
  }
  return found;
}

// cmap format 4 of the Windows Unicode subtable: segments of code points.
function glyphId(font, table, codePoint) {
  const cmap = table.cmap;
  for (let i = 0; i < font.readUInt16BE(cmap + 2); i++) {
    const record = cmap + 4 + 8 * i;
    if (font.readUInt16BE(record) !== 3 || font.readUInt16BE(record + 2) !== 1) continue;
    const sub = cmap + font.readUInt32BE(record + 4);
    const segments = font.readUInt16BE(sub + 6) / 2;
    const ends = sub + 14;
    const starts = ends + 2 * segments + 2;
    const deltas = starts + 2 * segments;
    const offsets = deltas + 2 * segments;
    for (let s = 0; s < segments; s++) {
      if (codePoint > font.readUInt16BE(ends + 2 * s) || codePoint < font.readUInt16BE(starts + 2 * s))
        continue;
      const rangeOffset = font.readUInt16BE(offsets + 2 * s);
      const delta = font.readInt16BE(deltas + 2 * s);
      if (rangeOffset === 0) return (codePoint + delta) & 0xffff;
      const at = offsets + 2 * s + rangeOffset + 2 * (codePoint - font.readUInt16BE(starts + 2 * s));
      return (font.readUInt16BE(at) + delta) & 0xffff;
    }
  }
  throw new Error(`no glyph for U+${codePoint.toString(16)}`);
}

function outlineBox(font, table, id) {
  const longOffsets = font.readInt16BE(table.head + 50) === 1;
  const offset = longOffsets
    ? font.readUInt32BE(table.loca + 4 * id)
    : 2 * font.readUInt16BE(table.loca + 2 * id);
  const glyph = table.glyf + offset;
  const [xMin, yMin, xMax, yMax] = [2, 4, 6, 8].map((at) => font.readInt16BE(glyph + at));
  return { xMin, yMin, xMax, yMax };
}

// FreeType's bitmap of the character at `pixels` per em, as rows of '#'/'.'.
function freetypeBitmap(file, codePoint, pixels) {
  // otf2bdf ends with a non-zero status even when it wrote the whole font.
  const run = spawnSync('otf2bdf', ['-p', String(pixels), '-r', '72', '-l', String(codePoint), file], {
    encoding: 'latin1',
  });
  const bdf = run.stdout || '';
  if (!bdf.includes('ENDCHAR')) throw new Error(`otf2bdf drew nothing: ${run.error || run.stderr}`);
  const [, width] = /^BBX (\d+) (\d+)/m.exec(bdf).map(Number);
  const hex = bdf
    .slice(bdf.indexOf('BITMAP\n') + 7, bdf.indexOf('ENDCHAR'))
    .trim()
    .split('\n');
  return hex.map((row) => {
    const bits = parseInt(row, 16)
      .toString(2)
      .padStart(row.length * 4, '0');
    return bits.slice(0, width).replace(/1/g, '#').replace(/0/g, '.');
  });
}

// The 8 x 8 picture of a character of a font whose em is `pixels` pixels
// and whose ascender is the top row: FreeType's bitmap placed where the
// outline's box lies, in whole pixels.
function pixelFontPicture(file, character, pixels = 8) {
  const font = fs.readFileSync(file);
  const table = tables(font);
  const unit = font.readUInt16BE(table.head + 18) / pixels;
  const ascender = font.readInt16BE(table.hhea + 4);
  const codePoint = character.codePointAt(0);
  const box = outlineBox(font, table, glyphId(font, table, codePoint));
  const top = (ascender - box.yMax) / unit;
  const left = box.xMin / unit;
  const bitmap = freetypeBitmap(file, codePoint, pixels);
  if (bitmap.length !== (box.yMax - box.yMin) / unit)
    throw new Error(`${character}: bitmap and outline differ`);
  const rows = Array.from({ length: 8 }, () => Array(8).fill('.'));
  bitmap.forEach((row, y) => Array.from(row).forEach((dot, x) => (rows[top + y][left + x] = dot)));
  return rows.map((row) => row.join(''));
}

module.exports = { pixelFontPicture };
