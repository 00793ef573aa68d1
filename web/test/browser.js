'use strict';
// Opens the page from its file path in Debian's Chromium, headless. Never
// downloads a browser.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

// The page's core is built (cmake --build --preset core), not kept in web/
// (the build's copy there is not the page's own): the tests open a copy of
// the page with the core they are given beside it, as installed.
const WEB = path.join(__dirname, '..');
const CORE = process.env.QUORVANE_WEB_CORE || path.join(WEB, '..', 'build-core', 'dotmatrix-core.js');

// A copy of the page in a folder of its own, its core `core` (the built
// one; null: none; a string: that text as the core).
function pageCopy(core = fs.readFileSync(CORE)) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-page-'));
  for (const name of fs.readdirSync(WEB)) {
    if (/\.(html|js)$/.test(name) && name !== 'dotmatrix-core.js') fs.copyFileSync(path.join(WEB, name), path.join(folder, name));
  }
  if (core !== null) fs.writeFileSync(path.join(folder, 'dotmatrix-core.js'), core);
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return pathToFileURL(path.join(folder, 'dotmatrix.html')).href;
}

const PAGE_URL = pageCopy();
const EXECUTABLE = process.env.CHROMIUM || '/usr/bin/chromium';
const FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

let browser = null;

// One browser for a test file, in a profile of its own that Playwright makes
// empty and removes; each page gets a context of its own, so local storage
// starts empty for every test.
async function openPage({ width = 1100, height = 900, url = PAGE_URL } = {}) {
  if (!browser) {
    browser = await chromium.launch({ executablePath: EXECUTABLE, headless: true, args: FLAGS });
  }
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url);
  return { context, page, errors, requests, close: () => context.close() };
}

async function closeBrowser() {
  if (browser) await browser.close();
  browser = null;
}

module.exports = { openPage, closeBrowser, pageCopy, PAGE_URL };
