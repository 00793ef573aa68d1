'use strict';
// The font list and the hex file's sheet by keyboard alone: each is one
// stop in the Tab order, the keys move within it however long it is, Enter
// does what a click does, and Tab leaves it for the next control. The same
// path is taken on a short list and a long one: it must take the same
// number of key presses.
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const { withPage, line, clickBatchAdd, downloadFont, openHex, fontNumbers } = require('./page-helpers.js');
const { scratchDirectory, removeScratchDirectories } = require('./fonts.js');

const TIMEOUT = { timeout: 180_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

// Where the focus is: the id of the focused element, or the list it is in
// with the index (and, in the font list, the stop) it holds there.
const focused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    const item = element.closest('#font-list > li, #hex-sheet > [data-index]');
    const list = element.closest('#font-list, #hex-sheet');
    if (!item || !list) return { id: element.id || element.tagName };
    const stops = [item.querySelector('.entry'), ...item.querySelectorAll('button')].filter(Boolean);
    const view = list.parentElement.getBoundingClientRect();
    const box = element.getBoundingClientRect();
    return {
      id: list.id,
      index: Number(item.dataset.index),
      number: Number(item.dataset.number),
      stop: list.id === 'font-list' ? stops.indexOf(element) : 0,
      inView: box.top >= view.top - 1 && box.bottom <= view.bottom + 1,
      tabbable: document.querySelectorAll(`#${list.id} [tabindex="0"]`).length,
    };
  });

// The first item of a list whose box its view shows whole, by the boxes
// the browser laid out.
const firstWholeItem = (page, id) =>
  page.evaluate((listId) => {
    const list = document.getElementById(listId);
    const view = list.parentElement.getBoundingClientRect();
    const whole = Array.from(list.querySelectorAll(':scope > [data-index]'))
      .filter((item) => {
        const box = item.getBoundingClientRect();
        return box.top >= view.top - 1 && box.bottom <= view.bottom + 1;
      })
      .map((item) => Number(item.dataset.index));
    return Math.min(...whole);
  }, id);

const scrollTopOf = (page, id) => page.evaluate((viewId) => document.getElementById(viewId).scrollTop, id);

// How many rows of the list the view shows whole, from where the browser
// lays its items out: the view's height over the pitch of two rows.
const wholeRowsInView = (page, view, items) =>
  page.evaluate(
    ([viewId, selector]) => {
      const tops = [...new Set(Array.from(document.querySelectorAll(selector), (item) => item.getBoundingClientRect().top))];
      tops.sort((a, b) => a - b);
      return Math.floor(document.getElementById(viewId).clientHeight / (tops[1] - tops[0]));
    },
    [view, items],
  );

// Presses the key until the focus is where `reached` says, at most `limit`
// times; returns how many presses it took.
async function pressUntil(page, key, reached, limit = 30) {
  for (let presses = 1; presses <= limit; presses++) {
    await page.keyboard.press(key);
    if (reached(await focused(page))) return presses;
  }
  assert.fail(`${key} pressed ${limit} times did not get there: ${JSON.stringify(await focused(page))}`);
}

async function addSet(page, set) {
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', '1');
  await clickBatchAdd(page);
  assert.match(await page.textContent('#font-status'), /^已加入/);
}

// From the set field to the last entry, Enter on it, and on to 下载
// font.txt: the presses taken, and the downloaded file.
async function listPath(page) {
  await page.focus('#batch-chars');
  const intoList = await pressUntil(page, 'Tab', (at) => at.id === 'font-list');
  const count = (await page.evaluate(() => document.getElementById('font-list').getAttribute('aria-rowcount'))) | 0;
  const toLast = await pressUntil(page, 'End', (at) => at.index === count - 1);
  await page.keyboard.press('Enter');
  const number = String((await focused(page)).number);
  assert.match(await page.textContent('#font-status'), new RegExp(`正在编辑字序号 ${number}`));
  assert.equal(await page.inputValue('#number'), number);
  const toDownload = await pressUntil(page, 'Tab', (at) => at.id === 'download');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const font = require('node:fs').readFileSync(await download.path(), 'utf8');
  return { presses: [intoList, toLast, 1, toDownload, 1], font, count };
}

