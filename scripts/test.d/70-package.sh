#!/usr/bin/env bash
# The install tree and the release packages: installs the Linux build into
# a scratch prefix and checks its files, then builds the Debian package, the tarball and the
# Windows zip with their workflow presets, then checks what a user gets.
# The install tree and the .deb hold docs/ beside the README and the bash
# completion where the README says, and the completion installed completes.
# lintian must find no error and no warning in the .deb, every file the
# man page names under FILES must be in it; the tool unpacked from it runs
# end-to-end cases with the banner pointing at the page it installs (and
# the tool in the build tree at the page in the source tree), its
# man pages, English and Chinese, render without a warning of any kind
# and man finds each under its language, and the page finds every file it
# loads. The .exe unpacked from the zip runs a case under wine. The README
# and docs each package installs name no path of the source tree, and
# every command of its README runs against the installed tool (the zip's
# under wine).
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

# check_page DIR [OTHER_FILE...]: DIR holds dotmatrix.html, every file it
# loads from beside it (for the page to work offline), the other files
# named, and nothing else.
check_page() {
  local dir=$1 reference
  shift
  grep -oE '<(script|link)[^>]* (src|href)="[^":#]+"' "$dir/dotmatrix.html" |
    sed 's/.*="//; s/"$//' >"$work/references"
  while IFS= read -r reference; do
    [ -f "$dir/$reference" ] || fail "$dir/dotmatrix.html loads $reference, which is missing"
  done <"$work/references"
  { echo dotmatrix.html; cat "$work/references"; [ $# -eq 0 ] || printf '%s\n' "$@"; } | sort >"$work/wanted"
  (cd "$dir" && find . -type f | sed 's|^\./||' | sort) >"$work/held"
  diff "$work/wanted" "$work/held" || fail "$dir holds other files than the page${*:+ and $*}"
}

# The files of FILE_LIST outside the page's folder, and the page's HTML.
# check_page checks the page's folder on its own.
outside_page() {
  grep -vE '(^|/)share/quorvane/' "$1"
  grep -E '(^|/)share/quorvane/dotmatrix.html$' "$1"
}

# check_docs TREE DOC_DIR COMPLETION: the texts in DOC_DIR (the READMEs,
# the records of changes, docs/; which ones, the lists of
# tests/packages/ say) name the installed tool, never a path of the
# source tree, and each link of theirs leads to a file inside the
# installed TREE; the completion installed is the source's and completes
# quorvane's commands.
check_docs() {
  local tree=$1 doc_dir=$2 completion=$3 texts
  mapfile -t texts < <(find "$doc_dir" -name '*.md' | sort)
  [ ${#texts[@]} -gt 0 ] || fail "$doc_dir holds no text"
  no_source_paths "${texts[@]}"
  check_links "$tree" "${texts[@]}"
  cmp -s packaging/completion/quorvane.bash "$completion" ||
    fail "$completion is not packaging/completion/quorvane.bash"
  bash tests/completion/completion.sh "$completion" "$root/build/quorvane" ||
    fail "the completion installed as $completion does not complete"
}

# check_links ROOT TEXT...: every relative link of each TEXT leads to a
# file inside ROOT; each dead one fails, named by its path in ROOT.
check_links() {
  local dead
  while IFS= read -r dead; do
    fail "dead link: ${dead#FAILED: }"
  done < <(bash tests/packages/doc_links.sh "$@" | grep '^FAILED: ')
}

# no_source_paths FILE...: none names the tool or page of the source tree.
no_source_paths() {
  grep -nE 'build/quorvane|web/dotmatrix|scripts/|build-(package|windows)/' "$@" &&
    fail "installed texts name the source tree"
}
grep -qF '/usr/share/doc/quorvane/' README.md || fail "the README does not say where docs/ is installed"
grep -qF '/usr/share/bash-completion/completions/quorvane' README.md ||
  fail "the README does not say where the completion is installed"

# render_man PAGE OUTPUT: PAGE as man shows it, in OUTPUT; any warning of
# groff's (all of them, as groff -ww gives them) fails.
render_man() {
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings=w -l "$1" >"$2" 2>"$work/man_warnings"
  [ -s "$work/man_warnings" ] && fail "man warns on $1: $(cat "$work/man_warnings")"
}

# check_man PAGE HEADING... FILES_HEADING EXAMPLES_HEADING: PAGE, as the
# .deb installs it, renders without a warning, has every section named,
# names the installed page, and every file it names in the section before
# the examples is one the .deb installs.
check_man() {
  local page=$1 heading files_heading named
  shift
  files_heading=${*: -2:1}
  render_man "$page" "$work/man.txt"
  for heading in "$@"; do
    grep -qx "$heading" "$work/man.txt" || fail "$page has no $heading section"
  done
  grep -qF /usr/share/quorvane/dotmatrix.html "$work/man.txt" ||
    fail "$page does not name the installed page"
  awk -v heading="$files_heading" '$0 == heading { on = 1; next } on && /^[^ ]/ { exit } on' \
    "$work/man.txt" | grep -oE '/[A-Za-z0-9_.+/-]+' | sed 's/[.]$//' >"$work/man_files"
  [ -s "$work/man_files" ] || fail "$page names no file under $files_heading"
  while IFS= read -r named; do
    [ -e "$installed$named" ] || fail "$page names $named under $files_heading; the .deb has no such file"
  done <"$work/man_files"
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

echo "=== cmake --install"
# The Linux stage has built the tool; this only brings it up to date, or
# builds it when the stage runs alone.
[ -f build/build.ninja ] || cmake --preset default || exit 1
cmake --build --preset default >/dev/null || exit 1
cmake --install build --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/install_files"
diff "$expected_files/install_files.txt" <(outside_page "$work/install_files" | sort) ||
  fail "cmake --install put other files in place than expected"
check_page "$work/prefix/share/quorvane"
check_docs "$work/prefix" "$work/prefix/share/doc/quorvane" \
  "$work/prefix/share/bash-completion/completions/quorvane"
cmp -s LICENSE "$work/prefix/share/doc/quorvane/LICENSE" || fail "the install tree's LICENSE is not LICENSE"
# The tool in the build tree names the page in the source tree, which is
# there; the one installed names the page installed for the build's prefix.
build_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt)
run_cases posix "file://$root/web/dotmatrix.html" whole-cycle -- build/quorvane
run_cases posix "file://$build_prefix/share/quorvane/dotmatrix.html" whole-cycle -- "$work/prefix/bin/quorvane"
for man_page in man1/quorvane.1 zh_CN/man1/quorvane.1; do
  render_man "$work/prefix/share/man/$man_page" /dev/null
done

echo "=== Debian package and tarball"
rm -f build-package/*.deb build-package/*.tar.gz
cmake --workflow --preset package || exit 1
deb=build-package/quorvane_${version}_amd64.deb
tarball=build-package/quorvane-${version}-Linux.tar.gz
[ -f "$deb" ] || { fail "no $deb"; exit 1; }
[ -f "$tarball" ] || fail "no $tarball"

# Errors and warnings fail the stage; the notes the README names remain.
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $deb"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/deb_files"
diff "$expected_files/deb_files.txt" <(outside_page "$work/deb_files" | sort) || fail "the .deb holds other files than expected"
tar -tzf "$tarball" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort >"$work/tarball_files"
diff "$work/deb_files" "$work/tarball_files" || fail "the tarball holds other files than the .deb"

# dpkg-shlibdeps found what the binary links against.
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>= ' ||
  fail "the .deb does not depend on the C library: $(dpkg-deb -f "$deb" Depends)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the .deb's version is not $version"
# The page's own Chinese needs a CJK font on a fresh desktop; the
# README's first example needs Misaki Gothic.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei, bash-completion, fonts-misaki" ] ||
  fail "the .deb recommends: $recommends"

installed="$work/root"
dpkg-deb -x "$deb" "$installed"
tool="$installed/usr/bin/quorvane"
run_cases posix file:///usr/share/quorvane/dotmatrix.html \
  whole-cycle utf8-whole-cycle slot-table help usage-unknown-option -- "$tool"
[ "$("$tool" --version)" = "quorvane $version" ] || fail "--version says: $("$tool" --version)"
check_page "$installed/usr/share/quorvane"
check_docs "$installed" "$installed/usr/share/doc/quorvane" \
  "$installed/usr/share/bash-completion/completions/quorvane"
# Each command of the installed READMEs, with the tool the .deb installs.
for readme in $(cd "$installed/usr/share/doc/quorvane" && ls README*.md); do
  bash tests/packages/readme_commands.sh "$installed/usr/share/doc/quorvane/$readme" \
    quorvane "$tool" || fail "the .deb's $readme commands"
done

check_man "$installed/usr/share/man/man1/quorvane.1.gz" NAME SYNOPSIS DESCRIPTION \
  OPTIONS COMMANDS 'SCRIPTED USE' ENVIRONMENT 'EXIT STATUS' FILES EXAMPLES
check_man "$installed/usr/share/man/zh_CN/man1/quorvane.1.gz" 名称 概要 描述 \
  选项 命令 脚本用法 环境变量 退出状态 文件 示例
# man quorvane shows the Chinese page under a zh_CN locale, the English
# one under any other; the locale is built here, as a machine need not
# have it.
mkdir -p "$work/locale"
localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8" 2>"$work/localedef" ||
  fail "localedef cannot build zh_CN.UTF-8: $(cat "$work/localedef")"
for language in C.UTF-8:NAME zh_CN.UTF-8:名称; do
  LOCPATH="$work/locale" LC_ALL=${language%%:*} MANPATH="$installed/usr/share/man" \
    MANROFFSEQ='' MANWIDTH=80 man quorvane 2>/dev/null | grep -qx "${language#*:}" ||
    fail "under LC_ALL=${language%%:*}, man quorvane does not show the page in its language"
done

echo "=== Windows zip"
zip=build-windows/quorvane-${version}-win64.zip
rm -f "$zip"
cmake --workflow --preset windows-package || exit 1
[ -f "$zip" ] || { fail "no $zip"; exit 1; }
unzip -q "$zip" -d "$work/zip"
unpacked="$work/zip/quorvane-${version}-win64"
# The zip's files beside the page, and of them the texts to read: the
# READMEs, the records of changes, docs/.
mapfile -t zip_files <"$expected_files/zip_files.txt"
mapfile -t zip_texts < <(printf '%s\n' "${zip_files[@]}" | grep -E '^(README.*\.txt|.*\.md)$')
mapfile -t zip_readmes < <(printf '%s\n' "${zip_texts[@]}" | grep -E '^README.*\.txt$')
check_page "$unpacked" "${zip_files[@]}"
# FreeType's licence and the credit it asks for, from Debian's source.
freetype_source=$(sed -n 's/^QUORVANE_FREETYPE_SOURCE:PATH=//p' build-windows/CMakeCache.txt)
cmp -s <(tr -d '\r' <"$unpacked/FTL.txt") "$freetype_source/docs/FTL.TXT" ||
  fail "FTL.txt is not FreeType's licence"
cmp -s <(tr -d '\r' <"$unpacked/LICENSE.txt") LICENSE || fail "LICENSE.txt is not LICENSE"
# Every text has CR LF line ends; the program and the page's core (built
# script, its bytes as Emscripten wrote them, no text to read) are not texts.
while IFS= read -r text; do
  perl -ne 'exit 1 if /(?<!\r)\n/' "$unpacked/$text" || fail "$text has a line end that is not CR LF"
done < <(grep -vx -e quorvane.exe -e dotmatrix-core.js "$work/held")
# Notepad on a Chinese Windows reads a text as UTF-8 by its byte order mark.
for text in "${zip_texts[@]}"; do
  [ "$(head -c3 "$unpacked/$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "$text does not begin with UTF-8's byte order mark"
done
for readme in "${zip_readmes[@]}"; do
  grep -qF 'Portions of this software are copyright © 2022 The FreeType Project' "$unpacked/$readme" ||
    fail "$readme does not credit FreeType"
  # It speaks of the zip: quorvane.exe, no man page, no Linux paths.
  grep -nE '/usr/share|man quorvane|man page|手册页' "$unpacked/$readme" | tr -d '\r' |
    while IFS= read -r linux; do echo "$readme speaks of Linux: $linux"; done >"$work/linux_words"
  grep -nE '^ {4}(.* )?quorvane( |$)' "$unpacked/$readme" | tr -d '\r' |
    while IFS= read -r call; do echo "$readme calls quorvane, not quorvane.exe: $call"; done >>"$work/linux_words"
  while IFS= read -r linux; do fail "$linux"; done <"$work/linux_words"
done

no_source_paths "${zip_texts[@]/#/$unpacked/}"
check_links "$unpacked" "${zip_texts[@]/#/$unpacked/}"

bash tests/windows/wine_session.sh start
# The banner names the page beside quorvane.exe, wherever the zip lies.
run_cases windows "file:///Z:${unpacked// /%20}/dotmatrix.html" whole-cycle -- wine "$unpacked/quorvane.exe"
bash tests/windows/banner_names_the_page.sh "$unpacked" wine ||
  fail "the zip's banner does not lead to its page"
# Each command of the zip's READMEs, quorvane.exe under wine.
for readme in "${zip_readmes[@]}"; do
  bash tests/packages/readme_commands.sh "$unpacked/$readme" quorvane.exe \
    "$unpacked/quorvane.exe" wine || fail "the zip's $readme commands"
done

exit $failed
