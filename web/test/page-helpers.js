'use strict';
// Driving the page in the browser tests: a fresh page per test, its grid,
// line, options and font list, and the tool run on a downloaded font.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { openPage } = require('./browser.js');

const TOOL = process.env.QUORVANE_BIN || path.join(__dirname, '..', '..', 'build', 'quorvane');

const hexLine = (bytes) => bytes.map((b) => '0x' + b.toString(16).toUpperCase().padStart(2, '0')).join(',');

// Runs fn with a fresh page and closes it whatever happens. A script error on
// the page fails the test, and so does any request that would need a network.
async function withPage(fn, size) {
  const session = await openPage(size);
  try {
    await fn(session.page, session);
    assert.deepEqual(session.errors.map(String), []);
    assert.deepEqual(
      session.requests.filter((url) => !/^(file|blob|data):/.test(url)),
      [],
    );
  } finally {
    await session.close();
  }
}

const cell = (page, row, col) => page.locator(`#cell-${row}-${col}`);
const line = (page) => page.locator('#line').textContent();

async function litPicture(page) {
  return page.$$eval('#grid .grid-row', (rows) =>
    rows.map((row) => Array.from(row.children, (c) => c.classList.contains('lit'))),
  );
}

async function clickGlyph(page, glyph) {
  for (let row = 0; row < 8; row++) {
    for (let col = 0; col < 8; col++) {
      if (glyph[row][col]) await cell(page, row, col).click();
    }
  }
}

async function chooseOptions(page, options) {
  for (const [name, value] of Object.entries(options)) {
    await page.check(`input[name="${name}"][value="${value}"]`);
  }
}

async function pasteLine(page, text) {
  await page.fill('#paste', text);
  await page.click('#show-pasted');
}

async function addToFont(page, number) {
  await page.fill('#number', String(number));
  await page.click('#add');
}

// Clicks 全部加入字库 and waits until the set is in the list (it is made in
// slices between frames) or was refused.
async function clickBatchAdd(page) {
  await page.click('#batch-add');
  await page.waitForFunction(() => document.querySelector('#batch-running').hidden);
}

// The numbers of the whole font list in order, read as a person would:
// the list shows the entries near its view, so it is scrolled through.
const fontNumbers = (page) =>
  page.evaluate(async () => {
    const view = document.getElementById('font-list-view');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const numbers = new Map();
    for (let top = 0; !view.hidden && view.clientHeight > 0; top += view.clientHeight) {
      view.scrollTop = top;
      await frame();
      for (const item of document.querySelectorAll('#font-list li')) {
        numbers.set(Number(item.dataset.index), item.dataset.number);
      }
      if (top + view.clientHeight >= view.scrollHeight) break;
    }
    view.scrollTop = 0;
    await frame();
    return [...numbers.keys()].sort((a, b) => a - b).map((position) => numbers.get(position));
  });

// Every tile of the hex file's sheet in order, as [number, picture] with
// the picture read where the tile shows it (the colour at each cell's
// centre, on the canvas laid over the tiles); the sheet shows the tiles
// near its view, so it is scrolled through.
const sheetTiles = (page) =>
  page.evaluate(async () => {
    const view = document.getElementById('hex-sheet-view');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const canvas = document.getElementById('hex-dots');
    const picture = (dots) => {
      const board = canvas.getBoundingClientRect();
      const box = dots.getBoundingClientRect();
      const scale = canvas.width / board.width;
      const cell = box.width / 8;
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return Array.from({ length: 8 }, (_, row) =>
        Array.from({ length: 8 }, (_, col) => {
          const x = Math.floor((box.left - board.left + (col + 0.5) * cell) * scale);
          const y = Math.floor((box.top - board.top + (row + 0.5) * cell) * scale);
          const at = (y * canvas.width + x) * 4;
          return pixels[at] > 200 && pixels[at + 3] === 255 ? '#' : '.';
        }).join(''),
      );
    };
    const tiles = new Map();
    for (let top = 0; !view.hidden && view.clientHeight > 0; top += view.clientHeight) {
      view.scrollTop = top;
      await frame();
      for (const tile of document.querySelectorAll('#hex-sheet [data-number]')) {
        tiles.set(Number(tile.dataset.index), [Number(tile.dataset.number), picture(tile.querySelector('.dots'))]);
      }
      if (top + view.clientHeight >= view.scrollHeight) break;
    }
    view.scrollTop = 0;
    await frame();
    return [...tiles.keys()].sort((a, b) => a - b).map((index) => tiles.get(index));
  });

// Opens a font file from the disk and returns what the page says of it.
async function openFont(page, file) {
  await page.setInputFiles('#font-file', file);
  await page.waitForFunction(() => document.querySelector('#font-file-status').textContent !== '');
  const status = await page.textContent('#font-file-status');
  await page.evaluate(() => (document.querySelector('#font-file-status').textContent = ''));
  return status;
}

// Opens a display's hex file as the sheet and returns the status under it
// (empty once the file is taken).
async function openHex(page, file) {
  await page.evaluate(() => (document.querySelector('#hex-status').textContent = '…'));
  await page.setInputFiles('#hex-file', file);
  await page.waitForFunction(() => document.querySelector('#hex-status').textContent !== '…');
  return page.textContent('#hex-status');
}

async function downloadFont(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  assert.equal(download.suggestedFilename(), 'font.txt');
  return fs.readFileSync(await download.path(), 'utf8');
}

// The record lines the built tool writes for a font file, its texts as
// GBK bytes whatever the machine's locale.
function toolRecords(font) {
  assert.ok(fs.existsSync(TOOL), `the tool is not built at ${TOOL}`);
  const output = execFileSync(TOOL, { input: font, env: { ...process.env, LC_ALL: 'C' } });
  return output
    .toString('latin1')
    .split('\n')
    .filter((l) => l.startsWith(':'));
}

// The built tool run with these arguments, its texts as GBK bytes whatever
// the machine's locale: its status, standard output as text (the batch
// lines are ASCII) and standard error as raw bytes.
function runTool(args) {
  assert.ok(fs.existsSync(TOOL), `the tool is not built at ${TOOL}`);
  const run = spawnSync(TOOL, args, { env: { ...process.env, LC_ALL: 'C' }, maxBuffer: 1 << 24 });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout.toString('latin1'), stderr: run.stderr };
}

// The entries the list shows stand one below the other, none over another.
async function assertEntriesApart(page) {
  const boxes = await page.$$eval('#font-list li', (items) =>
    items.map((item) => [item.getBoundingClientRect().top, item.getBoundingClientRect().bottom]),
  );
  assert.ok(boxes.length > 1, 'fewer than two entries shown');
  for (let i = 1; i < boxes.length; i++) {
    assert.ok(
      boxes[i][0] >= boxes[i - 1][1],
      `entry ${i + 1} overlaps the one before: ${JSON.stringify(boxes)}`,
    );
  }
}

module.exports = {
  assertEntriesApart,
  TOOL,
  hexLine,
  withPage,
  cell,
  line,
  litPicture,
  clickGlyph,
  chooseOptions,
  pasteLine,
  addToFont,
  clickBatchAdd,
  fontNumbers,
  sheetTiles,
  downloadFont,
  toolRecords,
  runTool,
  openFont,
  openHex,
};
