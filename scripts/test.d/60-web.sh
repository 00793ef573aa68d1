# The dot-matrix page: the packing and font-reading unit tests (Node's test
# runner) and the browser tests (Debian's chromium driven by playwright-core),
# which run the built tool on a font file the page downloads, and the
# page's core (build-core/dotmatrix-core.js) against the tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

# The Linux stage builds the tool first; build it here only when run alone.
if [ ! -x build/quorvane ]; then
  cmake --preset default && cmake --build --preset default
fi
# The page's core, which the default build makes where Emscripten is
# installed; the tests read it from build-core/.
if [ ! -f build-core/dotmatrix-core.js ]; then
  cmake -P cmake/build_core.cmake
fi

# Node.js and npm are not in scripts/packages: a machine that has a Node of
# its own (with its npm) keeps it, as Debian's npm package would replace it.
# Only when either is missing do Debian's come in (bookworm's is Node 18).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends nodejs npm
fi
echo "web tests under Node $(node --version), npm $(npm --version)"

cd web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
npm test
