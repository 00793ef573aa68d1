'use strict';
// The display's hex file opened on the page: a file made by srec_cat,
// patched by the built tool with a font the page downloaded, read back
// into a sheet of glyphs under every 取模方式, and taken into the font list.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const {
  TOOL,
  toolRecords,
  withPage,
  line,
  chooseOptions,
  pasteLine,
  addToFont,
  fontNumbers,
  sheetTiles,
  downloadFont,
  openHex,
} = require('./page-helpers.js');
const { scratchDirectory, removeScratchDirectories } = require('./fonts.js');
const { describeOptions, ALL_OPTIONS } = require('./glyphs.js');

const TIMEOUT = { timeout: 120_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

// The font is drawn and downloaded under this 取模方式, the least like the
// default, so that a sheet decoded under the wrong one shows.
const DRAWN_UNDER = { scan: 'column', bitOrder: 'lsb-first', polarity: 'lit-zero' };
const CHARACTERS = [
  [1, '0xFF,0x81,0xED,0xED,0xED,0xED,0xFD,0xFF'],
  [9, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00'],
  [10, '0x01,0x02,0x04,0x08,0x10,0x20,0x40,0x80'],
  [123, '0xF0,0xF0,0xF0,0xF0,0x0F,0x0F,0x0F,0x0F'],
  [5119, '0x3C,0x42,0x81,0x81,0xFF,0x81,0x81,0x00'],
];
const FONT = CHARACTERS.map(([number, bytes]) => `${number}\n${bytes}\n`).join('');

// The picture a byte line stands for, straight from the meaning of each
// option: byte k is row k (逐行) or column k (逐列), its first pixel bit 7
// (顺向) or bit 0 (逆向), a lit pixel 1 (阴码) or 0 (阳码).
function pictureOf(text, { scan, bitOrder, polarity }) {
  const bytes = text.split(',').map((b) => parseInt(b, 16));
  return Array.from({ length: 8 }, (_, row) =>
    Array.from({ length: 8 }, (_, col) => {
      const [k, p] = scan === 'row' ? [row, col] : [col, row];
      const bit = (bytes[k] >> (bitOrder === 'msb-first' ? 7 - p : p)) & 1;
      return bit === (polarity === 'lit-one' ? 1 : 0) ? '#' : '.';
    }).join(''),
  );
}

// A display file as srec_cat writes it, 16-byte records, holding data
// only outside the character slots: the 56 bytes between numbers 9 and 10,
// the 48 past number 5119, and 32 above 64 KiB behind a linear base.
function displayFile(directory) {
  const file = path.join(directory, 'display.hex');
  execFileSync('srec_cat', [
    '-generate', '0x48', '0x80', '-constant', '0x5A',
    '-generate', '0xFFD0', '0x10000', '-constant', '0xA5',
    '-generate', '0x10000', '0x10020', '-repeat-data', '1', '2', '3',
    '-o', file, '-intel', '-output_block_size=16',
  ]);
  return file;
}

const ROUND_TRIP = 'a display file patched by the tool opens as a sheet of exactly its glyphs, and goes back into the list';

test(ROUND_TRIP, TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = displayFile(scratch);
  await withPage(async (page) => {
    await chooseOptions(page, DRAWN_UNDER);
    for (const [number, bytes] of CHARACTERS) {
      await pasteLine(page, bytes);
      await addToFont(page, number);
    }
    const font = await downloadFont(page);
    assert.equal(font, FONT);
    execFileSync(TOOL, ['--hex', file], { input: font, env: { ...process.env, LC_ALL: 'C' } });
    assert.match(fs.readFileSync(file, 'latin1'), /^:020000040001F9$/m, 'the linear base is kept');

    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#clear-list');
    assert.equal(await openHex(page, file), '');
    assert.equal(
      await page.textContent('#hex-summary'),
      'display.hex：找到 5 个字符（字序号 1 到 5119 中字位上有数据的）。' + '104 个字节不在字符字位中，不显示。',
    );

    for (const options of ALL_OPTIONS) {
      await chooseOptions(page, options);
      assert.deepEqual(
        await sheetTiles(page),
        CHARACTERS.map(([number, bytes]) => [number, pictureOf(bytes, options)]),
        describeOptions(options),
      );
    }

    // Back under the 取模方式 it was drawn in, the whole sheet into the list
    // gives the same font file.
    await chooseOptions(page, DRAWN_UNDER);
    await page.click('#hex-add-all');
    assert.match(await page.textContent('#hex-status'), /已把 5 个字符加入字库/);
    assert.equal(await downloadFont(page), FONT);

    // A tile puts its glyph on the grid and its number in 字序号.
    await page.click('#hex-sheet [data-number="123"]');
    assert.equal(await page.inputValue('#number'), '123');
    assert.equal(await line(page), CHARACTERS[3][1]);
  });
});

test('a hex file with a bad line is refused with its number, and the page keeps what it showed', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = displayFile(scratch);
  const lines = fs.readFileSync(file, 'latin1').split('\n');
  lines[2] = lines[2].slice(0, -2) + (lines[2].endsWith('00') ? '01' : '00');
  const bad = path.join(scratch, 'bad.hex');
  fs.writeFileSync(bad, lines.join('\n'), 'latin1');
  const good = path.join(scratch, 'good.hex');
  fs.writeFileSync(good, `:08000800${'42'.repeat(8)}E0\n:00000001FF\n`, 'latin1');
  await withPage(async (page) => {
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 7);
    assert.equal(await openHex(page, good), '');
    const summary = await page.textContent('#hex-summary');
    assert.match(summary, /good\.hex：找到 1 个字符/);

    const status = await openHex(page, bad);
    assert.equal(status, "hex 文件 'bad.hex' 第 3 行：校验和错误。仍显示 good.hex。");
    assert.equal(await page.textContent('#hex-summary'), summary);
    assert.deepEqual(
      (await sheetTiles(page)).map(([number]) => number),
      [2],
    );
    assert.equal(await page.$eval('#hex-file', (input) => input.files[0].name), 'good.hex');
    assert.deepEqual(await fontNumbers(page), ['7']);
    assert.equal(await line(page), '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
  });
});

