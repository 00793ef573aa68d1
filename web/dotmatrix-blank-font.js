// A TrueType font in which every character is a blank glyph of one fixed
// advance. The page puts one after the family list of a font of the system,
// so a character that list lacks is drawn with nothing instead of being
// borrowed from some other font; two such fonts of different advances tell
// whether a character came from the list (it measures the same with both)
// or fell through to the blank (it does not). Built here rather than
// shipped, so the page stays a few text files; a classic script, shared with
// the Node tests like the other modules.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixBlankFont = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const UNITS_PER_EM = 1000;
  const ASCENDER = 800;
  const DESCENDER = -200;
  const GLYPH_COUNT = 2; // .notdef and the blank every character maps to
  const BLANK_GLYPH = 1;
  // Browsers refuse a font whose glyf table is empty, so .notdef, which no
  // character maps to, is a small triangle.
  const NOTDEF = [
    [0, 0],
    [100, 0],
    [0, 100],
  ];
  // Surrogates are no characters; a cmap group may not cover them.
  const GROUPS = [
    [0x0000, 0xd7ff],
    [0xe000, 0x10ffff],
  ];

  function writer(length) {
    const bytes = new Uint8Array(length);
    const view = new DataView(bytes.buffer);
    let at = 0;
    const put = (size, setter) => (value) => {
      setter.call(view, at, value);
      at += size;
    };
    return {
      bytes,
      u8: put(1, view.setUint8),
      u16: put(2, view.setUint16),
      i16: put(2, view.setInt16),
      u32: put(4, view.setUint32),
      zeros(count) {
        at += count;
      },
    };
  }

  function head() {
    const w = writer(54);
    w.u32(0x00010000); // version
    w.u32(0x00010000); // fontRevision
    w.u32(0); // checkSumAdjustment, set once the whole file is known
    w.u32(0x5f0f3cf5); // magicNumber
    w.u16(0x0003); // flags: baseline and left side bearing at 0
    w.u16(UNITS_PER_EM);
    for (let i = 0; i < 2; i++) {
      w.u32(0); // created, then modified: 2024-01-01 in seconds since 1904
      w.u32(3786912000);
    }
    w.zeros(4); // xMin, yMin
    w.i16(100); // xMax
    w.i16(100); // yMax
    w.u16(0); // macStyle
    w.u16(8); // lowestRecPPEM
    w.i16(2); // fontDirectionHint
    w.i16(0); // indexToLocFormat: short offsets
    w.i16(0); // glyphDataFormat
    return w.bytes;
  }

  function hhea(advance) {
    const w = writer(36);
    w.u32(0x00010000);
    w.i16(ASCENDER);
    w.i16(DESCENDER);
    w.i16(0); // lineGap
    w.u16(advance); // advanceWidthMax
    w.zeros(6); // minLeftSideBearing, minRightSideBearing, xMaxExtent
    w.i16(1); // caretSlopeRise
    w.zeros(4); // caretSlopeRun, caretOffset
    w.zeros(8); // reserved
    w.i16(0); // metricDataFormat
    w.u16(1); // numberOfHMetrics: every glyph takes the one advance
    return w.bytes;
  }

  function maxp() {
    const w = writer(32);
    w.u32(0x00010000);
    w.u16(GLYPH_COUNT);
    w.u16(NOTDEF.length); // maxPoints
    w.u16(1); // maxContours
    w.zeros(4); // composite points and contours
    w.u16(2); // maxZones
    w.zeros(18);
    return w.bytes;
  }

  function hmtx(advance) {
    const w = writer(4 + 2 * (GLYPH_COUNT - 1));
    w.u16(advance);
    return w.bytes; // left side bearings all 0
  }

  // One closed contour of straight lines, every point on the curve; padded
  // to an even length, as short loca offsets count in words.
  function glyf() {
    const w = writer(2 * Math.ceil((12 + 2 + NOTDEF.length * 5) / 2));
    w.i16(1); // numberOfContours
    w.zeros(4); // xMin, yMin
    w.i16(100); // xMax
    w.i16(100); // yMax
    w.u16(NOTDEF.length - 1); // endPtsOfContours
    w.u16(0); // instructionLength
    for (let i = 0; i < NOTDEF.length; i++) w.u8(0x01); // on curve, 16-bit deltas
    let previous = [0, 0];
    for (const axis of [0, 1]) {
      previous = [0, 0];
      for (const point of NOTDEF) {
        w.i16(point[axis] - previous[axis]);
        previous = point;
      }
    }
    return w.bytes;
  }

  // .notdef holds the triangle, the blank glyph after it holds nothing.
  function loca(glyfLength) {
    const w = writer(2 * (GLYPH_COUNT + 1));
    w.u16(0);
    for (let i = 0; i < GLYPH_COUNT; i++) w.u16(glyfLength / 2);
    return w.bytes;
  }

  // Format 13: each group maps a whole range to one glyph.
  function cmap() {
    const length = 16 + 12 * GROUPS.length;
    const w = writer(12 + length);
    w.u16(0); // version
    w.u16(1); // numTables
    w.u16(3); // Windows
    w.u16(10); // Unicode, full repertoire
    w.u32(12);
    w.u16(13);
    w.u16(0);
    w.u32(length);
    w.u32(0); // language
    w.u32(GROUPS.length);
    for (const [first, last] of GROUPS) {
      w.u32(first);
      w.u32(last);
      w.u32(BLANK_GLYPH);
    }
    return w.bytes;
  }

  function name(family) {
    const strings = [family, 'Regular'].map((text) => Array.from(text, (ch) => ch.charCodeAt(0)));
    const storage = 6 + 12 * strings.length;
    const w = writer(storage + strings.reduce((sum, s) => sum + 2 * s.length, 0));
    w.u16(0);
    w.u16(strings.length);
    w.u16(storage);
    let offset = 0;
    strings.forEach((units, i) => {
      w.u16(3); // Windows
      w.u16(1); // Unicode BMP
      w.u16(0x409); // English
      w.u16(i + 1); // 1: family, 2: subfamily
      w.u16(2 * units.length);
      w.u16(offset);
      offset += 2 * units.length;
    });
    for (const units of strings) units.forEach(w.u16);
    return w.bytes;
  }

  function os2(advance) {
    const w = writer(96);
    w.u16(4); // version
    w.i16(advance); // xAvgCharWidth
    w.u16(400); // usWeightClass
    w.u16(5); // usWidthClass
    w.u16(0); // fsType: installable
    w.zeros(20); // sub- and superscript, strikeout
    w.i16(0); // sFamilyClass
    w.zeros(10); // panose
    w.zeros(16); // ulUnicodeRange1-4
    for (const ch of 'QRVN') w.u8(ch.charCodeAt(0)); // achVendID
    w.u16(0x0040); // fsSelection: regular
    w.u16(0x0000); // usFirstCharIndex
    w.u16(0xffff); // usLastCharIndex
    w.i16(ASCENDER);
    w.i16(DESCENDER);
    w.i16(0); // sTypoLineGap
    w.u16(ASCENDER); // usWinAscent
    w.u16(-DESCENDER); // usWinDescent
    w.zeros(8); // ulCodePageRange1-2
    w.zeros(4); // sxHeight, sCapHeight
    w.u16(0); // usDefaultChar
    w.u16(0x20); // usBreakChar
    w.u16(0); // usMaxContext
    return w.bytes;
  }

  function post() {
    const w = writer(32);
    w.u32(0x00030000); // no glyph names
    w.u32(0); // italicAngle
    w.i16(-100); // underlinePosition
    w.i16(50); // underlineThickness
    return w.bytes;
  }

  function checksum(bytes) {
    const padded = new Uint8Array(Math.ceil(bytes.length / 4) * 4);
    padded.set(bytes);
    const view = new DataView(padded.buffer);
    let sum = 0;
    for (let i = 0; i < padded.length; i += 4) sum = (sum + view.getUint32(i)) >>> 0;
    return sum;
  }

  // The whole font file: the tables in tag order, each on a 4-byte boundary.
  function blankFont(family, advance) {
    const tables = {
      'OS/2': os2(advance),
      cmap: cmap(),
      glyf: glyf(),
      head: head(),
      hhea: hhea(advance),
      hmtx: hmtx(advance),
      loca: loca(glyf().length),
      maxp: maxp(),
      name: name(family),
      post: post(),
    };
    const tags = Object.keys(tables).sort();
    const directory = 12 + 16 * tags.length;
    let length = directory;
    const offsets = tags.map((tag) => {
      const at = length;
      length += Math.ceil(tables[tag].length / 4) * 4;
      return at;
    });
    const w = writer(length);
    const power = 2 ** Math.floor(Math.log2(tags.length));
    w.u32(0x00010000);
    w.u16(tags.length);
    w.u16(power * 16); // searchRange
    w.u16(Math.log2(power)); // entrySelector
    w.u16(tags.length * 16 - power * 16); // rangeShift
    tags.forEach((tag, i) => {
      for (const ch of tag) w.u8(ch.charCodeAt(0));
      w.u32(checksum(tables[tag]));
      w.u32(offsets[i]);
      w.u32(tables[tag].length);
    });
    tags.forEach((tag, i) => w.bytes.set(tables[tag], offsets[i]));
    const headAt = offsets[tags.indexOf('head')];
    new DataView(w.bytes.buffer).setUint32(headAt + 8, (0xb1b0afba - checksum(w.bytes)) >>> 0);
    return w.bytes;
  }

  return { blankFont, UNITS_PER_EM };
});
