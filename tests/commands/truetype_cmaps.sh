#!/usr/bin/env bash
# Small TrueType fonts written byte by byte here, each taking one path of
# the character map, read by quorvane glyphs --outlines and by FreeType
# called directly (the reference program beside this script): a format 4
# segment that goes through the glyph array (idRangeOffset not 0), the
# last character of a format 12 group, and a full-Unicode map (3,10)
# chosen over the Basic-Plane one (3,1) that maps the same characters to
# other glyphs; and the largest of several bitmap strikes of at most 8
# pixels, given out of order among a larger one. Glyph k is a rectangle k dots wide and 8 high, so each
# character's row byte tells which glyph was drawn; what each must be is
# written here from the fonts' own maps.
#
#   truetype_cmaps.sh REFERENCE COMMAND...
set -u
reference=$1
shift
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C

failed=0
fail() {
  echo "FAILED: $name: $*"
  failed=1
}

python3 - "$work" <<'PY'
import struct, sys

def table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF

def sfnt(tables):
    tags = sorted(tables)
    n = len(tags)
    es = n.bit_length() - 1
    out = struct.pack(">IHHHH", 0x00010000, n, 16 << es, es, n * 16 - (16 << es))
    offset = 12 + 16 * n
    body = b""
    for tag in tags:
        data = tables[tag]
        out += struct.pack(">4sIII", tag.encode(), table_checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + body

def rectangle(width, height):
    # One contour, clockwise: (0,0) (0,h) (w,h) (w,0), all on the curve.
    data = struct.pack(">hhhhh", 1, 0, 0, width, height)
    data += struct.pack(">HH", 3, 0) + bytes([1, 1, 1, 1])
    data += struct.pack(">hhhh", 0, 0, width, 0)
    data += struct.pack(">hhhh", 0, height, 0, -height)
    return data

def format4(segments):
    # segments: (start, end, glyphs) with glyphs a list (through the glyph
    # array) or an int (the idDelta), sorted; the 0xFFFF one added.
    segments = segments + [(0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    ends, starts, deltas, offsets, array = [], [], [], [], []
    for i, (start, end, glyphs) in enumerate(segments):
        ends.append(end); starts.append(start)
        if isinstance(glyphs, list):
            deltas.append(0)
            offsets.append(2 * (count - i) + 2 * len(array))
            array.extend(glyphs)
        else:
            deltas.append(glyphs & 0xFFFF)
            offsets.append(0)
    es = count.bit_length() - 1
    body = struct.pack(">HHHH", count * 2, 2 << es, es, count * 2 - (2 << es))
    body += struct.pack(">%dH" % count, *ends) + b"\0\0"
    body += struct.pack(">%dH" % count, *starts)
    body += struct.pack(">%dH" % count, *deltas)
    body += struct.pack(">%dH" % count, *offsets)
    body += struct.pack(">%dH" % len(array), *array)
    return struct.pack(">HHH", 4, 6 + len(body), 0) + body

def format12(groups):
    body = b"".join(struct.pack(">III", *g) for g in groups)
    return struct.pack(">HHIII", 12, 0, 16 + len(body), 0, len(groups)) + body

def cmap(subtables):
    head = struct.pack(">HH", 0, len(subtables))
    offset = 4 + 8 * len(subtables)
    records, body = b"", b""
    for platform, encoding, data in subtables:
        records += struct.pack(">HHI", platform, encoding, offset + len(body))
        body += data
    return head + records + body

def font(subtables):
    glyphs = [b""] + [rectangle(2 * k, 16) for k in range(1, 8)]
    glyf, loca = b"", [0]
    for g in glyphs:
        glyf += g + b"\0" * (-len(g) % 4)
        loca.append(len(glyf))
    n = len(glyphs)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5,
                       0x000B, 16, 0, 0, 0, 0, 14, 16, 0, 6, 2, 1, 0)
    hhea = struct.pack(">Ihhh" + "H" + "hhh" + "hhh" + "hhhh" + "hH",
                       0x00010000, 16, 0, 0, 16, 0, 0, 14, 1, 0, 0, 0, 0, 0, 0, 0, n)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, n, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = b"".join(struct.pack(">Hh", 16, 0) for _ in range(n))
    return sfnt({"head": head, "hhea": hhea, "maxp": maxp, "hmtx": hmtx,
                 "loca": struct.pack(">%dI" % len(loca), *loca), "glyf": glyf,
                 "cmap": cmap(subtables),
                 "name": struct.pack(">HHH", 0, 0, 6),
                 "post": struct.pack(">IihhIIIII", 0x00030000, 0, 0, 0, 0, 0, 0, 0, 0)})

# Glyph k is a rectangle k dots wide and 8 high.
# Basic Plane alone: U+0041 by delta (glyph 4), U+4E00..U+4E02 through the
# glyph array (glyphs 3, 1, 2).
bmp = format4([(0x41, 0x41, 4 - 0x41), (0x4E00, 0x4E02, [3, 1, 2])])
open(sys.argv[1] + "/array.ttf", "wb").write(font([(3, 1, bmp)]))
# Both maps, the full-Unicode one giving other glyphs: U+0041 glyph 4,
# U+4E00..U+4E02 glyphs 5..7 (U+4E02 a group's last), U+1F600..U+1F601
# glyphs 1..2.
full = format12([(0x41, 0x41, 4), (0x4E00, 0x4E02, 5), (0x1F600, 0x1F601, 1)])
open(sys.argv[1] + "/full.ttf", "wb").write(font([(3, 1, bmp), (3, 10, full)]))

def line_metrics(ascender, descender, width):
    return struct.pack(">bbBbbbbbbbbb", ascender, descender, width, 1, 0, 0, 0, 0, 0, 0, 0, 0)

def strikes(sizes):
    # sizes: (ppem, rows of glyph 1..7 at that size): one index subtable of
    # format 1 per strike, images of format 1 (small metrics, bytes).
    ebdt = struct.pack(">HH", 2, 0)
    records, arrays = [], []
    for ppem, rows in sizes:
        start = len(ebdt)
        offsets = [0]
        for _ in range(1, 8):
            ebdt += struct.pack(">BBbbB", ppem, ppem, 0, ppem, ppem) + bytes(rows)
            offsets.append(len(ebdt) - start)
        subtable = struct.pack(">HHI", 1, 1, start) + struct.pack(">%dI" % len(offsets), *offsets)
        array = struct.pack(">HHI", 1, 7, 8) + subtable
        records.append((ppem, len(array)))
        arrays.append(array)
    eblc = struct.pack(">HHI", 2, 0, len(sizes))
    offset = len(eblc) + 48 * len(sizes)
    for (ppem, size), array in zip(records, arrays):
        eblc += struct.pack(">IIII", offset, size, 1, 0)
        eblc += line_metrics(ppem, 0, ppem) + line_metrics(ppem, 0, ppem)
        eblc += struct.pack(">HHBBBb", 1, 7, ppem, ppem, 1, 1)
        offset += size
    return eblc + b"".join(arrays), ebdt

def font_with(subtables, extra):
    data = font(subtables)
    # Rebuild with the extra tables: unpack the directory of the plain font.
    n = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(n):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = data[off:off + length]
    tables.update(extra)
    return sfnt(tables)

# Strikes of 6, 12, 8 and 7 pixels, in that order, each glyph's rows its
# own: 0x84, 0xFFF0, 0x81 and 0x82.
eblc, ebdt = strikes([(6, [0x84] * 6), (12, [0xFF, 0xF0] * 12), (8, [0x81] * 8), (7, [0x82] * 7)])
open(sys.argv[1] + "/strikes.ttf", "wb").write(font_with([(3, 1, format4([(0x41, 0x41, 4 - 0x41)]))], {"EBLC": eblc, "EBDT": ebdt}))
PY
[ -s array.ttf ] && [ -s full.ttf ] && [ -s strikes.ttf ] || { echo "the fonts were not written"; exit 1; }

# The row byte of a rectangle K dots wide, at the grid's left.
row() { printf '0x%02X' $(((0xFF00 >> $1) & 0xFF)); }

# check FONT CODE:WIDTH...: glyphs draws each code point as the glyph of
# that width, and so does FreeType.
check() {
  local font=$1 pair code width chars= expected= number=0
  shift
  for pair in "$@"; do
    code=${pair%%:*} width=${pair#*:}
    chars+=${chars:+,}U+$code
    number=$((number + 1))
    expected+="$number"$'\n'"$(row "$width")"
    for _ in 1 2 3 4 5 6 7; do expected+=",$(row "$width")"; done
    expected+=$'\n'
    # FreeType's own rendering: WIDTH dots wide, 8 rows.
    head -n 1 <("$reference" "$font" 8 "$code") | grep -qx "U+$(printf '%04X' "0x$code") $width 8" ||
      fail "FreeType draws U+$code: $("$reference" "$font" 8 "$code" | head -n 1)"
  done
  # The whole grid as the box: each rectangle, a full em tall and its
  # advance an em wide, then keeps its rows and its width in dots.
  timeout 60 "${tool[@]}" glyphs "$font" --outlines --outline-box 8x8 --chars "$chars" >stdout 2>stderr
  local status=$?
  [ "$status" = 0 ] || fail "status $status: $(cat stderr)"
  [ "$(cat stdout)" = "${expected%$'\n'}" ] || fail "drew: $(tr '\n' ' ' <stdout)"
}

name="a format 4 segment through the glyph array, beside one by delta"
check array.ttf 41:4 4E00:3 4E01:1 4E02:2
name="the full-Unicode map over the Basic-Plane one, a group's last character"
check full.ttf 41:4 4E00:5 4E01:6 4E02:7 1F600:1 1F601:2
name="past a group's last character"
timeout 60 "${tool[@]}" glyphs full.ttf --outlines --chars U+4E03,U+1F602 >stdout 2>stderr
[ "$?" = 1 ] || fail "status not 1"
grep -q 'U+4E03' <(iconv -f GBK -t UTF-8 stderr) && grep -q 'U+1F602' <(iconv -f GBK -t UTF-8 stderr) ||
  fail "stderr: $(iconv -f GBK -t UTF-8 stderr)"

name="the largest of several strikes of at most 8 pixels"
timeout 60 "${tool[@]}" glyphs strikes.ttf --chars U+41 >stdout 2>stderr
[ "$?" = 0 ] || fail "status not 0: $(cat stderr)"
[ "$(cat stdout)" = "$(printf '1\n0x81,0x81,0x81,0x81,0x81,0x81,0x81,0x81')" ] ||
  fail "drew: $(tr '\n' ' ' <stdout)"

exit $failed
