'use strict';
// The display's hex file read back: records checked line by line as the
// built tool checks them (its own refusals are the oracle), memory compared
// with what srec_cat puts in a binary image, and the character slots.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const hex = require('../dotmatrix-hex.js');
const { TOOL } = require('./page-helpers.js');
const { scratchDirectory, removeScratchDirectories } = require('./fonts.js');
const { caseTable } = require('./cases.js');

test.after(removeScratchDirectories);
const scratch = scratchDirectory();

// A record from its fields, its checksum worked out here.
function record(type, offset, data, lowercase = false) {
  const bytes = [data.length, offset >> 8, offset & 0xff, type, ...data];
  bytes.push((0x100 - (bytes.reduce((a, b) => a + b, 0) & 0xff)) & 0xff);
  const text = ':' + bytes.map((b) => b.toString(16).padStart(2, '0')).join('');
  return lowercase ? text : text.toUpperCase();
}

const EOF = ':00000001FF';
const GOOD = record(0, 0, [1, 2, 3, 4]);

// What the built tool says about the file `file`: its message on standard
// error, in GBK, when it refuses the file before the dialogue; null when it
// takes it.
function toolVerdict(file, text) {
  fs.writeFileSync(file, text, 'latin1');
  const run = spawnSync(TOOL, ['--hex', file], { input: '', env: { ...process.env, LC_ALL: 'C' } });
  if (run.status === 0) return null;
  assert.equal(run.status, 2, `${file}: ${run.stderr}`);
  return new TextDecoder('gbk').decode(run.stderr).trim();
}

const BAD_FILES = [
  ['no colon', `${GOOD}\n${GOOD.slice(1)}\n`, 2, 'noColon'],
  ['a space before the colon', ` ${GOOD}\n`, 1, 'noColon'],
  ['a letter beyond F', `${GOOD.replace('01020304', '0102030G')}\n`, 1, 'notHexDigit'],
  ['a trailing space', `${GOOD} \n`, 1, 'notHexDigit'],
  ['a CR alone at the end of the file', `${GOOD}\r`, 1, 'notHexDigit'],
  ['an odd number of digits', `${GOOD}0\n`, 1, 'oddDigitCount'],
  ['a length byte one too many', `:05000000010203040A\n`, 1, 'lengthMismatch'],
  ['a colon alone', `\n\n:\n`, 3, 'lengthMismatch'],
  ['a record shorter than its frame', `:00000001\n`, 1, 'lengthMismatch'],
  ['a wrong checksum', `${GOOD}\n${GOOD.slice(0, -2)}00\n`, 2, 'badChecksum'],
  ['type 06', `${record(6, 0, [])}\n`, 1, 'unknownType'],
  ['type FF', `${record(0xff, 0, [1])}\n`, 1, 'unknownType'],
  ['an end-of-file record with data', `${record(1, 0, [0])}\n`, 1, 'lengthForType'],
  ['a linear base of one byte', `${record(4, 0, [1])}\n`, 1, 'lengthForType'],
  ['a segment base of three bytes', `${record(2, 0, [0, 1, 2])}\n`, 1, 'lengthForType'],
  ['a start address of two bytes', `${record(3, 0, [0, 1])}\n`, 1, 'lengthForType'],
  ['a linear start address of five bytes', `${record(5, 0, [0, 1, 2, 3, 4])}\n`, 1, 'lengthForType'],
  ['a record after the end', `${GOOD}\r\n${EOF}\r\n\r\n${GOOD}\r\n`, 4, 'afterEndOfFile'],
  ['a second end-of-file record', `${EOF}\n${EOF}\n`, 2, 'afterEndOfFile'],
  ['a broken line after the end', `${EOF}\n${GOOD.slice(1)}\n`, 2, 'noColon'],
];

test('a line that is no valid record is refused with its number, as the tool refuses it', async (t) => {
  for (const [name, text, line, problem] of BAD_FILES) {
    await t.test(name, () => {
      const file = path.join(scratch, `${problem}.hex`);
      const result = hex.readHexFile(text, file);
      assert.equal(result.memory, undefined);
      assert.deepEqual([result.error.line, result.error.problem], [line, problem]);
      assert.equal(result.error.message, toolVerdict(file, text));
    });
  }
});

