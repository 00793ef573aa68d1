'use strict';
// The page's core (dotmatrix-core.js), in Debian's Chromium: its size; how
// long after the page starts to load the core is ready; and how long
// gb2312-1 from Misaki Gothic's TTF then gbsn00lp.ttf (outlines) takes
// from the click on 整套加入 to the frame after the set is in the list.
// Each time the median of a few runs (RUNS=5). Not a test: it prints what
// it measures, to set beside what the page should reach (ready within
// 0.5 s, the set within 1 s, the core at most 1.5 MiB).
// Run by hand, once the core is built (cmake --build --preset core):
//   cd web && node bench/core.js
const fs = require('node:fs');
const path = require('node:path');
const { openPage, closeBrowser } = require('../test/browser.js');
const { MISAKI_GOTHIC } = require('../test/fonts.js');

const RUNS = Number(process.env.RUNS || 5);
const CORE = process.env.QUORVANE_WEB_CORE || path.join(__dirname, '..', '..', 'build-core', 'dotmatrix-core.js');
const SUNGTI = '/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the start of the page's loading to the core ready.
async function timeReady() {
  const session = await openPage();
  try {
    return await session.page.evaluate(() => window.DotMatrixPage.core.ready.then(() => performance.now()));
  } finally {
    await session.close();
  }
}

async function timeSet() {
  const session = await openPage();
  const { page } = session;
  try {
    await page.setInputFiles('#font-file', [MISAKI_GOTHIC, SUNGTI]);
    await page.waitForFunction(() => document.querySelector('#font-file-status').textContent !== '');
    await page.fill('#batch-chars', 'gb2312-1');
    await page.fill('#batch-first', '1');
    return await page.evaluate(
      () =>
        new Promise((resolve) => {
          const started = performance.now();
          const running = document.getElementById('batch-running');
          const watch = new MutationObserver(() => {
            if (!running.hidden) return;
            watch.disconnect();
            requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - started), 0));
          });
          watch.observe(running, { attributes: true });
          document.getElementById('batch-add').click();
        }),
    );
  } finally {
    await session.close();
  }
}

(async () => {
  const size = fs.statSync(CORE).size;
  console.log(`core: ${(size / 1048576).toFixed(2)} MiB (${size} bytes; at most 1.5 MiB)`);
  const ready = [];
  for (let i = 0; i < RUNS; i++) ready.push(await timeReady());
  console.log(`core ready: ${median(ready).toFixed(0)} ms after the page starts (median of ${RUNS}; at most 500)`);
  const set = [];
  for (let i = 0; i < RUNS; i++) set.push(await timeSet());
  console.log(`gb2312-1 from Misaki + gbsn00lp (outlines): ${median(set).toFixed(0)} ms (median of ${RUNS}; at most 1000)`);
  await closeBrowser();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
