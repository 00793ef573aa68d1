#!/usr/bin/env bash
# quorvane glyphs --outlines against FreeType called directly (the
# reference program beside this script, FreeType's own anti-aliased
# rendering at 96 pixels per em): each glyph drawn from an outline lies
# inside its box, is never blank, and resembles the reference's ink scaled
# into the box, up to where it sits (no dot the reference fully inks left
# dark, no dot lit far from any ink). A handful of WenQuanYi Micro Hei's
# glyphs in the default box; Misaki Gothic's bitmaps with Micro Hei for the
# rest of gb2312-1 (2370 and 1385 in the map), inside Misaki's own box;
# the same inside --outline-box; a hanzi that needs the whole box drawn
# whole; AR PL SungtiL GB alone; --outline-size at both ends of its range,
# naming the glyphs drawn smaller; the usage errors; the refusal of an
# outline font without --outlines, and of a 16-pixel PCF with it.
#
#   outlines.sh REFERENCE MISAKI WQY GBSN COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../hex/common.sh
source "$here/../hex/common.sh"
reference=$1
misaki=$2
wqy=$3
gbsn=$4
shift 4
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C
cp "$misaki" misaki_gothic.ttf && cp "$wqy" wqy-microhei.ttc && cp "$gbsn" gbsn00lp.ttf || exit 1

run() { timeout 120 "${tool[@]}" glyphs "$@" >stdout 2>stderr; }

# The code points of gb2312-1, from Python's own codec, in GB2312's order.
python3 -c '
for hi in range(0xB0, 0xD8):
    for lo in range(0xA1, 0xFF if hi < 0xD7 else 0xFA):
        print("%X" % ord(bytes([hi, lo]).decode("gb2312")))' >gb2312-1.txt
[ "$(wc -l <gb2312-1.txt)" = 3755 ] || { echo "gb2312-1: $(wc -l <gb2312-1.txt) code points"; exit 1; }

