'use strict';
// Fonts on the page: bitmap font files opened from the disk, a whole range
// of characters put into the font list and through the tool, and the
// rendering of the machine's own fonts.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { closeBrowser } = require('./browser.js');
const {
  assertEntriesApart,
  hexLine,
  withPage,
  line,
  chooseOptions,
  pasteLine,
  addToFont,
  clickBatchAdd,
  fontNumbers,
  downloadFont,
  toolRecords,
  openFont,
} = require('./page-helpers.js');
const { ROW_MSB, COL_MSB, lit0 } = require('./glyphs.js');
const {
  MISAKI_GOTHIC,
  consoleFontPath,
  gunzipFont,
  scratchDirectory,
  removeScratchDirectories,
  psfGlyphIndex,
  psf1GlyphBytes,
  HAND_BDF,
  HAND_BDF_GLYPHS,
} = require('./fonts.js');
const { pixelFontPicture } = require('./truetype.js');
const { gb2312Rows, skippedList } = require('./sets.js');

const TIMEOUT = { timeout: 120_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const VGA8 = consoleFontPath('Lat15-VGA8.psf.gz');
const scratch = scratchDirectory();
const VGA8_PSF = path.join(scratch, 'Lat15-VGA8.psf');
const VGA8_BYTES = gunzipFont('Lat15-VGA8.psf.gz');
fs.writeFileSync(VGA8_PSF, VGA8_BYTES);

// The glyph's bytes straight from the font file, at the index kbd lists.
const vga8Bytes = (character) =>
  psf1GlyphBytes(VGA8_BYTES, psfGlyphIndex(VGA8_PSF, character.codePointAt(0)));

function scratchFile(name, contents) {
  const file = path.join(scratch, name);
  fs.writeFileSync(file, contents);
  return file;
}

async function typeCharacter(page, character) {
  await page.fill('#char', character);
  return line(page);
}

test(
  'an opened console font gives each character the bytes in the file, under the options',
  TIMEOUT,
  async () => {
    await withPage(async (page) => {
      assert.equal(await openFont(page, VGA8), '已打开 Lat15-VGA8.psf.gz。');
      for (const character of ['A', 'g', 'é', '€', '~']) {
        assert.equal(await typeCharacter(page, character), hexLine(vga8Bytes(character)), character);
      }
      // 'A' column by column, worked out by hand from its rows
      // 38 6C C6 FE C6 C6 C6 00; then the same lit as 0.
      await chooseOptions(page, COL_MSB);
      assert.equal(await typeCharacter(page, 'A'), '0x3E,0x7E,0xD0,0x90,0xD0,0x7E,0x3E,0x00');
      await chooseOptions(page, lit0(COL_MSB));
      assert.equal(await line(page), '0xC1,0x81,0x2F,0x6F,0x2F,0x81,0xC1,0xFF');

      // A character the font lacks says so and leaves the grid alone.
      await typeCharacter(page, '中');
      assert.match(await page.textContent('#render-status'), /没有“中”（U\+4E2D）/);
      assert.equal(await line(page), '0xC1,0x81,0x2F,0x6F,0x2F,0x81,0xC1,0xFF');
    });
  },
);

test('an opened BDF font puts each glyph on its own box and baseline', TIMEOUT, async () => {
  await withPage(async (page) => {
    assert.equal(await openFont(page, scratchFile('hand.bdf', HAND_BDF)), '已打开 hand.bdf。');
    await chooseOptions(page, ROW_MSB);
    const expected = {
      A: '0x20,0x50,0x88,0xF8,0x88,0x88,0x00,0x00',
      g: '0x00,0x00,0x00,0x38,0x48,0x38,0x08,0x70',
      j: '0x04,0x00,0x04,0x04,0x04,0x04,0x84,0x78',
    };
    for (const [character, bytes] of Object.entries(expected)) {
      assert.equal(await typeCharacter(page, character), bytes, character);
    }
    // Drawing on the grid leaves the font's glyph as it was.
    await page.click('#cell-7-7');
    await typeCharacter(page, 'A');
    assert.equal(await typeCharacter(page, 'j'), expected.j);
    // Back to the fonts of the system: the character is rendered again.
    await page.click('#close-font');
    assert.notEqual(await line(page), expected.j);
  });
});

test('a font too large or a file that is no font is refused and changes nothing', TIMEOUT, async () => {
  await withPage(async (page) => {
    await openFont(page, VGA8);
    await typeCharacter(page, 'A');
    await addToFont(page, 7);
    const before = await line(page);
    const gzip = fs.readFileSync(VGA8);
    const refusals = [
      [consoleFontPath('Lat15-VGA16.psf.gz'), /8 × 16/],
      [consoleFontPath('Lat15-Terminus12x6.psf.gz'), /6 × 12/],
      [scratchFile('notes.txt', '0x00,0x7E,0x81\n'), /^无法使用字体文件 'notes\.txt'：/],
      [scratchFile('broken.psf.gz', gzip.subarray(0, gzip.length / 2)), /^无法使用字体文件 'broken\.psf\.gz'：/],
      [scratchFile('empty.bdf', ''), /^无法使用字体文件 'empty\.bdf'：/],
    ];
    const inUse = '正在使用：字体文件 Lat15-VGA8.psf.gz';
    assert.equal(await page.textContent('#font-in-use'), inUse);
    for (const [file, message] of refusals) {
      const status = await openFont(page, file);
      assert.match(status, message, file);
      assert.match(status, /仍在用 Lat15-VGA8\.psf\.gz/, file);
      assert.equal(await line(page), before, file);
      // The list of fonts and the line under it still name the font in use.
      assert.deepEqual(await page.$$eval('#font-files li .font-name', (items) => items.map((i) => i.textContent)), [
        'Lat15-VGA8.psf.gz',
      ], file);
      assert.equal(await page.textContent('#font-in-use'), inUse, file);
    }
    assert.deepEqual(await fontNumbers(page), ['7']);
    // The font opened before is still the one in use.
    assert.equal(await typeCharacter(page, 'é'), hexLine(vga8Bytes('é')));
    await page.click('#close-font');
    assert.equal(await page.textContent('#font-in-use'), '正在使用：系统字体 黑体（无衬线）');
    // A refused file with no font file open names the system font in use.
    assert.match(await openFont(page, refusals[2][0]), /仍在用 黑体（无衬线）。$/);
    assert.equal(await page.$eval('#font-file', (input) => input.files.length), 0);
  });
});

// Where the tool puts a character's bytes, as docs/hex-file.md describes the
// numbers: up to 9 their own slot, from 10 the tens read as hexadecimal.
const slotAddress = (number) => 8 * (number <= 9 ? number - 1 : Math.floor(number / 10) * 16 + (number % 10));

// The data bytes of the records, by address, each record checked whole.
function recordBytes(records) {
  const memory = new Map();
  for (const record of records) {
    const bytes = Buffer.from(record.slice(1), 'hex');
    assert.equal(bytes.reduce((sum, b) => sum + b, 0) & 0xff, 0, `checksum of ${record}`);
    assert.equal(bytes[3], 0, `type of ${record}`);
    const address = bytes.readUInt16BE(1);
    bytes.subarray(4, 4 + bytes[0]).forEach((b, i) => memory.set(address + i, b));
  }
  return memory;
}

test('a whole range goes into the font list in one step and through the tool', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 200);
    await addToFont(page, 65);
    await openFont(page, VGA8);
    await page.fill('#batch-chars', 'U+0020-U+007E');
    await page.fill('#batch-first', '32');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /已加入 95 个字符，字序号 32 到 126/);

    // 65 kept its place and took the font's 'A'; 200 was left as it was.
    const numbers = (await fontNumbers(page)).map(Number);
    assert.equal(numbers.length, 96);
    assert.deepEqual(numbers.slice(0, 2), [200, 65]);
    assert.deepEqual(new Set(numbers.slice(2)).size, 94);
    await assertEntriesApart(page);

    const memory = recordBytes(toolRecords(await downloadFont(page)));
    for (let code = 0x20; code <= 0x7e; code++) {
      const character = String.fromCharCode(code);
      const address = slotAddress(code);
      const stored = Array.from({ length: 8 }, (_, i) => memory.get(address + i));
      assert.deepEqual(stored, vga8Bytes(character), `${character} at ${address.toString(16)}`);
    }
    const kept = Array.from({ length: 8 }, (_, i) => memory.get(slotAddress(200) + i));
    assert.deepEqual(kept, [1, 2, 3, 4, 5, 6, 7, 8]);
  });
});