// The table the tool's reader is held to as well (tests/cases/): byte
// counts, types and digits at the ends of their ranges and one beyond,
// each judged by the built tool too.
test('the records of the shared table are taken and refused as the tool takes and refuses them', async (t) => {
  for (const [name, text, line, problem] of caseTable('hex_records.tsv', 4)) {
    await t.test(name, () => {
      const file = path.join(scratch, 'shared.hex');
      const result = hex.readHexFile(text, file);
      const verdict = toolVerdict(file, text);
      if (problem === 'taken') {
        assert.deepEqual([result.error, verdict], [undefined, null]);
        return;
      }
      assert.deepEqual([result.error.line, result.error.problem], [Number(line), problem]);
      assert.equal(result.error.message, verdict);
    });
  }
});

test('files the tool takes are read: both cases, CR LF, empty lines, every record type', () => {
  const files = [
    ['lowercase, LF', `${record(0, 0x10, [0xab, 0xcd], true)}\n${EOF.toLowerCase()}\n`],
    ['CR LF with empty lines', `\r\n${record(0, 0x10, [0xab, 0xcd])}\r\n\r\n${EOF}\r\n`],
    ['no end-of-file record, no final line end', record(0, 0x10, [0xab, 0xcd])],
    [
      'start addresses around the data',
      [record(3, 0, [0, 0, 1, 0]), record(0, 0x10, [0xab, 0xcd]), record(5, 0, [0, 0, 1, 0]), EOF].join('\n'),
    ],
  ];
  for (const [name, text] of files) {
    assert.equal(toolVerdict(path.join(scratch, 'good.hex'), text), null, `the tool takes ${name}`);
    const { memory, error } = hex.readHexFile(text);
    assert.equal(error, undefined, name);
    assert.deepEqual([memory.low[0x10], memory.low[0x11], memory.written[0x12]], [0xab, 0xcd, 0], name);
  }
});

// The addresses at and above 64 KiB the memory counts, one by one.
function highAddresses(memory) {
  return memory.high.flatMap(([start, end]) => Array.from({ length: end - start }, (_, k) => start + k));
}

test('segment and linear bases both set where later data records go, added up', () => {
  const text = [
    record(0, 0x0000, [0x11]),
    record(2, 0, [0x00, 0x10]), // segment base 0x100
    record(0, 0x0001, [0x22]),
    record(4, 0, [0x00, 0x01]), // linear base 0x10000, the segment base still in force
    record(0, 0x0002, [0x33]),
    record(2, 0, [0x00, 0x00]),
    record(0, 0xfffe, [0x44, 0x55, 0x66]), // runs past 0x1FFFF
    record(4, 0, [0x00, 0x00]),
    record(0, 0x0003, [0x77]),
    EOF,
  ].join('\n');
  const { memory } = hex.readHexFile(text);
  const written = [...memory.written.keys()].filter((a) => memory.written[a]);
  assert.deepEqual(
    written.map((a) => [a, memory.low[a]]),
    [
      [0x0000, 0x11],
      [0x0003, 0x77],
      [0x0101, 0x22],
    ],
  );
  assert.deepEqual(highAddresses(memory), [0x10102, 0x1fffe, 0x1ffff, 0x20000]);
});

// A binary image of random bytes, written as Intel HEX by srec_cat.
function srecImage(name, addressLength, regions) {
  const files = regions.map(([start, length], i) => {
    const file = path.join(scratch, `${name}-${i}.bin`);
    fs.writeFileSync(file, Buffer.from(Array.from({ length }, (_, k) => (start * 7 + k * 13 + i) & 0xff)));
    return [file, start];
  });
  const args = files.flatMap(([file, start]) => [file, '-binary', '-offset', `0x${start.toString(16)}`]);
  const output = ['-o', '-', '-intel', `-address-length=${addressLength}`, '-output_block_size=16'];
  return execFileSync('srec_cat', [...args, ...output], { encoding: 'latin1' });
}

