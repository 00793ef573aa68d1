# The dot-matrix page: the packing unit tests (Node's test runner) and the
# browser tests (Debian's chromium driven by playwright-core), which run the
# built tool on a font file the page downloads.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The Linux stage builds the tool first; build it here only when run alone.
if [ ! -x build/quorvane ]; then
  cmake --preset default && cmake --build --preset default
fi

command -v npm >/dev/null || { echo "the web tests need Node.js 20 and npm" >&2; exit 1; }
cd web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
npm test