test('the font list: Tab in, End to the last of 3755 entries, Enter, Tab on to 下载 font.txt, as few presses as for 95', TIMEOUT, async () => {
  const paths = [];
  for (const set of ['U+0020-U+007E', 'gb2312-1']) {
    await withPage(async (page) => {
      await addSet(page, set);
      const taken = await listPath(page);
      assert.equal(taken.font.split('\n').length - 1, 2 * taken.count, set);
      paths.push(taken);
    });
  }
  assert.deepEqual(
    paths.map(({ count }) => count),
    [95, 3755],
  );
  assert.deepEqual(paths[1].presses, paths[0].presses);
});

test('the font list: the arrows, Page Up and Down and Home move one focus stop, kept in view across redraws', TIMEOUT, async () => {
  await withPage(async (page) => {
    await addSet(page, 'gb2312-1');
    await page.focus('#batch-add');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(page), { id: 'font-list', index: 0, number: 1, stop: 0, inView: true, tabbable: 1 });
    // Down through far more entries than the list draws at a time.
    for (let index = 1; index <= 40; index++) {
      await page.keyboard.press('ArrowDown');
      const at = await focused(page);
      assert.deepEqual([at.index, at.stop, at.inView, at.tabbable], [index, 0, true, 1], `down to ${index}`);
    }
    // Right to the buttons and back: the stop stays as the entry changes.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual([(await focused(page)).stop, await page.evaluate(() => document.activeElement.textContent)], [2, '上移']);
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await focused(page), { id: 'font-list', index: 39, number: 40, stop: 2, inView: true, tabbable: 1 });
    for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowRight');
    assert.equal((await focused(page)).stop, 4, 'the last button is as far as it goes');
    for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowLeft');
    assert.equal((await focused(page)).stop, 0, 'the entry is as far back as it goes');
    // Page Down and Up move by as many entries as the view holds whole, as
    // far as the first and the last and no further.
    const perView = await wholeRowsInView(page, 'font-list-view', '#font-list > li');
    assert.ok(perView > 1, `${perView} entries in view`);
    const pageDown = await focused(page);
    await page.keyboard.press('PageDown');
    assert.equal((await focused(page)).index, pageDown.index + perView, 'Page Down');
    await page.keyboard.press('PageUp');
    assert.equal((await focused(page)).index, pageDown.index, 'Page Up');
    await page.keyboard.press('Home');
    for (let i = 0; i < perView - 1; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('PageUp');
    assert.equal((await focused(page)).index, 0, 'Page Up stops at the first');
    await page.keyboard.press('End');
    assert.equal((await focused(page)).index, 3754, 'End');
    await page.keyboard.press('ArrowDown');
    assert.equal((await focused(page)).index, 3754, 'nothing below the last');
    for (let i = 0; i < perView - 1; i++) await page.keyboard.press('ArrowUp');
    await page.keyboard.press('PageDown');
    assert.equal((await focused(page)).index, 3754, 'Page Down stops at the last');
    await page.keyboard.press('Home');
    assert.deepEqual(await focused(page), { id: 'font-list', index: 0, number: 1, stop: 0, inView: true, tabbable: 1 });
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await focused(page), { id: 'font-list', index: 0, number: 1, stop: 0, inView: true, tabbable: 1 });
    // Scrolled by the mouse wheel while the focus is elsewhere, the list's
    // stop follows the view: Tab comes in where the user sees it.
    await page.keyboard.press('PageDown');
    const before = (await focused(page)).index;
    await page.focus('#batch-add');
    await page.evaluate(() => (document.getElementById('font-list-view').scrollTop = 200000));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const whole = await firstWholeItem(page, 'font-list');
    const scrolled = await scrollTopOf(page, 'font-list-view');
    await page.keyboard.press('Tab');
    const entered = await focused(page);
    assert.ok(entered.index > before + 100 && entered.inView && entered.tabbable === 1, JSON.stringify(entered));
    // At the first entry the view shows whole: the view does not move.
    assert.deepEqual([entered.index, await scrollTopOf(page, 'font-list-view')], [whole, scrolled]);
    // Scrolled away with the focus in the list, the focus stays put.
    await page.evaluate(() => (document.getElementById('font-list-view').scrollTop = 0));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    assert.deepEqual([(await focused(page)).index, (await focused(page)).tabbable], [entered.index, 1]);
    await page.keyboard.press('ArrowDown');
    assert.deepEqual([(await focused(page)).index, (await focused(page)).inView], [entered.index + 1, true]);
    // The focus elsewhere and the stop's entry cut by the view's bottom
    // edge: the stop goes to the first entry the view shows whole.
    await page.focus('#batch-add');
    await page.evaluate((index) => {
      const view = document.getElementById('font-list-view');
      const item = document.querySelector(`#font-list > li[data-index="${index}"]`).getBoundingClientRect();
      view.scrollTop += item.top + item.height / 2 - view.getBoundingClientRect().bottom;
    }, entered.index + 1);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const stops = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#font-list [tabindex="0"]'), (stop) => Number(stop.closest('[data-index]').dataset.index)),
    );
    assert.deepEqual(stops, [await firstWholeItem(page, 'font-list')]);
  });
});