test('what srec_cat writes reads back to the same bytes, linear or segment addressing', () => {
  const regions = [
    [0x0000, 0x48],
    [0x0080, 0x1234],
    [0xff00, 0x100],
    [0x10000, 0x40],
    [0x2fff0, 0x20],
  ];
  for (const [format, addressLength, baseRecord] of [
    ['linear', 4, /^:02000004/m],
    ['segment', 3, /^:02000002/m],
  ]) {
    const text = srecImage(format, addressLength, regions);
    assert.match(text, baseRecord, format);
    assert.match(text, /^:10/m, format);
    const { memory, error } = hex.readHexFile(text);
    assert.equal(error, undefined, format);
    const low = [];
    const high = [];
    for (const [start, length] of regions) {
      for (let k = 0; k < length; k++) (start + k < 0x10000 ? low : high).push(start + k);
    }
    const writtenLow = [...memory.written.keys()].filter((a) => memory.written[a]);
    assert.deepEqual(writtenLow, low, format);
    assert.deepEqual(highAddresses(memory), high, format);
    const bytes = fs.readFileSync(path.join(scratch, `${format}-1.bin`));
    assert.deepEqual(Buffer.from(memory.low.subarray(0x80, 0x80 + 0x1234)), bytes, format);
  }
});

test('character numbers and slot addresses follow the tool', () => {
  // Worked out from the rule by hand.
  const known = [
    [1, 0x0000],
    [9, 0x0040],
    [10, 0x0080],
    [19, 0x00c8],
    [20, 0x0100],
    [99, 0x04c8],
    [100, 0x0500],
    [5110, 0xff80],
    [5119, 0xffc8],
  ];
  for (const [number, address] of known) {
    assert.equal(hex.characterAddress(number), address, `number ${number}`);
    for (let k = 0; k < 8; k++) assert.equal(hex.numberAt(address + k), number, `${address + k}`);
  }
  // Slots no number reaches: after 9, after each x9, past 5119.
  for (const address of [0x48, 0x7f, 0xd0, 0xff, 0x4d0, 0xffd0, 0xffff, 0x10000, -1]) {
    assert.equal(hex.numberAt(address), null, address.toString(16));
  }
  // Each number has its own slot, and every slot of a number is found.
  const seen = new Set();
  for (let number = 1; number <= 5119; number++) {
    const address = hex.characterAddress(number);
    assert.ok(!seen.has(address) && address % 8 === 0 && address + 8 <= 0x10000, `${number}`);
    seen.add(address);
  }
  let slotted = 0;
  for (let address = 0; address < 0x10000; address++) slotted += hex.numberAt(address) === null ? 0 : 1;
  assert.equal(slotted, 5119 * 8);
});

test('a number\'s slot is worded with its slot and the address of its first byte', () => {
  // The slots and addresses worked out from the rule by hand.
  const cases = [
    [1, '字位 1，地址 0x0000'],
    [9, '字位 9，地址 0x0040'],
    [10, '字位 17，地址 0x0080'],
    [20, '字位 33，地址 0x0100'],
    [99, '字位 154，地址 0x04C8'],
    [5119, '字位 8186，地址 0xFFC8'],
  ];
  for (const [number, text] of cases) assert.equal(hex.slotText(number), text);
});

test('the sheet holds each character with data, and counts what lies outside the slots', () => {
  const text = [
    record(0, 0x0000, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]), // numbers 1 and 2
    record(0, 0x0048, [0xaa, 0xbb]), // between 9 and 10
    record(0, 0x0082, [0x42]), // number 10, one byte of eight
    record(0, 0xffc8, [8, 7, 6, 5, 4, 3, 2, 1, 0xcc]), // 5119 and one byte past
    record(4, 0, [0x00, 0x01]),
    record(0, 0x0000, [0xdd, 0xee, 0xff]), // above 64 KiB: not number 1 again
    EOF,
  ].join('\n');
  const sheet = hex.characterSheet(hex.readHexFile(text).memory);
  const u = hex.UNWRITTEN;
  assert.deepEqual(sheet.characters, [
    { number: 1, bytes: [1, 2, 3, 4, 5, 6, 7, 8] },
    { number: 2, bytes: [9, 10, 11, 12, 13, 14, 15, 16] },
    { number: 10, bytes: [u, u, 0x42, u, u, u, u, u] },
    { number: 5119, bytes: [8, 7, 6, 5, 4, 3, 2, 1] },
  ]);
  assert.equal(sheet.incomplete, 1);
  // Bytes of the area outside the slots; what lies above it is no part of
  // the sheet, as show counts it.
  assert.equal(sheet.outside, 2 + 1);
  // A later record over the same bytes wins, as the display ends up holding it.
  const again = hex.readHexFile([record(0, 0, [1, 1]), record(0, 1, [2]), EOF].join('\n'));
  assert.deepEqual(hex.characterSheet(again.memory).characters[0].bytes.slice(0, 2), [1, 2]);
  assert.deepEqual(hex.characterSheet(hex.readHexFile(EOF).memory), {
    characters: [],
    incomplete: 0,
    outside: 0,
  });
});

