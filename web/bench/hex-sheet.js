'use strict';
// How long the page takes to open a display file as a sheet, in Debian's
// Chromium, measured in the page from the file input's change to the first
// frame painted with the sheet shown, the median of a few runs (RUNS=5):
// - a 64 KiB image written by srec_cat in 16-byte records, so that all
//   5119 characters have data; then how its sheet scrolls, a view at a time
//   from top to bottom;
// - the image of a whole memory chip, about 40 MB: Misaki Gothic's
//   gb2312-1 written by the built tool into a display file, and 16 MiB of
//   other data after it (srec_cat, 32-byte records behind extended linear
//   address records), read a piece at a time; with the longest time between
//   two frames while it is read, which says how the page answers meanwhile.
// Run by hand (the tool built first):
//   cd web && node bench/hex-sheet.js
// ONLY=image measures only the second.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { openPage, closeBrowser } = require('../test/browser.js');
const { scratchDirectory, removeScratchDirectories, MISAKI_GOTHIC } = require('../test/fonts.js');
const { TOOL } = require('../test/page-helpers.js');

const RUNS = Number(process.env.RUNS || 5);

function fullImage() {
  const file = path.join(scratchDirectory(), 'display.hex');
  execFileSync('srec_cat', [
    '-generate', '0', '0x10000', '-repeat-data', '0x3C', '0x42', '0x81', '0xA5', '0x81', '0x99', '0x42',
    '-o', file, '-intel', '-output_block_size=16',
  ]);
  return file;
}

// Bytes that look like firmware: a fixed sequence, no two runs alike.
function otherData(size) {
  const bytes = Buffer.alloc(size);
  let x = 0x2545f491;
  for (let i = 0; i < size; i++) {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    bytes[i] = x & 0xff;
  }
  return bytes;
}

function chipImage() {
  const scratch = scratchDirectory();
  const font = execFileSync(TOOL, ['glyphs', MISAKI_GOTHIC, '--chars', 'gb2312-1', '--skip-missing'], {
    stdio: ['ignore', 'pipe', 'ignore'],
    maxBuffer: 1 << 24,
  });
  const display = path.join(scratch, 'misaki.hex');
  execFileSync(TOOL, ['--hex', display], { input: font, stdio: ['pipe', 'ignore', 'ignore'] });
  const other = path.join(scratch, 'other.bin');
  fs.writeFileSync(other, otherData(16 << 20));
  const image = path.join(scratch, 'image.hex');
  execFileSync('srec_cat', [
    display, '-intel', other, '-binary', '-offset', '0x10000',
    '-o', image, '-intel', '-address-length=4', '-output_block_size=32',
  ]);
  return image;
}

// The time to the sheet, and the longest time between two frames meanwhile.
async function timeOpen(page, file) {
  await page.evaluate(() => {
    window.sheetShown = new Promise((resolve) => {
      let start = 0;
      let last = 0;
      let longest = 0;
      let shown = false;
      const frame = (now) => {
        if (shown) return;
        longest = Math.max(longest, now - last);
        last = now;
        requestAnimationFrame(frame);
      };
      document.getElementById('hex-file').addEventListener(
        'change',
        () => {
          start = last = performance.now();
          requestAnimationFrame(frame);
        },
        { capture: true, once: true },
      );
      new MutationObserver((_, observer) => {
        observer.disconnect();
        requestAnimationFrame(() =>
          setTimeout(() => {
            shown = true;
            resolve({ time: performance.now() - start, longestFrame: longest });
          }, 0),
        );
      }).observe(document.getElementById('hex-summary'), { childList: true, characterData: true, subtree: true });
    });
  });
  await page.setInputFiles('#hex-file', file);
  return page.evaluate(() => window.sheetShown);
}

// Frames while the sheet is scrolled a view at a time: median and longest.
async function scrollFrames(page) {
  return page.evaluate(async () => {
    const view = document.getElementById('hex-sheet-view');
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    await frame();
    const times = [];
    let last = performance.now();
    for (let top = view.clientHeight; top < view.scrollHeight; top += view.clientHeight) {
      view.scrollTop = top;
      await frame();
      const now = performance.now();
      times.push(now - last);
      last = now;
    }
    times.sort((x, y) => x - y);
    return { median: times[Math.floor(times.length / 2)], longest: times[times.length - 1], count: times.length };
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opens the file RUNS times, each in a fresh page; the last page is
// handed back open.
async function openRuns(file) {
  const runs = [];
  let session;
  for (let run = 0; run < RUNS; run++) {
    if (session) await session.close();
    session = await openPage();
    runs.push(await timeOpen(session.page, file));
  }
  const summary = await session.page.textContent('#hex-summary');
  return { session, summary, time: median(runs.map((r) => r.time)), frame: median(runs.map((r) => r.longestFrame)) };
}

(async () => {
  if (process.env.ONLY !== 'image') {
    const full = await openRuns(fullImage());
    console.log(full.summary);
    console.log(`opened as a sheet in ${full.time.toFixed(0)} ms (median of ${RUNS})`);
    const frames = await scrollFrames(full.session.page);
    const [middle, longest] = [frames.median, frames.longest].map((ms) => ms.toFixed(0));
    console.log(`  scrolling it through, ${frames.count} frames: median ${middle} ms, longest ${longest} ms`);
    await full.session.close();
  }
  const image = chipImage();
  const size = (fs.statSync(image).size / 1e6).toFixed(1);
  const chip = await openRuns(image);
  console.log(chip.summary);
  console.log(`a ${size} MB chip image opened as a sheet in ${chip.time.toFixed(0)} ms (median of ${RUNS}),`);
  console.log(`  the longest time between two frames while it was read ${chip.frame.toFixed(0)} ms (median)`);
  await chip.session.close();
  await closeBrowser();
  removeScratchDirectories();
})();
