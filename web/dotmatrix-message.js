// A message as the display's character numbers, and the list as the table
// `quorvane glyphs --map` writes: the same lines `quorvane message` and
// glyphs write, so that what the page copies is what the command gives.
// Loaded by dotmatrix.html as a classic script and by the Node tests
// through require(); it sets a global either way.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) {
    module.exports = factory(require('./dotmatrix-charsets.js'), require('./dotmatrix-hex.js'));
  } else {
    root.DotMatrixMessage = factory(root.DotMatrixCharsets, root.DotMatrixHex);
  }
})(typeof self !== 'undefined' ? self : this, function (charsets, hexFile) {
  'use strict';

  const HEADER = 'number\tcharacter\tcode point\tslot\taddress\tfont\n';

  // A control character would break the table: its cell stays empty, as
  // glyphs leaves it.
  const isControl = (c) => c < 0x20 || (c >= 0x7f && c < 0xa0);
  // A surrogate is no character UTF-8 can write: a font may still name one.
  const isSurrogate = (c) => c >= 0xd800 && c <= 0xdfff;

  // The font's name as a cell: a tab or line end in it would break the
  // table, and becomes a space, as glyphs writes it. An entry that names
  // no font (kept from before the page said, or edited from one of the
  // display's) leaves the cell empty.
  const fontCell = (font) => (font ? font.replace(/[\t\r\n]/g, ' ') : '');

  // The entries that have a character, in number order; the first of two
  // with the same number.
  function byNumber(entries) {
    const seen = new Set();
    return entries
      .filter((entry) => entry.character !== null && entry.character !== undefined)
      .sort((a, b) => a.number - b.number)
      .filter((entry) => !seen.has(entry.number) && seen.add(entry.number));
  }

  // The list as map.tsv: { text, leftOut }, leftOut counting the entries
  // drawn by hand without a character.
  function mapTable(entries) {
    const placed = byNumber(entries);
    const lines = placed.map((entry) => {
      const address = hexFile.characterAddress(entry.number);
      const hex = address.toString(16).toUpperCase().padStart(4, '0');
      const character = isControl(entry.character) || isSurrogate(entry.character) ? '' : String.fromCodePoint(entry.character);
      const label = charsets.codePointLabel(entry.character);
      return `${entry.number}\t${character}\t${label}\t${address / 8 + 1}\t0x${hex}\t${fontCell(entry.font)}\n`;
    });
    const leftOut = entries.filter((entry) => entry.character === null || entry.character === undefined).length;
    return { text: HEADER + lines.join(''), leftOut };
  }

  // Each character's number: the first in number order, as the command
  // reads map.tsv.
  function numbersOf(entries) {
    const numbers = new Map();
    for (const entry of byNumber(entries)) {
      if (!isControl(entry.character) && !numbers.has(entry.character)) numbers.set(entry.character, entry.number);
    }
    return numbers;
  }

  // The message's lines as `quorvane message` writes them, and each
  // character the list lacks with its line and column (from 1).
  function messageNumbers(text, entries) {
    const numbers = numbersOf(entries);
    const lines = text.split('\n');
    if (lines.length > 1 && lines[lines.length - 1] === '') lines.pop();
    if (text === '') lines.pop();
    const missing = [];
    const out = lines.map((line, index) => {
      const found = [];
      let column = 0;
      for (const character of line.replace(/\r$/, '')) {
        column += 1;
        const codePoint = character.codePointAt(0);
        const number = numbers.get(codePoint);
        if (number === undefined) {
          missing.push({ line: index + 1, column, character, codePoint });
        } else {
          found.push(number);
        }
      }
      return found.join(' ');
    });
    return { lines: out, missing };
  }

  return { mapTable, messageNumbers, numbersOf };
});