test('the font list: Enter on a button clicks it, and the focus follows a moved entry', TIMEOUT, async () => {
  await withPage(async (page) => {
    await addSet(page, 'ABC');
    await page.focus('#batch-add');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight'); // 下移 of entry 1
    await page.keyboard.press('Enter');
    assert.deepEqual(await fontNumbers(page), ['2', '1', '3']);
    assert.deepEqual(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), '字序号 1 下移');
    await page.keyboard.press('Enter');
    assert.deepEqual(await fontNumbers(page), ['2', '3', '1']);
    await page.keyboard.press('ArrowRight'); // 删除
    await page.keyboard.press('Enter');
    assert.deepEqual(await fontNumbers(page), ['2', '3']);
    // The focus stays in the list, on the entry now last.
    assert.deepEqual([(await focused(page)).id, (await focused(page)).number], ['font-list', 3]);
  });
});

// A display file whose every slot holds a character (0x5A in every byte),
// and one that holds three.
function displayFiles() {
  const scratch = scratchDirectory();
  const full = path.join(scratch, 'full.hex');
  execFileSync('srec_cat', ['-generate', '0', '0x10000', '-constant', '0x5A', '-o', full, '-intel']);
  const three = path.join(scratch, 'three.hex');
  execFileSync('srec_cat', ['-generate', '0', '0x18', '-constant', '0x5A', '-o', three, '-intel']);
  return [three, full];
}

// From the file input into the sheet, End to its last tile, Enter, and on
// to 全部加入字库: the presses taken.
async function sheetPath(page, file) {
  assert.equal(await openHex(page, file), '');
  await page.focus('#hex-file');
  const intoSheet = await pressUntil(page, 'Tab', (at) => at.id === 'hex-sheet');
  const count = await page.evaluate(() => document.querySelector('#hex-sheet [data-index]').getAttribute('aria-setsize'));
  const toLast = await pressUntil(page, 'End', (at) => at.index === Number(count) - 1);
  await page.keyboard.press('Enter');
  const number = String((await focused(page)).number);
  assert.equal(await page.inputValue('#number'), number);
  assert.equal(await line(page), '0x5A,0x5A,0x5A,0x5A,0x5A,0x5A,0x5A,0x5A');
  const toAddAll = await pressUntil(page, 'Tab', (at) => at.id === 'hex-add-all');
  await page.keyboard.press('Enter');
  assert.match(await page.textContent('#hex-status'), new RegExp(`已把 ${count} 个字符加入字库`));
  return { presses: [intoSheet, toLast, 1, toAddAll, 1], count: Number(count), last: number };
}

test('the sheet: Tab in, End to the last of 5119 tiles, Enter, Tab on to 全部加入字库, as few presses as for 3', TIMEOUT, async () => {
  const paths = [];
  for (const file of displayFiles()) {
    await withPage(async (page) => paths.push(await sheetPath(page, file)));
  }
  assert.deepEqual(
    paths.map(({ count, last }) => [count, last]),
    [[3, '3'], [5119, '5119']],
  );
  assert.deepEqual(paths[1].presses, paths[0].presses);
});

