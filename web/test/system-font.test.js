'use strict';
// Fonts of the system on the page: a character the chosen font lacks is
// never drawn from another font, a name no installed font answers to is
// refused, and a large set is added in slices that can be cancelled.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const { withPage, line, pasteLine, addToFont, clickBatchAdd, fontNumbers, downloadFont } = require('./page-helpers.js');
const { MISAKI_GOTHIC, cmapCodePoints } = require('./fonts.js');
const { pixelFontPicture } = require('./truetype.js');
const { gb2312Rows, skippedList } = require('./sets.js');

const TIMEOUT = { timeout: 120_000 };
test.after(closeBrowser);

const MISAKI = '美咲ゴシック（8 点像素字体）';
const label = (codePoint) => 'U+' + codePoint.toString(16).toUpperCase().padStart(4, '0');

async function gridPicture(page) {
  return page.$$eval('#grid .grid-row', (rows) =>
    rows.map((row) => Array.from(row.children, (c) => (c.classList.contains('lit') ? '#' : '.')).join('')),
  );
}

async function addSet(page, characters, first) {
  await page.fill('#batch-chars', characters);
  await page.fill('#batch-first', String(first));
  await clickBatchAdd(page);
  return page.textContent('#font-status');
}

test('a character Misaki Gothic lacks is refused, alone or in a range, never drawn from another font', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: MISAKI });
    await page.fill('#char', '一');
    const one = await line(page);
    await page.fill('#char', '丂');
    assert.match(await page.textContent('#render-status'), new RegExp(`字体 ${MISAKI} 里没有“丂”（U\\+4E02），点阵未改动`));
    assert.equal(await line(page), one);

    // Exactly the characters of the range that fontTools finds in the
    // font's own character map are added; the others are named.
    const [from, to] = [0x4e00, 0x4fff];
    const held = cmapCodePoints(MISAKI_GOTHIC, from, to);
    assert.ok(held.length > 100 && held.length < 512, `${held.length} characters`);
    const lacking = [];
    for (let code = from; code <= to; code++) if (!held.includes(code)) lacking.push(code);
    const status = await addSet(page, `U+${from.toString(16)}-U+${to.toString(16)}`, 1);
    assert.match(status, new RegExp(`已加入 ${held.length} 个字符`));
    const named = `字体里没有 ${lacking.length} 个字符（${lacking.slice(0, 8).map((code) => `${label(code)} ${String.fromCodePoint(code)}`).join('、')} 等）`;
    assert.ok(status.includes(named), `${status} names ${named}`);
    // The disclosure names every one, runs as ranges, and copies them.
    assert.equal(await page.textContent('#skipped-count'), `跳过的 ${lacking.length} 个字符`);
    assert.equal(await page.isVisible('#skipped-list'), false);
    await page.click('#skipped-count');
    assert.ok(await page.isVisible('#skipped-list'));
    const list = await page.textContent('#skipped-list');
    assert.ok(list.startsWith('U+4E02 丂, U+4E04-U+4E06 丄…丆, '), list);
    assert.deepEqual(skippedList(list), lacking);
    // What is copied, or selected, is the set alone: it pastes back.
    const set = list.replace(/(U\+[0-9A-F]+(?:-U\+[0-9A-F]+)?) [^,]+/g, '$1');
    assert.ok(set.startsWith('U+4E02, U+4E04-U+4E06, '), set);
    assert.deepEqual(skippedList(set), lacking);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.click('#skipped-copy');
    await page.waitForFunction(() => document.querySelector('#skipped-copy-status').textContent !== '');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), set);
    const selected = await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('skipped-list'));
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      return selection.toString();
    });
    assert.equal(selected, set);
    assert.deepEqual(
      await fontNumbers(page),
      held.map((code) => String(code - from + 1)),
    );
    // Each entry shows the character it came from, drawn as Misaki draws it.
    const entry = page.locator('#font-list li[data-number="1"]');
    assert.equal(await entry.locator('.character').textContent(), '一');
    assert.equal(await entry.locator('.code-point').textContent(), 'U+4E00');
    await page.click('button[aria-label="编辑字序号 1"]');
    assert.deepEqual(await gridPicture(page), pixelFontPicture(MISAKI_GOTHIC, '一'));
  });
});

