'use strict';
// The page in a real browser, opened from its file path with no network.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { openPage, closeBrowser } = require('./browser.js');
const { GLYPHS, KNOWN, describeOptions } = require('./glyphs.js');

const TIMEOUT = { timeout: 60_000 };
test.after(closeBrowser);
const TOOL = process.env.QUORVANE_BIN || path.join(__dirname, '..', '..', 'build', 'quorvane');

const hexLine = (bytes) =>
  bytes.map((b) => '0x' + b.toString(16).toUpperCase().padStart(2, '0')).join(',');

// Runs fn with a fresh page and closes it whatever happens. A script error on
// the page fails the test, and so does any request that would need a network.
async function withPage(fn, size) {
  const session = await openPage(size);
  try {
    await fn(session.page, session);
    assert.deepEqual(session.errors.map(String), []);
    assert.deepEqual(session.requests.filter((url) => !/^(file|blob|data):/.test(url)), []);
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

const fontNumbers = (page) => page.$$eval('#font-list li', (items) => items.map((li) => li.dataset.number));

test('clicking pixels gives the line, and each option changes it as the table says', TIMEOUT, async () => {
  await withPage(async (page) => {
    assert.equal(await line(page), '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await clickGlyph(page, GLYPHS.F);
    for (const [name, options, bytes] of KNOWN.filter(([name]) => name === 'F')) {
      await chooseOptions(page, options);
      assert.equal(await line(page), hexLine(bytes), `${name} ${describeOptions(options)}`);
    }
    // A second click turns a pixel off again.
    await chooseOptions(page, { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' });
    await cell(page, 1, 1).click();
    assert.equal(await line(page), '0x00,0x3E,0x40,0x40,0x7C,0x40,0x40,0x00');
  });
});

test('dragging paints with the value of the first pixel touched', TIMEOUT, async () => {
  await withPage(async (page) => {
    const centre = async (row, col) => {
      const box = await cell(page, row, col).boundingBox();
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    const drag = async (from, to) => {
      await page.mouse.move(...(await centre(...from)));
      await page.mouse.down();
      await page.mouse.move(...(await centre(...to)), { steps: 12 });
      await page.mouse.up();
    };
    await drag([0, 0], [0, 7]);
    assert.equal(await line(page), '0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await drag([7, 0], [0, 0]);
    assert.equal(await line(page), '0xFF,0x80,0x80,0x80,0x80,0x80,0x80,0x80');
    // Starting on a lit pixel erases.
    await drag([0, 7], [0, 1]);
    assert.equal(await line(page), '0x80,0x80,0x80,0x80,0x80,0x80,0x80,0x80');
  });
});

test('the grid is used from the keyboard with a visible focus', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'grid');
    const focusRing = await page.$eval('#grid', (g) => getComputedStyle(g).outlineStyle);
    assert.notEqual(focusRing, 'none');
    assert.equal(await page.$eval('#grid', (g) => g.getAttribute('aria-activedescendant')), 'cell-0-0');

    await page.keyboard.press('Space');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'Enter', 'End', 'Space']) {
      await page.keyboard.press(key);
    }
    assert.equal(await line(page), '0x80,0x21,0x00,0x00,0x00,0x00,0x00,0x00');
    // The cursor stops at the edges.
    for (let i = 0; i < 10; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    assert.equal(await line(page), '0x80,0x21,0x00,0x00,0x00,0x00,0x00,0x80');
    assert.match(await page.$eval('#cell-7-0', (c) => c.className), /cursor/);
  });
});

test('clear, invert and shift change the whole bitmap', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    const steps = [
      ['#shift-right', '0x00,0x3F,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#shift-right', '0x00,0x1F,0x10,0x10,0x1F,0x10,0x10,0x00'],
      ['#shift-left', '0x00,0x3E,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#shift-up', '0x3E,0x20,0x20,0x3E,0x20,0x20,0x00,0x00'],
      ['#shift-down', '0x00,0x3E,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#invert', '0xFF,0xC1,0xDF,0xDF,0xC1,0xDF,0xDF,0xFF'],
      ['#clear', '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00'],
    ];
    for (const [button, expected] of steps) {
      await page.click(button);
      assert.equal(await line(page), expected, button);
    }
  });
});

