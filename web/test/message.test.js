'use strict';
// The page and the command agree: the list's map.tsv against the table
// `quorvane glyphs --map` writes for the same font, set and first number;
// the page's 复制字序号 line against `quorvane message` on that table, with
// the characters each names as missing, line and column.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { runTool } = require('./page-helpers.js');
const { MISAKI_GOTHIC, scratchDirectory, removeScratchDirectories } = require('./fonts.js');
const pack = require('../dotmatrix-pack.js');
const { codePointLabel } = require('../dotmatrix-charsets.js');
const { mapTable, messageNumbers } = require('../dotmatrix-message.js');
const { caseTable } = require('./cases.js');

test.after(removeScratchDirectories);
const scratch = scratchDirectory();

// Printable ASCII, a run of CJK Misaki lacks some of, the full-width space.
const SET = 'U+0020-U+007E,U+4E00-U+4E2D,U+3000';
const FIRST = 30;
const setCharacters = () => {
  const characters = [];
  for (const part of SET.split(',')) {
    const [low, high] = part.split('-').map((code) => parseInt(code.slice(2), 16));
    for (let c = low; c <= (high ?? low); c++) characters.push(c);
  }
  return characters;
};

// The list a batch of the tool's makes: each number's character is the
// set's at that place, as the page's 全部加入字库 numbers them, from the
// font file's name; and one entry drawn by hand, without a character.
function listOfBatch(batch) {
  const characters = setCharacters();
  const lines = batch.split('\n');
  const entries = [];
  for (let i = 0; i + 1 < lines.length; i += 2) {
    const number = Number(lines[i]);
    const grid = pack.unpack(pack.parseLine(lines[i + 1]).bytes, pack.DEFAULT_OPTIONS);
    entries.push({ number, character: characters[number - FIRST], grid, font: 'misaki_gothic.ttf' });
  }
  entries.push({ number: 5000, character: null, grid: pack.emptyGrid() });
  return entries;
}

function glyphsWithMap() {
  const map = path.join(scratch, 'map.tsv');
  const run = runTool(['glyphs', MISAKI_GOTHIC, '--chars', SET, '--first', String(FIRST), '--skip-missing', '--map', map]);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  return { batch: run.stdout, map, table: fs.readFileSync(map, 'utf8') };
}

// The table glyphs' map is held to as well (tests/cases/): a control
// character's cell is empty, at each end of both control ranges; the
// characters beside them and beyond the BMP are written whole.
test('map.tsv leaves the cell of each control character empty, as glyphs does', () => {
  for (const [label, bytes] of caseTable('map_characters.tsv', 2)) {
    const codePoint = parseInt(label.slice(2), 16);
    const { text } = mapTable([{ number: 1, character: codePoint }]);
    const cell = Buffer.from(bytes, 'latin1').toString('utf8');
    assert.equal(text.split('\n')[1], `1\t${cell}\t${label}\t1\t0x0000\t`, label);
  }
});

test('map.tsv of the list is the table glyphs --map writes, the font of each named', () => {
  const { batch, table } = glyphsWithMap();
  const entries = listOfBatch(batch);
  assert.ok(entries.length > 100, `only ${entries.length} entries`);
  // In any order, as the list may hold them.
  const { text, leftOut } = mapTable(entries.slice().reverse());
  assert.equal(text, table);
  assert.equal(leftOut, 1);
  // A tab or line end in a font's name would break the table: a space, as
  // glyphs writes it; an entry that names no font leaves the cell empty.
  const odd = [
    { number: 1, character: 0x41, grid: pack.emptyGrid(), font: 'a\tb\r\nc.bdf' },
    { number: 2, character: 0x42, grid: pack.emptyGrid() },
  ];
  assert.equal(
    mapTable(odd).text,
    'number\tcharacter\tcode point\tslot\taddress\tfont\n1\tA\tU+0041\t1\t0x0000\ta b  c.bdf\n2\tB\tU+0042\t2\t0x0008\t\n',
  );
});

// "第 L 行第 C 列：“X” U+XXXX": the digits and the code point, read out of
// the GBK line the command writes under the C locale.
const NAMED = /\xB5\xDA (\d+) \xD0\xD0\xB5\xDA (\d+) \xC1\xD0[^U]*(U\+[0-9A-F]{4,})/g;

test('复制字序号 gives the line quorvane message writes', () => {
  const { batch, map } = glyphsWithMap();
  const entries = listOfBatch(batch);
  const message = path.join(scratch, 'message.txt');
  // CJK, ASCII, a space, a full-width space, characters the list lacks
  // (丂 U+4E02, 临 U+4E34, 😀), an empty line, CR LF ends.
  const cases = ['一丁 A\u3000丂B\r\n\r\n临x😀七\r\n', 'abc', '\u3000\n\n\n', '丂'];
  for (const text of cases) {
    fs.writeFileSync(message, text);
    const run = runTool(['message', '--map', map, '--from', message]);
    const page = messageNumbers(text, entries);
    assert.equal(run.stdout, page.lines.map((line) => `${line}\n`).join(''), JSON.stringify(text));
    assert.equal(run.status, page.missing.length === 0 ? 0 : 1, JSON.stringify(text));
    const named = [...run.stderr.toString('latin1').matchAll(NAMED)].map((m) => `${m[1]}:${m[2]}:${m[3]}`);
    const pageNamed = page.missing.map((m) => `${m.line}:${m.column}:${codePointLabel(m.codePoint)}`);
    assert.deepEqual(pageNamed, named, JSON.stringify(text));
  }
});