test('a typed string is numbered in order and skips what the font lacks', TIMEOUT, async () => {
  await withPage(async (page) => {
    await openFont(page, VGA8);
    await page.fill('#batch-chars', 'A中é');
    await page.fill('#batch-first', '5117');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /已加入 2 个字符.*U\+4E2D/);
    assert.deepEqual(await fontNumbers(page), ['5117', '5119']);
    assert.equal(
      await downloadFont(page),
      `5117\n${hexLine(vga8Bytes('A'))}\n5119\n${hexLine(vga8Bytes('é'))}\n`,
    );
  });
});

test('a range, text and gb2312-2 joined by commas: numbered in order, what the font lacks named in 区位 order', TIMEOUT, async () => {
  await withPage(async (page) => {
    await openFont(page, VGA8);
    // The hint under the field shows the syntax, and the field points at it.
    assert.match(await page.textContent('#batch-syntax'), /U\+4E00-U\+61FE.*gb2312-1.*gb2312-2/);
    assert.equal(await page.getAttribute('#batch-chars', 'aria-describedby'), 'batch-syntax');
    await page.fill('#batch-chars', 'U+0041-U+0043, é, gb2312-2, A');
    await page.fill('#batch-first', '10');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /已加入 4 个字符，字序号 10 到 3021。字体里没有 3008 个字符（U\+4E8D 亍、/);
    assert.deepEqual(await fontNumbers(page), ['10', '11', '12', '13']);
    assert.equal(
      await downloadFont(page),
      ['A', 'B', 'C', 'é'].map((c, i) => `${10 + i}\n${hexLine(vga8Bytes(c))}\n`).join(''),
    );
    assert.equal(await page.textContent('#skipped-count'), '跳过的 3008 个字符');
    assert.deepEqual(skippedList(await page.textContent('#skipped-list')), gb2312Rows(56, 87));

    // A set the font has none of still names them all; the next set, or a
    // refused one, closes the list.
    await page.fill('#batch-chars', '中文');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /没有加入任何字符/);
    assert.equal(await page.textContent('#skipped-list'), 'U+4E2D 中, U+6587 文');
    await page.fill('#batch-chars', 'gb2312-9');
    await clickBatchAdd(page);
    assert.match(await page.textContent('#font-status'), /没有字符集 gb2312-9/);
    assert.equal(await page.isVisible('#skipped'), false);
  });
});

