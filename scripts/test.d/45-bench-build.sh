#!/usr/bin/env bash
# The Release build with the benchmarks: builds them and checks, without
# timing anything, that the tool and the floor write the whole-font batch's
# expected output byte for byte, and that the tool's save into a hex file of
# 64 KiB regions (1 MiB here; scripts/bench takes 16 and 200) puts the
# characters where objcopy finds them and leaves every other line alone,
# that diff tells two 40 MB chip images apart by the one character
# changed, and that outline glyphs drawn in Misaki Gothic's box stay within
# the legibility goal against its hand-drawn glyphs.
set -euo pipefail
cd "$(dirname "$0")/../.." || exit 1
cmake --preset release
cmake --build --preset release
build-release/bench/quorvane_batch_bench --check
# Bounded: a save that never ends must fail the stage, not hold it.
timeout 300 build-release/bench/quorvane_hex_save_bench --check --sizes 1
timeout 600 build-release/bench/quorvane_diff_bench --check
fonts=/usr/share/fonts/truetype
build-release/bench/quorvane_legibility_bench --check "$fonts/misaki/misaki_gothic.ttf" \
  "$fonts/wqy/wqy-microhei.ttc" "$fonts/arphic-gbsn00lp/gbsn00lp.ttf"
