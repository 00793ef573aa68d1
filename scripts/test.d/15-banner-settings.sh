#!/usr/bin/env bash
# The example banner settings of docs/development.md: a build configured with them, in
# build-banner/, must pass the whole Linux suite as the default one does.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default -B build-banner \
  -DQUORVANE_WEB_ADDRESS=https://example.org/dots -DQUORVANE_EMAIL=me@example.org
cmake --build build-banner -j2
ctest --test-dir build-banner --output-on-failure -j2 --timeout 120
