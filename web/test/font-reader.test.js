'use strict';
// Bitmap font files read into grids: real console fonts from Debian, their
// glyph bytes read straight from the file, and a BDF written by hand.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const fonts = require('../dotmatrix-fonts.js');
const { DAMAGED } = fonts;
const NOT_A_FONT_START = '这不是可用的点阵字体文件';
const pack = require('../dotmatrix-pack.js');
const { picture, ROW_MSB } = require('./glyphs.js');
const {
  consoleFontPath,
  gunzipFont,
  scratchDirectory,
  removeScratchDirectories,
  psfGlyphIndex,
  psf1GlyphBytes,
  psf2File,
  HAND_BDF,
  HAND_BDF_GLYPHS,
} = require('./fonts.js');
const { caseTable } = require('./cases.js');

test.after(removeScratchDirectories);

const readFont = (bytes) => fonts.readFont(new Uint8Array(bytes));
const rowBytes = (font, character) => pack.pack(font.glyphFor(character.codePointAt(0)), ROW_MSB);

test('a Debian console font with its Unicode table gives each character the bytes of its glyph', () => {
  const bytes = gunzipFont('Lat15-VGA8.psf.gz');
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'Lat15-VGA8.psf');
  fs.writeFileSync(file, bytes);
  const { font, error } = readFont(bytes);
  assert.equal(error, undefined);
  assert.deepEqual([font.kind, font.width, font.height], ['PSF1', 8, 8]);
  // é and € sit far from their code points, Α (Greek) shares A's glyph.
  for (const character of ['A', 'g', '~', 'é', '€', 'Α']) {
    const index = psfGlyphIndex(file, character.codePointAt(0));
    assert.deepEqual(rowBytes(font, character), psf1GlyphBytes(bytes, index), character);
  }
  for (const lacking of ['中', '\u{1F600}'])
    assert.equal(font.glyphFor(lacking.codePointAt(0)), null, lacking);
});

test('a console font without its table is read by ASCII position and has nothing above it', () => {
  const scratch = scratchDirectory();
  // 256 glyphs, and 512 (mode bit 0).
  for (const name of ['Lat15-VGA8.psf.gz', 'Uni2-VGA8.psf.gz']) {
    const withTable = path.join(scratch, 'with.psf');
    const withoutTable = path.join(scratch, 'without.psf');
    fs.writeFileSync(withTable, gunzipFont(name));
    execFileSync('psfstriptable', [withTable, withoutTable]);
    const bytes = fs.readFileSync(withoutTable);
    assert.equal(bytes[2] & 0x02, 0, `psfstriptable left a table in ${name}`);
    const { font, error } = readFont(bytes);
    assert.equal(error, undefined, name);
    assert.deepEqual(rowBytes(font, 'A'), psf1GlyphBytes(bytes, 0x41), name);
    assert.deepEqual(rowBytes(font, '~'), psf1GlyphBytes(bytes, 0x7e), name);
    assert.equal(font.glyphFor('é'.codePointAt(0)), null, name);
  }
});

test('a PSF 2 font narrower than 8 sits on the left columns, its UTF-8 table read', () => {
  // Two glyphs 5 wide, 7 high; the first stands for 'I' and 'Ι', the second
  // for 'Ж' alone, its sequence (Ж with a combining mark) left out.
  const bar = [0xf8, 0x20, 0x20, 0x20, 0x20, 0x20, 0xf8];
  const zhe = [0xa8, 0xa8, 0x70, 0x20, 0x70, 0xa8, 0xa8];
  const table = [[Buffer.from('IΙ')], [Buffer.from('Ж'), Buffer.from([0xfe]), Buffer.from('Ж\u0306')]];
  const { font, error } = readFont(psf2File({ width: 5, height: 7, glyphs: [bar, zhe], table }));
  assert.equal(error, undefined);
  const I = picture(
    '#####...',
    '..#.....',
    '..#.....',
    '..#.....',
    '..#.....',
    '..#.....',
    '#####...',
    '........',
  );
  assert.deepEqual(font.glyphFor('I'.codePointAt(0)), I);
  assert.deepEqual(font.glyphFor('Ι'.codePointAt(0)), I);
  assert.deepEqual(rowBytes(font, 'Ж'), [...zhe, 0]);
  assert.equal(font.glyphFor(0x306), null);
  assert.equal(font.characterCount, 3);
});

test('a PSF 1 whose mode says only "has sequences" still has its Unicode table read', () => {
  const bytes = Buffer.from(gunzipFont('Lat15-VGA8.psf.gz'));
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'Lat15-VGA8.psf');
  fs.writeFileSync(file, bytes);
  assert.equal(bytes[2] & 0x04, 0, 'the font already says it has sequences');
  bytes[2] = (bytes[2] & ~0x02) | 0x04;
  const { font, error } = readFont(bytes);
  assert.equal(error, undefined);
  // Read as a table, not as ASCII positions: é and € are found where kbd
  // lists them.
  for (const character of ['A', 'é', '€']) {
    const index = psfGlyphIndex(file, character.codePointAt(0));
    assert.deepEqual(rowBytes(font, character), psf1GlyphBytes(bytes, index), character);
  }
});