test('the sheet: the arrows move by a tile and by a row, Page Down by a view, the focus kept in view', TIMEOUT, async () => {
  const [, full] = displayFiles();
  await withPage(async (page) => {
    assert.equal(await openHex(page, full), '');
    const columns = await page.evaluate(() => {
      const tops = Array.from(document.querySelectorAll('#hex-sheet [data-index]'), (tile) => tile.style.top);
      return tops.filter((top) => top === tops[0]).length;
    });
    assert.ok(columns > 3, `${columns} columns`);
    await page.focus('#hex-file');
    await page.keyboard.press('Tab');
    const steps = [
      ['ArrowRight', 1],
      ['ArrowDown', 1 + columns],
      ['ArrowLeft', columns],
      ['ArrowUp', 0],
      ['ArrowLeft', 0],
    ];
    for (const [key, index] of steps) {
      await page.keyboard.press(key);
      const at = await focused(page);
      assert.deepEqual([at.index, at.inView, at.tabbable], [index, true, 1], key);
    }
    for (let row = 1; row <= 30; row++) {
      await page.keyboard.press('ArrowDown');
      const at = await focused(page);
      assert.deepEqual([at.index, at.inView, at.tabbable], [row * columns, true, 1], `row ${row}`);
    }
    const perView = await wholeRowsInView(page, 'hex-sheet-view', '#hex-sheet [data-index]');
    assert.ok(perView > 1, `${perView} rows in view`);
    await page.keyboard.press('PageDown');
    assert.equal((await focused(page)).index, (30 + perView) * columns, 'Page Down');
    await page.keyboard.press('PageUp');
    assert.equal((await focused(page)).index, 30 * columns, 'Page Up');
    await page.keyboard.press('End');
    assert.deepEqual([(await focused(page)).number, (await focused(page)).inView], [5119, true]);
    await page.keyboard.press('Home');
    assert.deepEqual([(await focused(page)).number, (await focused(page)).inView], [1, true]);
  });
});

// The items of the list that Tab reaches.
const tabStops = (page, list) =>
  page.evaluate((id) => {
    const stops = document.querySelectorAll(`#${id} [tabindex="0"]`);
    return Array.from(stops, (stop) => Number(stop.closest('[data-index]').dataset.index));
  }, list);

test('a click in a list takes its one Tab stop from the entry that had it, by keys or by a scroll of the view', TIMEOUT, async () => {
  const [, full] = displayFiles();
  await withPage(async (page) => {
    assert.equal(await openHex(page, full), '');
    await page.focus('#hex-file');
    await page.keyboard.press('Tab');
    for (let i = 0; i < 5; i++) await page.keyboard.press('ArrowRight');
    assert.deepEqual(await tabStops(page, 'hex-sheet'), [5]);
    // Clicked before the entry that has the stop: Tab leaves the list, it
    // does not stop at that entry; Shift+Tab comes back to the one clicked.
    await page.click('#hex-sheet [data-index="2"]');
    assert.deepEqual(await tabStops(page, 'hex-sheet'), [2]);
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(page), { id: 'hex-add-all' });
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).index, 2);
    // Clicked after it: Shift+Tab leaves the list the other way.
    await page.click('#hex-sheet [data-index="8"]');
    assert.deepEqual(await tabStops(page, 'hex-sheet'), [8]);
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await focused(page), { id: 'hex-file' });
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).index, 8);
    // The view scrolled with the focus elsewhere: the stop went to the
    // view's first tiles; a click further down takes it from there.
    await page.focus('#hex-file');
    await page.evaluate(() => (document.getElementById('hex-sheet-view').scrollTop = 3000));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const [moved] = await tabStops(page, 'hex-sheet');
    assert.ok(moved > 8, `the stop is at ${moved}`);
    assert.equal(moved, await firstWholeItem(page, 'hex-sheet'));
    const below = await page.evaluate((from) => {
      const tiles = Array.from(document.querySelectorAll('#hex-sheet [data-index]'), (tile) => Number(tile.dataset.index));
      return Math.max(...tiles.filter((index) => index > from + 20));
    }, moved);
    await page.click(`#hex-sheet [data-index="${below}"]`);
    assert.deepEqual(await tabStops(page, 'hex-sheet'), [below]);
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await focused(page), { id: 'hex-file' });
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).index, below);
  });
  // The font list, whose entries hold several stops: a click on an entry
  // takes the stop from a button of another.
  await withPage(async (page) => {
    await addSet(page, 'ABCDEFGH');
    await page.focus('#batch-add');
    await page.keyboard.press('Tab');
    for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual([(await focused(page)).index, (await focused(page)).stop], [4, 1]);
    await page.click('#font-list > li[data-index="1"] .entry');
    assert.deepEqual(await tabStops(page, 'font-list'), [1]);
    await page.keyboard.press('Tab');
    assert.notEqual((await focused(page)).id, 'font-list');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual([(await focused(page)).index, (await focused(page)).stop], [1, 0]);
    await page.click('#font-list > li[data-index="6"] .entry');
    await page.keyboard.press('Shift+Tab');
    assert.notEqual((await focused(page)).id, 'font-list');
    await page.keyboard.press('Tab');
    assert.deepEqual([(await focused(page)).index, (await focused(page)).stop], [6, 0]);
  });
});
