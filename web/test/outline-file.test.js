'use strict';
// An outline font file, TTF or a TTC's first font, is drawn on the page as
// the same font installed on the system is: the same glyphs under the same
// size and threshold.
//
// The browser draws a font of the system with what fontconfig says of that
// font, and a font it loaded from a file with fontconfig's defaults; Debian
// turns hinting off for the installed WenQuanYi Micro Hei alone
// (65-wqy-microhei.conf), which moves some of its dots. The browser of this
// file is given a configuration that turns hinting off for every font, so
// that both are drawn alike and only what the page does differs. Set
// before the browser starts: it reads the variable once.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { closeBrowser } = require('./browser.js');
const { withPage, clickBatchAdd, downloadFont, openFont } = require('./page-helpers.js');
const { scratchDirectory, removeScratchDirectories } = require('./fonts.js');

const TIMEOUT = { timeout: 300_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const MICROHEI = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';
const SUNGTI = '/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf';

const scratch = scratchDirectory();
const UNHINTED = path.join(scratch, 'fonts.conf');
fs.writeFileSync(
  UNHINTED,
  `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="hinting" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
`,
);
process.env.FONTCONFIG_FILE = UNHINTED;

async function addSet(page, set, first = 1) {
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', String(first));
  await clickBatchAdd(page);
  return page.textContent('#font-status');
}

// The glyphs of a set drawn through the page from the system font of that
// name, then from the file, under the same settings.
async function systemAndFile(page, systemName, file, set, size) {
  await page.$eval('#font-size', (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, String(size));
  await page.fill('#font-name', systemName);
  assert.equal(await page.textContent('#font-in-use'), `正在使用：系统字体 ${systemName}`);
  await addSet(page, set);
  const system = await downloadFont(page);
  await openFont(page, file);
  await addSet(page, set);
  const fromFile = await downloadFont(page);
  await page.click('#close-font');
  await page.fill('#font-name', '');
  return { system, fromFile };
}

// Hanzi of both GB2312 levels, Latin letters and digits, punctuation.
const OUTLINE_SET = '欢迎光临一二三中国字體龍鬱,U+0041-U+005A,U+0061-U+007A,0123456789,，。！？';

test('an outline TTF and a TTC through the file field are drawn as the same fonts installed on the system', TIMEOUT, async () => {
  await withPage(async (page) => {
    const drawn = [];
    for (const [systemName, file] of [
      ['AR PL SungtiL GB', SUNGTI],
      ['WenQuanYi Micro Hei', MICROHEI],
    ]) {
      for (const size of [8, 11]) {
        const { system, fromFile } = await systemAndFile(page, systemName, file, OUTLINE_SET, size);
        assert.equal(fromFile, system, `${systemName} at ${size}`);
        drawn.push(fromFile);
      }
    }
    // Two fonts at two sizes: four different drawings, none empty.
    assert.equal(new Set(drawn).size, 4);
    for (const font of drawn) assert.ok(font.split('\n').length > 2 * 60, font.slice(0, 200));
  });
});

