// The display's Intel HEX file read back into characters: the records by
// the rules the tool's --hex reader keeps, then the eight bytes at each
// character number's slot. A classic script shared with the Node tests,
// like the packing module.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixHex = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const SIZE = 8;
  const MAX_CHARACTER_NUMBER = 5119;
  const SLOT_SPACE = 0x10000; // the addresses character slots reach
  const DATA = 0x00;
  const END_OF_FILE = 0x01;
  const SEGMENT_BASE = 0x02;
  const LINEAR_BASE = 0x04;
  const LAST_TYPE = 0x05;
  const FRAME_BYTES = 5; // length, two address bytes, type, checksum
  // Where a slot holds only some of its bytes, the others read as erased
  // memory does.
  const UNWRITTEN = 0xff;

  // The tool's own words for a line that is not a valid record.
  const PROBLEMS = Object.freeze({
    noColon: "不以 ':' 开头。",
    notHexDigit: '含有不是十六进制数字的字符。',
    oddDigitCount: '十六进制数字的个数是奇数。',
    lengthMismatch: '长度字节与记录的字节数不符。',
    badChecksum: '校验和错误。',
    unknownType: '未知的记录类型。',
    lengthForType: '记录长度与记录类型不符。',
    afterEndOfFile: '位于文件结束记录之后。',
  });

  // Worded as the tool words it, naming the file as the tool names the
  // path it was given.
  function lineError(line, problem, name) {
    return { line, problem, message: `hex 文件 '${name}' 第 ${line} 行：${PROBLEMS[problem]}` };
  }

  // The length a record of the type must have; -1 for any.
  function requiredLength(type) {
    if (type === DATA) return -1;
    if (type === END_OF_FILE) return 0;
    if (type === SEGMENT_BASE || type === LINEAR_BASE) return 2;
    return 4; // start addresses
  }

  // The record's bytes, or the name of what is wrong with it, checked in
  // the order the tool checks.
  function decodeRecord(text) {
    if (text[0] !== ':') return 'noColon';
    const digits = text.slice(1);
    if (!/^[0-9A-Fa-f]*$/.test(digits)) return 'notHexDigit';
    if (digits.length % 2 !== 0) return 'oddDigitCount';
    const bytes = new Uint8Array(digits.length / 2);
    for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(digits.substr(2 * i, 2), 16);
    if (bytes.length < FRAME_BYTES || bytes[0] + FRAME_BYTES !== bytes.length) return 'lengthMismatch';
    if (bytes.reduce((sum, b) => sum + b, 0) & 0xff) return 'badChecksum';
    const type = bytes[3];
    if (type > LAST_TYPE) return 'unknownType';
    const length = requiredLength(type);
    if (length >= 0 && bytes[0] !== length) return 'lengthForType';
    return bytes;
  }

  // The lines as the tool splits them: at LF, a CR before it dropped.
  function fileLines(text) {
    const lines = text.split('\n');
    for (let i = 0; i < lines.length - 1; i++) {
      if (lines[i].endsWith('\r')) lines[i] = lines[i].slice(0, -1);
    }
    if (lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  // The memory the file describes: the bytes below 64 KiB, where character
  // slots lie, and the addresses of the others. A later record's byte wins
  // over an earlier one's at the same address.
  function emptyMemory() {
    return { low: new Uint8Array(SLOT_SPACE), written: new Uint8Array(SLOT_SPACE), high: new Set() };
  }

  function store(memory, address, value) {
    if (address < SLOT_SPACE) {
      memory.low[address] = value;
      memory.written[address] = 1;
    } else {
      memory.high.add(address);
    }
  }

  // Reads the text of the hex file `name` (each byte one character, as
  // latin1 gives it); returns {memory} or {error: {line, problem, message}}.
  function readHexFile(text, name = 'display.hex') {
    const memory = emptyMemory();
    let segmentBase = 0;
    let linearBase = 0;
    let ended = false;
    const lines = fileLines(String(text));
    for (let i = 0; i < lines.length; i++) {
      if (lines[i] === '') continue;
      const record = decodeRecord(lines[i]);
      if (typeof record === 'string') return { error: lineError(i + 1, record, name) };
      if (ended) return { error: lineError(i + 1, 'afterEndOfFile', name) };
      const type = record[3];
      const value = (record[4] << 8) | record[5];
      if (type === END_OF_FILE) ended = true;
      else if (type === SEGMENT_BASE) segmentBase = value * 16;
      else if (type === LINEAR_BASE) linearBase = value * 0x10000;
      else if (type === DATA) {
        const start = linearBase + segmentBase + ((record[1] << 8) | record[2]);
        for (let k = 0; k < record[0]; k++) store(memory, start + k, record[4 + k]);
      }
    }
    return { memory };
  }

  // The tool's rule: numbers 1 to 9 take slots 1 to 9, from 10 on the tens
  // count in sixteens (slot 16 * tens + units + 1); slot s starts at 8(s - 1).
  function characterAddress(number) {
    const slot = number <= 9 ? number : 16 * Math.floor(number / 10) + (number % 10) + 1;
    return SIZE * (slot - 1);
  }

  // The rule in the user's words: where the character of that number goes
  // in the display's memory.
  function slotText(number) {
    const address = characterAddress(number);
    const hex = address.toString(16).toUpperCase().padStart(4, '0');
    return `字位 ${address / SIZE + 1}，地址 0x${hex}`;
  }

  // The character whose slot holds the address, or null for an address in
  // no slot.
  function numberAt(address) {
    if (address < 0 || address >= SLOT_SPACE) return null;
    const slot = Math.floor(address / SIZE);
    const tens = slot >> 4;
    const units = slot & 15;
    const number = tens === 0 ? (units <= 8 ? units + 1 : null) : units <= 9 ? 10 * tens + units : null;
    return number !== null && number <= MAX_CHARACTER_NUMBER ? number : null;
  }

  // Every character whose slot holds at least one byte, in number order,
  // with its eight bytes; how many of them lack some of their bytes, and how
  // many bytes lie outside every slot.
  function characterSheet(memory) {
    const characters = [];
    let incomplete = 0;
    let inSlots = 0;
    for (let number = 1; number <= MAX_CHARACTER_NUMBER; number++) {
      const address = characterAddress(number);
      let count = 0;
      const bytes = [];
      for (let k = 0; k < SIZE; k++) {
        const written = memory.written[address + k] === 1;
        count += written ? 1 : 0;
        bytes.push(written ? memory.low[address + k] : UNWRITTEN);
      }
      if (count === 0) continue;
      inSlots += count;
      if (count < SIZE) incomplete++;
      characters.push({ number, bytes });
    }
    const lowCount = memory.written.reduce((sum, w) => sum + w, 0);
    return { characters, incomplete, outside: lowCount - inSlots + memory.high.size };
  }

  return { PROBLEMS, UNWRITTEN, readHexFile, characterAddress, slotText, numberAt, characterSheet };
});
