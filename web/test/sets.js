'use strict';
// What the set tests check the page against: GB2312's hanzi as Python's own
// gb2312 codec decodes them, and the disclosure of skipped characters read
// back into code points.
const { execFileSync } = require('node:child_process');

// The hanzi of rows first..last in 区位 order as Python's gb2312 codec
// decodes them; a place the codec refuses holds none. Debian's python3 is
// named in full, as for fontTools.
function gb2312Rows(first, last) {
  const script =
    'import sys\nout = []\n' +
    'for row in range(int(sys.argv[1]), int(sys.argv[2]) + 1):\n' +
    '    for cell in range(1, 95):\n' +
    '        try:\n' +
    '            out.append(ord(bytes([0xA0 + row, 0xA0 + cell]).decode("gb2312")))\n' +
    '        except UnicodeDecodeError:\n' +
    '            pass\n' +
    'print(" ".join(map(str, out)))\n';
  const output = execFileSync('/usr/bin/python3', ['-c', script, String(first), String(last)], { encoding: 'utf8' });
  return output.trim().split(' ').map(Number);
}

// "U+4E02 丂, U+4E04-U+4E06 丄…丆" as [0x4E02, 0x4E04, 0x4E05, 0x4E06]; a
// range must hold two code points or more, two parts in a row never make a
// run, and the characters beside a part, where given, must be its own (the
// first and last of a range).
function skippedList(text) {
  const codePoints = [];
  for (const part of text.split(', ')) {
    const match = /^U\+([0-9A-F]{4,6})(?:-U\+([0-9A-F]{4,6}))?(?: (\S+))?$/u.exec(part);
    if (!match) throw new Error(`not a part: '${part}' in ${text.slice(0, 80)}`);
    const from = parseInt(match[1], 16);
    const to = match[2] === undefined ? from : parseInt(match[2], 16);
    if (to <= from && match[2] !== undefined) throw new Error(`not a range: ${part}`);
    if (codePoints.length && codePoints[codePoints.length - 1] + 1 === from) throw new Error(`a run split at ${part}`);
    const characters = from === to ? String.fromCodePoint(from) : `${String.fromCodePoint(from)}…${String.fromCodePoint(to)}`;
    if (match[3] !== undefined && match[3] !== characters) throw new Error(`${part} is not ${characters}`);
    for (let code = from; code <= to; code++) codePoints.push(code);
  }
  return codePoints;
}

module.exports = { gb2312Rows, skippedList };
