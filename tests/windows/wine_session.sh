#!/usr/bin/env bash
# Starts and ends the wine session the Windows tests run in, for the prefix
# named by WINEPREFIX.
#
#   wine_session.sh start|stop
#
# start: sets up the prefix (the first start of a prefix takes seconds and
#   says so on standard error, which must not land in a test's output) and
#   leaves one server running for every test after it.
# stop: ends the server and every wine process of the prefix.
#
# Whatever wine starts in the background gets /dev/null as its streams: a
# process that held a test's pipes open would keep CTest waiting.
set -eu
: "${WINEPREFIX:?names the prefix}"

case $1 in
  start)
    mkdir -p "$WINEPREFIX"
    # A server left over from an interrupted run may hold another run's
    # pipes; this session starts its own.
    wineserver --kill </dev/null >/dev/null 2>&1 || true
    wineserver --wait </dev/null >/dev/null 2>&1 || true
    wineserver --persistent </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1
    ;;
  stop)
    wineserver --kill </dev/null >/dev/null 2>&1 || true
    wineserver --wait </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
