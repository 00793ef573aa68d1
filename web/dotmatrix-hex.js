// The display's Intel HEX file read back into characters: the records by
// the rules the tool's --hex reader keeps, fed in pieces of any size and
// kept for the character area alone, then the eight bytes at each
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

  // The tool's own words for a file that holds no line of a display file
  // (`show`'s reasons, after the file's name).
  const FILE_PROBLEMS = Object.freeze({
    emptyFile: '文件是空的，不是 hex 文件或批量输入。',
    binaryFile: '这是二进制文件，不是 hex 文件或批量输入。',
  });

  // Worded as the tool words it, naming the file as the tool names the
  // path it was given.
  function lineError(line, problem, name) {
    return { line, problem, message: `hex 文件 '${name}' 第 ${line} 行：${PROBLEMS[problem]}` };
  }

  function fileError(problem, name) {
    return { line: null, problem, message: `无法读取文件 '${name}'：${FILE_PROBLEMS[problem]}` };
  }

  // The length a record of the type must have; -1 for any.
  function requiredLength(type) {
    if (type === DATA) return -1;
    if (type === END_OF_FILE) return 0;
    if (type === SEGMENT_BASE || type === LINEAR_BASE) return 2;
    return 4; // start addresses
  }

  const COLON = 0x3a;
  const LF = 0x0a;
  const CR = 0x0d;
  // Each byte's value as a hex digit, -1 for a byte that is none.
  const DIGIT = new Int8Array(256).fill(-1);
  for (let d = 0; d < 16; d++) {
    DIGIT['0123456789abcdef'.charCodeAt(d)] = d;
    DIGIT['0123456789ABCDEF'.charCodeAt(d)] = d;
  }
  // The bytes `show` takes a file for binary by: controls other than the
  // white space and the Ctrl+Z of text files. And the white space that
  // leaves a file blank.
  const BINARY = new Uint8Array(256);
  for (let b = 0; b < 0x20; b++) BINARY[b] = '\t\n\v\f\r\x1a'.includes(String.fromCharCode(b)) ? 0 : 1;
  const BLANK = new Uint8Array(256);
  for (const c of ' \t\r\n\v\f') BLANK[c.charCodeAt(0)] = 1;
  const LONGEST_RECORD = 0xff + FRAME_BYTES;

  // Decodes the record in line[start, end) into `bytes`; returns the name of
  // what is wrong with it, checked in the order the tool checks, or null.
  // One pass over the digits: a bad digit anywhere wins over their count.
  function decodeRecord(line, start, end, bytes) {
    if (line[start] !== COLON) return 'noColon';
    const digits = end - start - 1;
    const count = digits >> 1;
    let bad = 0; // negative once a byte is no digit
    let sum = 0;
    for (let k = 0, i = start + 1; k < count; k++, i += 2) {
      const high = DIGIT[line[i]];
      const low = DIGIT[line[i + 1]];
      bad |= high | low;
      const b = (high << 4) | low;
      if (k < LONGEST_RECORD) bytes[k] = b;
      sum += b;
    }
    if (digits % 2 !== 0) bad |= DIGIT[line[end - 1]];
    if (bad < 0) return 'notHexDigit';
    if (digits % 2 !== 0) return 'oddDigitCount';
    if (count < FRAME_BYTES || bytes[0] + FRAME_BYTES !== count) return 'lengthMismatch';
    if (sum & 0xff) return 'badChecksum';
    const type = bytes[3];
    if (type > LAST_TYPE) return 'unknownType';
    const length = requiredLength(type);
    if (length >= 0 && bytes[0] !== length) return 'lengthForType';
    return null;
  }

  // The addresses at and above 64 KiB that the file's records give, as
  // sorted, disjoint runs [start, end): they are only counted, so a file
  // that fills them in order costs one run, not a byte each.
  function addRun(runs, start, end) {
    const last = runs.length - 1;
    if (last < 0 || start > runs[last][1]) {
      runs.push([start, end]);
      return;
    }
    if (start >= runs[last][0]) {
      runs[last][1] = Math.max(end, runs[last][1]);
      return;
    }
    let low = 0;
    let high = runs.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (runs[middle][1] < start) low = middle + 1;
      else high = middle;
    }
    let past = low;
    while (past < runs.length && runs[past][0] <= end) past++;
    if (past === low) {
      runs.splice(low, 0, [start, end]);
      return;
    }
    const merged = [Math.min(start, runs[low][0]), Math.max(end, runs[past - 1][1])];
    runs.splice(low, past - low, merged);
  }

  function runsLength(runs) {
    return runs.reduce((sum, [start, end]) => sum + end - start, 0);
  }

  // The memory the file describes: the bytes below 64 KiB, where character
  // slots lie, and the runs of addresses of the others. A later record's
  // byte wins over an earlier one's at the same address.
  function emptyMemory() {
    return { low: new Uint8Array(SLOT_SPACE), written: new Uint8Array(SLOT_SPACE), high: [] };
  }

  // Reads the hex file `name` fed to it in pieces of bytes, of any size
  // and cut anywhere, keeping only the character area; every line is
  // checked as the tool checks it. Lines are cut as the tool cuts them: at
  // LF, a CR before it dropped.
  function hexReader(name = 'display.hex') {
    const memory = emptyMemory();
    const bytes = new Uint8Array(LONGEST_RECORD);
    let segmentBase = 0;
    let linearBase = 0;
    let ended = false;
    let lineNumber = 0;
    let error = null; // the first bad line's
    // What show looks at before the lines: a byte no text has anywhere, or
    // nothing but blanks. Up to a bad line, every line was a record or
    // empty, neither binary nor blank: only from the bad line on is each
    // byte looked at.
    let binary = false;
    let blank = true;
    const pending = pendingLine(); // a line the end of a piece cut

    function takeData() {
      const start = linearBase + segmentBase + ((bytes[1] << 8) | bytes[2]);
      const end = start + bytes[0];
      const lowEnd = Math.min(end, SLOT_SPACE);
      for (let address = start, k = 4; address < lowEnd; address++, k++) {
        memory.low[address] = bytes[k];
        memory.written[address] = 1;
      }
      if (end > SLOT_SPACE) addRun(memory.high, Math.max(start, SLOT_SPACE), end);
    }

    function takeLine(line, start, end) {
      lineNumber++;
      if (start === end) return;
      const problem = decodeRecord(line, start, end, bytes);
      if (problem) {
        error = lineError(lineNumber, problem, name);
        return;
      }
      blank = false;
      if (ended) {
        error = lineError(lineNumber, 'afterEndOfFile', name);
        return;
      }
      const type = bytes[3];
      const value = (bytes[4] << 8) | bytes[5];
      if (type === END_OF_FILE) ended = true;
      else if (type === SEGMENT_BASE) segmentBase = value * 16;
      else if (type === LINEAR_BASE) linearBase = value * 0x10000;
      else if (type === DATA) takeData();
    }

    function look(piece, from) {
      for (let i = from; i < piece.length && !binary; i++) {
        const b = piece[i];
        if (BINARY[b]) binary = true;
        else if (blank && !BLANK[b]) blank = false;
      }
    }

    function lineEnd(line, start, newline) {
      return newline > start && line[newline - 1] === CR ? newline - 1 : newline;
    }

    function takePending(lineEnded) {
      const problem = pending.problem(lineEnded);
      if (problem) {
        lineNumber++;
        error = lineError(lineNumber, problem, name);
      } else {
        const end = lineEnded ? lineEnd(pending.bytes, 0, pending.length) : pending.length;
        takeLine(pending.bytes, 0, end);
      }
      if (error) {
        binary = binary || pending.binary;
        blank = blank && pending.blank;
      }
      pending.clear();
    }

    function feed(piece) {
      if (error) {
        look(piece, 0);
        return;
      }
      let start = 0;
      let newline = piece.indexOf(LF);
      if (pending.length > 0) {
        pending.append(piece, 0, newline < 0 ? piece.length : newline);
        if (newline < 0) return;
        takePending(true);
        start = newline + 1;
        if (error) {
          look(piece, start);
          return;
        }
        newline = piece.indexOf(LF, start);
      }
      while (newline >= 0) {
        takeLine(piece, start, lineEnd(piece, start, newline));
        if (error) {
          look(piece, start);
          return;
        }
        start = newline + 1;
        newline = piece.indexOf(LF, start);
      }
      pending.append(piece, start, piece.length);
    }

    // {memory}, or {error: {line, problem, message}}: a binary or blank
    // file named as such (line null), or the first bad line with its number.
    function finish() {
      // The last line, without a line end: a CR there is no line end.
      if (!error && pending.length > 0) takePending(false);
      if (binary) return { error: fileError('binaryFile', name) };
      if (blank) return { error: fileError('emptyFile', name) };
      return error ? { error } : { memory };
    }

    return { feed, finish };
  }

  // The bytes of a line cut by the end of a piece, gathered until its line
  // end comes. No record is longer than LONGEST_LINE: of a longer line only
  // what makes it wrong is kept, so a file of one endless line costs no
  // more than any other.
  const LONGEST_LINE = 1 + 2 * LONGEST_RECORD + 1; // with a CR
  function pendingLine() {
    const bytes = new Uint8Array(LONGEST_LINE);
    let length = 0;
    let first = 0;
    let last = 0;
    let notDigit = false; // a byte after the first and before the last
    let binary = false;
    let blank = true;

    function append(piece, from, to) {
      for (let i = from; i < to; i++) {
        const b = piece[i];
        if (BINARY[b]) binary = true;
        else if (!BLANK[b]) blank = false;
        if (length < LONGEST_LINE) bytes[length] = b;
        if (length === 0) first = b;
        else if (length >= 2 && DIGIT[last] < 0) notDigit = true;
        last = b;
        length++;
      }
    }

    // What is wrong with a line too long to be kept, checked in the order
    // decodeRecord checks; null for a line short enough to decode.
    function problem(lineEnded) {
      if (length <= LONGEST_LINE) return null;
      const droppedCR = lineEnded && last === CR;
      if (first !== COLON) return 'noColon';
      if (notDigit || (!droppedCR && DIGIT[last] < 0)) return 'notHexDigit';
      const digits = length - 1 - (droppedCR ? 1 : 0);
      return digits % 2 !== 0 ? 'oddDigitCount' : 'lengthMismatch';
    }

    return {
      bytes,
      get length() {
        return length;
      },
      get binary() {
        return binary;
      },
      get blank() {
        return blank;
      },
      append,
      problem,
      clear() {
        length = 0;
        notDigit = false;
        binary = false;
        blank = true;
      },
    };
  }

  // Reads the text of the hex file `name` whole (each byte one character,
  // as latin1 gives it); returns what hexReader's finish() does.
  function readHexFile(text, name = 'display.hex') {
    const reader = hexReader(name);
    const string = String(text);
    const bytes = new Uint8Array(string.length);
    for (let i = 0; i < string.length; i++) bytes[i] = string.charCodeAt(i) & 0xff;
    reader.feed(bytes);
    return reader.finish();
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
  // many bytes of the character area lie outside every slot. What lies past
  // the area is no part of the display's sheet, as show counts it: a chip's
  // image reads as its character area alone.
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
    return { characters, incomplete, outside: lowCount - inSlots };
  }

  return { PROBLEMS, FILE_PROBLEMS, UNWRITTEN, hexReader, readHexFile, characterAddress, slotText, numberAt, characterSheet };
});