test('an entry already listed under a number is replaced by the sheet, in its place', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'two.hex');
  // Numbers 2 and 3, lowercase, CR LF, behind a segment base of 0.
  fs.writeFileSync(
    file,
    ':020000020000fc\r\n:100008001111111111111111222222222222222250\r\n:00000001ff\r\n',
    'latin1',
  );
  await withPage(async (page) => {
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 3);
    await addToFont(page, 1);
    await openHex(page, file);
    await page.click('#hex-add-all');
    assert.deepEqual(await fontNumbers(page), ['3', '1', '2']);
    const expected =
      '3\n0x22,0x22,0x22,0x22,0x22,0x22,0x22,0x22\n' +
      '1\n0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08\n' +
      '2\n0x11,0x11,0x11,0x11,0x11,0x11,0x11,0x11\n';
    assert.equal(await downloadFont(page), expected);
    // The list is kept in the browser as any other.
    await page.reload();
    assert.equal(await downloadFont(page), expected);
  });
});

test('a slot holding only some of its bytes shows the others as erased memory, and says so', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'partial.hex');
  // Three bytes of number 4 (0x18..0x1F), from its third byte on.
  fs.writeFileSync(file, ':03001A00817E8163\n:00000001FF\n', 'latin1');
  await withPage(async (page) => {
    await openHex(page, file);
    assert.equal(
      await page.textContent('#hex-summary'),
      'partial.hex：找到 1 个字符（字序号 1 到 5119 中字位上有数据的）。' +
        '其中 1 个字符的 8 个字节不全，缺的字节按 0xFF 显示。',
    );
    await page.click('#hex-sheet [data-number="4"]');
    assert.equal(await line(page), '0xFF,0xFF,0x81,0x7E,0x81,0xFF,0xFF,0xFF');
    // A sheet of one character is added as any other.
    assert.ok(await page.isEnabled('#hex-add-all'));
    await page.click('#hex-add-all');
    assert.deepEqual(await fontNumbers(page), ['4']);
  });
});