test('gb2312-1 from Misaki Gothic: each hanzi it has at its 区位 place, every other one named', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: MISAKI });
    const level1 = gb2312Rows(16, 55);
    const held = new Set(cmapCodePoints(MISAKI_GOTHIC, 0x4e00, 0x9fff));
    const status = await addSet(page, 'gb2312-1', 1);
    const numbers = level1.flatMap((code, i) => (held.has(code) ? [String(i + 1)] : []));
    const lacking = level1.filter((code) => !held.has(code));
    assert.ok(numbers.length > 1000 && lacking.length > 100, `${numbers.length} held, ${lacking.length} lacking`);
    assert.match(status, new RegExp(`已加入 ${numbers.length} 个字符，字序号 1 到 3755。字体里没有 ${lacking.length} 个字符`));
    const font = await downloadFont(page);
    assert.deepEqual(font.split('\n').filter((_, i) => i % 2 === 0 && _ !== ''), numbers);
    assert.deepEqual(skippedList(await page.textContent('#skipped-list')), lacking);
  });
});

test('a font name no installed font answers to is refused, and the font in use stays', TIMEOUT, async () => {
  await withPage(async (page) => {
    assert.equal(await page.textContent('#font-in-use'), '正在使用：系统字体 黑体（无衬线）');
    await page.selectOption('#font-family', { label: MISAKI });
    assert.equal(await page.textContent('#font-in-use'), `正在使用：系统字体 ${MISAKI}`);

    await page.fill('#font-name', 'Quorvane Made Up Sans');
    assert.equal(
      await page.textContent('#render-status'),
      `没有找到已安装的字体“Quorvane Made Up Sans”，仍在用 ${MISAKI}。`,
    );
    assert.equal(await page.textContent('#font-in-use'), `正在使用：系统字体 ${MISAKI}`);
    // Still Misaki: its 'A' pixel for pixel.
    await page.fill('#char', 'A');
    assert.deepEqual(await gridPicture(page), pixelFontPicture(MISAKI_GOTHIC, 'A'));

    // A name an installed font answers to is taken; what it lacks is refused.
    await page.fill('#font-name', 'DejaVu Sans');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：系统字体 DejaVu Sans');
    assert.notDeepEqual(await gridPicture(page), pixelFontPicture(MISAKI_GOTHIC, 'A'));
    const before = await line(page);
    await page.fill('#char', '中');
    assert.match(await page.textContent('#render-status'), /字体 DejaVu Sans 里没有“中”（U\+4E2D）/);
    assert.equal(await line(page), before);
    const status = await addSet(page, '中A', 1);
    assert.match(status, /已加入 1 个字符.*没有 1 个字符（U\+4E2D 中）/);

    // An empty name goes back to the font chosen in the list.
    await page.fill('#font-name', '');
    assert.equal(await page.textContent('#font-in-use'), `正在使用：系统字体 ${MISAKI}`);
  });
});

test('a large set shows its progress and, cancelled half-way, leaves the list as it was', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 2);
    await page.selectOption('#font-family', { label: MISAKI });
    await page.fill('#batch-chars', 'U+4E00-U+61FE');
    await page.fill('#batch-first', '1');
    // Watches the progress from inside the page and cancels once half the
    // set is done, the moment the page shows it.
    await page.evaluate(() => {
      const progress = document.getElementById('batch-progress');
      window.progressSeen = [];
      new MutationObserver(() => {
        const running = document.getElementById('batch-running');
        const shown = running.checkVisibility() && progress.checkVisibility();
        window.progressSeen.push([progress.value, progress.max, document.getElementById('batch-count').textContent, shown]);
        if (progress.value >= progress.max / 2) document.getElementById('batch-cancel').click();
      }).observe(progress, { attributes: true, attributeFilter: ['value'] });
    });
    await page.click('#batch-add');
    await page.waitForFunction(() => document.querySelector('#batch-running').hidden);
    assert.equal(await page.textContent('#font-status'), '已取消：字库没有改动。');
    const seen = await page.evaluate(() => window.progressSeen);
    const shown = seen.filter(([value]) => value > 0);
    assert.ok(shown.length >= 3, `progress shown ${shown.length} times`);
    const [value, max, count] = shown[shown.length - 1];
    assert.ok(max === 5119 && value >= max / 2 && value < max, JSON.stringify(shown));
    assert.equal(count, `${value} / 5119`);
    assert.ok(shown.every(([, , , visible]) => visible), 'the progress is on the screen while the set is made');
    assert.equal(await page.isVisible('#batch-running'), false);
    assert.equal(await page.isEnabled('#batch-add'), true);
    assert.deepEqual(await fontNumbers(page), ['2']);
    assert.equal(await page.textContent('#font-list li[data-number="2"] .bytes'), '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await page.reload();
    assert.deepEqual(await fontNumbers(page), ['2']);
  });
});

