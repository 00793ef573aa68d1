#!/usr/bin/env bash
# The Release build with the benchmarks: builds them and checks, without
# timing anything, that the tool and the floor write the whole-font batch's
# expected output byte for byte.
set -euo pipefail
cd "$(dirname "$0")/../.." || exit 1
cmake --preset release
cmake --build --preset release
build-release/bench/quorvane_batch_bench --check
