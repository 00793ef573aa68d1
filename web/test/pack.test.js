'use strict';
// Packing of the grid into bytes under every option, and back.
const test = require('node:test');
const assert = require('node:assert/strict');
const pack = require('../dotmatrix-pack.js');
const { caseTable } = require('./cases.js');

const { picture, GLYPHS, KNOWN, ROW_MSB, COL_LSB, describeOptions } = require('./glyphs.js');

test('known glyphs pack to their bytes and unpack to their pictures', async (t) => {
  for (const [name, options, bytes] of KNOWN) {
    await t.test(`${name} ${describeOptions(options)}`, () => {
      assert.deepEqual(pack.pack(GLYPHS[name], options), bytes);
      assert.deepEqual(pack.unpack(bytes, options), GLYPHS[name]);
    });
  }
});

test('every grid round-trips under every option', () => {
  let seed = 12345;
  const random = () => {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    return seed / 0x80000000;
  };
  for (let i = 0; i < 50; i++) {
    const grid = Array.from({ length: 8 }, () => Array.from({ length: 8 }, () => random() < 0.5));
    for (const scan of pack.OPTION_VALUES.scan) {
      for (const bitOrder of pack.OPTION_VALUES.bitOrder) {
        for (const polarity of pack.OPTION_VALUES.polarity) {
          const options = { scan, bitOrder, polarity };
          const bytes = pack.pack(grid, options);
          assert.ok(bytes.every((b) => Number.isInteger(b) && b >= 0 && b <= 0xff));
          assert.deepEqual(pack.unpack(bytes, options), grid, describeOptions(options));
        }
      }
    }
  }
});

test('unpacking is the exact inverse of packing: every value at every position, every option', () => {
  // The other seven bytes hold a fixed mixed line, so a fault that spills
  // one byte's bits into another shows.
  const base = [0x00, 0xff, 0x5a, 0xa5, 0x01, 0x80, 0x3c, 0xc3];
  for (const scan of pack.OPTION_VALUES.scan) {
    for (const bitOrder of pack.OPTION_VALUES.bitOrder) {
      for (const polarity of pack.OPTION_VALUES.polarity) {
        const options = { scan, bitOrder, polarity };
        for (let k = 0; k < 8; k++) {
          for (let value = 0; value < 256; value++) {
            const bytes = base.slice();
            bytes[k] = value;
            const again = pack.pack(pack.unpack(bytes, options), options);
            if (again.some((b, i) => b !== bytes[i])) {
              assert.fail(`${describeOptions(options)}: ${bytes} came back as ${again}`);
            }
          }
        }
      }
    }
  }
});

test('unknown or missing options fall back to row, bit 7 first, lit is 1', () => {
  assert.deepEqual(pack.pack(GLYPHS.F, undefined), pack.pack(GLYPHS.F, ROW_MSB));
  assert.deepEqual(pack.normalizeOptions({ scan: 'diagonal', polarity: 'lit-zero' }), {
    scan: 'row',
    bitOrder: 'msb-first',
    polarity: 'lit-zero',
  });
});

test('the line is written as the byte prompt reads it', () => {
  assert.equal(
    pack.formatLine([0x00, 0x7e, 0x81, 0xa5, 0x81, 0x99, 0x7e, 0x0f]),
    '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x0F',
  );
});

test('a pasted line is read back into eight bytes', async (t) => {
  const good = [
    ['0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00', [0x00, 0x7e, 0x81, 0xa5, 0x81, 0x99, 0x7e, 0x00]],
    [' 0x1 , 0Xff,0xa,0x0B,0x00,0x00,0x00,0x80, \n', [0x01, 0xff, 0x0a, 0x0b, 0, 0, 0, 0x80]],
    ['{0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08};', [1, 2, 3, 4, 5, 6, 7, 8]],
  ];
  for (const [line, bytes] of good) {
    await t.test(JSON.stringify(line), () => assert.deepEqual(pack.parseLine(line), { bytes }));
  }
  const bad = [
    ['', /8 个字节/],
    ['0x00,0x7E,0x81', /需要 8 个字节，这一行有 3 个/],
    ['0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00', /这一行有 9 个/],
    ['0x100,0x00,0x00,0x00,0x00,0x00,0x00,0x00', /'0x100'/],
    ['7E,0x00,0x00,0x00,0x00,0x00,0x00,0x00', /'7E'/],
    ['0x00,,0x00,0x00,0x00,0x00,0x00,0x00,0x00', /''/],
    ['0x00，0x01,0x00,0x00,0x00,0x00,0x00,0x00', /'0x00，0x01'/],
    ['0xzz,0x00,0x00,0x00,0x00,0x00,0x00,0x00', /'0xzz'/],
  ];
  for (const [line, message] of bad) {
    await t.test(`refuses ${JSON.stringify(line)}`, () => {
      const result = pack.parseLine(line);
      assert.equal(result.bytes, undefined);
      assert.match(result.error, message);
    });
  }
});

