'use strict';
// The page and the command give the same bytes: font.txt downloaded from the
// page against `quorvane glyphs` on the same font, set, first number and
// 取模方式; the page's sheet of a display file, brought into the list and
// downloaded, against `quorvane show --batch`; and the GB2312 sets on both,
// their order checked against Python's gb2312 codec.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const {
  withPage,
  chooseOptions,
  clickBatchAdd,
  downloadFont,
  runTool,
  openFont,
  openHex,
} = require('./page-helpers.js');
const { ALL_OPTIONS, describeOptions, toolOptions } = require('./glyphs.js');
const {
  MISAKI_GOTHIC,
  consoleFontPath,
  cmapCodePoints,
  scratchDirectory,
  removeScratchDirectories,
  HAND_BDF,
} = require('./fonts.js');
const { gb2312Rows } = require('./sets.js');

const TIMEOUT = { timeout: 180_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const scratch = scratchDirectory();
const VGA8 = consoleFontPath('Lat15-VGA8.psf.gz');
const HAND_BDF_FILE = path.join(scratch, 'hand.bdf');
fs.writeFileSync(HAND_BDF_FILE, HAND_BDF);
// The page draws Misaki Gothic as a font of the system; the command reads
// its file.
const MISAKI_FAMILY = '美咲ゴシック（8 点像素字体）';
const useMisaki = (page) => page.selectOption('#font-family', { label: MISAKI_FAMILY });

// The numbers of a batch, its number lines read.
const batchNumbers = (text) => text.split('\n').filter((_, i) => i % 2 === 0 && _ !== '').map(Number);

// What the command names as missing on standard error: its list of code
// points and ranges, the ASCII part of a GBK line.
// The code points and ranges the command names missing, without the
// characters it writes beside them.
function missingList(stderr) {
  const parts = stderr.toString('latin1').match(/U\+[0-9A-F]{4,6}(?:-U\+[0-9A-F]{4,6})?/g);
  return parts ? parts.join(', ') : '';
}

// What the page says it skipped, in the words the command uses: the parts
// of the list, without the characters shown beside them.
const pageSkipped = async (page) =>
  (await page.isVisible('#skipped'))
    ? page.$$eval('#skipped-list .part', (parts) => parts.map((part) => part.textContent).join(', '))
    : '';

async function pageFont(page, options, set, first) {
  await chooseOptions(page, options);
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', String(first));
  await clickBatchAdd(page);
  return downloadFont(page);
}

function commandFont(file, options, set, first, more = []) {
  const args = ['glyphs', file, '--chars', set, '--first', String(first), ...toolOptions(options), ...more];
  const run = runTool([...args, '--skip-missing']);
  assert.equal(run.status, 0, `${args.join(' ')}: ${run.stderr.toString('latin1')}`);
  return run;
}

// [font, how the page takes it, the file the command reads, set, first
// number, the numbers the characters the font holds get]
const FONTS = [
  [
    'Lat15-VGA8.psf.gz',
    (page) => openFont(page, VGA8),
    VGA8,
    'U+0020-U+007E',
    32,
    Array.from({ length: 95 }, (_, i) => 32 + i),
  ],
  // 'A', 'g' and 'j' of the 42 characters from 'A' to 'j': the ones
  // between keep their numbers on both sides.
  ['a BDF font', (page) => openFont(page, HAND_BDF_FILE), HAND_BDF_FILE, 'U+0041-U+006A', 1, [1, 39, 42]],
  [
    'Misaki Gothic',
    useMisaki,
    MISAKI_GOTHIC,
    'U+4E00-U+4FFF',
    1,
    cmapCodePoints(MISAKI_GOTHIC, 0x4e00, 0x4fff).map((code) => code - 0x4e00 + 1),
  ],
  // The same font's file through the file field, as the command reads it.
  [
    'misaki_gothic.ttf',
    (page) => openFont(page, MISAKI_GOTHIC),
    MISAKI_GOTHIC,
    'U+4E00-U+4FFF',
    1,
    cmapCodePoints(MISAKI_GOTHIC, 0x4e00, 0x4fff).map((code) => code - 0x4e00 + 1),
  ],
];

for (const [name, open, file, set, first, numbers] of FONTS) {
  test(`${name}, ${set} from ${first}: font.txt from the page is the command's output under every 取模方式`, TIMEOUT, async () => {
    await withPage(async (page) => {
      await open(page);
      const fonts = [];
      for (const options of ALL_OPTIONS) {
        const fromPage = await pageFont(page, options, set, first);
        const run = commandFont(file, options, set, first);
        assert.equal(fromPage, run.stdout, describeOptions(options));
        assert.equal(await pageSkipped(page), missingList(run.stderr), describeOptions(options));
        fonts.push(fromPage);
      }
      assert.deepEqual(batchNumbers(fonts[0]), numbers);
      // Each 取模方式 gives bytes of its own: neither side ignores one.
      assert.equal(new Set(fonts).size, ALL_OPTIONS.length);
    });
  });
}

// The GB2312 sets from Misaki Gothic, under a 取模方式 unlike the default
// and from a first number other than 1: the page's font.txt is the
// command's output, and the command's map puts at each number the hanzi
// that Python's codec finds at that 区位 place.
const GB2312_SETS = [
  ['gb2312-1', 16, 55, 1001],
  ['gb2312-2', 56, 87, 2001],
];
const GB2312_OPTIONS = { scan: 'column', bitOrder: 'lsb-first', polarity: 'lit-zero' };

for (const [set, firstRow, lastRow, first] of GB2312_SETS) {
  test(`${set} from Misaki Gothic: the same numbers and bytes on the page and on the command line, in 区位 order`, TIMEOUT, async () => {
    const order = gb2312Rows(firstRow, lastRow);
    const held = new Set(cmapCodePoints(MISAKI_GOTHIC, 0, 0x10ffff));
    const map = path.join(scratch, `${set}.tsv`);
    const run = commandFont(MISAKI_GOTHIC, GB2312_OPTIONS, set, first, ['--map', map]);
    const rows = fs
      .readFileSync(map, 'utf8')
      .trim()
      .split('\n')
      .slice(1)
      .map((row) => row.split('\t'));
    const placed = rows.map(([number, , codePoint]) => [Number(number), parseInt(codePoint.slice(2), 16)]);
    const expected = order.flatMap((code, i) => (held.has(code) ? [[first + i, code]] : []));
    assert.ok(expected.length > 500 && expected.length < order.length, `${expected.length} of ${order.length} held`);
    assert.deepEqual(placed, expected);
    assert.deepEqual(batchNumbers(run.stdout), expected.map(([number]) => number));
    await withPage(async (page) => {
      await useMisaki(page);
      assert.equal(await pageFont(page, GB2312_OPTIONS, set, first), run.stdout);
      assert.equal(await pageSkipped(page), missingList(run.stderr));
    });
  });
}

// Sets written as a user writes them, the same on both sides: the same
// characters at the same numbers, or refused by both. Under the default
// 取模方式 from Lat15-VGA8, which has every ASCII character and no hanzi.
// [set, taken]
const SET_SYNTAX = [
  // Spaces after the commas, a named set the font lacks, a repeat.
  ['U+0041-U+0043, xyz, gb2312-2, A', true],
  ['Hello, World\t,\tU+0021', true],
  // A range from high to low, refused.
  ['U+0045-U+0041', false],
  // An empty part left out; an unknown set name, and a part that starts
  // as a code point but is none, refused.
  ['A,,B', true],
  ['gb2312-9, A', false],
  ['U+0041-U+0043 x', false],
];

// The page's font.txt for the set, or null when the page refuses it.
async function pageSetOutcome(page, set) {
  await page.fill('#batch-chars', set);
  await page.fill('#batch-first', '1');
  await clickBatchAdd(page);
  return /^已加入/.test(await page.textContent('#font-status')) ? downloadFont(page) : null;
}

for (const [set, taken] of SET_SYNTAX) {
  test(`the set ${JSON.stringify(set)} gives the same numbers on the page and on the command line`, TIMEOUT, async () => {
    const run = runTool(['glyphs', VGA8, '--chars', set, '--skip-missing']);
    assert.equal(run.status, taken ? 0 : 2, run.stderr.toString('latin1'));
    await withPage(async (page) => {
      await openFont(page, VGA8);
      assert.equal(await pageSetOutcome(page, set), run.status === 0 ? run.stdout : null);
    });
  });
}

// A display file as the tool leaves it: srec_cat's file with data outside
// the character slots (and above 64 KiB) and a slot holding 3 of its 8
// bytes, into which the command has written 'A' to 'Z' from number 10, so
// across the numbers 10 to 16 of a group that have no slot of their own.
function patchedDisplayFile() {
  const file = path.join(scratch, 'display.hex');
  execFileSync('srec_cat', [
    '-generate', '0x1A', '0x1D', '-repeat-data', '0x81', '0x7E', '0x81',
    '-generate', '0x48', '0x80', '-constant', '0x5A',
    '-generate', '0x10000', '0x10020', '-repeat-data', '1', '2', '3',
    '-o', file, '-intel', '-output_block_size=16',
  ]);
  const run = runTool(['glyphs', VGA8, '--chars', 'U+0041-U+005A', '--first', '10', '--hex', file]);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  return file;
}

// A blank 64 KiB display file, every byte 0xFF as erased memory reads,
// with the printable ASCII written lit as 0: the space is then a slot of
// eight 0xFF bytes, as an erased one is.
function blankDisplayFile() {
  const file = path.join(scratch, 'blank.hex');
  execFileSync('srec_cat', ['-generate', '0', '0x10000', '-constant', '0xFF', '-o', file, '-intel']);
  const args = ['glyphs', VGA8, '--chars', 'U+0020-U+007E', '--first', '32', '--polarity', 'lit-zero'];
  const run = runTool([...args, '--hex', file]);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  return file;
}

async function pageSheetFont(page, options, showErased) {
  await chooseOptions(page, options);
  await page.setChecked('#hex-show-erased', showErased);
  await page.click('#hex-add-all');
  return downloadFont(page);
}

function showBatch(file, more = []) {
  const run = runTool(['show', file, '--batch', ...more]);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  return run.stdout;
}

test("a display file's sheet, brought into the list and downloaded, is `show --batch` under every 取模方式", TIMEOUT, async () => {
  const file = patchedDisplayFile();
  const batch = showBatch(file);
  // 'A' to 'Z' at 10 to 35, and the slot of number 4 that holds 3 bytes.
  assert.deepEqual(batchNumbers(batch), [4, ...Array.from({ length: 26 }, (_, i) => 10 + i)]);
  await withPage(async (page) => {
    assert.equal(await openHex(page, file), '');
    for (const options of ALL_OPTIONS) {
      assert.equal(await pageSheetFont(page, options, false), batch, describeOptions(options));
    }
  });
});

test('a blank display file with its erased slots shown is `show --batch --all`, every slot', TIMEOUT, async () => {
  const file = blankDisplayFile();
  const batch = showBatch(file, ['--all']);
  assert.equal(batchNumbers(batch).length, 5119);
  await withPage(async (page) => {
    assert.equal(await openHex(page, file), '');
    assert.equal(await pageSheetFont(page, GB2312_OPTIONS, true), batch);
  });
});

// The page leaves erased slots out of the sheet and of 全部加入字库 unless
// 显示已擦除的字位 is ticked, as `show` leaves them out of its drawing unless
// --all; `show --batch` keeps them, so that the copy it makes gets every
// byte of the file. Without them the two are the same.
function withoutErased(batch) {
  const lines = batch.split('\n');
  const kept = [];
  for (let i = 0; i + 1 < lines.length; i += 2) {
    if (lines[i + 1] !== Array(8).fill('0xFF').join(',')) kept.push(lines[i], lines[i + 1]);
  }
  return kept.map((line) => `${line}\n`).join('');
}

test('a blank display file: the sheet without its erased slots is `show --batch`, which leaves them out too', TIMEOUT, async () => {
  const file = blankDisplayFile();
  const all = showBatch(file, ['--all']);
  assert.equal(batchNumbers(all).length, 5119);
  const batch = showBatch(file);
  assert.equal(batch, withoutErased(all));
  await withPage(async (page) => {
    assert.equal(await openHex(page, file), '');
    assert.equal(await pageSheetFont(page, GB2312_OPTIONS, false), batch);
  });
});

// The three numbers of a sheet's headline, and of `show`'s first line:
// characters (erased slots left out), erased slots, bytes outside the slots.
function pageCounts(summary) {
  const count = (pattern) => Number((pattern.exec(summary) || [, 0])[1]);
  return [count(/找到 (\d+) 个字符/), count(/另有 (\d+) 个字位为已擦除的存储器/), count(/(\d+) 个字节不在字符字位中/)];
}

function showCounts(file) {
  const run = runTool(['show', file, '--ascii']);
  assert.equal(run.status, 0, run.stderr.toString('latin1'));
  const first = new TextDecoder('gbk').decode(Buffer.from(run.stdout.split('\n')[0], 'latin1'));
  const counts = /找到 (\d+) 个字符，(\d+) 个字位为已擦除的存储器.*，(\d+) 个字节不在字符字位中/.exec(first);
  assert.ok(counts, first);
  return counts.slice(1).map(Number);
}

test("the sheet's headline counts as `show` counts: characters, erased slots, bytes outside the slots", TIMEOUT, async () => {
  const partlyErased = path.join(scratch, 'partly-erased.hex');
  // Number 1 erased in full, number 2 holding 3 bytes of 0xFF (the rest
  // reads as erased too), number 3 holding one 0x00: a character.
  fs.writeFileSync(partlyErased, ':08000000FFFFFFFFFFFFFFFF00\n:03000800FFFFFFF8\n:0100100000EF\n:00000001FF\n', 'latin1');
  // Records above 64 KiB over each other, and one across 0xFFFF/0x10000
  // over them too: each byte outside the slots counted once.
  const overlapping = path.join(scratch, 'overlapping.hex');
  fs.writeFileSync(
    overlapping,
    [
      ':020000040001F9',
      ':1000000011111111111111111111111111111111E0',
      ':1000080022222222222222222222222222222222C8',
      ':020000040000FA',
      ':10FFF80033333333333333333333333333333333C9',
      ':080000004444444444444444D8',
      ':00000001FF',
      '',
    ].join('\n'),
    'latin1',
  );
  const files = [blankDisplayFile(), patchedDisplayFile(), partlyErased, overlapping];
  await withPage(async (page) => {
    for (const file of files) {
      assert.equal(await openHex(page, file), '', file);
      for (const shown of [false, true]) {
        await page.setChecked('#hex-show-erased', shown);
        assert.deepEqual(pageCounts(await page.textContent('#hex-summary')), showCounts(file), `${file} ${shown}`);
      }
    }
  });
});
