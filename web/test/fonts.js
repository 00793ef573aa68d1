'use strict';
// Real font files and what other tools read in them, for the font tests:
// Debian's console fonts (console-setup-linux) with their glyph tables as
// kbd's psfgettable lists them, Misaki Gothic (fonts-misaki) with its
// character map as fontTools (python3-fonttools) reads it, and a BDF
// written by hand.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');

const CONSOLE_FONTS = '/usr/share/consolefonts';
const MISAKI_GOTHIC = '/usr/share/fonts/truetype/misaki/misaki_gothic.ttf';

const consoleFontPath = (name) => path.join(CONSOLE_FONTS, name);
const gunzipFont = (name) => zlib.gunzipSync(fs.readFileSync(consoleFontPath(name)));

const scratchDirectories = [];

function scratchDirectory() {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'dotmatrix-'));
  scratchDirectories.push(directory);
  return directory;
}

function removeScratchDirectories() {
  for (const directory of scratchDirectories.splice(0))
    fs.rmSync(directory, { recursive: true, force: true });
}

// psfgettable's table: one line a glyph, "0x041<TAB>U+0041 U+0410 ...".
function psfGlyphIndex(psfPath, codePoint) {
  const table = execFileSync('psfgettable', [psfPath, '-'], { encoding: 'latin1' });
  const wanted = 'U+' + codePoint.toString(16).padStart(4, '0');
  for (const line of table.split('\n')) {
    const [index, ...codes] = line.trim().split(/\s+/);
    if (/^0x[0-9a-f]+$/i.test(index) && codes.includes(wanted)) return parseInt(index, 16);
  }
  throw new Error(`psfgettable lists no glyph for ${wanted} in ${psfPath}`);
}

// The code points from..to that a TrueType font's character map holds,
// read by fontTools. Debian's python3 is named in full: a Python of its own
// earlier on the PATH would not see Debian's fontTools.
function cmapCodePoints(file, from, to) {
  const script =
    'import sys\nfrom fontTools.ttLib import TTFont\n' +
    'cmap = TTFont(sys.argv[1]).getBestCmap()\n' +
    'print(" ".join(str(c) for c in sorted(cmap) if int(sys.argv[2]) <= c <= int(sys.argv[3])))\n';
  const output = execFileSync('/usr/bin/python3', ['-c', script, file, String(from), String(to)], {
    encoding: 'utf8',
  });
  return output.trim().split(/\s+/).filter(Boolean).map(Number);
}

// The glyph's rows straight from a PSF 1 file: a 4-byte header, then one
// byte a row.
function psf1GlyphBytes(bytes, index) {
  const height = bytes[3];
  return Array.from(bytes.subarray(4 + index * height, 4 + (index + 1) * height));
}

// A PSF 2 file put together from the format's header fields: glyph rows of
// ceil(width / 8) bytes each, then per glyph its characters in UTF-8 and
// 0xFF (sequences after 0xFE).
// A header longer than 32 bytes (headerSize) is padded with 0xEE bytes,
// which read as glyph rows would show.
function psf2File({ width, height, glyphs, table, headerSize = 32 }) {
  const rowBytes = Math.ceil(width / 8);
  const header = Buffer.alloc(headerSize, 0xee);
  [0x864ab572, 0, headerSize, table ? 1 : 0, glyphs.length, rowBytes * height, height, width].forEach(
    (value, i) => header.writeUInt32LE(value, i * 4),
  );
  const parts = [header, ...glyphs.map((rows) => Buffer.from(rows))];
  if (table) {
    for (const entry of table) parts.push(Buffer.concat([...entry, Buffer.from([0xff])]));
  }
  return Buffer.concat(parts);
}

// A BDF font 6 wide and 8 high whose baseline is 2 rows above the bottom,
// drawn by hand: an 'A' standing on the baseline, a 'g' whose tail goes
// below it one column in, a 'j' as wide as the box, and an unencoded glyph.
const HAND_BDF = `STARTFONT 2.1
FONT -hand-test-medium-r-normal--8-80-75-75-c-60-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 6 8 0 -2
STARTPROPERTIES 2
FONT_ASCENT 6
FONT_DESCENT 2
ENDPROPERTIES
CHARS 4
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 6 0
BBX 5 6 0 0
BITMAP
20
50
88
F8
88
88
ENDCHAR
STARTCHAR g
ENCODING 103
SWIDTH 500 0
DWIDTH 6 0
BBX 4 5 1 -2
BITMAP
70
90
70
10
E0
ENDCHAR
STARTCHAR j
ENCODING 106
SWIDTH 500 0
DWIDTH 6 0
BBX 6 8 0 -2
BITMAP
04
00
04
04
04
04
84
78
ENDCHAR
STARTCHAR unencoded
ENCODING -1
SWIDTH 500 0
DWIDTH 6 0
BBX 6 8 0 -2
BITMAP
FC
FC
FC
FC
FC
FC
FC
FC
ENDCHAR
ENDFONT
`;

// The same glyphs as the grid shows them, written from the pictures above.
const HAND_BDF_GLYPHS = {
  A: ['..#.....', '.#.#....', '#...#...', '#####...', '#...#...', '#...#...', '........', '........'],
  g: ['........', '........', '........', '..###...', '.#..#...', '..###...', '....#...', '.###....'],
  j: ['.....#..', '........', '.....#..', '.....#..', '.....#..', '.....#..', '#....#..', '.####...'],
};

module.exports = {
  CONSOLE_FONTS,
  MISAKI_GOTHIC,
  consoleFontPath,
  gunzipFont,
  scratchDirectory,
  removeScratchDirectories,
  psfGlyphIndex,
  psf1GlyphBytes,
  psf2File,
  cmapCodePoints,
  HAND_BDF,
  HAND_BDF_GLYPHS,
};
