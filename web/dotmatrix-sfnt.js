// TrueType and OpenType font files (TTF, OTF) and collections of them
// (TTC), told apart by their first bytes and read only as far as the page
// needs: the browser draws the font, but takes no collection, so a TTC's
// first font (the one `quorvane glyphs` reads) is copied out into a file of
// its own; and the font's family name, to say which font of a collection
// is in use. A classic script, as the other modules, loaded by the page and
// by the Node tests.
(function (root, factory) {
  const api = factory();
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.DotMatrixSfnt = api;
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const TRUETYPE = [0x00, 0x01, 0x00, 0x00];
  const TRUETYPE_APPLE = [0x74, 0x72, 0x75, 0x65]; // 'true'
  const OPENTYPE = [0x4f, 0x54, 0x54, 0x4f]; // 'OTTO'
  const COLLECTION = [0x74, 0x74, 0x63, 0x66]; // 'ttcf'
  const SFNT_HEADER = 12;
  const TABLE_RECORD = 16;

  class SfntError extends Error {}

  const startsWith = (bytes, magic) => magic.every((byte, i) => bytes[i] === byte);

  // 'TrueType', 'OpenType', 'TTC', or null for any other file.
  function sfntKind(bytes) {
    if (startsWith(bytes, TRUETYPE) || startsWith(bytes, TRUETYPE_APPLE)) return 'TrueType';
    if (startsWith(bytes, OPENTYPE)) return 'OpenType';
    if (startsWith(bytes, COLLECTION)) return 'TTC';
    return null;
  }

  function reader(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const inside = (offset, length) => {
      if (offset < 0 || length < 0 || offset + length > bytes.length) throw new SfntError('cut short');
    };
    return {
      u16(offset) {
        inside(offset, 2);
        return view.getUint16(offset);
      },
      u32(offset) {
        inside(offset, 4);
        return view.getUint32(offset);
      },
      inside,
    };
  }

  // The table records of the font whose directory starts at `offset`.
  function tableRecords(bytes, offset) {
    const read = reader(bytes);
    const count = read.u16(offset + 4);
    const records = [];
    for (let i = 0; i < count; i++) {
      const at = offset + SFNT_HEADER + i * TABLE_RECORD;
      const record = {
        at,
        tag: String.fromCharCode(...bytes.subarray(at, at + 4)),
        offset: read.u32(at + 8),
        length: read.u32(at + 12),
      };
      read.inside(record.offset, record.length);
      records.push(record);
    }
    return records;
  }

  // The number of fonts a collection holds.
  function faceCount(bytes) {
    return reader(bytes).u32(8);
  }

  // Font `index` of a collection as a font file of its own: its directory
  // and then its tables, each on a four-byte boundary, the offsets made to
  // match. Tables keep their checksums, which do not depend on where a
  // table lies.
  function collectionFace(bytes, index) {
    const read = reader(bytes);
    if (index >= faceCount(bytes)) throw new SfntError('no such face');
    const start = read.u32(12 + 4 * index);
    const records = tableRecords(bytes, start);
    const directory = SFNT_HEADER + records.length * TABLE_RECORD;
    const padded = (length) => (length + 3) & ~3;
    const size = records.reduce((total, record) => total + padded(record.length), directory);
    const face = new Uint8Array(size);
    const out = new DataView(face.buffer);
    face.set(bytes.subarray(start, start + directory), 0);
    let at = directory;
    records.forEach((record, i) => {
      out.setUint32(SFNT_HEADER + i * TABLE_RECORD + 8, at);
      face.set(bytes.subarray(record.offset, record.offset + record.length), at);
      at += padded(record.length);
    });
    return face;
  }

  // The family name (name ID 1): the Windows Unicode one, in US English
  // where there is one; else a Macintosh Roman one; else ''.
  function familyName(bytes) {
    const records = tableRecords(bytes, 0);
    const table = records.find((record) => record.tag === 'name');
    if (!table) return '';
    const read = reader(bytes);
    const count = read.u16(table.offset + 2);
    const strings = table.offset + read.u16(table.offset + 4);
    const found = [];
    for (let i = 0; i < count; i++) {
      const at = table.offset + 6 + i * 12;
      const [platform, encoding, language, nameId, length, offset] = [0, 2, 4, 6, 8, 10].map((o) => read.u16(at + o));
      if (nameId !== 1) continue;
      read.inside(strings + offset, length);
      const text = bytes.subarray(strings + offset, strings + offset + length);
      if (platform === 3 && (encoding === 1 || encoding === 10)) {
        const rank = language === 0x0409 ? 0 : 1;
        found.push([rank, new TextDecoder('utf-16be').decode(text)]);
      } else if (platform === 1 && encoding === 0) {
        found.push([2, new TextDecoder('latin1').decode(text)]);
      }
    }
    found.sort((a, b) => a[0] - b[0]);
    return found.length ? found[0][1] : '';
  }

  // Reads a TrueType, OpenType or collection file: { kind, face, faces,
  // name }, face the bytes the browser is to load (a collection's first
  // font), faces how many the file holds; null when the file is none of
  // these or is cut short.
  function readSfnt(bytes) {
    const kind = sfntKind(bytes);
    if (!kind) return null;
    try {
      const face = kind === 'TTC' ? collectionFace(bytes, 0) : bytes;
      if (kind !== 'TTC') tableRecords(bytes, 0);
      const faces = kind === 'TTC' ? faceCount(bytes) : 1;
      return { kind, face, faces, name: familyName(face) };
    } catch (error) {
      if (error instanceof SfntError) return null;
      throw error;
    }
  }

  return { readSfnt, sfntKind, collectionFace, familyName };
});