// One Intel HEX record line, its checksum worked out from its bytes.
function record(type, address, data = []) {
  const bytes = [data.length, address >> 8, address & 0xff, type, ...data];
  const sum = bytes.reduce((total, b) => total + b, 0);
  return ':' + [...bytes, (0x100 - (sum & 0xff)) & 0xff].map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join('');
}

test('data above 2 GiB behind a linear base of 0x8000 or more lies outside every slot', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  // srec_cat's file: number 2's slot, and 16 bytes at 0x80000000.
  const high = path.join(scratch, 'high.hex');
  execFileSync('srec_cat', [
    '-generate', '0x08', '0x10', '-constant', '0x11',
    '-generate', '0x80000000', '0x80000010', '-constant', '0x42',
    '-o', high, '-intel', '-output_block_size=16',
  ]);
  assert.match(fs.readFileSync(high, 'latin1'), /^:0200000480007A$/m);
  // A linear base of 0xFFFF and a segment base of 0x1000 put the data at
  // 0x1_0000_0100: read as a negative base, it would land in number 20's slot.
  const wrapped = path.join(scratch, 'wrapped.hex');
  fs.writeFileSync(
    wrapped,
    [record(4, 0, [0xff, 0xff]), record(2, 0, [0x10, 0x00]), record(0, 0x100, new Array(8).fill(0x24)), record(1, 0)]
      .join('\n') + '\n',
    'latin1',
  );
  const cases = [
    [high, [2], 'high.hex：找到 1 个字符（字序号 1 到 5119 中字位上有数据的）。'],
    [wrapped, [], 'wrapped.hex：找到 0 个字符（字序号 1 到 5119 中字位上有数据的）。'],
  ];
  await withPage(async (page) => {
    for (const [file, numbers, summary] of cases) {
      assert.equal(await openHex(page, file), '', file);
      assert.equal(await page.textContent('#hex-summary'), summary);
      assert.deepEqual((await sheetTiles(page)).map(([number]) => number), numbers, file);
    }
  });
});

test('a second hex file opened after a first shows its own tiles, not the first one\'s', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  // The first: its 160 bytes of 0x5A fill the slots of numbers 1 to 13.
  const first = path.join(scratch, 'first.hex');
  execFileSync('srec_cat', ['-generate', '0', '0xA0', '-constant', '0x5A', '-o', first, '-intel']);
  // The second: numbers 3, 12 and 5119, each its own picture.
  const second = path.join(scratch, 'second.hex');
  const characters = [
    [3, '0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x18'],
    [12, '0x80,0x40,0x20,0x10,0x08,0x04,0x02,0x01'],
    [5119, '0x00,0x66,0x66,0x00,0x81,0x42,0x3C,0x00'],
  ];
  const bytesOf = (text) => text.split(',').map((b) => parseInt(b, 16));
  const slot = (number) => (number <= 9 ? number : 16 * Math.floor(number / 10) + (number % 10) + 1);
  fs.writeFileSync(
    second,
    [...characters.map(([number, bytes]) => record(0, 8 * (slot(number) - 1), bytesOf(bytes))), record(1, 0)].join('\n') + '\n',
    'latin1',
  );
  const options = { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' };
  await withPage(async (page) => {
    await openHex(page, first);
    assert.equal((await sheetTiles(page)).length, 13);
    await openHex(page, second);
    assert.match(await page.textContent('#hex-summary'), /^second\.hex：找到 3 个字符/);
    assert.deepEqual(
      await sheetTiles(page),
      characters.map(([number, bytes]) => [number, pictureOf(bytes, options)]),
    );
    await page.click('#hex-sheet [data-number="12"]');
    assert.equal(await line(page), characters[1][1]);
  });
});