test('a cancel taken in the last slice of a set, after its last glyph, still leaves the list as it was', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 2);
    await page.selectOption('#font-family', { label: MISAKI });
    await page.fill('#batch-chars', 'U+4E00-U+5DFF');
    await page.fill('#batch-first', '1');
    // Cancels the moment the page shows every glyph made, before the set
    // goes into the list.
    await page.evaluate(() => {
      const progress = document.getElementById('batch-progress');
      window.progressSeen = [];
      new MutationObserver(() => {
        window.progressSeen.push(progress.value);
        if (progress.max > 1 && progress.value === progress.max) document.getElementById('batch-cancel').click();
      }).observe(progress, { attributes: true, attributeFilter: ['value'] });
    });
    await page.click('#batch-add');
    await page.waitForFunction(() => document.querySelector('#batch-running').hidden);
    const seen = await page.evaluate(() => window.progressSeen.filter((value) => value > 0));
    assert.ok(seen.length >= 2 && seen[seen.length - 1] === 4096, `progress shown: ${seen}`);
    assert.equal(await page.textContent('#font-status'), '已取消：字库没有改动。');
    assert.deepEqual(await fontNumbers(page), ['2']);
    await page.reload();
    assert.deepEqual(await fontNumbers(page), ['2']);
  });
});

test('each entry shows the character it was drawn from, kept across a reload', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: MISAKI });
    await page.fill('#char', 'A');
    await page.click('#shift-right'); // tweaked by hand, still an 'A'
    await addToFont(page, 65);
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 66);
    await page.fill('#char', 'B');
    await page.click('#clear'); // cleared: no longer a 'B'
    await addToFont(page, 67);
    await page.reload();
    const shown = await page.$$eval('#font-list li', (items) =>
      items.map((item) => [
        item.dataset.number,
        item.querySelector('.character') && item.querySelector('.character').textContent,
        item.querySelector('.code-point') && item.querySelector('.code-point').textContent,
      ]),
    );
    assert.deepEqual(shown, [
      ['65', 'A', 'U+0041'],
      ['66', null, null],
      ['67', null, null],
    ]);
  });
});

// A font of 1000 units per em, made by fontTools, that has U+2008 as a blank
// glyph exactly as wide as the page's drawing blank (250 units) and lacks
// U+2007 and U+2009; 'A' is a solid box so that the font is found at all.
const QUARTER_FONT = `
import sys
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
def box(width):
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0)); pen.lineTo((0, 700)); pen.lineTo((width, 700)); pen.lineTo((width, 0)); pen.closePath()
    return pen.glyph()
empty = TTGlyphPen(None).glyph()
builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder(['.notdef', 'A', 'puncsp'])
builder.setupCharacterMap({0x41: 'A', 0x2008: 'puncsp'})
builder.setupGlyf({'.notdef': box(100), 'A': box(500), 'puncsp': empty})
builder.setupHorizontalMetrics({'.notdef': (200, 0), 'A': (600, 0), 'puncsp': (250, 0)})
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({'familyName': 'QuarterSpaceTest', 'styleName': 'Regular'})
builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
builder.setupPost()
builder.save(sys.argv[1])
`;

