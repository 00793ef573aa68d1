'use strict';
// axe-core's verdict on the page in each of its main states: no violation
// of the WCAG 2.1 A and AA rules it checks. And no two controls that do
// different things share a name.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { AxeBuilder } = require('@axe-core/playwright');
const { closeBrowser } = require('./browser.js');
const { withPage, clickBatchAdd, openHex } = require('./page-helpers.js');
const { MISAKI_GOTHIC, consoleFontPath, scratchDirectory, removeScratchDirectories } = require('./fonts.js');

// Two font files in order: the list of fonts with its buttons.
async function openTwoFonts(page) {
  await page.setInputFiles('#font-file', [MISAKI_GOTHIC, consoleFontPath('Lat15-VGA8.psf.gz')]);
  await page.waitForFunction(() => document.querySelectorAll('#font-files li').length === 2);
}

const TIMEOUT = { timeout: 180_000 };
// axe takes from seconds to a minute a run on a busy machine.
const AXE_TIMEOUT = { timeout: 600_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const MISAKI = '美咲ゴシック（8 点像素字体）';
const WCAG_21_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// The violations axe finds, each as its rule and the elements it names.
async function violations(page) {
  const results = await new AxeBuilder({ page }).withTags(WCAG_21_AA).analyze();
  return results.violations.map((violation) => ({
    rule: violation.id,
    impact: violation.impact,
    elements: violation.nodes.map((node) => node.target.join(' ')).slice(0, 5),
  }));
}

// The controls of the page as the browser's accessibility tree names them,
// as [role, name] (an option of a select or a tile of the sheet is not
// a control of its own here).
const CONTROL = /^\s*- (button|textbox|combobox|checkbox|radio|slider|spinbutton|link)(?: "((?:[^"\\]|\\.)*)")?/;
async function controls(page) {
  const tree = await page.locator('body').ariaSnapshot();
  return tree
    .split('\n')
    .map((line) => CONTROL.exec(line))
    .filter(Boolean)
    .map(([, role, name]) => [role, name || '']);
}

// Files for the sheet: a display file of 512 characters, and a file whose
// first line is wrong.
function hexFiles() {
  const scratch = scratchDirectory();
  const display = path.join(scratch, 'display.hex');
  execFileSync('srec_cat', ['-generate', '0', '0x1000', '-constant', '0x5A', '-o', display, '-intel']);
  const bad = path.join(scratch, 'bad.hex');
  fs.writeFileSync(bad, ':0100000000FE\n', 'latin1');
  return { display, bad };
}

// Each state's violations, listed by state: none is the verdict wanted.
async function assertNoViolations(states) {
  assert.deepEqual(states.filter(([, found]) => found.length), []);
}

test('axe: no WCAG 2.1 A or AA violation on the empty page, nor with errors shown', AXE_TIMEOUT, async () => {
  const { bad } = hexFiles();
  await withPage(async (page) => {
    const states = [['empty', await violations(page)]];
    assert.match(await openHex(page, bad), /校验和错误/);
    await page.fill('#paste', '0x00,0x7E');
    await page.click('#show-pasted');
    await page.fill('#batch-chars', 'U+10FFFF-U+110000');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /不超过 U\+10FFFF/);
    await page.fill('#char', '丂');
    states.push(['errors shown', await violations(page)]);
    await assertNoViolations(states);
  });
});

test('axe: no WCAG 2.1 A or AA violation with a list of 2370 entries, its skipped list open, an entry focused', AXE_TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: MISAKI });
    await page.fill('#batch-chars', 'gb2312-1');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /^已加入 2370 个字符/);
    await page.click('#skipped-count');
    assert.ok(await page.isVisible('#skipped-list'));
    await page.focus('#batch-add');
    await page.keyboard.press('Tab');
    await page.keyboard.press('PageDown');
    await page.keyboard.press('ArrowRight');
    await assertNoViolations([['a list of 2370 entries, skipped list open', await violations(page)]]);
  });
});

test('axe: no WCAG 2.1 A or AA violation with two font files in order, one moved from the keyboard', AXE_TIMEOUT, async () => {
  await withPage(async (page) => {
    await openTwoFonts(page);
    await page.focus('button[aria-label="第 2 个字体 Lat15-VGA8.psf.gz 上移"]');
    await page.keyboard.press('Enter');
    await page.fill('#batch-chars', 'A一é');
    await clickBatchAdd(page);
    await assertNoViolations([['two font files', await violations(page)]]);
  });
});

test('axe: no WCAG 2.1 A or AA violation with a display file open as a sheet, a tile focused', AXE_TIMEOUT, async () => {
  const { display } = hexFiles();
  await withPage(async (page) => {
    assert.equal(await openHex(page, display), '');
    await page.focus('#hex-file');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowDown');
    await assertNoViolations([['a sheet', await violations(page)]]);
  });
});

test('no two controls share a name, none is without one, and the byte line has one', TIMEOUT, async () => {
  const { display } = hexFiles();
  await withPage(async (page) => {
    await openTwoFonts(page);
    await page.fill('#batch-chars', 'ABC');
    await clickBatchAdd(page);
    assert.equal(await openHex(page, display), '');
    await page.click('#skipped-count').catch(() => {});
    const found = await controls(page);
    assert.ok(found.length > 30, `${found.length} controls`);
    assert.deepEqual(found.filter(([, name]) => name === ''), []);
    const seen = new Map();
    for (const [role, name] of found) seen.set(name, [...(seen.get(name) || []), role]);
    assert.deepEqual([...seen].filter(([, roles]) => roles.length > 1), []);
    // The byte line, read-only, named as the section it is in.
    assert.match(await page.locator('#line').ariaSnapshot(), /^- textbox "字节行"/);
  });
});
