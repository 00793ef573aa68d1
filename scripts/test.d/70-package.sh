#!/usr/bin/env bash
# The release packages: builds the Debian package, the tarball and the
# Windows zip with their workflow presets, then checks what a user gets.
# lintian must find no error in the .deb; the tool unpacked from it runs
# end-to-end cases with the banner pointing at the page it installs, its
# man page renders without a warning, and the page finds every file it
# loads. The .exe unpacked from the zip runs a case under wine.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 1
cases=tests/e2e/cases
expected_files=tests/packages
work=$(mktemp -d)
export WINEPREFIX="$root/build-windows/package-wine-prefix" WINEDEBUG=-all
cleanup() {
  bash tests/windows/wine_session.sh stop
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()"; exit 1; }
echo "version $version"

# The files of the page that dotmatrix.html in DIR loads from beside it,
# each of which must be there for the page to work offline.
check_page_is_whole() {
  local dir=$1 reference
  while IFS= read -r reference; do
    [ -f "$dir/$reference" ] || fail "$dir/dotmatrix.html loads $reference, which is missing"
  done < <(grep -oE '(src|href)="[^"#:]+"' "$dir/dotmatrix.html" | sed 's/^[a-z]*="//; s/"$//')
}

# run_cases PLATFORM WEB_ADDRESS CASE... -- COMMAND...
run_cases() {
  local platform=$1 web_address=$2 case_name
  shift 2
  local names=()
  while [ "$1" != -- ]; do
    names+=("$1")
    shift
  done
  shift
  for case_name in "${names[@]}"; do
    bash tests/e2e/run_case.sh --platform "$platform" --web-address "$web_address" \
      --email maker@example.com "$cases/$case_name" "$@" ||
      fail "case $case_name with $*"
  done
}

echo "=== Debian package and tarball"
rm -f build-package/*.deb build-package/*.tar.gz
cmake --workflow --preset package || exit 1
deb=build-package/quorvane_${version}_amd64.deb
tarball=build-package/quorvane-${version}-Linux.tar.gz
[ -f "$deb" ] || { fail "no $deb"; exit 1; }
[ -f "$tarball" ] || fail "no $tarball"

# Errors fail the stage; the warnings the README names may remain.
lintian --fail-on error "$deb" || fail "lintian finds errors in $deb"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/deb_files"
diff "$expected_files/deb_files.txt" "$work/deb_files" || fail "the .deb holds other files than expected"
tar -tzf "$tarball" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort >"$work/tarball_files"
diff "$work/deb_files" "$work/tarball_files" || fail "the tarball holds other files than the .deb"

# dpkg-shlibdeps found what the binary links against.
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>= ' ||
  fail "the .deb does not depend on the C library: $(dpkg-deb -f "$deb" Depends)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the .deb's version is not $version"

installed="$work/root"
dpkg-deb -x "$deb" "$installed"
tool="$installed/usr/bin/quorvane"
run_cases posix file:///usr/share/quorvane/dotmatrix.html \
  whole-cycle utf8-whole-cycle slot-table help usage-unknown-option -- "$tool"
[ "$("$tool" --version)" = "quorvane $version" ] || fail "--version says: $("$tool" --version)"
check_page_is_whole "$installed/usr/share/quorvane"

man_page="$installed/usr/share/man/man1/quorvane.1.gz"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$man_page" \
  >"$work/man.txt" 2>"$work/man_warnings"
[ -s "$work/man_warnings" ] && fail "man warns: $(cat "$work/man_warnings")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS 'SCRIPTED USE' ENVIRONMENT \
  'EXIT STATUS' FILES EXAMPLES; do
  grep -qx "$heading" "$work/man.txt" || fail "the man page has no $heading section"
done
grep -qF /usr/share/quorvane/dotmatrix.html "$work/man.txt" ||
  fail "the man page does not name the installed page"

echo "=== Windows zip"
zip=build-windows/quorvane-${version}-win64.zip
rm -f "$zip"
cmake --workflow --preset windows-package || exit 1
[ -f "$zip" ] || { fail "no $zip"; exit 1; }
unzip -q "$zip" -d "$work/zip"
unpacked="$work/zip/quorvane-${version}-win64"
(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort) >"$work/zip_files"
diff "$expected_files/zip_files.txt" "$work/zip_files" || fail "the zip holds other files than expected"
for text in README.txt dotmatrix.html dotmatrix-pack.js dotmatrix-page.js; do
  perl -ne 'exit 1 if /(?<!\r)\n/' "$unpacked/$text" || fail "$text has a line end that is not CR LF"
done
check_page_is_whole "$unpacked"

bash tests/windows/wine_session.sh start
run_cases windows dotmatrix.html whole-cycle -- wine "$unpacked/quorvane.exe"

exit $failed
