'use strict';
// Font files of every kind the command takes, and several of them in
// order: a bitmap TrueType font through the file field gives the command's
// bytes; two fonts, put in order from the keyboard, give the command's
// bytes and map, each character from the first font that has it; a TTC
// opens as the command reads it.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const { withPage, clickBatchAdd, downloadFont, runTool, openFont } = require('./page-helpers.js');
const { MISAKI_GOTHIC, consoleFontPath, cmapCodePoints, scratchDirectory, removeScratchDirectories } = require('./fonts.js');

const TIMEOUT = { timeout: 300_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const scratch = scratchDirectory();
const VGA8 = consoleFontPath('Lat15-VGA8.psf.gz');
const MICROHEI = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';
const SUNGTI = '/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf';

async function addSet(page, set, first = 1) {
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', String(first));
  await clickBatchAdd(page);
  return page.textContent('#font-status');
}

async function downloadMap(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-map')]);
  return fs.readFileSync(await download.path(), 'utf8');
}

// The command's batch, map and what it names missing.
function glyphs(fonts, set) {
  const map = path.join(scratch, `map-${fonts.map((f) => path.basename(f)).join('-')}.tsv`);
  const run = runTool(['glyphs', ...fonts, '--chars', set, '--skip-missing', '--map', map]);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  return { batch: run.stdout, map: fs.readFileSync(map, 'utf8') };
}

const fontColumn = (map) => map.trim().split('\n').slice(1).map((line) => line.split('\t')[5]);
const count = (values, value) => values.filter((v) => v === value).length;

test("Misaki Gothic's TTF through the file field gives the command's font.txt and map for U+4E00-U+4FFF", TIMEOUT, async () => {
  const set = 'U+4E00-U+4FFF';
  const held = cmapCodePoints(MISAKI_GOTHIC, 0x4e00, 0x4fff);
  const command = glyphs([MISAKI_GOTHIC], set);
  await withPage(async (page) => {
    assert.equal(await openFont(page, MISAKI_GOTHIC), '已打开 misaki_gothic.ttf。');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：字体文件 misaki_gothic.ttf');
    assert.match(await addSet(page, set), new RegExp(`^已加入 ${held.length} 个字符`));
    assert.equal(await downloadFont(page), command.batch);
    assert.equal(await downloadMap(page), command.map);
  });
});

// A TrueType font of bitmap strikes alone, without outlines, which the
// browser cannot draw: Misaki Gothic with its glyf and loca tables taken
// out by fontTools. And the same with the glyphs that share 一's metrics
// (an index subtable of EBLC) raised by three rows, above the grid.
function strikeOnlyFonts() {
  const script = `
import struct, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
del font["glyf"], font["loca"]
font.save(sys.argv[2])
font = TTFont(sys.argv[2])
gid = font.getGlyphID(font.getBestCmap()[0x4E00])
eblc = font.reader.tables["EBLC"].offset
data = bytearray(open(sys.argv[2], "rb").read())
array = eblc + struct.unpack(">I", data[eblc + 8:eblc + 12])[0]
count = struct.unpack(">I", data[eblc + 16:eblc + 20])[0]
for i in range(count):
    first, last, offset = struct.unpack(">HHI", data[array + 8 * i:array + 8 * i + 8])
    sub = array + offset
    if first <= gid <= last:
        assert struct.unpack(">H", data[sub:sub + 2])[0] in (2, 5)
        data[sub + 15] = (data[sub + 15] + 3) & 0xFF
open(sys.argv[3], "wb").write(data)
`;
  const only = path.join(scratch, 'misaki-strikes.ttf');
  const lower = path.join(scratch, 'misaki-lower.ttf');
  execFileSync('/usr/bin/python3', ['-c', script, MISAKI_GOTHIC, only, lower]);
  return { only, lower };
}

test('a TrueType font of strikes alone gives the command\'s bytes for gb2312-1; one whose glyphs leave the grid is refused as the command refuses it', TIMEOUT, async () => {
  const { only, lower } = strikeOnlyFonts();
  const command = glyphs([only], 'gb2312-1');
  const refusal = runTool(['glyphs', lower, '--chars', 'gb2312-1']);
  assert.equal(refusal.status, 2);
  // "8 × 11" as the command words it, in GBK.
  assert.ok(refusal.stderr.toString('latin1').includes('8 \xA1\xC1 11'), refusal.stderr.toString('latin1'));
  await withPage(async (page) => {
    assert.match(await openFont(page, only), /^已打开 misaki-strikes\.ttf。/);
    assert.match(await addSet(page, 'gb2312-1'), /^已加入 2370 个字符/);
    assert.equal(await downloadFont(page), command.batch);
    assert.equal(await downloadMap(page), command.map);
    // As the command, the page refuses the font when the set asks for a
    // glyph that leaves the grid, and the list stays as it was.
    await page.click('#close-font');
    assert.match(await openFont(page, lower), /^已打开 misaki-lower\.ttf。/);
    const refused = await addSet(page, 'gb2312-1');
    assert.match(refused, /^无法使用字体文件 'misaki-lower\.ttf'：这个字体的字形为 8 × 11 点（宽 × 高），大于 8 × 8.* 字库没有改动。$/);
    assert.equal(await downloadFont(page), command.batch);
  });
});

// ASCII and × ÷ both fonts have; the accented letters only the console
// font; the hanzi only Misaki Gothic (and not all of them).
const MIXED = 'U+0020-U+007E,U+00C0-U+00FF,U+4E00-U+4E2D';

test('two fonts in order, reordered from the keyboard, give the command’s bytes and map in either order', TIMEOUT, async () => {
  const misakiFirst = glyphs([MISAKI_GOTHIC, VGA8], MIXED);
  const vgaFirst = glyphs([VGA8, MISAKI_GOTHIC], MIXED);
  // Both fonts give glyphs in both orders, and the orders differ.
  for (const { map } of [misakiFirst, vgaFirst]) {
    const fonts = fontColumn(map);
    assert.ok(count(fonts, 'misaki_gothic.ttf') > 20 && count(fonts, 'Lat15-VGA8.psf.gz') > 20, fonts.join());
  }
  assert.notEqual(misakiFirst.batch, vgaFirst.batch);
  await withPage(async (page) => {
    await page.setInputFiles('#font-file', [MISAKI_GOTHIC, VGA8]);
    await page.waitForFunction(() => document.querySelectorAll('#font-files li').length === 2);
    const names = () => page.$$eval('#font-files .font-name', (items) => items.map((item) => item.textContent));
    assert.deepEqual(await names(), ['misaki_gothic.ttf', 'Lat15-VGA8.psf.gz']);
    const status = await addSet(page, MIXED);
    assert.match(status, /取自 Lat15-VGA8\.psf\.gz \d+ 个、misaki_gothic\.ttf \d+ 个|取自 misaki_gothic\.ttf \d+ 个、Lat15-VGA8\.psf\.gz \d+ 个/);
    assert.equal(await downloadFont(page), misakiFirst.batch);
    assert.equal(await downloadMap(page), misakiFirst.map);
    // The list says which font gave an entry.
    const entryFont = (number) => page.locator(`#font-list li[data-number="${number}"] .font`).textContent();
    assert.equal(await entryFont(1), 'misaki_gothic.ttf');

    // From the keyboard: Tab onto the second font's 上移, Enter. The focus
    // follows the font, the status says where it went.
    await page.focus('#font-file');
    const up = page.getByRole('button', { name: '第 2 个字体 Lat15-VGA8.psf.gz 上移' });
    for (let i = 0; i < 10 && !(await up.evaluate((button) => button === document.activeElement)); i++) {
      await page.keyboard.press('Tab');
    }
    await page.keyboard.press('Enter');
    assert.deepEqual(await names(), ['Lat15-VGA8.psf.gz', 'misaki_gothic.ttf']);
    assert.equal(
      await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      '第 1 个字体 Lat15-VGA8.psf.gz 上移',
    );
    assert.equal(await page.textContent('#font-file-status'), 'Lat15-VGA8.psf.gz 已移到第 1 位（共 2 个）。');
    // At the top it stays, and says so.
    await page.keyboard.press('Enter');
    assert.match(await page.textContent('#font-file-status'), /已在第 1 位/);
    await addSet(page, MIXED);
    assert.equal(await downloadFont(page), vgaFirst.batch);
    assert.equal(await downloadMap(page), vgaFirst.map);
    assert.equal(await entryFont(1), 'Lat15-VGA8.psf.gz');

    // The fonts are kept with the entries across a reload.
    await page.reload();
    assert.equal(await downloadMap(page), vgaFirst.map);

    // The character field says which font drew the character.
    await page.setInputFiles('#font-file', [VGA8, MISAKI_GOTHIC]);
    await page.waitForFunction(() => document.querySelectorAll('#font-files li').length === 2);
    await page.fill('#char', '一');
    assert.equal(await page.textContent('#render-status'), '“一”取自 misaki_gothic.ttf。');
    await page.fill('#char', 'é');
    assert.equal(await page.textContent('#render-status'), '“é”取自 Lat15-VGA8.psf.gz。');
    // Removing one leaves the other; 改用系统字体 removes them all.
    await page.click('button[aria-label="移除第 1 个字体 Lat15-VGA8.psf.gz"]');
    assert.deepEqual(await names(), ['misaki_gothic.ttf']);
    await page.click('#close-font');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：系统字体 黑体（无衬线）');
    assert.equal(await page.isVisible('#font-files'), false);
  });
});

test('a TTC opens as the command reads it, its outlines drawn as the command draws them, not by the size and threshold', TIMEOUT, async () => {
  await withPage(async (page) => {
    assert.equal(await openFont(page, MICROHEI), '已打开 wqy-microhei.ttc。');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：字体文件 wqy-microhei.ttc');
    assert.equal(await page.isDisabled('#font-size'), true);
    assert.equal(await page.isDisabled('#font-name'), true);
  });
});

test('a file that is no font, or a TrueType file cut short, is refused and the fonts in use stay', TIMEOUT, async () => {
  const cut = path.join(scratch, 'cut.ttf');
  fs.writeFileSync(cut, fs.readFileSync(MISAKI_GOTHIC).subarray(0, 4000));
  const cutTtc = path.join(scratch, 'cut.ttc');
  fs.writeFileSync(cutTtc, fs.readFileSync(MICROHEI).subarray(0, 20));
  const text = path.join(scratch, 'notes.ttf');
  fs.writeFileSync(text, 'not a font\n');
  await withPage(async (page) => {
    await openFont(page, VGA8);
    for (const [file, reason] of [
      [cut, /^无法使用字体文件 'cut\.ttf'：/],
      [cutTtc, /^无法使用字体文件 'cut\.ttc'：/],
      [text, /^无法使用字体文件 'notes\.ttf'：/],
    ]) {
      const status = await openFont(page, file);
      assert.match(status, reason, file);
      assert.match(status, /仍在用 Lat15-VGA8\.psf\.gz。$/, file);
      assert.equal(await page.textContent('#font-in-use'), '正在使用：字体文件 Lat15-VGA8.psf.gz');
    }
    // The same file twice is one font.
    assert.equal(await openFont(page, VGA8), 'Lat15-VGA8.psf.gz 已在字体列表中。');
    assert.equal(await page.locator('#font-files li').count(), 1);
  });
});