test('a hex file opened while another is scrolled down shows its own first tiles, whole, at the top', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  // Two files of 1024 slots each, far more than the sheet's view holds.
  const files = ['0x5A', '0x3C'].map((fill, i) => {
    const file = path.join(scratch, `long-${i}.hex`);
    execFileSync('srec_cat', ['-generate', '0', '0x2000', '-constant', fill, '-o', file, '-intel']);
    return file;
  });
  // Where the sheet's first tile stands in its view, as a person sees it.
  const firstTile = (page) =>
    page.evaluate(() => {
      const view = document.getElementById('hex-sheet-view').getBoundingClientRect();
      const tile = document.querySelector('#hex-sheet [data-index="0"]');
      if (!tile) return null;
      const box = tile.getBoundingClientRect();
      return { number: tile.dataset.number, top: box.top - view.top, bottom: view.bottom - box.bottom };
    });
  await withPage(async (page) => {
    await openHex(page, files[0]);
    const opened = await firstTile(page);
    assert.ok(opened && opened.top >= 0 && opened.bottom >= 0, JSON.stringify(opened));
    await page.evaluate(() => {
      const view = document.getElementById('hex-sheet-view');
      view.scrollTop = view.scrollHeight / 2;
    });
    await page.waitForFunction(() => !document.querySelector('#hex-sheet [data-index="0"]'));
    await openHex(page, files[1]);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    assert.deepEqual(await firstTile(page), opened);
  });
});

// Clicks 显示已擦除的字位 on or off and waits for the sheet to be shown again.
async function showErased(page, on) {
  await page.evaluate(() => (document.querySelector('#hex-summary').textContent = '…'));
  await page.setChecked('#hex-show-erased', on);
  await page.waitForFunction(() => document.querySelector('#hex-summary').textContent !== '…');
}

test('a blank display file with three characters written shows the three, its erased slots counted apart', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'blank.hex');
  execFileSync('srec_cat', ['-generate', '0', '0x10000', '-constant', '0xFF', '-o', file, '-intel']);
  const written = CHARACTERS.filter(([number]) => [9, 10, 5119].includes(number));
  const font = written.map(([number, bytes]) => `${number}\n${bytes}\n`).join('');
  execFileSync(TOOL, ['--hex', file], { input: font, env: { ...process.env, LC_ALL: 'C' } });
  const options = { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' };
  await withPage(async (page) => {
    assert.equal(await openHex(page, file), '');
    assert.equal(
      await page.textContent('#hex-summary'),
      'blank.hex：找到 3 个字符（字序号 1 到 5119 中字位上有数据的）。' +
        '另有 5116 个字位为已擦除的存储器（8 个字节均为 0xFF），不显示，也不加入字库。' +
        // 64 KiB less the 5119 slots' 8 bytes each.
        '24584 个字节不在字符字位中，不显示。',
    );
    assert.deepEqual(await sheetTiles(page), written.map(([number, bytes]) => [number, pictureOf(bytes, options)]));
    await page.click('#hex-add-all');
    assert.match(await page.textContent('#hex-status'), /已把 3 个字符加入字库/);
    assert.deepEqual(await fontNumbers(page), ['9', '10', '5119']);

    // Shown, the erased slots are tiles like any other, from 1 to 5119.
    await showErased(page, true);
    assert.match(await page.textContent('#hex-summary'), /^blank\.hex：找到 3 个字符（字序号 1 到 5119 中字位上有数据的）。另有 5116 个字位为已擦除的存储器（8 个字节均为 0xFF），也列在下面。24584 个字节不在字符字位中/);
    const numbers = await page.evaluate(async () => {
      const view = document.getElementById('hex-sheet-view');
      view.scrollTop = view.scrollHeight;
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      return Array.from(document.querySelectorAll('#hex-sheet [data-number]'), (tile) => [
        Number(tile.dataset.index),
        Number(tile.dataset.number),
      ]);
    });
    assert.deepEqual(numbers[numbers.length - 1], [5118, 5119]);
    await page.click('#hex-add-all');
    assert.match(await page.textContent('#hex-status'), /已把 5119 个字符加入字库/);
    await showErased(page, false);
    assert.deepEqual((await sheetTiles(page)).map(([number]) => number), [9, 10, 5119]);
  });
});

