#!/usr/bin/env bash
# The whole Linux suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report ends the run it occurs in
# and fails its test.
cd "$(dirname "$0")/../.." || exit 1
cmake --workflow --preset asan