test('a PSF 2 whose header is longer than 32 bytes has its glyphs where the header size says', () => {
  const bar = [0xf8, 0x20, 0x20, 0x20, 0x20, 0x20, 0xf8, 0x00];
  const dot = [0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00];
  const table = [[Buffer.from('I')], [Buffer.from('·')]];
  for (const headerSize of [32, 36, 64]) {
    const { font, error } = readFont(psf2File({ width: 8, height: 8, glyphs: [bar, dot], table, headerSize }));
    assert.equal(error, undefined, `header of ${headerSize}`);
    assert.deepEqual(rowBytes(font, 'I'), bar, `header of ${headerSize}`);
    assert.deepEqual(rowBytes(font, '·'), dot, `header of ${headerSize}`);
  }
  // A header size that leaves no room for the glyphs: the file is cut
  // short of them, as the command says.
  const cut = psf2File({ width: 8, height: 8, glyphs: [bar, dot], table: null, headerSize: 40 });
  cut.writeUInt32LE(60, 8);
  assert.equal(readFont(cut).error, `${DAMAGED}字形数据应到第 76 个字节，文件只有 56 个字节。`);
});

test('a BDF font puts each glyph on its own box and the font baseline', () => {
  const { font, error } = readFont(Buffer.from(HAND_BDF));
  assert.equal(error, undefined);
  assert.deepEqual([font.kind, font.width, font.height, font.characterCount], ['BDF', 6, 8, 3]);
  for (const [character, rows] of Object.entries(HAND_BDF_GLYPHS)) {
    assert.deepEqual(font.glyphFor(character.codePointAt(0)), picture(...rows), character);
  }
  // Windows line ends read the same.
  const crlf = readFont(Buffer.from(HAND_BDF.replace(/\n/g, '\r\n'))).font;
  assert.deepEqual(crlf.glyphFor(0x67), picture(...HAND_BDF_GLYPHS.g));
});

// A table of fonts the command's reader is held to as well (tests/cases/):
// each font read, with the glyphs the case names, or refused in the words
// the case names.
const REFUSALS = {
  notAFont: () => fonts.NOT_A_FONT,
  noUnicode: () => /Unicode/,
  line: (line) => new RegExp(`（第 ${line} 行）$`),
  glyphsCut: (end, size) => `${fonts.DAMAGED}字形数据应到第 ${end} 个字节，文件只有 ${size} 个字节。`,
  mappingCut: () => `${fonts.DAMAGED}字符对照表没有结束。`,
  endsInGlyph: (line) => `${fonts.DAMAGED}文件在第 ${line} 行就结束了，字形没有写完。`,
  tooLarge: (width, height) => new RegExp(`字形为 ${width} × ${height} 点`),
};

async function expectFontCases(t, table) {
  for (const [name, bytes, outcome] of caseTable(table, 3)) {
    await t.test(name, () => {
      const { font, error } = readFont(Buffer.from(bytes, 'latin1'));
      const [kind, ...values] = outcome.split(' ');
      if (REFUSALS[kind]) {
        const expected = REFUSALS[kind](...values);
        if (typeof expected === 'string') assert.equal(error, expected);
        else assert.match(String(error), expected);
        return;
      }
      assert.equal(error, undefined);
      for (const glyph of outcome.split(';')) {
        const [label, rows] = glyph.split('=');
        const found = font.glyphFor(parseInt(label.slice(2), 16));
        const hex = (b) => b.toString(16).toUpperCase().padStart(2, '0');
        assert.equal(found ? pack.pack(found, ROW_MSB).map(hex).join(' ') : 'missing', rows, label);
      }
    });
  }
}

// ENCODING, the box and BBX at each end of their ranges and one beyond.
test('the BDF fonts of the shared table are read and refused as the command reads and refuses them', (t) =>
  expectFontCases(t, 'bdf_fonts.tsv'));

// Each header field at the ends of its range and one beyond, and the
// table's code points.
test('the PSF fonts of the shared table are read and refused as the command reads and refuses them', (t) =>
  expectFontCases(t, 'psf_fonts.tsv'));

test('fonts with glyphs above 8 x 8 are refused, naming their size', () => {
  const bigGlyph = HAND_BDF.replace('BBX 4 5 1 -2', 'BBX 4 5 1 -3');
  const cases = [
    ['Lat15-VGA16 (PSF 1)', gunzipFont('Lat15-VGA16.psf.gz'), '8 × 16'],
    ['Lat15-Terminus12x6 (PSF 2)', gunzipFont('Lat15-Terminus12x6.psf.gz'), '6 × 12'],
    // One column past a byte: rows of two bytes.
    ['a PSF 2 font 9 wide', psf2File({ width: 9, height: 8, glyphs: [new Array(16).fill(0)], table: null }), '9 × 8'],
    [
      'a BDF box of 9 x 8',
      Buffer.from(HAND_BDF.replace('FONTBOUNDINGBOX 6 8', 'FONTBOUNDINGBOX 9 8')),
      '9 × 8',
    ],
    ['a BDF glyph below its box', Buffer.from(bigGlyph), '6 × 9'],
  ];
  for (const [name, bytes, size] of cases) {
    const result = readFont(bytes);
    assert.equal(result.font, undefined, name);
    assert.ok(result.error.includes(size) && result.error.includes('8 × 8'), `${name}: ${result.error}`);
  }
});

