#!/usr/bin/env bash
# The bash completion, driven as bash drives it: COMP_WORDS and COMP_CWORD
# set, the completion function called, COMPREPLY compared. Every option
# --help lists must be offered by some command, and none that it does not
# list.
#
#   completion.sh SCRIPT TOOL...
set -uo pipefail
script=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir fonts
touch font.ttf font.bdf map.tsv display.hex fonts/a.psf

# shellcheck source=/dev/null
source "$script" || { echo "FAILED: $script does not load"; exit 1; }
complete -p quorvane >/dev/null || { echo "FAILED: $script does not complete quorvane"; exit 1; }

failed=0
# offered LINE: what completing the last word of LINE offers, sorted, one
# line. A LINE ending in a space completes an empty word. bash splits
# '--hex=fo' into '--hex', '=', 'fo', as COMP_WORDBREAKS has it.
offered() {
  local line=$1
  read -ra COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvane quorvane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# the line, '_' for a space | what it offers
while IFS='|' read -r line expected; do
  [ -n "$line" ] || continue
  line=${line%"${line##*[![:space:]]}"}
  expected=${expected# }
  got=$(offered "${line//_/ }")
  [ "$got" = "$expected" ] || { echo "FAILED: '${line//_/ }' offers '$got', not '$expected'"; failed=1; }
done <<'CASES'
quorvane_                                   | --help --hex --version -h diff glyphs help message show
quorvane_g                                  | glyphs
quorvane_h                                  | help
quorvane_-                                  | --help --hex --version -h
quorvane_--                                 | --help --hex --version
quorvane_help_                              | diff glyphs help message show
quorvane_help_s                             | show
quorvane_help_show_                         |
quorvane_--hex_                             | display.hex font.bdf font.ttf fonts map.tsv
quorvane_--hex_d                            | display.hex
quorvane_--hex=d                            | display.hex
quorvane_--hex_display.hex_                 |
quorvane_glyphs_                            | display.hex font.bdf font.ttf fonts map.tsv
quorvane_glyphs_font.t                      | font.ttf
quorvane_glyphs_fonts/                      | fonts/a.psf
quorvane_glyphs_font.ttf_                   | --bit-order --chars --chars-from --first --help --hex --map --outline-box --outline-size --outlines --polarity --scan --skip-missing
quorvane_glyphs_font.ttf_--outlines_--o     | --outline-box --outline-size
quorvane_glyphs_font.ttf_--outline-box_     | 6x6+1+1 7x7 8x8
quorvane_glyphs_--outline-box_7x7_f         | font.bdf font.ttf fonts
quorvane_glyphs_font.ttf_--outline-size_    | 10 11 12 6 7 8 9
quorvane_glyphs_--outline-size_8_f          | font.bdf font.ttf fonts
quorvane_glyphs_font.ttf_--chars_           | ascii gb2312 gb2312-1 gb2312-2 gb2312-symbols
quorvane_glyphs_font.ttf_--chars_gb2312-    | gb2312-1 gb2312-2 gb2312-symbols
quorvane_glyphs_font.ttf_--chars_a          | ascii
quorvane_glyphs_font.ttf_--chars_gb2312-1_--s | --scan --skip-missing
quorvane_glyphs_font.ttf_--scan_            | column row
quorvane_glyphs_font.ttf_--scan=c           | column
quorvane_glyphs_font.ttf_--bit-order_       | lsb-first msb-first
quorvane_glyphs_font.ttf_--polarity_l       | lit-one lit-zero
quorvane_glyphs_font.ttf_--map_m            | map.tsv
quorvane_glyphs_font.ttf_--chars-from_f     | font.bdf font.ttf fonts
quorvane_glyphs_font.ttf_--hex=d            | display.hex
quorvane_glyphs_font.ttf_--first_           |
quorvane_glyphs_--chars_gb2312-1_f          | font.bdf font.ttf fonts
quorvane_glyphs_--hex=display.hex_font.ttf_--s | --scan --skip-missing
quorvane_glyphs_font.ttf_--map_map.tsv_--m  |
quorvane_show_                              | - display.hex font.bdf font.ttf fonts map.tsv
quorvane_show_d                             | display.hex
quorvane_show_display.hex_                  | --all --ascii --batch --bdf --bit-order --help --map --message --message-from --numbers --polarity --scan
quorvane_show_display.hex_--map_m.tsv_--b   | --batch --bdf --bit-order
quorvane_show_display.hex_--message-from_m  | map.tsv
quorvane_show_display.hex_--message_        |
quorvane_message_                           | - --as --format --from --help --map --missing
quorvane_message_--map_m                    | map.tsv
quorvane_message_--map_map.tsv_--as_        | address number slot
quorvane_message_--format_                  | c
quorvane_message_--from_f                   | font.bdf font.ttf fonts
quorvane_message_--map_map.tsv_hello_--     | --as --format --from --help --map --missing
quorvane_message_--missing_                 |
quorvane_show_display.hex_--batch_--b       | --bdf --bit-order
quorvane_show_display.hex_--numbers_        |
quorvane_show_-_--polarity_                 | lit-one lit-zero
quorvane_d                                  | diff
quorvane_diff_                              | - display.hex font.bdf font.ttf fonts map.tsv
quorvane_diff_display.hex_                  | - display.hex font.bdf font.ttf fonts map.tsv
quorvane_diff_--map_map.tsv_display.hex_d   | display.hex
quorvane_diff_display.hex_-_                | --all --ascii --batch --bit-order --help --map --numbers --polarity --scan
quorvane_diff_display.hex_d_--map_map.tsv_--b | --batch --bit-order
quorvane_diff_display.hex_--numbers_        |
quorvane_diff_--scan_                       | column row
quorvane_diff_a_b_--map_m                   | map.tsv
CASES

# The options --help lists (-h among them), against those completion
# offers anywhere.
"$@" --help | LC_ALL=C grep -aoE -- '(--|(^|[ ,])-)[a-z][a-z0-9-]*' | sed 's/^[ ,]//' | sort -u >listed
{
  offered "quorvane -"
  echo
  offered "quorvane glyphs font.ttf --"
  echo
  offered "quorvane show display.hex --"
  echo
  offered "quorvane message --"
  echo
  offered "quorvane diff old.hex new.hex --"
  echo
} | tr ' ' '\n' | grep -v '^$' | sort -u >completed
diff listed completed >/dev/null ||
  { echo "FAILED: --help lists (<) and completion offers (>) other options:"; diff listed completed; failed=1; }

exit $failed
