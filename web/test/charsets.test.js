'use strict';
// The sets 整套加入 takes: GB2312's levels against Python's own gb2312
// codec, the parts of a set and their order, and the skipped characters
// written back as parts.
const test = require('node:test');
const assert = require('node:assert/strict');
const charsets = require('../dotmatrix-charsets.js');
const { gb2312Rows: pythonGb2312 } = require('./sets.js');

const listOf = (set) => Array.from({ length: set.count }, (_, i) => set.at(i));
const text = (set) => String.fromCodePoint(...listOf(set));

test('gb2312-1 and gb2312-2 are the level-1 and level-2 hanzi in the order of Python\'s gb2312 codec', () => {
  const levels = [
    ['gb2312-1', 16, 55, 3755, '啊', '座'],
    ['gb2312-2', 56, 87, 3008, '亍', '齄'],
  ];
  for (const [name, firstRow, lastRow, count, first, last] of levels) {
    const set = charsets.parseCharacterSet(name);
    assert.equal(set.count, count, name);
    const listed = listOf(set);
    assert.deepEqual(listed, pythonGb2312(firstRow, lastRow), name);
    assert.equal(String.fromCodePoint(listed[0]), first, name);
    assert.equal(String.fromCodePoint(listed[count - 1]), last, name);
  }
});

test('a set is its parts in order, each character at its first place', () => {
  const cases = [
    // [typed, the characters in order]
    ['U+4E2D', '中'],
    ['u+0041-u+0043', 'ABC'],
    ['U+0041–U+0043', 'ABC'],
    ['U+0041..0043', 'ABC'],
    ['中文字', '中文字'],
    ['Hello World', 'Helo Wrd'],
    ['U+0041-U+0043, 中, U+0042', 'ABC中'],
    [' 中 ,文, ,字,', '中文字'],
    ['A,,B', 'AB'],
    [',A,', 'A'],
    ['U+0043-U+0045,U+0041-U+0044', 'CDEAB'],
    ['，、', '，、'],
    ['😀a😀', '😀a'],
  ];
  for (const [typed, expected] of cases) {
    assert.equal(text(charsets.parseCharacterSet(typed)), expected, typed);
  }
  // Named sets join ranges and text; what they share keeps its first place.
  const joined = charsets.parseCharacterSet('U+0041-U+0042, 座, gb2312-1, 啊');
  const level1 = pythonGb2312(16, 55);
  assert.equal(joined.count, 2 + 3755);
  assert.deepEqual(listOf(joined), [0x41, 0x42, 0x5ea7, ...level1.filter((c) => c !== 0x5ea7)]);
});

test('a huge range is counted without being listed, overlaps counted once', () => {
  assert.equal(charsets.parseCharacterSet('U+0000-U+10FFFF').count, 0x110000);
  assert.equal(charsets.parseCharacterSet('U+0000-U+10FFFF, gb2312-1, 中').count, 0x110000);
  assert.equal(charsets.parseCharacterSet('U+4E00-U+4E0F, U+4E08-U+4E1F, U+4E10').count, 32);
  assert.equal(charsets.parseCharacterSet('gb2312-1, gb2312-2, gb2312-1').count, 3755 + 3008);
});

test('a range reaches U+10FFFF and no further, at either end', () => {
  const cases = [
    // [typed, count, last code point] or [typed, null] for a refusal
    ['U+10FFFF', 1, 0x10ffff],
    ['U+10FFF0-U+10FFFF', 16, 0x10ffff],
    ['U+0000', 1, 0],
    ['U+0000-U+0001', 2, 1],
    ['U+110000', null],
    ['U+10FFFF-U+110000', null],
    ['U+10FFFF-U+10FFFE', null],
  ];
  for (const [typed, count, last] of cases) {
    const set = charsets.parseCharacterSet(typed);
    if (count === null) {
      assert.match(set.error, /不超过 U\+10FFFF/, typed);
      assert.equal(set.count, undefined, typed);
    } else {
      assert.deepEqual([set.error, set.count, set.at(count - 1)], [undefined, count, last], typed);
    }
  }
});