test('the slot and address of a number are shown where it is typed, listed and in the sheet, as the tool writes it', TIMEOUT, async () => {
  // [number, the slot of docs/hex-file.md: n <= 9, else 16 * (n div 10) + n mod 10 + 1]
  const cases = [
    [1, 1],
    [9, 9],
    [10, 17],
    [20, 33],
    [99, 154],
    [5119, 8186],
  ];
  const scratch = scratchDirectory();
  const bytes = '0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x18';
  const font = cases.map(([number]) => `${number}\n${bytes}\n`).join('');
  // Where the tool writes each character's first byte: it writes a record
  // a byte, eight for each character in order.
  const toolAddresses = toolRecords(font)
    .filter((record) => record.slice(7, 9) === '00')
    .filter((_, i) => i % 8 === 0)
    .map((record) => record.slice(3, 7).toUpperCase());
  assert.equal(toolAddresses.length, cases.length);
  const file = path.join(scratch, 'slots.hex');
  fs.writeFileSync(file, '');
  execFileSync(TOOL, ['--hex', file], { input: font, env: { ...process.env, LC_ALL: 'C' } });
  await withPage(async (page) => {
    await pasteLine(page, bytes);
    await openHex(page, file);
    for (const [i, [number, slot]] of cases.entries()) {
      const expected = `字位 ${slot}，地址 0x${toolAddresses[i]}`;
      assert.equal(toolAddresses[i], (8 * (slot - 1)).toString(16).toUpperCase().padStart(4, '0'));
      await page.fill('#number', String(number));
      assert.equal(await page.textContent('#number-slot'), expected, `typed ${number}`);
      await page.click('#add');
      assert.equal(await page.textContent(`#font-list li[data-number="${number}"] .slot`), expected);
      assert.equal(
        await page.getAttribute(`#hex-sheet [data-number="${number}"]`, 'title'),
        `字序号 ${number}，${expected}：放到点阵上`,
      );
    }
    // After 加入字库 the field moves on to the next number, and says where it goes.
    await page.fill('#number', '29');
    await page.click('#add');
    assert.equal(await page.textContent('#number-slot'), '字位 49，地址 0x0180');
    await page.fill('#number', '0');
    assert.equal(await page.textContent('#number-slot'), '');
    // An entry taken to edit, or a tile of the sheet, fills 字序号 and its slot.
    await page.click('button[aria-label="编辑字序号 20"]');
    assert.equal(await page.textContent('#number-slot'), '字位 33，地址 0x0100');
    await page.click('#hex-sheet [data-number="99"]');
    assert.equal(await page.textContent('#number-slot'), '字位 154，地址 0x04C8');
  });
});

test('a resize that changes the number of columns lays the sheet out again, every tile with its own glyph', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const file = path.join(scratch, 'many.hex');
  // Numbers 1 to 9 and 10 to 69, each slot's bytes its own slot number.
  execFileSync('srec_cat', ['-generate', '0', '0x380', '-repeat-data', ...Array.from({ length: 8 }, (_, i) => String(i + 1)), '-o', file, '-intel']);
  const columnsOf = (page) =>
    page.$$eval('#hex-sheet [data-number]', (tiles) => new Set(tiles.map((tile) => tile.style.left)).size);
  const options = { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' };
  await withPage(
    async (page) => {
      await openHex(page, file);
      const before = await sheetTiles(page);
      assert.ok(before.length > 50, `${before.length} tiles`);
      const wide = await columnsOf(page);
      for (const width of [420, 1100, 700]) {
        await page.setViewportSize({ width, height: 900 });
        await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
        const columns = await columnsOf(page);
        assert.deepEqual(await sheetTiles(page), before, `${width} px wide, ${columns} columns`);
        // Every tile inside the view, none over another.
        const boxes = await page.$$eval('#hex-sheet [data-number]', (tiles) => {
          const view = document.getElementById('hex-sheet-view').getBoundingClientRect();
          return tiles.map((tile) => {
            const box = tile.getBoundingClientRect();
            return [box.left - view.left, box.right - view.left, box.top, view.width];
          });
        });
        for (const [left, right, , viewWidth] of boxes) assert.ok(left >= 0 && right <= viewWidth, `${left}..${right} of ${viewWidth}`);
        const places = new Set(boxes.map(([left, , top]) => `${left},${top}`));
        assert.equal(places.size, boxes.length, 'two tiles at one place');
        if (width === 420) assert.ok(columns < wide, `${columns} columns at 420 px, ${wide} at 1100 px`);
      }
      assert.deepEqual(before[0], [1, pictureOf('0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08', options)]);
    },
    { width: 1100, height: 900 },
  );
});