test('a character as wide as the drawing blank is taken as the font has it, and only then', TIMEOUT, async () => {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quarter-')), 'quarter.ttf');
  execFileSync('/usr/bin/python3', ['-c', QUARTER_FONT, file]);
  const bytes = [...fs.readFileSync(file)];
  await withPage(async (page) => {
    await page.evaluate(async (data) => {
      const face = new FontFace('QuarterSpaceTest', new Uint8Array(data));
      document.fonts.add(await face.load());
    }, bytes);
    await page.fill('#font-name', 'QuarterSpaceTest');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：系统字体 QuarterSpaceTest');
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    for (const [character, status] of [
      ['\u2009', /里没有“\u2009”（U\+2009），点阵未改动/],
      ['\u2007', /里没有“\u2007”（U\+2007），点阵未改动/],
    ]) {
      await page.fill('#char', character);
      assert.match(await page.textContent('#render-status'), status);
      assert.equal(await line(page), '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    }
    await page.fill('#char', '\u2008');
    assert.equal(await page.textContent('#render-status'), '');
    assert.equal(await line(page), '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00');

    const status = await addSet(page, 'U+2007-U+2009', 1);
    assert.match(status, /^已加入 1 个字符，字序号 1 到 3。字体里没有 2 个字符/);
    assert.deepEqual(await fontNumbers(page), ['2']);
  });
});

// "1-3, 7" for [1, 2, 3, 7], worked out here apart from the page.
function numberRanges(numbers) {
  const parts = [];
  for (let i = 0; i < numbers.length; ) {
    let j = i;
    while (j + 1 < numbers.length && numbers[j + 1] === numbers[j] + 1) j++;
    parts.push(i === j ? `${numbers[i]}` : `${numbers[i]}-${numbers[j]}`);
    i = j + 1;
  }
  return parts.join(', ');
}

const numberLines = (font) => font.split('\n').filter((_, i) => i % 2 === 0 && _ !== '');

test('gb2312-2 then gb2312-1 from number 1: the earlier entries kept at numbers whose new hanzi the font lacks are named, and removed on request', TIMEOUT, async () => {
  const held = new Set(cmapCodePoints(MISAKI_GOTHIC, 0x4e00, 0x9fff));
  const numbersHeld = (level) => level.flatMap((code, i) => (held.has(code) ? [i + 1] : []));
  const level1 = numbersHeld(gb2312Rows(16, 55));
  const level2 = numbersHeld(gb2312Rows(56, 87));
  const has1 = new Set(level1);
  const replaced = level2.filter((n) => has1.has(n));
  const stale = level2.filter((n) => !has1.has(n));
  const has2 = new Set(level2);
  const appended = level1.filter((n) => !has2.has(n));
  assert.ok(replaced.length > 100 && stale.length > 100, `${replaced.length} replaced, ${stale.length} kept`);
  for (const remove of [false, true]) {
    await withPage(async (page) => {
      await page.selectOption('#font-family', { label: MISAKI });
      assert.match(await addSet(page, 'gb2312-2', 1), new RegExp(`^已加入 ${level2.length} 个字符`));
      const level2Font = await downloadFont(page);
      const status = await addSet(page, 'gb2312-1', 1);
      assert.ok(
        status.startsWith(
          `已加入 ${level1.length} 个字符，字序号 1 到 3755。` +
            `其中 ${replaced.length} 个替换了字库里同字序号的先前条目。` +
            `字库里仍有 ${stale.length} 个先前的条目，它们的字序号上的新字符字体里没有：字序号 ${numberRanges(stale)}。`,
        ),
        status,
      );
      assert.ok(await page.isVisible('#stale-remove'));
      // A kept entry still holds its level-2 glyph, under its own number.
      const kept = await downloadFont(page);
      const level2Lines = level2Font.split('\n');
      const keptLines = kept.split('\n');
      for (const number of stale.slice(0, 20)) {
        const at = (lines) => lines[lines.indexOf(String(number)) + 1];
        assert.equal(at(keptLines), at(level2Lines), `number ${number}`);
      }
      if (!remove) {
        assert.deepEqual(numberLines(kept), [...level2, ...appended].map(String));
        await page.reload();
        assert.deepEqual(numberLines(await downloadFont(page)), [...level2, ...appended].map(String));
        return;
      }
      await page.click('#stale-remove');
      assert.equal(
        await page.textContent('#font-status'),
        `已移除 ${stale.length} 个先前的条目：字序号 ${numberRanges(stale)}。`,
      );
      assert.equal(await page.isVisible('#stale-remove'), false);
      const expected = [...replaced, ...appended].map(String);
      assert.deepEqual(numberLines(await downloadFont(page)), expected);
      await page.reload();
      assert.deepEqual(numberLines(await downloadFont(page)), expected);
    });
  }
});

test('the offer to remove earlier entries is withdrawn once the list changes', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: MISAKI });
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 2);
    await addToFont(page, 3);
    // 丂 (U+4E02) is not in Misaki Gothic, 一 and 丁 are.
    assert.match(await addSet(page, '一丂丁', 1), /字库里仍有 1 个先前的条目.*：字序号 2。/);
    assert.ok(await page.isVisible('#stale-remove'));
    await page.click('button[aria-label="删除字序号 3"]');
    assert.equal(await page.isVisible('#stale-remove'), false);
    assert.deepEqual(await fontNumbers(page), ['2', '1']);
    // A set that lands on no earlier entry offers nothing.
    assert.doesNotMatch(await addSet(page, '丁', 5), /先前的条目/);
    assert.equal(await page.isVisible('#stale-remove'), false);
  });
});
