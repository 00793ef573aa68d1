'use strict';
// The blank fallback font, read by fontTools (python3-fonttools): every
// character maps to a glyph with no outline and the advance asked for.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { blankFont } = require('../dotmatrix-blank-font.js');
const { scratchDirectory, removeScratchDirectories } = require('./fonts.js');

test.after(removeScratchDirectories);

const READ = `
import json, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
cmap = font.getBestCmap()
glyf = font['glyf']
used = sorted(set(cmap.values()))
print(json.dumps({
    'family': font['name'].getDebugName(1),
    'count': len(cmap),
    'lowest': min(cmap), 'highest': max(cmap),
    'surrogates': sum(1 for c in cmap if 0xD800 <= c <= 0xDFFF),
    'glyphs': used,
    'contours': [glyf[g].numberOfContours for g in used],
    'advances': [font['hmtx'][g][0] for g in used],
    'unitsPerEm': font['head'].unitsPerEm,
}))
`;

test('every character of the blank font is an empty glyph of the advance asked for', () => {
  const scratch = scratchDirectory();
  for (const [family, advance] of [
    ['QuorvaneBlankDraw', 250],
    ['QuorvaneBlankCheck', 750],
  ]) {
    const file = path.join(scratch, `${family}.ttf`);
    fs.writeFileSync(file, blankFont(family, advance));
    const font = JSON.parse(execFileSync('/usr/bin/python3', ['-c', READ, file], { encoding: 'utf8' }));
    assert.deepEqual(font, {
      family,
      count: 0x110000 - 0x800,
      lowest: 0,
      highest: 0x10ffff,
      surrogates: 0,
      glyphs: [font.glyphs[0]],
      contours: [0],
      advances: [advance],
      unitsPerEm: 1000,
    });
    assert.notEqual(font.glyphs[0], '.notdef');
  }
});