// The table the tool's numbers are held to as well (tests/cases/): each
// end, one beyond, leading zeros, digits past any int, what is not digits.
test('character numbers of the shared table are taken as the tool takes them', () => {
  for (const [typed, expected] of caseTable('character_numbers.tsv', 2)) {
    assert.equal(pack.parseCharacterNumber(typed), expected === 'refused' ? null : Number(expected), JSON.stringify(typed));
  }
});

// The table glyphs --first is held to as well (tests/cases/): a run
// whose last number is 5119 is taken, one beyond is refused.
test('runs of the shared table are taken up to 5119 as glyphs takes them', () => {
  for (const [first, count, verdict] of caseTable('number_runs.tsv', 3)) {
    const error = pack.batchNumbersError(Number(first), Number(count));
    assert.equal(error === null, verdict === 'taken', `${first} + ${count}`);
  }
});

test('character numbers are those the tool accepts, 1 to 5119', () => {
  const cases = [
    ['1', 1],
    ['007', 7],
    [' 10 ', 10],
    ['5119', 5119],
    ['0', null],
    ['5120', null],
    ['', null],
    ['-3', null],
    ['+5', null],
    ['12a', null],
    ['１２', null],
    ['1.5', null],
  ];
  for (const [text, expected] of cases) {
    assert.equal(pack.parseCharacterNumber(text), expected, JSON.stringify(text));
  }
});

test('a font file holds a number line and a byte line per character, in list order', () => {
  const entries = [
    { number: 10, grid: GLYPHS.F },
    { number: 1, grid: GLYPHS.dot },
  ];
  assert.equal(
    pack.formatFontFile(entries, COL_LSB),
    '10\n0x00,0x7E,0x12,0x12,0x12,0x12,0x02,0x00\n' + '1\n0x00,0x01,0x00,0x00,0x00,0x00,0x00,0x00\n',
  );
  assert.equal(pack.formatFontFile([], ROW_MSB), '');
});

test('shifting moves every pixel one place and loses the edge', () => {
  const corner = picture(
    '##......',
    '#.......',
    '........',
    '........',
    '........',
    '........',
    '.......#',
    '......##',
  );
  assert.deepEqual(
    pack.shift(corner, 'right'),
    picture(
      '.##.....',
      '.#......',
      '........',
      '........',
      '........',
      '........',
      '........',
      '.......#',
    ),
  );
  assert.deepEqual(
    pack.shift(corner, 'up'),
    picture(
      '#.......',
      '........',
      '........',
      '........',
      '........',
      '.......#',
      '......##',
      '........',
    ),
  );
  assert.deepEqual(
    pack.shift(corner, 'left'),
    picture(
      '#.......',
      '........',
      '........',
      '........',
      '........',
      '........',
      '......#.',
      '.....##.',
    ),
  );
  assert.deepEqual(
    pack.shift(corner, 'down'),
    picture(
      '........',
      '##......',
      '#.......',
      '........',
      '........',
      '........',
      '........',
      '.......#',
    ),
  );
});

test('inverting swaps lit and dark pixels', () => {
  assert.deepEqual(pack.pack(pack.invert(GLYPHS.F), ROW_MSB), [0xff, 0x81, 0xbf, 0xbf, 0x83, 0xbf, 0xbf, 0xff]);
});

test('a large rendering is sampled down by mean coverage against the threshold', () => {
  // A 16 x 16 image: cell (0,0) fully covered, cell (0,1) one quarter,
  // cell (7,7) three quarters, all else empty.
  const side = 16;
  const alpha = new Array(side * side).fill(0);
  const set = (x, y, v) => (alpha[y * side + x] = v);
  for (const [x, y] of [[0, 0], [1, 0], [0, 1], [1, 1]]) set(x, y, 255);
  set(2, 0, 255);
  for (const [x, y] of [[14, 14], [15, 14], [14, 15]]) set(x, y, 255);

  const lit = (grid) => grid.flatMap((row, r) => row.flatMap((on, c) => (on ? [[r, c]] : [])));
  assert.deepEqual(lit(pack.sampleGrid(alpha, side, 50)), [[0, 0], [7, 7]]);
  assert.deepEqual(lit(pack.sampleGrid(alpha, side, 25)), [[0, 0], [0, 1], [7, 7]]);
  assert.deepEqual(lit(pack.sampleGrid(alpha, side, 80)), [[0, 0]]);
  // Even the lowest threshold never lights a cell with no ink at all.
  assert.equal(lit(pack.sampleGrid(alpha, side, 0)).length, 3);
});
