'use strict';
// TrueType files and collections as the page reads them, against fontTools
// (python3-fonttools): a collection's font copied out into a file of its
// own is, table for table, the font fontTools finds at that place in the
// collection, and its family name is the one fontTools reads.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { readSfnt, collectionFace, sfntKind } = require('../dotmatrix-sfnt.js');
const { MISAKI_GOTHIC, scratchDirectory, removeScratchDirectories } = require('./fonts.js');

test.after(removeScratchDirectories);
const MICROHEI = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';

// Each table's tag and a digest of its bytes, and the family name, of a
// font file or of font `index` of a collection, as fontTools reads them.
function fontToolsTables(file, index) {
  const script = `
import sys, hashlib
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
reader = font.reader
for tag in sorted(reader.keys()):
    print(tag, hashlib.sha256(reader[tag]).hexdigest())
print("family", font["name"].getDebugName(1))
`;
  return execFileSync('/usr/bin/python3', ['-c', script, file, String(index)], { encoding: 'utf8' });
}

test("a collection's fonts copied out are fontTools' fonts of the collection, each a file fontTools reads", () => {
  const scratch = scratchDirectory();
  const bytes = new Uint8Array(fs.readFileSync(MICROHEI));
  const names = [];
  for (const index of [0, 1]) {
    const face = collectionFace(bytes, index);
    const file = path.join(scratch, `face${index}.ttf`);
    fs.writeFileSync(file, face);
    const own = fontToolsTables(file, -1);
    assert.equal(own, fontToolsTables(MICROHEI, index), `font ${index}`);
    names.push(/^family (.*)$/m.exec(own)[1]);
  }
  assert.deepEqual(names, ['WenQuanYi Micro Hei', 'WenQuanYi Micro Hei Mono']);
  const read = readSfnt(bytes);
  assert.equal(read.kind, 'TTC');
  assert.equal(read.faces, 2);
  assert.equal(read.name, 'WenQuanYi Micro Hei');
  assert.deepEqual(read.face, collectionFace(bytes, 0));
  assert.throws(() => collectionFace(bytes, 2));
});

test('a TrueType file is read as it is; its kind is told by its first bytes', () => {
  const bytes = new Uint8Array(fs.readFileSync(MISAKI_GOTHIC));
  const read = readSfnt(bytes);
  assert.equal(read.kind, 'TrueType');
  assert.equal(read.faces, 1);
  assert.equal(read.face, bytes);
  assert.equal(read.name, /^family (.*)$/m.exec(fontToolsTables(MISAKI_GOTHIC, -1))[1]);
  const kinds = [
    [[0, 1, 0, 0], 'TrueType'],
    [[0x74, 0x72, 0x75, 0x65], 'TrueType'],
    [[0x4f, 0x54, 0x54, 0x4f], 'OpenType'],
    [[0x74, 0x74, 0x63, 0x66], 'TTC'],
    [[0x53, 0x54, 0x41, 0x52], null],
    [[0, 1, 0], null],
  ];
  for (const [head, kind] of kinds) assert.equal(sfntKind(new Uint8Array(head)), kind, head.join());
});

test('a file cut anywhere inside its directory or tables is refused, never read past its end', () => {
  for (const file of [MISAKI_GOTHIC, MICROHEI]) {
    const bytes = new Uint8Array(fs.readFileSync(file));
    for (const length of [4, 11, 12, 20, 40, 200, 1000, 100000]) {
      assert.equal(readSfnt(bytes.subarray(0, length)), null, `${file} cut to ${length}`);
    }
  }
});

// Misaki Gothic's 8 x 8 strike read by the page against the command, which
// reads it through FreeType: the same characters held, the same bytes,
// over the whole Basic Multilingual Plane.
test("Misaki Gothic's strike gives each character the command's bytes, and the same characters", () => {
  const pack = require('../dotmatrix-pack.js');
  const { runTool } = require('./page-helpers.js');
  const { font } = readSfnt(new Uint8Array(fs.readFileSync(MISAKI_GOTHIC))).strike;
  const hex = (c) => c.toString(16).toUpperCase().padStart(4, '0');
  // A run of numbers ends at 5119: the planes are asked for 5000 at a time.
  const chunks = [];
  for (let from = 0; from < 0x10000; from += 5000) chunks.push([from, Math.min(from + 4999, 0xffff)]);
  let held = 0;
  for (const [from, to] of chunks) {
    const run = runTool(['glyphs', MISAKI_GOTHIC, '--chars', `U+${hex(from)}-U+${hex(to)}`, '--skip-missing']);
    assert.ok([0, 1].includes(run.status), run.stderr.toString('latin1'));
    const lines = [];
    for (let c = from; c <= to; c++) {
      const grid = font.glyphFor(c);
      if (grid) lines.push(`${c - from + 1}\n${pack.formatLine(pack.pack(grid, pack.DEFAULT_OPTIONS))}\n`);
    }
    held += lines.length;
    assert.equal(lines.join(''), run.stdout, `U+${hex(from)}-U+${hex(to)}`);
  }
  assert.ok(held > 6000, `${held} characters`);
  assert.equal(font.glyphFor(0x110000), null);
});