test('records around 64 KiB, overlapping in any order, give each address once: below it kept, above it counted', () => {
  // Records of 1 to 24 bytes at random around 0xFFFF/0x10000, many over
  // each other, against each address worked out here one by one.
  let seed = 7;
  const random = (n) => ((seed = (seed * 1103515245 + 12345) & 0x7fffffff) % n);
  for (let round = 0; round < 200; round++) {
    const records = [];
    const low = new Map();
    const high = new Set();
    for (let i = 0; i < 12; i++) {
      const start = 0xffd0 + random(0x100);
      const data = Array.from({ length: 1 + random(24) }, () => random(256));
      records.push(record(4, 0, [0, start >> 16]), record(0, start & 0xffff, data));
      data.forEach((value, k) => (start + k < 0x10000 ? low.set(start + k, value) : high.add(start + k)));
    }
    const text = [...records, EOF].join('\n');
    const { memory } = hex.readHexFile(text);
    const written = [...memory.written.keys()].filter((a) => memory.written[a]);
    assert.deepEqual(written.map((a) => [a, memory.low[a]]), [...low].sort(([a], [b]) => a - b), `round ${round}`);
    assert.deepEqual(highAddresses(memory), [...high].sort((a, b) => a - b), `round ${round}`);
    // Runs that touch are one run: memory stays that of the runs there are.
    memory.high.slice(1).forEach(([start], i) => assert.ok(memory.high[i][1] < start, `round ${round}`));
  }
  // A record that starts where an earlier run ends, a later run beyond it.
  const joined = [record(4, 0, [0, 1]), record(0, 0x10, Array(16).fill(1)), record(0, 0x40, [2]), record(0, 0x20, [3])];
  assert.deepEqual(hex.readHexFile(joined.join('\n')).memory.high, [
    [0x10010, 0x10021],
    [0x10040, 0x10041],
  ]);
});

// The file fed to a reader in pieces of `size` bytes.
function readInPieces(text, size, name) {
  const reader = hex.hexReader(name);
  const bytes = Buffer.from(text, 'latin1');
  for (let at = 0; at < bytes.length; at += size) reader.feed(new Uint8Array(bytes.subarray(at, at + size)));
  return reader.finish();
}

// What a reading gives, in a form deepEqual compares whole.
function outcome({ memory, error }) {
  if (error) return { error };
  return { low: Buffer.from(memory.low), written: Buffer.from(memory.written), high: memory.high };
}

test('a file read in pieces cut anywhere reads as it does whole: its bytes, its runs above 64 KiB, its bad line', () => {
  const image = srecImage('pieces', 3, [
    [0x0000, 0x90],
    [0xffe0, 0x40], // straddles 0xFFFF/0x10000
    [0x2fff0, 0x20],
  ]);
  const crlf = image.replace(/\n/g, '\r\n');
  const files = [
    ['srec_cat, segment addressing', image],
    ['the same with CR LF and no last line end', crlf.slice(0, -2)],
    ...BAD_FILES.map(([name, text]) => [name, text]),
  ];
  for (const [name, text] of files) {
    const whole = outcome(hex.readHexFile(text, 'x.hex'));
    for (const size of [1, 2, 3, 5, 7, 44, 45, 1000]) {
      assert.deepEqual(outcome(readInPieces(text, size, 'x.hex')), whole, `${name}, pieces of ${size}`);
    }
  }
});