// What `quorvane show` says of the file, in GBK on standard error.
function showSays(file) {
  const run = spawnSync(TOOL, ['show', file], { env: { ...process.env, LC_ALL: 'C' } });
  assert.equal(run.status, 2, String(run.stdout));
  return new TextDecoder('gbk').decode(run.stderr).trim();
}

test('an empty, blank or binary hex file is refused with the reason show gives, the page kept as it was', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const good = path.join(scratch, 'good.hex');
  fs.writeFileSync(good, `${record(0, 0x08, Array(8).fill(0x42))}\n${record(1, 0)}\n`, 'latin1');
  const files = [
    ['empty.hex', ''],
    ['blank.hex', '\r\n  \r\n\t\r\n'],
    ['binary.hex', `${record(0, 0x10, [1, 2, 3])}\n\0\0\0\n`],
  ];
  await withPage(async (page) => {
    for (const [name, text] of files) {
      const file = path.join(scratch, name);
      fs.writeFileSync(file, text, 'latin1');
      // The page names the file as the browser gives it: its name alone.
      const reason = showSays(file).replace(file, name);
      assert.equal(await openHex(page, file), `${reason}页面没有改动。`, name);
      assert.equal(await page.textContent('#hex-summary'), '', name);
      assert.ok(await page.isHidden('#hex-sheet-view'), name);
    }
    await openHex(page, good);
    const summary = await page.textContent('#hex-summary');
    assert.match(summary, /^good\.hex：找到 1 个字符/);
    const file = path.join(scratch, 'empty.hex');
    assert.equal(await openHex(page, file), `${showSays(file).replace(file, 'empty.hex')}仍显示 good.hex。`);
    assert.equal(await page.textContent('#hex-summary'), summary);
    assert.equal(await page.$eval('#hex-file', (input) => input.files[0].name), 'good.hex');
  });
});

// A display file of a few characters, and the same with `other` bytes of
// other data after it, behind extended linear address records.
function chipImages(directory, other) {
  const area = path.join(directory, 'area.hex');
  execFileSync('srec_cat', [
    '-generate', '0x0000', '0x0048', '-repeat-data', '0x18', '0x24', '0x42', '0x81',
    '-generate', '0xFFC8', '0xFFD0', '-repeat-data', '0xF0', '0x0F',
    '-o', area, '-intel', '-output_block_size=16',
  ]);
  const otherFile = path.join(directory, 'other.bin');
  fs.writeFileSync(otherFile, Buffer.alloc(other, 0x77));
  const chip = path.join(directory, 'chip.hex');
  execFileSync('srec_cat', [
    area, '-intel', otherFile, '-binary', '-offset', '0x10000',
    '-o', chip, '-intel', '-address-length=4', '-output_block_size=16',
  ]);
  return { area, chip };
}

// Holds back every piece the page asks for after the first until
// window.releasePieces() is called.
async function holdPieces(page) {
  await page.evaluate(() => {
    const read = Blob.prototype.arrayBuffer;
    let asked = 0;
    let release;
    const released = new Promise((resolve) => (release = resolve));
    window.releasePieces = release;
    Blob.prototype.arrayBuffer = function () {
      asked++;
      return asked === 1 ? read.call(this) : released.then(() => read.call(this));
    };
  });
}