test('a pasted line shows on the grid under the current options and round-trips', TIMEOUT, async () => {
  await withPage(async (page) => {
    for (const [name, options, bytes] of KNOWN) {
      await chooseOptions(page, options);
      await pasteLine(page, hexLine(bytes).toLowerCase());
      const label = `${name} ${describeOptions(options)}`;
      assert.deepEqual(await litPicture(page), GLYPHS[name], label);
      assert.equal(await line(page), hexLine(bytes), label);
    }
  });
});

test('a line that is not eight bytes is refused and leaves the grid alone', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    for (const [bad, message] of [
      ['0x00,0x7E,0x81', /需要 8 个字节/],
      ['0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x100', /无法识别 '0x100'/],
    ]) {
      await pasteLine(page, bad);
      assert.match(await page.textContent('#paste-status'), message);
      assert.equal(await line(page), '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    }
  });
});

test('the copy button puts the line on the clipboard', TIMEOUT, async () => {
  await withPage(async (page, { context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await pasteLine(page, '0x3C,0x42,0x81,0x81,0xFF,0x81,0x81,0x00');
    await page.click('#copy');
    // The copy finishes after the click returns: wait for its answer.
    await page.waitForFunction(() => document.querySelector('#copy-status').textContent !== '');
    assert.match(await page.textContent('#copy-status'), /已复制/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0x3C,0x42,0x81,0x81,0xFF,0x81,0x81,0x00');
  });
});

test('a typed character is rendered onto the grid', TIMEOUT, async () => {
  await withPage(async (page) => {
    const litCells = async () =>
      (await litPicture(page)).flatMap((row, r) => row.flatMap((on, c) => (on ? [[r, c]] : [])));
    await page.selectOption('#font-family', { label: '等宽' });

    // A dash is a horizontal bar: one or two rows, several columns.
    await page.fill('#char', '—');
    const bar = await litCells();
    assert.ok(bar.length >= 3, JSON.stringify(bar));
    assert.ok(new Set(bar.map(([r]) => r)).size <= 2, JSON.stringify(bar));

    // A vertical bar: one or two columns, several rows.
    await page.fill('#char', '|');
    const stroke = await litCells();
    assert.ok(new Set(stroke.map(([r]) => r)).size >= 5, JSON.stringify(stroke));
    assert.ok(new Set(stroke.map(([, c]) => c)).size <= 2, JSON.stringify(stroke));

    // Only the first character counts, and a higher threshold lights no more.
    await page.fill('#char', 'H');
    const low = await litCells();
    await page.fill('#char', 'Hx');
    assert.deepEqual(await litCells(), low);
    await page.fill('#threshold', '90');
    const high = await litCells();
    assert.ok(high.length < low.length, `${high.length} < ${low.length}`);
    assert.ok(high.every(([r, c]) => low.some(([r2, c2]) => r === r2 && c === c2)));

    // The rendering can be tweaked by hand like any drawing.
    const before = await line(page);
    await cell(page, 0, 0).click();
    assert.notEqual(await line(page), before);
  });
});

test('the font list is edited, reordered and kept across a reload', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await addToFont(page, 10);
    assert.equal(await page.inputValue('#number'), '11');
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    await addToFont(page, 1);
    await pasteLine(page, '0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await addToFont(page, 2);
    assert.deepEqual(await fontNumbers(page), ['10', '1', '2']);

    for (const bad of ['0', '5120', 'abc', '']) {
      await addToFont(page, bad);
      assert.match(await page.textContent('#font-status'), /1 到 5119/, bad);
    }
    assert.deepEqual(await fontNumbers(page), ['10', '1', '2']);

    await page.click('button[aria-label="字序号 1 上移"]');
    await page.click('button[aria-label="删除字序号 2"]');
    assert.deepEqual(await fontNumbers(page), ['1', '10']);

    // Editing loads the entry; adding its number again replaces it in place.
    await page.click('button[aria-label="编辑字序号 10"]');
    assert.equal(await page.inputValue('#number'), '10');
    assert.equal(await line(page), '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await cell(page, 7, 7).click();
    await page.click('#add');
    assert.deepEqual(await fontNumbers(page), ['1', '10']);
    assert.equal(
      await page.textContent('#font-list li[data-number="10"] .bytes'),
      '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x01',
    );

    await page.check('input[name="scan"][value="column"]');
    await page.reload();
    assert.deepEqual(await fontNumbers(page), ['1', '10']);
    assert.ok(await page.isChecked('input[name="scan"][value="column"]'));
    assert.equal(
      await page.textContent('#font-list li[data-number="10"] .bytes'),
      '0x00,0x7E,0x48,0x48,0x48,0x48,0x40,0x01',
    );

    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#clear-list');
    assert.deepEqual(await fontNumbers(page), []);
    await page.reload();
    assert.deepEqual(await fontNumbers(page), []);
  });
});

async function downloadFont(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  assert.equal(download.suggestedFilename(), 'font.txt');
  return fs.readFileSync(await download.path(), 'utf8');
}

test('a downloaded font is turned by the tool into the right records', TIMEOUT, async () => {
  assert.ok(fs.existsSync(TOOL), `the tool is not built at ${TOOL}`);
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await addToFont(page, 10);
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    await addToFont(page, 1);
    await page.click('#clear');
    await addToFont(page, 5119);
    assert.equal(await page.inputValue('#number'), '5119');
    await page.click('button[aria-label="字序号 1 上移"]');

    const font = await downloadFont(page);
    assert.equal(
      font,
      '1\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n' +
        '10\n0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00\n' +
        '5119\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n',
    );

    const output = execFileSync(TOOL, { input: font, env: { ...process.env, LC_ALL: 'C' } });
    const records = output
      .toString('latin1')
      .split('\n')
      .filter((l) => l.startsWith(':'));
    // Character 1 fills 0000..0007, character 10 fills 0080..0087 and
    // character 5119, the last the tool takes, fills ffc8..ffcf.
    assert.deepEqual(records, [
      ':0100000000ff',
      ':010001007e80',
      ':01000200817c',
      ':01000300a557',
      ':01000400817a',
      ':010005009961',
      ':010006007e7b',
      ':0100070000f8',
      ':01008000007f',
      ':010081007e00',
      ':01008200403d',
      ':01008300403c',
      ':010084007cff',
      ':01008500403a',
      ':010086004039',
      ':010087000078',
      ':01ffc8000038',
      ':01ffc9000037',
      ':01ffca000036',
      ':01ffcb000035',
      ':01ffcc000034',
      ':01ffcd000033',
      ':01ffce000032',
      ':01ffcf000031',
    ]);

    // The file follows the options chosen when it is downloaded.
    await page.check('input[name="scan"][value="column"]');
    await page.check('input[name="bitOrder"][value="lsb-first"]');
    await page.check('input[name="polarity"][value="lit-zero"]');
    const columnFont = await downloadFont(page);
    assert.equal(columnFont.split('\n')[3], '0xFF,0x81,0xED,0xED,0xED,0xED,0xFD,0xFF');
  });
});

test('the page fits a 320 px wide screen', TIMEOUT, async () => {
  await withPage(
    async (page) => {
      await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
      await addToFont(page, 1);
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(overflow <= 320, `page is ${overflow} px wide`);
      const grid = await page.locator('#grid').boundingBox();
      assert.ok(grid.width >= 200 && grid.x >= 0 && grid.x + grid.width <= 320, JSON.stringify(grid));
    },
    { width: 320, height: 700 },
  );
});
