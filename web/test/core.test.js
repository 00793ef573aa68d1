'use strict';
// The page's core (dotmatrix-core.js, the command's C++ built with
// Emscripten) run in Node: every font of the shared case tables is read or
// refused by it exactly as by the command built for Linux, standard output
// and standard error byte for byte, and each glyph is the one the table
// gives.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { caseTable } = require('./cases.js');

const CORE = process.env.QUORVANE_WEB_CORE || path.join(__dirname, '..', '..', 'build-core', 'dotmatrix-core.js');
const TOOL = process.env.QUORVANE_BIN || path.join(__dirname, '..', '..', 'build', 'quorvane');

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-core-'));
test.after(() => fs.rmSync(folder, { recursive: true, force: true }));

const loading = require(CORE)();
const utf8 = new TextEncoder();

// The core run on `files` ({ name: bytes }) as the command line `args`.
async function coreRun(files, args) {
  const core = await loading;
  const session = core._sessionNew();
  const copyIn = (bytes) => {
    const at = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, at);
    return at;
  };
  try {
    for (const [name, bytes] of Object.entries(files)) {
      const nameAt = copyIn(utf8.encode(`${name}\0`));
      const at = copyIn(bytes);
      core._sessionHandFile(session, nameAt, at, bytes.length);
      core._free(at);
      core._free(nameAt);
    }
    const joined = utf8.encode(args.map((arg) => `${arg}\0`).join(''));
    const at = copyIn(joined);
    const status = core._sessionRun(session, at, joined.length);
    core._free(at);
    const stream = (which) => {
      const from = core._sessionStream(session, which);
      return Buffer.from(core.HEAPU8.slice(from, from + core._sessionStreamSize(session, which)));
    };
    return { status, out: stream(0).toString('latin1'), err: stream(1).toString('latin1') };
  } finally {
    core._sessionDelete(session);
  }
}

// The command on the same files, written to a folder and named as there.
function commandRun(files, args) {
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  const run = spawnSync(TOOL, args, { cwd: folder, env: { ...process.env, LC_ALL: 'C' } });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout.toString('latin1'), err: run.stderr.toString('latin1') };
}

// The code points a case's outcome names, or 'A' for a refusal.
function askedFor(outcome) {
  const named = outcome.match(/U\+[0-9A-F]{4,6}/g);
  return named ? named.join(',') : 'A';
}

function rowsOf(out) {
  const lines = out.split('\n');
  return lines[1] ? lines[1].split(',').map((byte) => byte.slice(2)).join(' ') : 'missing';
}

for (const [table, name] of [
  ['bdf_fonts.tsv', 'font.bdf'],
  ['psf_fonts.tsv', 'font.psf'],
]) {
  test(`the fonts of ${table} are read and refused by the core as by the command`, async (t) => {
    for (const [what, bytes, outcome] of caseTable(table, 3)) {
      await t.test(what, async () => {
        const files = { [name]: Buffer.from(bytes, 'latin1') };
        const args = ['glyphs', name, '--chars', askedFor(outcome), '--outlines'];
        const core = await coreRun(files, args);
        assert.deepEqual(core, commandRun(files, args));
        if (/^(notAFont|noUnicode|line|tooLarge|endsInGlyph|glyphsCut|mappingCut)\b/.test(outcome)) {
          assert.equal(core.status, 2);
          return;
        }
        for (const glyph of outcome.split(';')) {
          const [label, rows] = glyph.split('=');
          const one = await coreRun(files, ['glyphs', name, '--chars', label, '--outlines']);
          assert.equal(rowsOf(one.out), rows, label);
        }
      });
    }
  });
}

// Arguments the core takes as the command does, refusals included: the
// usage errors, a missing file, an empty set, GBK texts in the messages.
const RUNS = [
  ['a usage error', {}, ['glyphs', '--chars']],
  ['a font the page never handed in', {}, ['glyphs', 'nofont.psf', '--chars', 'A']],
  ['a set part that is no set', {}, ['glyphs', 'x.psf', '--chars', 'gb2312-9']],
  ['help', {}, ['help', 'glyphs']],
];

test('command lines are answered by the core as by the command', async (t) => {
  for (const [what, files, args] of RUNS) {
    await t.test(what, async () => assert.deepEqual(await coreRun(files, args), commandRun(files, args)));
  }
});