test('one character at two or more numbers: the first number wins, on the page as in the command, wherever it stands in the list', () => {
  const entry = (number, character) => ({ number, character: character.codePointAt(0), grid: pack.emptyGrid() });
  // In the list's order: A's first number is listed between its others,
  // B's last, C's first; D's are 9 and 10, each in its own slot group, 10
  // listed first. A reader where the last wins, or the first listed, fails.
  const entries = [
    entry(40, 'A'),
    entry(12, 'A'),
    entry(25, 'A'),
    entry(50, 'B'),
    entry(31, 'B'),
    entry(7, 'C'),
    entry(70, 'C'),
    entry(10, 'D'),
    entry(9, 'D'),
  ];
  const cases = [
    ['ABCD\n', ['12 31 7 9']],
    ['DCBA\nAA\n', ['9 7 31 12', '12 12']],
  ];
  const map = path.join(scratch, 'twice.tsv');
  fs.writeFileSync(map, mapTable(entries).text);
  const message = path.join(scratch, 'twice.txt');
  for (const [text, lines] of cases) {
    assert.deepEqual(messageNumbers(text, entries), { lines, missing: [] }, JSON.stringify(text));
    assert.deepEqual(messageNumbers(text, entries.slice().reverse()).lines, lines, JSON.stringify(text));
    fs.writeFileSync(message, text);
    const run = runTool(['message', '--map', map, '--from', message]);
    assert.equal(run.status, 0, run.stderr.toString('latin1'));
    assert.equal(run.stdout, lines.map((line) => `${line}\n`).join(''), JSON.stringify(text));
  }
});

// The same on the page itself: the list built by 全部加入字库 from Misaki
// Gothic's file, and one character drawn by hand.
const { withPage, clickBatchAdd, clickGlyph, addToFont, openFont } = require('./page-helpers.js');
const { closeBrowser } = require('./browser.js');
test.after(closeBrowser);
const TIMEOUT = { timeout: 180_000 };

test('the page downloads map.tsv and previews the message as the command sees it', TIMEOUT, async () => {
  const { map, table } = glyphsWithMap();
  const message = path.join(scratch, 'page-message.txt');
  const text = '一丁 A\u3000丂B\n\n临x七';
  fs.writeFileSync(message, text);
  const run = runTool(['message', '--map', map, '--from', message]);
  await withPage(async (page) => {
    await openFont(page, MISAKI_GOTHIC);
    await page.fill('#batch-chars', SET);
    await page.fill('#batch-first', String(FIRST));
    await clickBatchAdd(page);
    const dot = pack.emptyGrid();
    dot[0][0] = true;
    await clickGlyph(page, dot);
    await addToFont(page, 5000);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-map')]);
    assert.equal(download.suggestedFilename(), 'map.tsv');
    assert.equal(fs.readFileSync(await download.path(), 'utf8'), table);
    assert.match(await page.locator('#font-status').textContent(), /1 个手绘条目没有字符/);
    await page.fill('#message-text', text);
    assert.equal((await page.locator('#message-numbers').textContent()) + '\n', run.stdout);
    const missing = await page.locator('#message-missing').textContent();
    assert.match(missing, /第 1 行第 6 列：“丂” U\+4E02 不在字库中。/);
    assert.match(missing, /第 3 行第 1 列：“临” U\+4E34 不在字库中。/);
    assert.match(missing, /共 2 个字符不在字库中。/);
    assert.equal(run.status, 1);
    // The band: the first line's glyphs side by side with no gap, the
    // list's own dots; 丂, which the list lacks, a framed blank.
    const band = await page.evaluate(() => {
      const canvas = document.getElementById('message-band');
      const cell = canvas.width / (8 * 7);
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const red = (x, y) => data[(Math.floor(y) * canvas.width + Math.floor(x)) * 4];
      const dots = [];
      for (let place = 0; place < 7; place++) {
        const grid = [];
        for (let y = 0; y < 8; y++) {
          grid.push([]);
          for (let x = 0; x < 8; x++) grid[y].push(red((place * 8 + x + 0.5) * cell, (y + 0.5) * cell) > 200);
        }
        dots.push(grid);
      }
      // The frame's top edge, its middle, its left edge.
      const frame = [red((5 * 8 + 4) * cell, 0), red((5 * 8 + 4) * cell, 4 * cell), red(5 * 8 * cell, 4 * cell)];
      // The gap below the first band: the display's dark, not the page.
      const gap = data.slice((Math.floor(8.5 * cell) * canvas.width) * 4, (Math.floor(8.5 * cell) * canvas.width) * 4 + 4);
      return { dots, frame, rows: canvas.height / cell, gap: Array.from(gap) };
    });
    const entries = listOfBatch(glyphsWithMap().batch);
    const gridOf = (character) => entries.find((entry) => entry.character === character.codePointAt(0)).grid;
    [...'一丁 A\u3000'].forEach((character, place) => assert.deepEqual(band.dots[place], gridOf(character), character));
    assert.deepEqual(band.dots[6], gridOf('B'));
    assert.ok(band.frame[0] > 100 && band.frame[2] > 100 && band.frame[1] < 100, `frame ${band.frame}`);
    assert.deepEqual(band.gap, [0x1f, 0x1f, 0x23, 255]);
    // Three lines, each eight rows and a gap of two.
    assert.equal(band.rows, 30);
  });
});
