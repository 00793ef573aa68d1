'use strict';
// Opens the page from its file path in Debian's Chromium, headless. Never
// downloads a browser.
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const PAGE_URL = pathToFileURL(path.join(__dirname, '..', 'dotmatrix.html')).href;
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
async function openPage({ width = 1100, height = 900 } = {}) {
  if (!browser) {
    browser = await chromium.launch({ executablePath: EXECUTABLE, headless: true, args: FLAGS });
  }
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(PAGE_URL);
  return { context, page, errors, requests, close: () => context.close() };
}

async function closeBrowser() {
  if (browser) await browser.close();
  browser = null;
}

module.exports = { openPage, closeBrowser, PAGE_URL };
