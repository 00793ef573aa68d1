#!/usr/bin/env bash
# The Windows build: quorvane.exe cross-compiled with MinGW-w64, its
# end-to-end and independent-reader tests run under wine. The tests' own
# set-up starts the wine session in build-windows/wine-prefix and their
# clean-up ends it. FreeType is built from Debian's source package at the
# first configure (cmake/freetype_mingw.cmake); the Linux tool, which the
# Windows one is compared with, is built first when it is not there.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
started=$SECONDS
{ cmake --preset default >/dev/null && cmake --build --preset default --target quorvane; } ||
  exit 1
cmake --workflow --preset windows
status=$?
# Should the clean-up not have run (an interrupted test), no wine process
# may outlive the stage.
WINEPREFIX="$PWD/build-windows/wine-prefix" wineserver --kill 2>/dev/null
echo "windows stage: $((SECONDS - started)) s"
exit $status
