'use strict';
// The page reads font files with the tool's own C++ (dotmatrix-core.js):
// for the same files, set and 取模方式, font.txt and map.tsv downloaded
// from the page are what `quorvane glyphs FILE… --outlines --map` writes,
// byte for byte, outlines included; a file the command refuses is refused
// on the page in the command's words, and the field keeps working after
// it; a core that cannot load is said, and the grid still works.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync, execFileSync } = require('node:child_process');
const { closeBrowser, openPage, pageCopy } = require('./browser.js');
const { withPage, chooseOptions, clickBatchAdd, downloadFont, openFont, cell, line } = require('./page-helpers.js');
const { toolOptions } = require('./glyphs.js');
const {
  MISAKI_GOTHIC,
  consoleFontPath,
  gunzipFont,
  scratchDirectory,
  removeScratchDirectories,
  HAND_BDF,
} = require('./fonts.js');

const TIMEOUT = { timeout: 300_000 };
test.after(closeBrowser);
test.after(removeScratchDirectories);

const TOOL = process.env.QUORVANE_BIN || path.join(__dirname, '..', '..', 'build', 'quorvane');
const scratch = scratchDirectory();
const SUNGTI = '/usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf';
const MICROHEI = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';
const VGA8_GZ = consoleFontPath('Lat15-VGA8.psf.gz');
const VGA8_PSF = path.join(scratch, 'Lat15-VGA8.psf');
fs.writeFileSync(VGA8_PSF, gunzipFont('Lat15-VGA8.psf.gz'));
const BDF = path.join(scratch, 'hand.bdf');
fs.writeFileSync(BDF, HAND_BDF);
// The PCF bdftopcf makes of the same BDF, its properties naming Unicode
// (FreeType reads a PCF's character set from them).
const UNICODE_BDF = path.join(scratch, 'unicode.bdf');
fs.writeFileSync(
  UNICODE_BDF,
  HAND_BDF.replace(/STARTPROPERTIES (\d+)\n/, (_, count) => `STARTPROPERTIES ${Number(count) + 2}\nCHARSET_REGISTRY "ISO10646"\nCHARSET_ENCODING "1"\n`),
);
const PCF = path.join(scratch, 'hand.pcf');
execFileSync('bdftopcf', ['-o', PCF, UNICODE_BDF]);

const DEFAULT = { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' };
const FAR = { scan: 'column', bitOrder: 'lsb-first', polarity: 'lit-zero' };

// The command run in the folder of its files, named as the page names them
// (by file name): its status, output, map and standard error as text.
function command(files, args) {
  const folder = path.dirname(files[0]);
  for (const file of files) assert.equal(path.dirname(file), folder, 'one folder for a run');
  const run = spawnSync(TOOL, ['glyphs', ...files.map((file) => path.basename(file)), ...args], {
    cwd: folder,
    env: { ...process.env, LC_ALL: 'C' },
    maxBuffer: 1 << 26,
  });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout.toString('latin1'), err: new TextDecoder('gbk').decode(run.stderr).trim() };
}

// Each font a copy in one folder, so that the command names them as the
// page does.
function inOneFolder(files) {
  const folder = fs.mkdtempSync(path.join(scratch, 'run-'));
  return files.map((file) => {
    const copy = path.join(folder, path.basename(file));
    fs.copyFileSync(file, copy);
    return copy;
  });
}

async function downloadMap(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-map')]);
  return fs.readFileSync(await download.path(), 'utf8');
}

// [what, the fonts in order, the set, the 取模方式]
const RUNS = [
  ["Misaki Gothic's TTF", [MISAKI_GOTHIC], 'gb2312-1', DEFAULT],
  ['gbsn00lp.ttf with outlines', [SUNGTI], 'gb2312-1', FAR],
  ['wqy-microhei.ttc with outlines', [MICROHEI], 'gb2312-1', DEFAULT],
  ['Misaki, then gbsn00lp', [MISAKI_GOTHIC, SUNGTI], 'gb2312-1', DEFAULT],
  ['gbsn00lp, then Misaki', [SUNGTI, MISAKI_GOTHIC], 'U+4E00-U+4FFF', FAR],
  ['Misaki, then wqy-microhei', [MISAKI_GOTHIC, MICROHEI], 'gb2312-1,U+0020-U+007E', FAR],
  ['a .psf.gz', [VGA8_GZ], 'U+0020-U+007E,U+00A0-U+00FF', DEFAULT],
  ['a PSF', [VGA8_PSF], 'U+0020-U+00FF', FAR],
  ['a BDF, then the PSF', [BDF, VGA8_PSF], 'U+0020-U+007E', DEFAULT],
  ['the PSF, then a BDF', [VGA8_PSF, BDF], 'U+0020-U+007E', FAR],
  ['a PCF', [PCF], 'U+0041-U+006A', DEFAULT],
];

