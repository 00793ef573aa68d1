'use strict';
// How long the page takes to open a full display file as a sheet, in
// Debian's Chromium: a 64 KiB image written by srec_cat in 16-byte records,
// so that all 5119 characters have data. Measured in the page from the file
// input's change to the first frame painted with the sheet shown, the
// median of a few runs (RUNS=5); then how the sheet scrolls, a view at a
// time from top to bottom.
// Run by hand:
//   cd web && node bench/hex-sheet.js
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { openPage, closeBrowser } = require('../test/browser.js');
const { scratchDirectory, removeScratchDirectories } = require('../test/fonts.js');

const RUNS = Number(process.env.RUNS || 5);

function fullImage() {
  const file = path.join(scratchDirectory(), 'display.hex');
  execFileSync('srec_cat', [
    '-generate', '0', '0x10000', '-repeat-data', '0x3C', '0x42', '0x81', '0xA5', '0x81', '0x99', '0x42',
    '-o', file, '-intel', '-output_block_size=16',
  ]);
  return file;
}

async function timeOpen(page, file) {
  await page.evaluate(() => {
    window.sheetShown = new Promise((resolve) => {
      let start = 0;
      document.getElementById('hex-file').addEventListener('change', () => (start = performance.now()), {
        capture: true,
        once: true,
      });
      new MutationObserver((_, observer) => {
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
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

(async () => {
  const file = fullImage();
  const times = [];
  let session;
  for (let run = 0; run < RUNS; run++) {
    session = await openPage();
    times.push(await timeOpen(session.page, file));
    if (run < RUNS - 1) await session.close();
  }
  times.sort((a, b) => a - b);
  console.log(`${await session.page.textContent('#hex-summary')}`);
  console.log(`opened as a sheet in ${times[Math.floor(times.length / 2)].toFixed(0)} ms (median of ${RUNS})`);
  const frames = await scrollFrames(session.page);
  const [median, longest] = [frames.median, frames.longest].map((ms) => ms.toFixed(0));
  console.log(`  scrolling it through, ${frames.count} frames: median ${median} ms, longest ${longest} ms`);
  await session.close();
  await closeBrowser();
  removeScratchDirectories();
})();
