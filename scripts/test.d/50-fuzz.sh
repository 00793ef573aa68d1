#!/usr/bin/env bash
# The libFuzzer targets: each replays its committed corpus, findings
# included, then fuzzes for a bounded time. Any finding fails the stage;
# the input that caused it is kept under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.." || exit 1
# Half a minute a target keeps CI within its time; longer runs by hand
# (QUORVANE_FUZZ_SECONDS, or as docs/hardening.md shows).
seconds=${QUORVANE_FUZZ_SECONDS:-30}

cmake --preset fuzz
cmake --build --preset fuzz

mkdir -p build-fuzz/findings
failed=0
for target in byte_entry dialogue hex_file font_reader display_reader \
    message_map; do
  echo "--- ${target}_fuzzer for ${seconds}s"
  # New inputs go to a scratch directory; the committed corpus only seeds.
  scratch=$(mktemp -d)
  if ! "build-fuzz/fuzz/${target}_fuzzer" "$scratch" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict=fuzz/quorvane.dict -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/${target}-"; then
    echo "${target}_fuzzer: finding kept in build-fuzz/findings/"
    failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