// As the tool refuses them: a font whose glyphs stand for no character is
// refused for that, not read as a font that lacks every character.
test('fonts that map no glyph to a character are refused as such', () => {
  const cases = [
    ['BDF whose every ENCODING is -1', Buffer.from(HAND_BDF.replace(/^ENCODING \d+$/gm, 'ENCODING -1'))],
    [
      'PSF 2 whose table maps nothing',
      psf2File({ width: 8, height: 8, glyphs: [[1, 2, 3, 4, 5, 6, 7, 8]], table: [[]] }),
    ],
  ];
  for (const [name, bytes] of cases) {
    const result = readFont(bytes);
    assert.equal(result.font, undefined, name);
    assert.match(String(result.error), /^字体没有 Unicode 编码/, name);
  }
  const oneEncoded = readFont(Buffer.from(HAND_BDF.replace(/^ENCODING (?!65$)\d+$/gm, 'ENCODING -1')));
  assert.equal(oneEncoded.error, undefined);
  assert.equal(oneEncoded.font.characterCount, 1);
});

test('files that are not a valid font of these kinds are refused', () => {
  const psf = gunzipFont('Lat15-VGA8.psf.gz');
  const psf2 = psf2File({ width: 8, height: 8, glyphs: [[1, 2, 3, 4, 5, 6, 7, 8]], table: null });
  const badPsf2 = Buffer.from(psf2);
  badPsf2.writeUInt32LE(7, 20); // a glyph size that does not match 8 rows of 1 byte
  const cases = [
    ['empty', Buffer.alloc(0)],
    ['text', Buffer.from('0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n')],
    ['gzip left packed', fs.readFileSync(consoleFontPath('Lat15-VGA8.psf.gz'))],
    ['PSF 1 cut short', psf.subarray(0, 1000)],
    [
      'PSF 1 without a table, cut short',
      Buffer.concat([Buffer.from([0x36, 0x04, 0x00, 0x08]), psf.subarray(4, 1000)]),
    ],
    ['PSF 1 table cut short', psf.subarray(0, psf.length - 3)],
    ['PSF 2 cut short', psf2.subarray(0, 36)],
    ['PSF 2 with a wrong glyph size', badPsf2],
    [
      'PSF 2 table without its end',
      Buffer.concat([
        psf2File({
          width: 8,
          height: 8,
          glyphs: [[0, 0, 0, 0, 0, 0, 0, 0]],
          table: [[Buffer.from('A')]],
        }).subarray(0, -1),
      ]),
    ],
    ['BDF without glyphs', Buffer.from('STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nENDFONT\n')],
    ['BDF without a box', Buffer.from(HAND_BDF.replace(/^FONTBOUNDINGBOX.*\n/m, ''))],
    ['BDF with a short bitmap', Buffer.from(HAND_BDF.replace('70\n90\n70\n10\nE0\n', '70\n90\n'))],
    ['BDF with a bad row', Buffer.from(HAND_BDF.replace('F8\n', 'zz\n'))],
    ['BDF cut inside a glyph', Buffer.from(HAND_BDF.slice(0, HAND_BDF.indexOf('78\nENDCHAR') + 2))],
  ];
  for (const [name, bytes] of cases) {
    const result = readFont(bytes);
    assert.equal(result.font, undefined, name);
    assert.equal(typeof result.error, 'string', name);
    // A font cut short is damaged, as the command says; the rest no font.
    const said = /^(PSF .*(cut short|without its end)|BDF cut)/.test(name) ? DAMAGED : NOT_A_FONT_START;
    assert.ok(result.error.startsWith(said), `${name}: ${result.error}`);
  }
});

// Cut anywhere from a glyph's STARTCHAR to before the end of its ENDCHAR,
// a BDF is damaged, whatever its last line looks like; cut right after
// ENDCHAR it still reads, as the command reads it.
test('a BDF cut anywhere inside a glyph is called damaged', () => {
  let glyphs = 0;
  for (let start = HAND_BDF.indexOf('STARTCHAR'); start >= 0; start = HAND_BDF.indexOf('STARTCHAR', start + 1)) {
    const end = HAND_BDF.indexOf('ENDCHAR', start) + 'ENDCHAR'.length;
    for (let length = start + 'STARTCHAR'.length; length < end; length++) {
      const { error } = readFont(Buffer.from(HAND_BDF.slice(0, length)));
      assert.ok(String(error).startsWith(DAMAGED), `${length}: ${error}`);
    }
    if (glyphs++ === 0) {
      assert.equal(readFont(Buffer.from(HAND_BDF.slice(0, end))).error, undefined);
      assert.equal(readFont(Buffer.from(HAND_BDF.slice(0, end + 1))).error, undefined);
    }
  }
  assert.ok(glyphs > 1);
});