test('a line too long for any record is named as the tool names it, whole or cut into pieces', () => {
  const digits = '0'.repeat(2 * 300000);
  const lines = [
    ['digits only', `:${digits}`, 'lengthMismatch'],
    ['an odd number of digits', `:${digits}0`, 'oddDigitCount'],
    ['a letter beyond F in the middle', `:${digits.slice(0, 9999)}G${digits.slice(10000)}`, 'notHexDigit'],
    ['a letter beyond F last', `:${digits.slice(1)}G`, 'notHexDigit'],
    ['a letter beyond F first', `:G${digits.slice(1)}`, 'notHexDigit'],
    ['no colon', `0${digits}`, 'noColon'],
  ];
  for (const [name, line, problem] of lines) {
    for (const [ending, text] of [
      ['LF', `${GOOD}\n${line}\n${EOF}\n`],
      ['CR LF', `${GOOD}\r\n${line}\r\n${EOF}\r\n`],
      ['the last line, no line end', `${GOOD}\n${line}`],
    ]) {
      const whole = hex.readHexFile(text, 'long.hex');
      assert.deepEqual([whole.error.line, whole.error.problem], [2, problem], `${name}, ${ending}`);
      for (const size of [4096, 1 << 20]) {
        assert.deepEqual(readInPieces(text, size, 'long.hex'), whole, `${name}, ${ending}, pieces of ${size}`);
      }
    }
  }
  // A CR alone at the very end is no line end: a bad digit, as the tool has it.
  const text = `${GOOD}\n:${digits}\r`;
  assert.equal(readInPieces(text, 4096, 'long.hex').error.problem, 'notHexDigit');
  assert.equal(hex.readHexFile(text).error.problem, 'notHexDigit');
});

// What `quorvane show` says of the file, in GBK on standard error.
function showVerdict(file, text) {
  fs.writeFileSync(file, text, 'latin1');
  const run = spawnSync(TOOL, ['show', file], { env: { ...process.env, LC_ALL: 'C' } });
  assert.equal(run.status, 2, `${file}: ${run.stdout}`);
  return new TextDecoder('gbk').decode(run.stderr).trim();
}

test('an empty, blank or binary file is refused with the reason `show` gives, wherever the bytes lie', () => {
  const files = [
    ['empty', '', 'emptyFile'],
    ['blank lines', ' \n\t\r\n\v\f\n\n', 'emptyFile'],
    ['a NUL after a good record', `${GOOD}\n\0`, 'binaryFile'],
    ['a control byte in a record', `${GOOD.slice(0, 5)}\x01${GOOD.slice(5)}\n`, 'binaryFile'],
    ['binary after a bad line', `${GOOD.slice(1)}\n${GOOD}\n${EOF}\n\x7f\x00\x02`, 'binaryFile'],
    ['binary after the end-of-file record', `${EOF}\n\x1b[0m\n`, 'binaryFile'],
    ['a CR alone after empty lines', '\n\n\r', 'emptyFile'],
    ['a long line of blanks', `${' '.repeat(5000)}\r\n\t`, 'emptyFile'],
    ['a NUL in a long line', `${GOOD}\n:${'0'.repeat(3000)}\0${'0'.repeat(3000)}\n${EOF}\n`, 'binaryFile'],
    ['binary in the last line, no line end', `${GOOD}\n${EOF}\n\x01`, 'binaryFile'],
    ['blank around a Ctrl+Z', ' \n\x1a\n', null],
  ];
  for (const [name, text, problem] of files) {
    const file = path.join(scratch, `${name.replace(/\W/g, '-')}.hex`);
    for (const size of [1, 3, 1000, 1 << 20]) {
      const { error } = readInPieces(text, size, file);
      if (problem === null) {
        assert.equal(error.problem, 'noColon', name); // not blank, not binary: its line is looked at
        continue;
      }
      assert.deepEqual([error.line, error.problem], [null, problem], `${name}, pieces of ${size}`);
      assert.equal(error.message, showVerdict(file, text), name);
    }
  }
});

// The sheet of what srec_cat leaves of the file when it crops it to the
// character area.
function croppedSheet(file) {
  const area = execFileSync('srec_cat', ['-disable-sequence-warnings', file, '-intel', '-crop', '0', '0x10000', '-o', '-', '-intel'], {
    encoding: 'latin1',
    maxBuffer: 1 << 24,
  });
  return hex.characterSheet(hex.readHexFile(area).memory);
}

