'use strict';
// Known glyphs and their bytes under each option, worked out by hand from the
// pictures; shared by the packing unit tests and the browser tests.

function picture(...rows) {
  return rows.map((row) => Array.from(row, (ch) => ch === '#'));
}

const GLYPHS = {
  // Row 0, column 1: tells rows from columns and bit 7 from bit 0.
  dot: picture(
    '.#......',
    '........',
    '........',
    '........',
    '........',
    '........',
    '........',
    '........',
  ),
  F: picture(
    '........',
    '.######.',
    '.#......',
    '.#......',
    '.#####..',
    '.#......',
    '.#......',
    '........',
  ),
  dark: picture(...new Array(8).fill('........')),
};

const ROW_MSB = { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' };
const ROW_LSB = { scan: 'row', bitOrder: 'lsb-first', polarity: 'lit-one' };
const COL_MSB = { scan: 'column', bitOrder: 'msb-first', polarity: 'lit-one' };
const COL_LSB = { scan: 'column', bitOrder: 'lsb-first', polarity: 'lit-one' };
const lit0 = (options) => ({ ...options, polarity: 'lit-zero' });

const KNOWN = [
  ['dot', ROW_MSB, [0x40, 0, 0, 0, 0, 0, 0, 0]],
  ['dot', ROW_LSB, [0x02, 0, 0, 0, 0, 0, 0, 0]],
  ['dot', COL_MSB, [0, 0x80, 0, 0, 0, 0, 0, 0]],
  ['dot', COL_LSB, [0, 0x01, 0, 0, 0, 0, 0, 0]],
  ['dot', lit0(ROW_MSB), [0xbf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]],
  ['dot', lit0(ROW_LSB), [0xfd, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]],
  ['dot', lit0(COL_MSB), [0xff, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]],
  ['dot', lit0(COL_LSB), [0xff, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]],
  ['F', ROW_MSB, [0x00, 0x7e, 0x40, 0x40, 0x7c, 0x40, 0x40, 0x00]],
  ['F', ROW_LSB, [0x00, 0x7e, 0x02, 0x02, 0x3e, 0x02, 0x02, 0x00]],
  ['F', COL_MSB, [0x00, 0x7e, 0x48, 0x48, 0x48, 0x48, 0x40, 0x00]],
  ['F', COL_LSB, [0x00, 0x7e, 0x12, 0x12, 0x12, 0x12, 0x02, 0x00]],
  ['F', lit0(ROW_MSB), [0xff, 0x81, 0xbf, 0xbf, 0x83, 0xbf, 0xbf, 0xff]],
  ['F', lit0(ROW_LSB), [0xff, 0x81, 0xfd, 0xfd, 0xc1, 0xfd, 0xfd, 0xff]],
  ['F', lit0(COL_MSB), [0xff, 0x81, 0xb7, 0xb7, 0xb7, 0xb7, 0xbf, 0xff]],
  ['F', lit0(COL_LSB), [0xff, 0x81, 0xed, 0xed, 0xed, 0xed, 0xfd, 0xff]],
  ['dark', ROW_MSB, [0, 0, 0, 0, 0, 0, 0, 0]],
  ['dark', lit0(COL_LSB), [0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]],
];

const describeOptions = (o) => `${o.scan}/${o.bitOrder}/${o.polarity}`;

// Every 取模方式: the page's radio values, which the tool takes as they are.
const ALL_OPTIONS = ['row', 'column'].flatMap((scan) =>
  ['msb-first', 'lsb-first'].flatMap((bitOrder) =>
    ['lit-one', 'lit-zero'].map((polarity) => ({ scan, bitOrder, polarity })),
  ),
);

const toolOptions = (o) => ['--scan', o.scan, '--bit-order', o.bitOrder, '--polarity', o.polarity];

module.exports = {
  picture,
  GLYPHS,
  KNOWN,
  ROW_MSB,
  ROW_LSB,
  COL_MSB,
  COL_LSB,
  lit0,
  describeOptions,
  ALL_OPTIONS,
  toolOptions,
};
