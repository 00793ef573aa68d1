// The characters 整套加入 is asked for, written as the `quorvane glyphs`
// command takes them: parts joined by commas, each a code point (U+4E2D), a
// range (U+4E00-U+61FE), a named set (gb2312-1, gb2312-2) or literal text;
// a character given twice keeps its first place. And the skipped characters
// written back in the same syntax, runs of code points as ranges. A classic
// script shared with the Node tests, like the packing module.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixCharsets = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const MAX_CODE_POINT = 0x10ffff;
  const RANGE = /^U\+([0-9A-Fa-f]{1,6})\s*(?:(?:-|–|~|\.\.)\s*(?:U\+)?([0-9A-Fa-f]{1,6}))?$/i;
  const NAMED = /^gb2312-(\S*)$/i;
  const CODE_POINT_PREFIX = /^U\+/i;

  // GB2312's hanzi by level, as 区 (rows) of 94 位: level 1 fills rows 16 to
  // 55, whose last five places are empty; level 2 fills rows 56 to 87.
  const GB2312_LEVELS = {
    1: { firstRow: 16, lastRow: 55, lastRowCells: 89 },
    2: { firstRow: 56, lastRow: 87, lastRowCells: 94 },
  };
  const levelCache = new Map();

  // The level's hanzi in 区位 order, as code points, decoded from their GB2312
  // bytes (0xA0 + 区, 0xA0 + 位) by the platform's GBK decoder, of which GB2312
  // is a part: the table is the encoding's own, not a copy of it.
  function gb2312Hanzi(level) {
    if (levelCache.has(level)) return levelCache.get(level);
    const { firstRow, lastRow, lastRowCells } = GB2312_LEVELS[level];
    const bytes = [];
    for (let row = firstRow; row <= lastRow; row++) {
      const cells = row === lastRow ? lastRowCells : 94;
      for (let cell = 1; cell <= cells; cell++) bytes.push(0xa0 + row, 0xa0 + cell);
    }
    const text = new TextDecoder('gbk', { fatal: true }).decode(new Uint8Array(bytes));
    const codePoints = Array.from(text, (character) => character.codePointAt(0));
    levelCache.set(level, codePoints);
    return codePoints;
  }

  // One part as {from, to} (a range), {list} (code points) or {error}.
  function readPart(part) {
    const range = RANGE.exec(part);
    if (range) {
      const from = parseInt(range[1], 16);
      const to = range[2] === undefined ? from : parseInt(range[2], 16);
      if (to < from || to > MAX_CODE_POINT) {
        return { error: `范围 ${part} 无效：须从小到大，不超过 U+10FFFF。` };
      }
      return { from, to };
    }
    // U+ says a code point or a range is meant: one that does not parse is
    // a mistake to name, not text to add.
    if (CODE_POINT_PREFIX.test(part)) {
      return { error: `范围 ${part} 无效：须如 U+4E2D 或 U+4E00-U+61FE。` };
    }
    const named = NAMED.exec(part);
    if (named) {
      if (!GB2312_LEVELS[named[1]]) return { error: `没有字符集 ${part}：可用的是 gb2312-1 和 gb2312-2。` };
      try {
        return { list: gb2312Hanzi(Number(named[1])) };
      } catch (error) {
        return { error: `这个浏览器不能解码 GBK，无法列出字符集 ${part}。` };
      }
    }
    return { list: Array.from(part, (character) => character.codePointAt(0)) };
  }

  // How many distinct code points the parts hold, from their ranges merged,
  // so that a huge range is counted (and refused) without being listed.
  function distinctCount(parts) {
    const spans = [];
    for (const part of parts) {
      if (part.list) for (const codePoint of part.list) spans.push([codePoint, codePoint]);
      else spans.push([part.from, part.to]);
    }
    spans.sort((a, b) => a[0] - b[0]);
    let count = 0;
    let reached = -1; // the highest code point counted so far
    for (const [from, to] of spans) {
      if (to > reached) {
        count += to - Math.max(from, reached + 1) + 1;
        reached = to;
      }
    }
    return count;
  }

  function listed(parts) {
    const seen = new Set();
    for (const part of parts) {
      if (part.list) {
        for (const codePoint of part.list) seen.add(codePoint);
      } else {
        for (let codePoint = part.from; codePoint <= part.to; codePoint++) seen.add(codePoint);
      }
    }
    return Array.from(seen);
  }

  // Returns {count, at(i)}, the code points listed only when first asked
  // for, or {error}. Spaces around a part are not part of it, and an empty
  // part adds nothing.
  function parseCharacterSet(text) {
    const parts = [];
    for (const written of String(text).split(',')) {
      const part = written.trim();
      const read = readPart(part);
      if (read.error) return { error: read.error };
      parts.push(read);
    }
    const count = distinctCount(parts);
    if (count === 0) {
      return { error: '请填要加入的字符：范围如 U+0020-U+007E，字符集 gb2312-1，或直接输入字符串。' };
    }
    let codePoints = null;
    return {
      count,
      at: (i) => {
        if (codePoints === null) codePoints = listed(parts);
        return codePoints[i];
      },
    };
  }

  function codePointLabel(codePoint) {
    return 'U+' + codePoint.toString(16).toUpperCase().padStart(4, '0');
  }

  // The values in their order as runs [first, last] of consecutive ones; a
  // run only goes upwards.
  function runsOf(values) {
    const runs = [];
    for (const value of values) {
      const last = runs[runs.length - 1];
      if (last && value === last[1] + 1) last[1] = value;
      else runs.push([value, value]);
    }
    return runs;
  }

  // The code points, in order, as parts of a set: a run of consecutive ones
  // as a range (U+4E04-U+4E06), joined by ", ", so that the text can be
  // pasted back into the field.
  function rangesText(codePoints) {
    return runsOf(codePoints)
      .map(([from, to]) => (from === to ? codePointLabel(from) : `${codePointLabel(from)}-${codePointLabel(to)}`))
      .join(', ');
  }

  // A character a reader can see: no control, format, private-use or
  // unassigned code point, no surrogate, no space.
  const UNSEEN = /[\p{C}\p{Z}]/u;
  function visibleCharacter(codePoint) {
    const character = String.fromCodePoint(codePoint);
    return UNSEEN.test(character) ? '' : character;
  }

  // The characters beside a run's code points: the one character, or the
  // first and the last of a range; empty when either cannot be seen.
  function runCharacters(from, to) {
    const first = visibleCharacter(from);
    const last = visibleCharacter(to);
    if (!first || !last) return '';
    return from === to ? first : `${first}…${last}`;
  }

  // A code point as the user is told of it: its label, and the character
  // beside it where it can be seen (U+554A 啊).
  function namedCodePoint(codePoint) {
    const character = visibleCharacter(codePoint);
    return character ? `${codePointLabel(codePoint)} ${character}` : codePointLabel(codePoint);
  }

  return {
    gb2312Hanzi,
    parseCharacterSet,
    runsOf,
    rangesText,
    codePointLabel,
    runCharacters,
    namedCodePoint,
  };
});
