'use strict';
// How long the page takes to add a whole set to the font list and show it,
// in Debian's Chromium: the 95 printable ASCII characters from a console
// font and from a system font; thousands of kanji from Misaki Gothic drawn
// into a BDF by otf2bdf, as a range and as a typed string; the same range
// from Misaki Gothic as a font of the system (5119 candidates, of which it
// has 1783), and 5119 kanji typed as a string from the default 黑体 (with
// fonts-wqy-microhei); GB2312's 3755 level-1 hanzi (gb2312-1) from Misaki
// Gothic as a font of the system and from the default 黑体. Each figure is the median of a few runs (RUNS=5),
// measured in the page from the click to the first frame painted after the
// set is in the list (a set is made in slices between frames); then how
// the full list scrolls and reloads.
// Run by hand (ONLY=TEXT: only the sets whose label holds TEXT):
//   cd web && node bench/font-list.js
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { openPage, closeBrowser } = require('../test/browser.js');
const {
  consoleFontPath,
  scratchDirectory,
  removeScratchDirectories,
  MISAKI_GOTHIC,
} = require('../test/fonts.js');

const RUNS = Number(process.env.RUNS || 5);

function misakiBdf() {
  const file = path.join(scratchDirectory(), 'misaki_gothic-8.bdf');
  const run = spawnSync('otf2bdf', ['-p', '8', '-r', '72', '-o', file, MISAKI_GOTHIC]);
  if (!fs.existsSync(file)) throw new Error(`otf2bdf failed: ${run.stderr}`);
  return file;
}

// Milliseconds from the click to the frame after the list is shown.
async function timeBatch(page, characters, first) {
  await page.fill('#batch-chars', characters);
  await page.fill('#batch-first', String(first));
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const start = performance.now();
        const running = document.getElementById('batch-running');
        const done = () => {
          if (!running.hidden) {
            requestAnimationFrame(done);
            return;
          }
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
        };
        document.getElementById('batch-add').click();
        done();
      }),
  );
}

async function timeReload(page) {
  const start = Date.now();
  await page.reload();
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  return Date.now() - start;
}

// Frames while the list is scrolled a view at a time from top to bottom:
// the median and the longest, in milliseconds.
async function scrollFrames(page) {
  return page.evaluate(async () => {
    const view = document.getElementById('font-list-view');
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
    return {
      median: times[Math.floor(times.length / 2)],
      longest: times[times.length - 1],
      count: times.length,
    };
  });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

// font: a font file to open, or the label of a system font to choose.
async function measure(label, font, characters, first, extra) {
  if (process.env.ONLY && !label.includes(process.env.ONLY)) return;
  const times = [];
  let session;
  for (let run = 0; run < RUNS; run++) {
    session = await openPage();
    if (font && !font.includes('/')) {
      await session.page.selectOption('#font-family', { label: font });
    } else if (font) {
      await session.page.setInputFiles('#font-file', font);
      await session.page.waitForFunction(
        () => document.querySelector('#font-file-status').textContent !== '',
      );
    }
    times.push(await timeBatch(session.page, characters, first));
    if (run < RUNS - 1) await session.close();
  }
  const count = await session.page.$eval('#font-list li', (item) =>
    Number(item.getAttribute('aria-setsize')),
  );
  console.log(
    `${label}: ${count} entries added and shown in ${median(times).toFixed(0)} ms (median of ${RUNS})`,
  );
  if (extra) await extra(session.page);
  await session.close();
}

(async () => {
  const bdf = misakiBdf();
  const encodings = [...fs.readFileSync(bdf, 'latin1').matchAll(/^ENCODING (\d+)$/gm)].map((m) =>
    Number(m[1]),
  );
  const kanji = String.fromCodePoint(...encodings.filter((code) => code >= 0x4e00).slice(0, 5119));
  const afterAdding = async (page) => {
    await page.fill('#batch-chars', '');
    await page.waitForTimeout(500);
    const frames = await scrollFrames(page);
    const [median, longest] = [frames.median, frames.longest].map((ms) => ms.toFixed(0));
    console.log(`  scrolling it through, ${frames.count} frames: median ${median} ms, longest ${longest} ms`);
    console.log(`  reload with the list kept in the browser: ${await timeReload(page)} ms`);
  };
  await measure(
    'printable ASCII from Lat15-VGA8.psf.gz',
    consoleFontPath('Lat15-VGA8.psf.gz'),
    'U+0020-U+007E',
    32,
  );
  await measure('printable ASCII rendered from a system font', null, 'U+0020-U+007E', 32);
  await measure('the range U+4E00-U+61FE from Misaki Gothic (BDF)', bdf, 'U+4E00-U+61FE', 1, afterAdding);
  await measure('5119 kanji typed as a string, Misaki Gothic (BDF)', bdf, kanji, 1, afterAdding);
  await measure(
    'the range U+4E00-U+61FE from Misaki Gothic as a system font',
    '美咲ゴシック（8 点像素字体）',
    'U+4E00-U+61FE',
    1,
  );
  await measure('5119 kanji typed as a string, the default 黑体', null, kanji, 1);
  await measure('gb2312-1 from Misaki Gothic as a system font', '美咲ゴシック（8 点像素字体）', 'gb2312-1', 1);
  await measure('gb2312-1 from the default 黑体', null, 'gb2312-1', 1);
  await closeBrowser();
  removeScratchDirectories();
})();