test('a display file with 16 MiB of other data after it, or other data before it, holds the same characters', () => {
  // Characters with their bytes spread over the area, and bytes up to 0xFFFF.
  const areaFile = path.join(scratch, 'area.bin');
  fs.writeFileSync(areaFile, Buffer.from(Array.from({ length: 0x10000 }, (_, k) => (k * 31 + (k >> 8)) & 0xff)));
  const otherFile = path.join(scratch, 'other.bin');
  fs.writeFileSync(otherFile, Buffer.alloc(16 << 20, 0x5a));
  const after = path.join(scratch, 'after.hex');
  execFileSync('srec_cat', [
    areaFile, '-binary', otherFile, '-binary', '-offset', '0x10000',
    '-o', after, '-intel', '-address-length=4', '-output_block_size=16',
  ]);
  // Before: the data above the area first, behind segment bases, then the
  // area; a record straddling 0xFFFF/0x10000 in between, holding the
  // area's last eight bytes and the first eight above it. It stands behind
  // a linear base: srec_cat wraps a record at the end of a segment's 64 KiB
  // to its start, where the tool (and so the page) goes on past it.
  const high = execFileSync('srec_cat', [
    otherFile, '-binary', '-crop', '8', '0xF0000', '-offset', '0x10000',
    '-o', '-', '-intel', '-address-length=3', '-output_block_size=32',
  ], { encoding: 'latin1', maxBuffer: 1 << 24 });
  const low = execFileSync('srec_cat', [areaFile, '-binary', '-crop', '0', '0xFFF8', '-o', '-', '-intel', '-address-length=3'], {
    encoding: 'latin1',
    maxBuffer: 1 << 24,
  });
  const withoutEnd = (text) => text.replace(/^:00000001FF\r?\n/m, '');
  const areaEnd = [...fs.readFileSync(areaFile).subarray(0xfff8)];
  const straddle = record(0, 0xfff8, [...areaEnd, ...Array(8).fill(0x5a)]);
  const before = path.join(scratch, 'before.hex');
  fs.writeFileSync(before, withoutEnd(high) + [record(2, 0, [0, 0]), record(4, 0, [0, 0]), straddle].join('\n') + '\n' + low, 'latin1');
  assert.match(fs.readFileSync(after, 'latin1'), /^:02000004/m);

  for (const [name, file, sizes] of [
    ['after', after, [1 << 20]],
    ['before', before, [1 << 20, 65521]],
  ]) {
    const text = fs.readFileSync(file, 'latin1');
    const expected = croppedSheet(file);
    for (const size of sizes) {
      const result = readInPieces(text, size, name);
      assert.equal(result.error, undefined, name);
      const sheet = hex.characterSheet(result.memory);
      assert.deepEqual(sheet.characters, expected.characters, `${name}, pieces of ${size}`);
      assert.equal(sheet.incomplete, expected.incomplete, name);
      // The area's own bytes outside the slots alone: the chip's image reads
      // as its character area does.
      assert.equal(sheet.outside, expected.outside, name);
      assert.ok(result.memory.high.length <= 2, `${name}: ${result.memory.high.length} runs kept`);
    }
  }
  const { memory } = hex.readHexFile(fs.readFileSync(before, 'latin1'));
  assert.deepEqual([...memory.low.subarray(0xfff8)], areaEnd);
  assert.deepEqual([...memory.written.subarray(0xfff0)], Array(16).fill(1));

  // A bad line outside the area is still refused with its number.
  const lines = fs.readFileSync(after, 'latin1').split('\n');
  const bad = lines.length - 100;
  assert.match(lines[bad - 1], /^:10....00/);
  lines[bad - 1] = lines[bad - 1].slice(0, -3) + (lines[bad - 1].slice(-3, -2) === '0' ? '1' : '0') + lines[bad - 1].slice(-2);
  const refused = readInPieces(lines.join('\n'), 1 << 20, 'after.hex');
  assert.deepEqual([refused.error.line, refused.error.problem], [bad, 'badChecksum']);
});
