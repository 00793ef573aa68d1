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

// What a font's reader derives from its glyphs and characters (the bounds
// in head, the extents in hhea, the counts in maxp, the first and last
// character in OS/2) must agree with them: fontTools works each out again
// when it writes the font, and every field must come back as it was.
const DERIVED_AGAIN = `
import io, json, sys
from fontTools.ttLib import TTFont
def fields(font):
    plain = lambda v: v if isinstance(v, (int, float, str)) else vars(v) if hasattr(v, '__dict__') else repr(v)
    return {tag: {k: plain(v) for k, v in vars(font[tag]).items()
                  if not k.startswith('_') and k not in ('checkSumAdjustment', 'modified')}
            for tag in ('head', 'hhea', 'maxp', 'OS/2', 'post')}
font = TTFont(sys.argv[1])
written = fields(font)
saved = io.BytesIO()
font.save(saved)
again = fields(TTFont(io.BytesIO(saved.getvalue())))
print(json.dumps([written, again]))
`;

test('the fields derived from the blank font’s glyphs and characters agree with them', () => {
  const file = path.join(scratchDirectory(), 'blank.ttf');
  fs.writeFileSync(file, blankFont('QuorvaneBlankCheck', 750));
  const [written, again] = JSON.parse(execFileSync('/usr/bin/python3', ['-c', DERIVED_AGAIN, file], { encoding: 'utf8' }));
  assert.deepEqual(written, again);
});