for (const [what, fonts, set, options] of RUNS) {
  test(`${what}, ${set}: font.txt and map.tsv from the page are the command's`, TIMEOUT, async () => {
    const files = inOneFolder(fonts);
    const expected = command(files, ['--chars', set, '--outlines', '--skip-missing', '--map', 'map.tsv', ...toolOptions(options)]);
    assert.equal(expected.status, 0, expected.err);
    const map = fs.readFileSync(path.join(path.dirname(files[0]), 'map.tsv'), 'utf8');
    await withPage(async (page) => {
      await page.setInputFiles('#font-file', files);
      await page.waitForFunction(() => document.querySelector('#font-file-status').textContent !== '');
      await chooseOptions(page, options);
      await page.fill('#batch-chars', set);
      await page.fill('#batch-first', '1');
      await clickBatchAdd(page);
      assert.match(await page.textContent('#font-status'), /^已加入 /);
      assert.equal(await downloadFont(page), expected.out);
      assert.equal(await downloadMap(page), map);
    });
  });
}

// A character drawn onto the grid is the command's glyph of it.
test("a character typed is drawn from the files as the command draws it, from the first font that has it", TIMEOUT, async () => {
  const files = inOneFolder([MISAKI_GOTHIC, SUNGTI]);
  for (const character of ['欢', '今']) {
    // By its code point: under the C locale the command takes no bytes
    // above ASCII in its arguments.
    const codePoint = `U+${character.codePointAt(0).toString(16).toUpperCase()}`;
    const expected = command(files, ['--chars', codePoint, '--outlines']);
    assert.equal(expected.status, 0, expected.err);
    await withPage(async (page) => {
      await page.setInputFiles('#font-file', files);
      await page.waitForFunction(() => document.querySelector('#font-file-status').textContent !== '');
      await page.fill('#char', character);
      await page.waitForFunction(() => document.querySelector('#render-status').textContent !== '');
      assert.equal(await line(page), expected.out.split('\n')[1]);
    });
  }
});

// Damaged and hostile files: the page says what the command says of each.
const sfnt = fs.readFileSync(MISAKI_GOTHIC);
const collection = fs.readFileSync(MICROHEI);
const psfGz = fs.readFileSync(VGA8_GZ);

// A collection of 65535 table records, each the whole file: 1 MiB.
function hostileCollection() {
  const bytes = Buffer.alloc(1 << 20);
  bytes.write('ttcf', 0, 'latin1');
  bytes.writeUInt32BE(0x00010000, 4);
  bytes.writeUInt32BE(1, 8);
  bytes.writeUInt32BE(16, 12);
  bytes.writeUInt32BE(0x00010000, 16);
  bytes.writeUInt16BE(65535, 20);
  for (let i = 0; i < 65535; i++) {
    const at = 28 + i * 16;
    if (at + 16 > bytes.length) break;
    bytes.write('EBDT', at, 'latin1');
    bytes.writeUInt32BE(0, at + 8);
    bytes.writeUInt32BE(bytes.length, at + 12);
  }
  return bytes;
}

const DAMAGED = [
  ['a TTF cut short', 'cut.ttf', sfnt.subarray(0, sfnt.length >> 1)],
  ['a TTC cut short', 'cut.ttc', collection.subarray(0, 4096)],
  ['a .psf.gz cut short', 'cut.psf.gz', psfGz.subarray(0, psfGz.length - 40)],
  ['an empty file', 'empty.psf', Buffer.alloc(0)],
  ['text that is no font', 'notes.bdf', Buffer.from('hello\n')],
  ['a TTC of 65535 records, each the whole file', 'hostile.ttc', hostileCollection()],
];

for (const [what, name, bytes] of DAMAGED) {
  test(`${what}: refused on the page in the command's words, and the next font still opens`, TIMEOUT, async () => {
    const file = path.join(fs.mkdtempSync(path.join(scratch, 'bad-')), name);
    fs.writeFileSync(file, bytes);
    const expected = command([file], ['--chars', 'A', '--outlines']);
    assert.equal(expected.status, 2, `${what}: the command took it`);
    await withPage(async (page) => {
      const said = await openFont(page, file);
      assert.ok(said.startsWith(expected.err), `${said}\n  is not\n${expected.err}`);
      assert.equal(await page.getAttribute('#font-file-status', 'class'), 'status error');
      assert.match(await openFont(page, MISAKI_GOTHIC), /^已打开 misaki_gothic\.ttf/);
      await page.fill('#char', '一');
      await page.waitForFunction(() => document.querySelector('#grid .lit'));
    });
  });
}

// [what, the core beside the page]
const BROKEN_CORES = [
  ['missing', null],
  ['damaged', 'var DotMatrixCore = function () { return Promise.reject(new Error("damaged")); };'],
  ['not even a script', '\u0000\u0001 this is no script {'],
];

for (const [what, core] of BROKEN_CORES) {
  test(`a ${what} core is said on the page, and the grid still works`, TIMEOUT, async () => {
    const session = await openPage({ url: pageCopy(core) });
    try {
      const { page } = session;
      await page.waitForFunction(() => !document.querySelector('#core-status').hidden);
      assert.match(await page.textContent('#core-status'), /^无法载入字体核心 dotmatrix-core\.js/);
      await cell(page, 0, 1).click();
      assert.equal(await line(page), '0x40,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
      assert.match(await openFont(page, MISAKI_GOTHIC), /^无法载入字体核心/);
    } finally {
      await session.close();
    }
  });
}