test('a set that would pass 5119, or is no set, is refused before anything is added', TIMEOUT, async () => {
  await withPage(async (page) => {
    await openFont(page, VGA8);
    await pasteLine(page, '0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08');
    await addToFont(page, 5100);
    const refusals = [
      ['U+0020-U+007E', '5026', /用到 5120，超过 5119/],
      ['AB', '5119', /用到 5120/],
      ['U+0000-U+10FFFF', '1', /超过 5119/],
      ['U+007E-U+0020', '1', /无效/],
      ['', '1', /请填要加入的字符/],
      ['AB', '0', /起始字序号须为 1 到 5119/],
      ['中', '1', /没有加入任何字符.*U\+4E2D/],
    ];
    for (const [characters, first, message] of refusals) {
      await page.fill('#batch-chars', characters);
      await page.fill('#batch-first', first);
      await clickBatchAdd(page);
      assert.match(await page.textContent('#font-status'), message, `${characters} from ${first}`);
      assert.deepEqual(await fontNumbers(page), ['5100'], `${characters} from ${first}`);
    }
    // The last number that fits is taken.
    await page.fill('#batch-chars', 'U+0020-U+007E');
    await page.fill('#batch-first', '5025');
    await clickBatchAdd(page);
    assert.equal((await fontNumbers(page)).length, 95);
  });
});

test('a pixel font at its own size lands pixel for pixel on its box', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: '美咲ゴシック（8 点像素字体）' });
    for (const character of ['A', 'g', '8', '中', 'あ']) {
      await page.fill('#char', character);
      const lit = await page.$$eval('#grid .grid-row', (rows) =>
        rows.map((row) =>
          Array.from(row.children, (c) => (c.classList.contains('lit') ? '#' : '.')).join(''),
        ),
      );
      assert.deepEqual(lit, pixelFontPicture(MISAKI_GOTHIC, character), character);
    }
  });
});

