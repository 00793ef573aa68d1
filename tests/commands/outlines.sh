#!/usr/bin/env bash
# quorvane glyphs --outlines against FreeType called directly (the
# reference program beside this script): each glyph drawn from an outline
# is FreeType's own monochrome rendering at the largest size, from the one
# asked for down, at which it fits 8 x 8, compared up to placement, so that
# no lit dot is lost. A handful of WenQuanYi Micro Hei's glyphs; Misaki
# Gothic's bitmaps with Micro Hei for the rest of gb2312-1 (2370 and 1385 in
# the map); AR PL SungtiL GB, 1712 of whose gb2312-1 glyphs are larger than
# 8 x 8 at 8 pixels; --outline-size at both ends of its range; the refusal
# of an outline font without --outlines, and of a 16-pixel PCF with it.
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

# same_as_freetype BATCH FONT SIZE CODE_POINTS_FILE [MAP FONT_NAME]: each
# character of the batch output (numbered from 1 in the file's order; with
# a map, only those the map gives to FONT_NAME) is FreeType's rendering of
# FONT at SIZE, or at the largest size below where that is larger than
# 8 x 8, the same dots up to where they sit on the grid. Prints how many
# were drawn smaller.
same_as_freetype() {
  python3 - "$reference" "$@" <<'PY'
import subprocess, sys
reference, batch, font, size, points_file = sys.argv[1:6]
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

def ink(rows):
    """The lit dots' pattern cut to its box, as a tuple of strings."""
    lit = [(y, x) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "#"]
    if not lit:
        return ()
    top, bottom = min(y for y, _ in lit), max(y for y, _ in lit)
    left, right = min(x for _, x in lit), max(x for _, x in lit)
    return tuple(rows[y][left:right + 1] for y in range(top, bottom + 1))

def freetype(ppem, codes):
    out = subprocess.run([reference, font, str(ppem)] + codes, check=True,
                         capture_output=True, text=True).stdout.split("\n")
    glyphs, i = {}, 0
    while i < len(out) and out[i]:
        head = out[i].split()
        assert head[1] != "none", out[i]
        width, height = int(head[1]), int(head[2])
        glyphs[int(head[0][2:], 16)] = (width, height, out[i + 1:i + 1 + height])
        i += 1 + height
    return glyphs

left = {n: int(points[n - 1], 16) for n in wanted}
smaller = 0
bad = []
for ppem in range(int(size), 0, -1):
    if not left:
        break
    rendered = freetype(ppem, ["%X" % c for c in sorted(set(left.values()))])
    for n, code in list(left.items()):
        width, height, rows = rendered[code]
        if width > 8 or height > 8:
            continue
        grid = ["".join("#" if byte & (0x80 >> x) else "." for x in range(8))
                for byte in drawn[n]]
        if ink(grid) != ink(rows):
            bad.append("U+%X at %d: %s, FreeType %s" % (code, ppem, grid, rows))
        smaller += ppem != int(size)
        del left[n]
if left or bad:
    sys.exit("never fitted: %s; differ: %s" % (sorted(left.values())[:5], bad[:3]))
print(smaller)
PY
}

name="a handful of WenQuanYi Micro Hei's glyphs"
printf '%s\n' 6B22 8FCE 5149 4E34 4E2D 56FD 41 67 >handful.txt
run wqy-microhei.ttc --outlines --chars U+6B22,U+8FCE,U+5149,U+4E34,U+4E2D,U+56FD,U+41,U+67
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
[ "$(same_as_freetype stdout wqy-microhei.ttc 8 handful.txt)" = 0 ] || fail "not FreeType's glyphs at 8 pixels"
said stderr "字体 'wqy-microhei.ttc'：8 个字符由轮廓按 8 点字号画出。"

name="Misaki's bitmaps, then Micro Hei's outlines"
run misaki_gothic.ttf wqy-microhei.ttc --outlines --chars gb2312-1 --map map.tsv
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
[ "$(grep -c '^0x' stdout)" = 3755 ] || fail "$(grep -c '^0x' stdout) characters, not 3755"
[ "$(cut -f6 map.tsv | sort | uniq -c | tr -s ' ' | tr '\n' ';')" = \
  " 1 font; 2370 misaki_gothic.ttf; 1385 wqy-microhei.ttc;" ] ||
  fail "fonts in the map: $(cut -f6 map.tsv | sort | uniq -c | tr '\n' ';')"
said stderr "字体 'wqy-microhei.ttc'：1385 个字符由轮廓按 8 点字号画出。"
[ "$(same_as_freetype stdout wqy-microhei.ttc 8 gb2312-1.txt map.tsv wqy-microhei.ttc)" = 0 ] ||
  fail "Micro Hei's glyphs are not FreeType's at 8 pixels"
mv stdout both.txt
# Misaki's glyphs are its bitmaps, as Misaki alone gives them.
run misaki_gothic.ttf --chars gb2312-1 --skip-missing
awk 'NR == FNR { if ($6 == "misaki_gothic.ttf") keep[$1] = 1; next }
     FNR % 2 == 1 { take = ($0 in keep) } take' FS='\t' map.tsv both.txt >misaki-part.txt
cmp -s stdout misaki-part.txt || fail "Misaki's glyphs differ from Misaki alone"

name="AR PL SungtiL GB: glyphs larger than 8 x 8 drawn smaller, whole"
run gbsn00lp.ttf --outlines --chars gb2312-1
status=$?
[ "$status" = 0 ] || fail "status $status: $(cat stderr)"
smaller=$(same_as_freetype stdout gbsn00lp.ttf 8 gb2312-1.txt) || fail "$smaller"
[ "$smaller" = 1712 ] || fail "$smaller drawn smaller by FreeType's measure, not 1712"
said stderr "字体 'gbsn00lp.ttf'：3755 个字符由轮廓按 8 点字号画出，其中 1712 个在 8 点时大于 8 × 8，按放得下的最大字号画出。"

# SIZE STATUS: --outline-size at and beyond both ends of its range.
while read -r size want; do
  name="--outline-size $size"
  run gbsn00lp.ttf --outlines --outline-size "$size" --chars U+4E00-U+4E2F --skip-missing
  status=$?
  [ "$status" = "$want" ] || fail "status $status, not $want: $(cat stderr)"
  if [ "$want" = 0 ]; then
    printf '%X\n' $(seq $((0x4E00)) $((0x4E2F))) >range.txt
    smaller=$(same_as_freetype stdout gbsn00lp.ttf "$size" range.txt) || fail "$smaller"
    grep -q "$(gbk "按 $size 点字号画出")" stderr || fail "stderr: $(iconv -f GBK -t UTF-8 <stderr)"
  else
    head -n 1 stderr >usage
    said usage "--outline-size 须为 6 到 12 之间的数字，而不是 '$size'。"
    [ ! -s stdout ] || fail "wrote: $(head -2 stdout)"
  fi
done <<'TABLE'
5 2
6 0
12 0
13 2
TABLE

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
