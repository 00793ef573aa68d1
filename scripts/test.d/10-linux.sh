#!/usr/bin/env bash
# The Linux build: unit, end-to-end, independent-reader and terminal tests.
cd "$(dirname "$0")/../.." || exit 1
cmake --workflow --preset default
