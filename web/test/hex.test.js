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
  assert.deepEqual([...memory.high].sort((a, b) => a - b), [0x10102, 0x1fffe, 0x1ffff, 0x20000]);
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
    assert.deepEqual([...memory.high].sort((a, b) => a - b), high, format);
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
  assert.equal(sheet.outside, 2 + 1 + 3);
  // A later record over the same bytes wins, as the display ends up holding it.
  const again = hex.readHexFile([record(0, 0, [1, 1]), record(0, 1, [2]), EOF].join('\n'));
  assert.deepEqual(hex.characterSheet(again.memory).characters[0].bytes.slice(0, 2), [1, 2]);
  assert.deepEqual(hex.characterSheet(hex.readHexFile(EOF).memory), {
    characters: [],
    incomplete: 0,
    outside: 0,
  });
});
