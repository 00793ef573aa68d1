'use strict';
// An outline font file, TTF or a TTC's first font, is drawn on the page by
// the command's own code, as `quorvane glyphs FILE --outlines` draws it,
// whatever the size and threshold the fonts of the system are drawn with.
const test = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser } = require('./browser.js');
const { withPage, clickBatchAdd, downloadFont, openFont, runTool } = require('./page-helpers.js');

const TIMEOUT = { timeout: 300_000 };
test.after(closeBrowser);

const MICROHEI = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';
const SUNGTI = '/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf';

async function addSet(page, set, first = 1) {
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', String(first));
  await clickBatchAdd(page);
  return page.textContent('#font-status');
}

// Hanzi of both GB2312 levels, Latin letters and digits, punctuation.
const OUTLINE_SET = '欢迎光临一二三中国字體龍鬱,U+0041-U+005A,U+0061-U+007A,0123456789,，。！？';
// The same set for the command, which under the C locale takes no bytes
// above ASCII in its arguments: each such character by its code point.
const COMMAND_SET = OUTLINE_SET.split(',')
  .map((part) => (/^[\x20-\x7e]*$/.test(part)
    ? part
    : [...part].map((c) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`).join(',')))
  .join(',');

test('an outline TTF and a TTC through the file field are drawn as the command draws their outlines, at any size set for the system fonts', TIMEOUT, async () => {
  const drawn = [];
  for (const file of [SUNGTI, MICROHEI]) {
    const command = runTool(['glyphs', file, '--chars', COMMAND_SET, '--outlines', '--skip-missing']);
    assert.equal(command.status, 0, command.stderr.toString('latin1'));
    for (const size of [8, 11]) {
      // A fresh page each time: the font list keeps what a set lacks.
      await withPage(async (page) => {
        await page.$eval('#font-size', (input, value) => {
          input.value = value;
          input.dispatchEvent(new Event('input', { bubbles: true }));
        }, String(size));
        await openFont(page, file);
        await addSet(page, OUTLINE_SET);
        const fromFile = await downloadFont(page);
        assert.equal(fromFile, command.stdout, `${file} with the size at ${size}`);
        drawn.push(fromFile);
      });
    }
  }
  // Two fonts: two different drawings, none empty.
  assert.equal(new Set(drawn).size, 2);
  for (const font of drawn) assert.ok(font.split('\n').length > 2 * 60, font.slice(0, 200));
});
