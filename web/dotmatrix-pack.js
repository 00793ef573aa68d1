// Packing of an 8 x 8 dot-matrix character into the eight bytes Quorvane
// reads, and back. Loaded by dotmatrix.html as a classic script (ES module
// imports are blocked over file://, and the page must open from a file path)
// and by the Node tests through require(); it sets a global either way.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixPack = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const SIZE = 8;
  const MIN_CHARACTER_NUMBER = 1;
  const MAX_CHARACTER_NUMBER = 5119;

  // scan: 'row' (逐行: byte k is row k, read from the left pixel) or
  //       'column' (逐列: byte k is column k, read from the top pixel);
  // bitOrder: 'msb-first' (顺向: first pixel is bit 7) or
  //           'lsb-first' (逆向: first pixel is bit 0);
  // polarity: 'lit-one' (阴码: a lit pixel is 1) or 'lit-zero' (阳码).
  const DEFAULT_OPTIONS = Object.freeze({
    scan: 'row',
    bitOrder: 'msb-first',
    polarity: 'lit-one',
  });

  const OPTION_VALUES = Object.freeze({
    scan: ['row', 'column'],
    bitOrder: ['msb-first', 'lsb-first'],
    polarity: ['lit-one', 'lit-zero'],
  });

  function normalizeOptions(options) {
    const result = {};
    for (const key of Object.keys(OPTION_VALUES)) {
      const value = options && options[key];
      result[key] = OPTION_VALUES[key].includes(value) ? value : DEFAULT_OPTIONS[key];
    }
    return result;
  }

  // A grid is an array of 8 rows, each an array of 8 booleans, true = lit.
  function emptyGrid() {
    return Array.from({ length: SIZE }, () => new Array(SIZE).fill(false));
  }

  function isGrid(value) {
    return (
      Array.isArray(value) &&
      value.length === SIZE &&
      value.every((row) => Array.isArray(row) && row.length === SIZE)
    );
  }

  function copyGrid(grid) {
    return grid.map((row) => row.map(Boolean));
  }

  // Pixel p (0..7) of byte k under the scan: the row or the column k.
  function pixelOf(grid, scan, k, p) {
    return scan === 'row' ? grid[k][p] : grid[p][k];
  }

  function bitOf(bitOrder, p) {
    return bitOrder === 'msb-first' ? 1 << (SIZE - 1 - p) : 1 << p;
  }

  function pack(grid, options) {
    const { scan, bitOrder, polarity } = normalizeOptions(options);
    const bytes = [];
    for (let k = 0; k < SIZE; k++) {
      let byte = 0;
      for (let p = 0; p < SIZE; p++) {
        if (pixelOf(grid, scan, k, p)) byte |= bitOf(bitOrder, p);
      }
      bytes.push(polarity === 'lit-one' ? byte : byte ^ 0xff);
    }
    return bytes;
  }

  function unpack(bytes, options) {
    const { scan, bitOrder, polarity } = normalizeOptions(options);
    const grid = emptyGrid();
    for (let k = 0; k < SIZE; k++) {
      const byte = polarity === 'lit-one' ? bytes[k] : bytes[k] ^ 0xff;
      for (let p = 0; p < SIZE; p++) {
        const lit = (byte & bitOf(bitOrder, p)) !== 0;
        if (scan === 'row') grid[k][p] = lit;
        else grid[p][k] = lit;
      }
    }
    return grid;
  }

  function hexByte(byte) {
    return '0x' + byte.toString(16).toUpperCase().padStart(2, '0');
  }

  // The line as the tool's byte prompt reads it: lowercase 0x, uppercase digits.
  function formatLine(bytes) {
    return bytes.map(hexByte).join(',');
  }

  // Reads a pasted line back into eight bytes. Accepts what people paste from
  // other extraction tools (spaces, 0X, a trailing comma, a C array's braces
  // and semicolon) but refuses anything that is not exactly eight bytes, so the
  // grid never shows a guess. Returns {bytes} or {error} with a Chinese text.
  function parseLine(text) {
    let body = String(text).trim().replace(/;$/, '').trim();
    if (body.startsWith('{') && body.endsWith('}')) body = body.slice(1, -1);
    body = body.trim().replace(/,$/, '');
    if (body === '') return { error: '请粘贴 8 个字节，例如 0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00。' };
    const entries = body.split(',').map((entry) => entry.trim());
    const bytes = [];
    for (const entry of entries) {
      if (!/^0[xX][0-9a-fA-F]{1,2}$/.test(entry)) {
        return { error: `无法识别 '${entry}'：每个字节须为 0x00 到 0xFF。` };
      }
      bytes.push(parseInt(entry.slice(2), 16));
    }
    if (bytes.length !== SIZE) {
      return { error: `需要 8 个字节，这一行有 ${bytes.length} 个。` };
    }
    return { bytes };
  }

  // The tool takes a character number typed as ASCII digits, 1 to 5119;
  // returns the number or null.
  function parseCharacterNumber(text) {
    const trimmed = String(text).trim();
    if (!/^[0-9]+$/.test(trimmed)) return null;
    const number = parseInt(trimmed, 10);
    if (number < MIN_CHARACTER_NUMBER || number > MAX_CHARACTER_NUMBER) return null;
    return number;
  }

  // The numbers first .. first + count - 1 must all be numbers the tool
  // takes; returns null when they are, else the refusal.
  function batchNumbersError(first, count) {
    const last = first + count - 1;
    if (last <= MAX_CHARACTER_NUMBER) return null;
    return `从字序号 ${first} 起的 ${count} 个字符要用到 ${last}，超过 5119：没有加入任何字符。`;
  }

  // A font file is what `quorvane < font.txt` reads as a batch: for each
  // character its number line, then its byte line.
  function formatFontFile(entries, options) {
    return entries.map((entry) => `${entry.number}\n${formatLine(pack(entry.grid, options))}\n`).join('');
  }

  function invert(grid) {
    return grid.map((row) => row.map((lit) => !lit));
  }

  // Moves every pixel one place; pixels pushed over the edge are lost and the
  // vacated row or column is dark, as a bitmap shift on a display behaves.
  function shift(grid, direction) {
    const moves = { up: [1, 0], down: [-1, 0], left: [0, 1], right: [0, -1] };
    const [dr, dc] = moves[direction];
    return Array.from({ length: SIZE }, (_, r) =>
      Array.from({ length: SIZE }, (_, c) => {
        const fromRow = r + dr;
        const fromCol = c + dc;
        const inside = fromRow >= 0 && fromRow < SIZE && fromCol >= 0 && fromCol < SIZE;
        return inside && Boolean(grid[fromRow][fromCol]);
      }),
    );
  }

  // Samples a large rendering down to 8 x 8: `alpha` holds one coverage value
  // (0..255) per pixel of a square image of side `side`, a multiple of 8; a
  // cell is lit when its mean coverage reaches `threshold` percent.
  function sampleGrid(alpha, side, threshold) {
    const cell = side / SIZE;
    const grid = emptyGrid();
    for (let r = 0; r < SIZE; r++) {
      for (let c = 0; c < SIZE; c++) {
        let sum = 0;
        for (let y = r * cell; y < (r + 1) * cell; y++) {
          for (let x = c * cell; x < (c + 1) * cell; x++) sum += alpha[y * side + x];
        }
        const percent = (sum / (cell * cell * 255)) * 100;
        grid[r][c] = sum > 0 && percent >= threshold;
      }
    }
    return grid;
  }

  return {
    SIZE,
    MIN_CHARACTER_NUMBER,
    MAX_CHARACTER_NUMBER,
    DEFAULT_OPTIONS,
    OPTION_VALUES,
    normalizeOptions,
    emptyGrid,
    isGrid,
    copyGrid,
    pack,
    unpack,
    formatLine,
    parseLine,
    parseCharacterNumber,
    batchNumbersError,
    formatFontFile,
    invert,
    shift,
    sampleGrid,
  };
});