# resembles BATCH FONT "W H X Y" CODE_POINTS_FILE [MAP FONT_NAME]: each
# character of the batch output (numbered from 1 in the file's order; with
# a map, only those the map gives to FONT_NAME) lies inside the box (W x H
# at column X, row Y), is not blank and resembles FreeType's rendering of
# FONT. Prints "N outside [...]; N blank [...]; worst E (U+XXXX); mean M",
# E and M the dots that differ from the reference.
resembles() {
  python3 - "$reference" "$@" <<'PY'
import subprocess, sys
# resembles REFERENCE BATCH FONT "W H X Y" POINTS_FILE [MAP FONT_NAME]
reference, batch, font, box, points_file = sys.argv[1:6]
bw, bh, bx, by = map(int, box.split())
points = open(points_file).read().split()
only = None
if len(sys.argv) > 6:
    only = set()
    for line in open(sys.argv[6], encoding="utf-8").read().splitlines()[1:]:
        cells = line.split("\t")
        if cells[5] == sys.argv[7]:
            only.add(int(cells[0]))
lines = open(batch).read().split("\n")
drawn = {int(lines[i]): [int(b, 16) for b in lines[i + 1].split(",")]
         for i in range(0, len(lines) - 1, 2)}
wanted = [n for n in sorted(drawn) if only is None or n in only]
PPEM = 96

def freetype(codes):
    out = subprocess.run([reference, font, str(PPEM)] + codes, check=True,
                         capture_output=True, text=True).stdout.split("\n")
    glyphs, i = {}, 0
    while i < len(out) and out[i]:
        head = out[i].split()
        assert head[1] != "none", out[i]
        w, h = int(head[1]), int(head[2])
        glyphs[int(head[0][2:], 16)] = [[int(r[2 * x:2 * x + 2], 16) for x in range(w)]
                                        for r in out[i + 1:i + 1 + h]]
        i += 1 + h
    return glyphs

def dots_of(grey):
    """The reference's ink, cut to its box, scaled to fit the box as the
    docs say (no larger than the box's height plus one per em), as the
    share of each dot under ink."""
    lit = [(y, x) for y, row in enumerate(grey) for x, g in enumerate(row) if g]
    top, bottom = min(y for y, _ in lit), max(y for y, _ in lit)
    left, right = min(x for _, x in lit), max(x for _, x in lit)
    w, h = right - left + 1, bottom - top + 1
    s = min(bw / w, bh / h, (bh + 1) / PPEM)
    cols, rows = -(-int(w * s * 1000) // 1000), -(-int(h * s * 1000) // 1000)
    cover = [[0.0] * max(cols, 1) for _ in range(max(rows, 1))]
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            g = grey[y][x]
            if g:
                dy, dx = min(int((y - top + 0.5) * s), rows - 1), min(int((x - left + 0.5) * s), cols - 1)
                cover[dy][dx] += g / 255 * s * s
    return cover

codes = {n: int(points[n - 1], 16) for n in wanted}
rendered = freetype(["%X" % c for c in sorted(set(codes.values()))])
outside, blank, errors = [], [], []
for n in wanted:
    rows = drawn[n]
    lit = {(y, x) for y in range(8) for x in range(8) if rows[y] & (0x80 >> x)}
    if any(not (bx <= x < bx + bw and by <= y < by + bh) for y, x in lit):
        outside.append("U+%X" % codes[n])
    if not lit:
        blank.append("U+%X" % codes[n])
        continue
    cover = dots_of(rendered[codes[n]])
    top, left = min(y for y, _ in lit), min(x for _, x in lit)
    def at(y, x):
        return cover[y][x] if 0 <= y < len(cover) and 0 <= x < len(cover[0]) else 0.0
    best = None
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            lost = sum(1 for y in range(len(cover)) for x in range(len(cover[0]))
                       if cover[y][x] >= 0.8 and (top + oy + y, left + ox + x) not in lit)
            stray = sum(1 for (y, x) in lit
                        if max(at(y - top - oy + a, x - left - ox + b)
                               for a in (-1, 0, 1) for b in (-1, 0, 1)) < 0.02)
            best = lost + stray if best is None else min(best, lost + stray)
    errors.append((best, "U+%X" % codes[n]))
worst = max(errors) if errors else (0, "")
mean = sum(e for e, _ in errors) / max(len(errors), 1)
print("%d outside %s; %d blank %s; worst %d (%s); mean %.2f" %
      (len(outside), outside[:5], len(blank), blank[:5], worst[0], worst[1], mean))
PY
}

# good SUMMARY: nothing outside, nothing blank, and at most 2 dots off the
# reference in any glyph, 0.5 on average.
good() {
  python3 -c '
import re, sys
m = re.match(r"0 outside \[\]; 0 blank \[\]; worst (\d+) \(.*\); mean ([0-9.]+)$", sys.argv[1])
sys.exit(0 if m and int(m.group(1)) <= 2 and float(m.group(2)) <= 0.5 else 1)' "$1"
}

name="a handful of WenQuanYi Micro Hei's glyphs, alone"
printf '%s\n' 6B22 8FCE 5149 4E34 4E2D 56FD 41 67 FF0C >handful.txt
run wqy-microhei.ttc --outlines --chars U+6B22,U+8FCE,U+5149,U+4E34,U+4E2D,U+56FD,U+41,U+67,U+FF0C
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
# Alone, the box is 7 x 7 at the top left: row 7 and column 7 stay dark.
summary=$(resembles stdout wqy-microhei.ttc "7 7 0 0" handful.txt)
good "$summary" || fail "$summary"
said stderr "字体 'wqy-microhei.ttc'：9 个字符由轮廓画在 7 × 7 的框内。"

name="Misaki's bitmaps, then Micro Hei's outlines in Misaki's box"
run misaki_gothic.ttf wqy-microhei.ttc --outlines --chars gb2312-1 --map map.tsv
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
[ "$(grep -c '^0x' stdout)" = 3755 ] || fail "$(grep -c '^0x' stdout) characters, not 3755"
[ "$(cut -f6 map.tsv | sort | uniq -c | tr -s ' ' | tr '\n' ';')" = \
  " 1 font; 2370 misaki_gothic.ttf; 1385 wqy-microhei.ttc;" ] ||
  fail "fonts in the map: $(cut -f6 map.tsv | sort | uniq -c | tr '\n' ';')"
said stderr "字体 'wqy-microhei.ttc'：1385 个字符由轮廓画在 7 × 7 的框内。"
mv stdout both.txt
# Misaki's glyphs are its bitmaps, as Misaki alone gives them.
run misaki_gothic.ttf --chars gb2312-1 --skip-missing
awk 'NR == FNR { if ($6 == "misaki_gothic.ttf") keep[$1] = 1; next }
     FNR % 2 == 1 { take = ($0 in keep) } take' FS='\t' map.tsv both.txt >misaki-part.txt
cmp -s stdout misaki-part.txt || fail "Misaki's glyphs differ from Misaki alone"
# Misaki's box, from its own glyphs: the rows and columns they light.
misaki_box=$(python3 -c '
import sys
lines = open(sys.argv[1]).read().split()
lit = [(y, x) for i in range(1, len(lines), 2)
       for y, b in enumerate(lines[i].split(",")) for x in range(8) if int(b, 16) & (0x80 >> x)]
top, left = min(y for y, _ in lit), min(x for _, x in lit)
print(max(x for _, x in lit) - left + 1, max(y for y, _ in lit) - top + 1, left, top)' stdout)
[ "$misaki_box" = "7 7 0 0" ] || fail "Misaki's box: $misaki_box"
summary=$(resembles both.txt wqy-microhei.ttc "$misaki_box" gb2312-1.txt map.tsv wqy-microhei.ttc)
good "$summary" || fail "Micro Hei beside Misaki: $summary"

name="--outline-box: the box asked for, used to its edges"
run misaki_gothic.ttf wqy-microhei.ttc --outlines --outline-box 5x6+2+1 --chars gb2312-1 --map map.tsv
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
said stderr "字体 'wqy-microhei.ttc'：1385 个字符由轮廓画在 5 × 6 的框内。"
summary=$(resembles stdout wqy-microhei.ttc "5 6 2 1" gb2312-1.txt map.tsv wqy-microhei.ttc)
good "$summary" || fail "$summary"
# Some glyph lights each of the box's edges: column 2 and 6, row 1 and 6.
edges=$(awk 'NR == FNR { if ($6 == "wqy-microhei.ttc") keep[$1] = 1; next }
     FNR % 2 == 1 { take = ($0 in keep); next } take { print }' FS='\t' map.tsv stdout |
  python3 -c '
import sys
rows = [[int(b, 16) for b in line.split(",")] for line in sys.stdin.read().split()]
print(any(r[1] for r in rows), any(r[6] for r in rows),
      any(b & 0x20 for r in rows for b in r), any(b & 0x02 for r in rows for b in r))')
[ "$edges" = "True True True True" ] || fail "the box's edges lit: $edges"

name="a hanzi whose outline needs the whole box is drawn whole"
for font in wqy-microhei.ttc gbsn00lp.ttf; do
  run "$font" --outlines --outline-box 8x8 --chars U+56FD
  # 国's frame: its top row whole, its outer columns whole, and ink on
  # the bottom row (a Song face's verticals reach below the frame).
  frame=$(sed -n 2p stdout | python3 -c '
import sys
rows = [int(b, 16) for b in sys.stdin.read().strip().split(",")]
print(rows[0] == 0xFF and rows[7] != 0 and all(r & 0x81 == 0x81 for r in rows))')
  [ "$frame" = True ] || fail "$font: 国 is cut: $(sed -n 2p stdout)"
done

name="AR PL SungtiL GB alone: inside 7 x 7, never blank"
run gbsn00lp.ttf --outlines --chars gb2312-1
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
summary=$(resembles stdout gbsn00lp.ttf "7 7 0 0" gb2312-1.txt)
case $summary in
  "0 outside []; 0 blank [];"*) ;;
  *) fail "$summary" ;;
esac
said stderr "字体 'gbsn00lp.ttf'：3755 个字符由轮廓画在 7 × 7 的框内。"

# SIZE STATUS SMALLER: --outline-size at and beyond both ends of its
# range, and what standard error says was drawn smaller: at 6 pixels per
# em every hanzi fits 7 x 7, at 12 none of U+4E00-U+4E2F does.
while read -r size want smaller; do
  name="--outline-size $size"
  run gbsn00lp.ttf --outlines --outline-size "$size" --chars U+4E00-U+4E2F --skip-missing
  status=$?
  [ "$status" = "$want" ] || fail "status $status, not $want: $(cat stderr)"
  if [ "$want" = 0 ]; then
    printf '%X\n' $(seq $((0x4E00)) $((0x4E2F))) >range.txt
    summary=$(resembles stdout gbsn00lp.ttf "7 7 0 0" range.txt)
    case $summary in
      "0 outside []; 0 blank [];"*) ;;
      *) fail "$summary" ;;
    esac
    count=$(grep -c '^0x' stdout)
    head -n 1 stderr >drawn
    if [ "$smaller" = none ]; then
      said drawn "字体 'gbsn00lp.ttf'：$count 个字符由轮廓按 $size 点字号画出。"
    else
      # The characters' ranges, from the batch's own numbers.
      ranges=$(python3 -c '
import sys
lines = open(sys.argv[1]).read().split()
points = [0x4E00 + int(n) - 1 for n in lines[0::2]]
runs, start = [], 0
for i in range(1, len(points) + 1):
    if i == len(points) or points[i] != points[i - 1] + 1:
        runs.append((points[start], points[i - 1])); start = i
print(", ".join("U+%04X %s" % (a, chr(a)) if a == b else
                "U+%04X-U+%04X %s…%s" % (a, b, chr(a), chr(b)) for a, b in runs))' stdout)
      said drawn "字体 'gbsn00lp.ttf'：$count 个字符由轮廓按 $size 点字号画出，其中 $count 个在 $size 点时放不进框，缩小画出：$ranges。"
    fi
  else
    head -n 1 stderr >usage
    said usage "--outline-size 须为 6 到 12 之间的数字，而不是 '$size'。"
    [ ! -s stdout ] || fail "wrote: $(head -2 stdout)"
  fi
done <<'TABLE'
5 2 -
6 0 none
12 0 all
13 2 -
TABLE

# BOX: --outline-box values it refuses, each named with what it takes.
while read -r box; do
  name="--outline-box $box"
  run wqy-microhei.ttc --outlines --outline-box "$box" --chars U+4E00
  status=$?
  [ "$status" = 2 ] || fail "status $status, not 2"
  head -n 1 stderr >usage
  said usage "--outline-box 须为 8 × 8 之内的框，形如 WxH 或 WxH+X+Y，而不是 '$box'。"
  [ ! -s stdout ] || fail "wrote: $(head -2 stdout)"
done <<'TABLE'
9x8
0x7
7x7+2+0
7x7+0+2
1x1+8+0
7x7+1
seven
TABLE

name="--outline-box without --outlines"
run wqy-microhei.ttc --outline-box 7x7 --chars U+4E00
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
head -n 1 stderr >usage
said usage "--outline-box 须与 --outlines 同时使用。"

name="--outline-size without --outlines"
run gbsn00lp.ttf --outline-size 8 --chars U+4E00
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
head -n 1 stderr >usage
said usage "--outline-size 须与 --outlines 同时使用。"

name="an outline font without --outlines"
run wqy-microhei.ttc --chars U+4E00 --map map2.tsv
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
said stderr "无法使用字体文件 'wqy-microhei.ttc'：这个字体只有轮廓，没有点阵。请选带 8 × 8 或更小点阵的字体。或加 --outlines 画出它的轮廓。"
[ ! -s stdout ] && [ ! -e map2.tsv ] || fail "wrote something"

name="a 16-pixel PCF, which has no outlines, with --outlines"
otf2bdf -p 16 -r 72 -l '19968_19970' misaki_gothic.ttf >misaki16.bdf 2>/dev/null
bdftopcf -o misaki16.pcf misaki16.bdf || exit 1
run misaki16.pcf --outlines --chars U+4E00
status=$?
[ "$status" = 2 ] || fail "status $status, not 2"
said stderr "无法使用字体文件 'misaki16.pcf'：这个字体没有 8 × 8 或更小的点阵，只有 15 × 16 点（宽 × 高）的点阵。请选 8 × 8 或更小的字体。"

exit "$failed"