test('a glyph symmetric in its font stays symmetric when fitted down onto the grid, at every threshold', TIMEOUT, async () => {
  await withPage(async (page) => {
    // At 12 the pixel font's 7-dot glyphs are larger than the grid and are
    // scaled down: any shift of the scaled picture shows as one side of the
    // glyph lit where its mirror image is not.
    await page.selectOption('#font-family', { label: '美咲ゴシック（8 点像素字体）' });
    await page.fill('#font-size', '12');
    for (const character of ['◇', '＋', '□']) {
      const ink = pixelFontPicture(MISAKI_GOTHIC, character).slice(0, 7).map((row) => row.slice(0, 7));
      assert.deepEqual(ink, [...ink].reverse(), `${character} is symmetric in the font`);
      assert.deepEqual(ink.map((row) => [...row].reverse().join('')), ink, `${character} is symmetric in the font`);
      for (const threshold of [10, 30, 50, 70, 90]) {
        await page.fill('#threshold', String(threshold));
        await page.fill('#char', character);
        const lit = await page.$$eval('#grid .grid-row', (rows) =>
          rows.map((row) => Array.from(row.children, (c) => (c.classList.contains('lit') ? '#' : '.')).join('')),
        );
        const where = `${character} at threshold ${threshold}: ${lit.join('|')}`;
        if (threshold === 10) assert.ok(lit.some((row) => row.includes('#')), where);
        assert.deepEqual(lit, [...lit].reverse(), where);
        assert.deepEqual(lit.map((row) => [...row].reverse().join('')), lit, where);
      }
    }
  });
});

test('an outline font larger than the grid is fitted with no part cut off', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.selectOption('#font-family', { label: '等宽' });
    await page.fill('#font-size', '12');
    await page.fill('#threshold', '30');
    // A bracket half as tall again as the grid: its strokes at the top and
    // the bottom must both show, one on each side of a single upright.
    await page.fill('#char', '[');
    const lit = await page.$$eval('#grid .grid-row', (rows) =>
      rows.map((row) => Array.from(row.children, (c) => c.classList.contains('lit')).filter(Boolean).length),
    );
    const rows = lit.map((count, r) => (count > 0 ? r : -1)).filter((r) => r >= 0);
    const [top, bottom] = [rows[0], rows[rows.length - 1]];
    assert.ok(bottom - top >= 5, JSON.stringify(lit));
    assert.ok(lit[top] >= 2 && lit[bottom] >= 2, JSON.stringify(lit));
    assert.equal(lit[Math.floor((top + bottom) / 2)], 1, JSON.stringify(lit));
  });
});

// A character beyond the BMP is two UTF-16 units in the field: it is drawn,
// listed, downloaded in font.txt and written to map.tsv as one character.
// The font also has glyphs at the first unit of each (a lone surrogate,
// which a field reading only that unit would find) and at the one after.
test('a character beyond the BMP stays one character through the list, font.txt and map.tsv', TIMEOUT, async () => {
  const glyphs = [
    [0x20000, [0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81]],
    [0x1f600, [0x3c, 0x42, 0xa5, 0x81, 0xa5, 0x99, 0x42, 0x3c]],
    [0xd840, [0xff, 0, 0, 0, 0, 0, 0, 0]],
    [0xd83d, [0, 0xff, 0, 0, 0, 0, 0, 0]],
    [0x20001, [0, 0, 0xff, 0, 0, 0, 0, 0]],
  ];
  const glyphText = ([codePoint, rows]) =>
    `STARTCHAR u${codePoint.toString(16)}\nENCODING ${codePoint}\nBBX 8 8 0 0\nBITMAP\n` +
    rows.map((b) => b.toString(16).padStart(2, '0')).join('\n') +
    '\nENDCHAR\n';
  const font = scratchFile(
    'beyond-bmp.bdf',
    `STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nCHARS ${glyphs.length}\n${glyphs.map(glyphText).join('')}ENDFONT\n`,
  );
  await withPage(async (page) => {
    assert.match(await openFont(page, font), /beyond-bmp\.bdf/);
    await chooseOptions(page, ROW_MSB);
    assert.equal(await typeCharacter(page, '𠀀'), hexLine(glyphs[0][1]));
    await addToFont(page, 1);
    assert.equal(await typeCharacter(page, '😀'), hexLine(glyphs[1][1]));
    await addToFont(page, 10);
    const listed = await page.$$eval('#font-list-view .character', (spans) => spans.map((s) => s.textContent));
    const labels = await page.$$eval('#font-list-view .code-point', (spans) => spans.map((s) => s.textContent));
    assert.deepEqual([listed, labels], [['𠀀', '😀'], ['U+20000', 'U+1F600']]);
    assert.equal(await downloadFont(page), `1\n${hexLine(glyphs[0][1])}\n10\n${hexLine(glyphs[1][1])}\n`);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-map')]);
    assert.equal(
      fs.readFileSync(await download.path(), 'utf8'),
      'number\tcharacter\tcode point\tslot\taddress\tfont\n1\t𠀀\tU+20000\t1\t0x0000\tbeyond-bmp.bdf\n10\t😀\tU+1F600\t17\t0x0080\tbeyond-bmp.bdf\n',
    );
  });
});
