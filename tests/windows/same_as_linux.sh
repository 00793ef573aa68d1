#!/usr/bin/env bash
# The Windows glyphs reads FreeType's formats as the Linux build does: the
# same runs of both builds, each in a folder of its own holding the same
# files, end with the same status, the same texts (the Windows ones with
# CR LF line ends), the same display image as srec_cat reads it and the
# same map. Misaki Gothic's GB2312 level-1 hanzi into a display file with
# a Chinese name; a PCF that bdftopcf makes of Misaki's 8-pixel bitmaps,
# plain and gzip-compressed; fonts refused by their sizes: a 16-pixel PCF,
# a TrueType collection without strikes, and a PCF with a glyph below the
# grid, refused when asked for; two fonts; outline fonts drawn with
# --outlines: Misaki with WenQuanYi Micro Hei for the rest of gb2312-1, and
# AR PL SungtiL GB, whose glyphs larger than 8 x 8 are drawn smaller.
#
#   same_as_linux.sh LINUX_TOOL SREC_CAT MISAKI PLACED_BDF COMMAND...
set -u
linux_tool=$1
srec_cat=$2
misaki=$3
placed_bdf=$4
shift 4
tool=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failed=0
fail() {
  echo "$name: $*"
  failed=1
}
[ -x "$linux_tool" ] || {
  echo "no Linux build at $linux_tool to compare with (cmake --build --preset default)"
  exit 1
}

mkdir in
cp "$misaki" in/misaki_gothic.ttf || exit 1
cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc in/ || exit 1
cp /usr/share/fonts/truetype/arphic-gbsn00lp/gbsn00lp.ttf in/ || exit 1
/usr/bin/python3 "$placed_bdf" "$misaki" 8 19968 20479 >misaki8.bdf || exit 1
bdftopcf -o in/misaki8.pcf misaki8.bdf || exit 1
gzip -c in/misaki8.pcf >in/misaki8.pcf.gz
otf2bdf -p 16 -r 72 -l '19968_19970' "$misaki" >misaki16.bdf 2>/dev/null
bdftopcf -o in/misaki16.pcf misaki16.bdf || exit 1
cat >low.bdf <<'FONT'
STARTFONT 2.1
FONT -test-low-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 -1
STARTPROPERTIES 5
FONT_ASCENT 7
FONT_DESCENT 1
PIXEL_SIZE 8
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 2
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 8 0
BBX 8 2 0 0
BITMAP
FF
81
ENDCHAR
STARTCHAR B
ENCODING 66
SWIDTH 500 0
DWIDTH 8 0
BBX 8 3 0 -3
BITMAP
FF
81
FF
ENDCHAR
ENDFONT
FONT
bdftopcf -o in/low.pcf low.bdf || exit 1
# A full 64 KiB display image of erased memory, as another tool writes it.
"$srec_cat" -generate 0 0x10000 -constant 0xFF -o in/显示.hex -intel \
  -obs=16 -disable=exec_start_address || exit 1

# same NAME STATUS ARGS...: both builds run glyphs ARGS in copies of in/;
# STATUS is the one both must end with.
same() {
  name=$1
  local status=$2 side file
  shift 2
  rm -rf linux windows
  cp -r in linux
  cp -r in windows
  (cd linux && LC_ALL=C timeout 60 "$linux_tool" glyphs "$@" >../linux.out 2>../linux.err)
  echo $? >linux.status
  # Wine hands the tool the arguments of a UTF-8 locale as its wide
  # command line; the texts it writes into files are GBK all the same.
  (cd windows && LC_ALL=C.UTF-8 timeout 120 "${tool[@]}" glyphs "$@" >../windows.out 2>../windows.err)
  echo $? >windows.status
  [ "$(cat linux.status)" = "$status" ] || fail "Linux status $(cat linux.status), not $status: $(head -c 300 linux.err)"
  cmp -s linux.status windows.status || fail "Windows status $(cat windows.status), not $status"
  for side in out err; do
    perl -ne 'exit 1 if /(?<!\r)\n/' "windows.$side" || fail "a Windows line end is not CR LF"
    cmp -s "linux.$side" <(tr -d '\r' <"windows.$side") ||
      fail "std$side: $(head -c 200 "linux.$side" | od -c | head -3) / $(head -c 200 "windows.$side" | od -c | head -3)"
  done
  [ "$(cd linux && ls | sort)" = "$(cd windows && ls | sort)" ] ||
    fail "files: $(cd linux && ls) / $(cd windows && ls)"
  for file in linux/*; do
    file=${file#linux/}
    case $file in
      *.hex)
        "$srec_cat" "linux/$file" -intel -o linux.bin -binary || fail "srec_cat refuses Linux's $file"
        "$srec_cat" "windows/$file" -intel -o windows.bin -binary || fail "srec_cat refuses Windows's $file"
        cmp -s linux.bin windows.bin || fail "$file: the images differ"
        ;;
      *) cmp -s "linux/$file" "windows/$file" || fail "$file differs" ;;
    esac
  done
}

same "Misaki's gb2312-1 into a display file" 0 \
  misaki_gothic.ttf --chars gb2312-1 --skip-missing --map map.tsv --hex 显示.hex
# The run did write: 2370 characters and the header in the map.
[ "$(wc -l <linux/map.tsv)" = 2371 ] || fail "map lines: $(wc -l <linux/map.tsv)"
cmp -s in/显示.hex windows/显示.hex && fail "the display file is unchanged"
same "a PCF bdftopcf made" 1 misaki8.pcf --chars U+4E00-U+4FFF --map map.tsv
[ -s linux.out ] || fail "nothing written"
same "a gzip-compressed PCF" 1 misaki8.pcf.gz --chars U+4E00-U+4FFF
same "a PCF of 16 pixels" 2 misaki16.pcf --chars U+4E00 --map map.tsv
same "a TrueType collection without strikes" 2 wqy-microhei.ttc --chars U+4E00
same "a glyph below the grid" 2 low.pcf --chars U+41-U+42 --hex 显示.hex
same "a glyph below the grid, not asked for" 0 low.pcf --chars U+41
same "two fonts, the second refused" 2 misaki_gothic.ttf misaki16.pcf \
  --chars U+4E00 --hex 显示.hex
same "two fonts into a display file" 0 misaki8.pcf misaki_gothic.ttf \
  --chars U+4E00-U+4FFF,gb2312-1 --skip-missing --map map.tsv --hex 显示.hex
same "Misaki, then Micro Hei's outlines" 0 misaki_gothic.ttf wqy-microhei.ttc \
  --outlines --chars gb2312-1 --map map.tsv --hex 显示.hex
[ "$(wc -l <linux/map.tsv)" = 3756 ] || fail "map lines: $(wc -l <linux/map.tsv)"
same "outlines larger than 8 x 8 drawn smaller" 0 gbsn00lp.ttf --outlines \
  --outline-size 9 --chars gb2312-1
[ "$(grep -c '^0x' linux.out)" = 3755 ] || fail "$(grep -c '^0x' linux.out) characters"

exit "$failed"