test('a code point is labelled U+ and at least four uppercase digits', () => {
  const cases = [[0, 'U+0000'], [0x41, 'U+0041'], [0x4e2d, 'U+4E2D'], [0xffff, 'U+FFFF'], [0x1f600, 'U+1F600'], [0x10ffff, 'U+10FFFF']];
  for (const [codePoint, label] of cases) assert.equal(charsets.codePointLabel(codePoint), label);
});

test('a part that is no set is refused, named as typed', () => {
  const refusals = [
    ['U+007E-U+0020', /范围 U\+007E-U\+0020 无效/],
    ['A, U+110000', /范围 U\+110000 无效/],
    ['gb2312-3', /没有字符集 gb2312-3/],
    ['GB2312-, U+0041', /没有字符集 GB2312-/],
    ['gb2312-9, A', /没有字符集 gb2312-9/],
    // A part opening with U+ that is no code point or range is not text.
    ['U+0041-U+0043 x', /范围 U\+0041-U\+0043 x 无效/],
    ['A, u+zz', /范围 u\+zz 无效/],
    ['U+', /范围 U\+ 无效/],
    ['U+0041-', /范围 U\+0041- 无效/],
    ['U+1234567', /范围 U\+1234567 无效/],
    ['', /请填要加入的字符/],
    [' , ,', /请填要加入的字符/],
  ];
  for (const [typed, message] of refusals) {
    const set = charsets.parseCharacterSet(typed);
    assert.equal(set.count, undefined, typed);
    assert.match(set.error, message, typed);
  }
});

test('values fall into runs of consecutive ones, in their order', () => {
  const cases = [
    [[], []],
    [[7], [[7, 7]]],
    [[1, 2, 3, 7], [[1, 3], [7, 7]]],
    [[3, 2, 1], [[3, 3], [2, 2], [1, 1]]],
    [[5, 6, 6, 7], [[5, 6], [6, 7]]],
  ];
  for (const [values, runs] of cases) assert.deepEqual(charsets.runsOf(values), runs, String(values));
});

test('a code point is named with its character beside it, where it can be seen', () => {
  const named = [
    [0x554a, 'U+554A 啊'],
    [0x41, 'U+0041 A'],
    [0x1f600, 'U+1F600 😀'],
    [0x20, 'U+0020'], // a space
    [0x3000, 'U+3000'], // the ideographic space
    [0x0, 'U+0000'], // a control
    [0x200b, 'U+200B'], // a format character
    [0xe000, 'U+E000'], // private use
    [0xd800, 'U+D800'], // a surrogate
  ];
  for (const [codePoint, text] of named) assert.equal(charsets.namedCodePoint(codePoint), text);
  const runs = [
    [0x4e04, 0x4e06, '丄…丆'],
    [0x554a, 0x554a, '啊'],
    [0x1f, 0x21, ''], // from a control
    [0x7e, 0x7f, ''], // to a control
  ];
  for (const [from, to, text] of runs) assert.equal(charsets.runCharacters(from, to), text, `${from}-${to}`);
});

test('skipped characters are written as parts, runs of code points as ranges', () => {
  const cases = [
    [[], ''],
    [[0x4e02], 'U+4E02'],
    [[0x4e02, 0x4e04, 0x4e05, 0x4e06], 'U+4E02, U+4E04-U+4E06'],
    [[0x41, 0x42, 0x44, 0x1f600, 0x1f601], 'U+0041-U+0042, U+0044, U+1F600-U+1F601'],
    // In the set's order: a run only goes upwards.
    [[0x43, 0x42, 0x41], 'U+0043, U+0042, U+0041'],
  ];
  for (const [codePoints, expected] of cases) {
    const written = charsets.rangesText(codePoints);
    assert.equal(written, expected);
    if (codePoints.length) assert.deepEqual(listOf(charsets.parseCharacterSet(written)), codePoints);
  }
});