test('a chip image is read a piece at a time, its progress shown, and shows the characters of its area alone', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const { area, chip } = chipImages(scratch, 1 << 20);
  const size = fs.statSync(chip).size;
  assert.ok(size > 2 << 20 && size < 3 << 20, `${size}`);
  await withPage(async (page) => {
    await openHex(page, area);
    const areaSummary = await page.textContent('#hex-summary');
    const areaTiles = await sheetTiles(page);
    assert.equal(areaTiles.length, 10);

    await holdPieces(page);
    await page.setInputFiles('#hex-file', chip);
    const progress = page.getByRole('progressbar', { name: '读取进度' });
    await progress.waitFor();
    await page.waitForFunction(() => document.getElementById('hex-progress').value > 0);
    assert.deepEqual(
      await progress.evaluate((bar) => [bar.value, bar.max]),
      [1 << 20, size],
    );
    assert.equal(await page.textContent('#hex-count'), `1.0 / ${(size / (1 << 20)).toFixed(1)} MB`);
    assert.equal(await page.textContent('#hex-status'), '正在读取 chip.hex……');
    // The page answers while the file is read: the area's sheet is still there to use.
    await page.click('#hex-sheet [data-number="5119"]');
    assert.equal(await line(page), '0xF0,0x0F,0xF0,0x0F,0xF0,0x0F,0xF0,0x0F');
    await page.evaluate(() => window.releasePieces());
    await page.waitForFunction(() => document.getElementById('hex-summary').textContent.startsWith('chip.hex'));
    assert.ok(await page.isHidden('#hex-running'));
    assert.equal(await page.textContent('#hex-status'), '');
    assert.equal(
      await page.textContent('#hex-summary'),
      areaSummary.replace('area.hex', 'chip.hex'),
    );
    assert.deepEqual(await sheetTiles(page), areaTiles);
  });
});

test('reading a chip image is cancelled with 取消, by mouse or keyboard, and the page keeps what it showed', TIMEOUT, async () => {
  const scratch = scratchDirectory();
  const { area, chip } = chipImages(scratch, 3 << 20);
  await withPage(async (page) => {
    // Nothing open yet: nothing changes.
    await holdPieces(page);
    await page.setInputFiles('#hex-file', chip);
    await page.getByRole('button', { name: '取消' }).click();
    await page.evaluate(() => window.releasePieces());
    await page.waitForFunction(() => document.getElementById('hex-running').hidden);
    assert.equal(await page.textContent('#hex-status'), '已取消读取 chip.hex：页面没有改动。');
    assert.equal(await page.textContent('#hex-summary'), '');
    assert.equal(await page.$eval('#hex-file', (input) => input.files.length), 0);

    await openHex(page, area);
    const summary = await page.textContent('#hex-summary');
    await holdPieces(page);
    await page.setInputFiles('#hex-file', chip);
    const cancel = page.getByRole('button', { name: '取消' });
    await cancel.focus();
    await page.keyboard.press('Enter');
    await page.evaluate(() => window.releasePieces());
    await page.waitForFunction(() => document.getElementById('hex-running').hidden);
    assert.equal(await page.textContent('#hex-status'), '已取消读取 chip.hex：仍显示 area.hex。');
    assert.equal(await page.textContent('#hex-summary'), summary);
    assert.equal(await page.$eval('#hex-file', (input) => input.files[0].name), 'area.hex');
    // The focus is not lost with the hidden button: it is back on the file input.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'hex-file');

    // A file chosen while another is read takes its place; the first is
    // never shown, nor said to be cancelled.
    await holdPieces(page);
    await page.setInputFiles('#hex-file', chip);
    await page.getByRole('progressbar', { name: '读取进度' }).waitFor();
    await page.setInputFiles('#hex-file', area);
    await page.waitForFunction(() => document.getElementById('hex-running').hidden);
    await page.evaluate(() => window.releasePieces());
    await page.waitForTimeout(200);
    assert.equal(await page.textContent('#hex-status'), '');
    assert.equal(await page.textContent('#hex-summary'), summary);
  });
});