// The named sets come from the browser's GBK decoder in the core and from
// the C library's in the command: the same characters in the same order.
test('gb2312-1 and gb2312-2 are the same characters in the core and the command', async () => {
  const font = fs.readFileSync('/usr/share/fonts/truetype/misaki/misaki_gothic.ttf');
  for (const set of ['gb2312-1', 'gb2312-2']) {
    const args = ['glyphs', 'misaki_gothic.ttf', '--chars', set, '--skip-missing', '--map', 'map.tsv'];
    const core = await coreRun({ 'misaki_gothic.ttf': font }, args);
    const command = commandRun({ 'misaki_gothic.ttf': font }, args);
    assert.deepEqual(core, command, set);
    assert.ok(core.out.length > 0, set);
  }
});

// BDF numbers as JavaScript's Number() reads them and writes them back in
// a refusal: the core reads and writes doubles without the C++ library's
// from_chars and to_chars, which its C++ library lacks.
const bdfWith = (encoding, width) =>
  `STARTFONT 2.1\nFONTBOUNDINGBOX ${width} 8 0 0\nSTARTCHAR g\nENCODING ${encoding}\nBBX 8 8 0 0\nBITMAP\nFF\n81\n42\n24\n18\n24\n42\n81\nENDCHAR\nENDFONT\n`;

// [what, ENCODING, FONTBOUNDINGBOX width]
const NUMBERS = [
  ['hexadecimal', '0x41', '8'],
  ['octal', '0o101', '8'],
  ['binary', '0b1000001', '8'],
  ['an exponent', '6.5e1', '8'],
  ['a fraction of zero', '65.0', '8'],
  ['a sign', '+65', '8'],
  ['too small a magnitude, read as zero', '1e-400', '8'],
  ['below the smallest normal double', '1e-310', '8'],
  ['too large a magnitude', '1e400', '8'],
  ['hexadecimal beyond a double', `0x${'F'.repeat(300)}`, '8'],
  ['a signed hexadecimal', '-0x41', '8'],
  ['a hexadecimal fraction', '0x1.8p1', '8'],
  ['an exponent without digits', '1e', '8'],
  ['prefix without digits', '0x', '8'],
  ['a width written in plain digits', '65', '1e20'],
  ['a width written with an exponent', '65', '1e21'],
  ['a width of many digits', '65', '1.5e300'],
  ['a width of an odd value', '65', '123456789012345678901234'],
  ['a width in hexadecimal', '65', '0x10'],
];

test('BDF numbers are read, and written in refusals, by the core as by the command', async (t) => {
  for (const [what, encoding, width] of NUMBERS) {
    await t.test(what, async () => {
      const files = { 'number.bdf': Buffer.from(bdfWith(encoding, width), 'latin1') };
      const args = ['glyphs', 'number.bdf', '--chars', 'U+0000,A', '--skip-missing'];
      assert.deepEqual(await coreRun(files, args), commandRun(files, args));
    });
  }
});

// A file's name the page gives in UTF-8 comes out in the messages in GBK
// with the tool's texts, as the command in a UTF-8 locale says it.
test('a Chinese file name is named in a refusal as the command names it', async () => {
  const files = { '字体文件.bdf': Buffer.from('no font\n') };
  const args = ['glyphs', '字体文件.bdf', '--chars', 'A'];
  const core = await coreRun(files, args);
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  const command = spawnSync(TOOL, args, { cwd: folder, env: { ...process.env, LC_ALL: 'C.UTF-8' } });
  assert.equal(core.status, command.status);
  assert.equal(new TextDecoder('gbk').decode(Buffer.from(core.err, 'latin1')), command.stderr.toString('utf8'));
  assert.match(command.stderr.toString('utf8'), /字体文件\.bdf/);
});

// A file beyond the largest font either takes is refused for its size, by
// the core as by the command, before it is read as a font.
test('a font file one byte beyond 64 MiB is refused by the core as by the command', async () => {
  const files = { 'huge.psf': Buffer.alloc(64 * 1048576 + 1) };
  const args = ['glyphs', 'huge.psf', '--chars', 'A'];
  const core = await coreRun(files, args);
  assert.equal(core.status, 2);
  assert.deepEqual(core, commandRun(files, args));
  fs.rmSync(path.join(folder, 'huge.psf'));
});
