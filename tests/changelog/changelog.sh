#!/usr/bin/env bash
# The record of changes against the release: CHANGELOG.md (Chinese) and
# CHANGELOG.en.md (English) each link to the other, list the same
# releases with the same dates, newest first, from the version in
# project() down to 1.0.0, each with what changed, and leave out no
# release the Debian changelog names. Only the top section may be the one
# for what is not released yet.
#
#   changelog.sh SOURCE_DIR VERSION
set -uo pipefail
source_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Failures reach the test's output also from a function whose output is
# redirected.
exec 3>&1
failed=0
fail() {
  echo "FAILED: $*" >&3
  failed=1
}

# releases FILE UNRELEASED OPEN CLOSE: each release heading of FILE as
# "VERSION DATE", in the file's order; a heading of another form fails,
# and so does UNRELEASED anywhere but first.
releases() {
  local file=$1 unreleased=$2 open=$3 close=$4 number=0 heading
  while IFS= read -r heading; do
    number=$((number + 1))
    heading=${heading#\#\# }
    if [ "$heading" = "$unreleased" ]; then
      [ $number -eq 1 ] || fail "${file##*/}: '## $unreleased' is not the first section"
    elif [[ $heading =~ ^([0-9]+\.[0-9]+\.[0-9]+)"$open"([0-9]{4}-[0-9]{2}-[0-9]{2})"$close"$ ]]; then
      echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    else
      fail "${file##*/}: the heading '## $heading' is neither a release nor '$unreleased'"
    fi
  done < <(grep -E '^## ' "$file")
}

# Every section has at least one entry before the next heading.
check_sections() {
  awk -v file="${1##*/}" '
    /^## / { if (heading != "" && !entries) print "FAILED: " file ": " heading " lists no change"
             heading = $0; entries = 0; next }
    /^- / { entries = 1 }
    END { if (heading != "" && !entries) print "FAILED: " file ": " heading " lists no change" }
  ' "$1"
}

zh="$source_dir/CHANGELOG.md"
en="$source_dir/CHANGELOG.en.md"
for file in "$zh" "$en"; do
  [ -f "$file" ] || { echo "FAILED: no ${file##*/}"; exit 1; }
done
grep -qF '](CHANGELOG.en.md)' "$zh" || fail "CHANGELOG.md does not link to CHANGELOG.en.md"
grep -qF '](CHANGELOG.md)' "$en" || fail "CHANGELOG.en.md does not link to CHANGELOG.md"

releases "$zh" 未发布 '（' '）' >"$work/zh"
releases "$en" Unreleased ' (' ')' >"$work/en"
for file in "$zh" "$en"; do
  check_sections "$file" >>"$work/sections"
done
if [ -s "$work/sections" ]; then
  cat "$work/sections"
  failed=1
fi

diff "$work/zh" "$work/en" >/dev/null ||
  fail "the two list other releases or dates: $(diff "$work/zh" "$work/en" | tr '\n' ' ')"
cut -d' ' -f1 "$work/en" >"$work/versions"
newest=$(head -n1 "$work/versions")
[ "$newest" = "$version" ] || fail "the newest release listed is '$newest'; project() says $version"
[ "$(tail -n1 "$work/versions")" = 1.0.0 ] || fail "the oldest release listed is not 1.0.0"
# Newest first: each version below the one before it, each date not after.
sort -ruV "$work/versions" | cmp -s - "$work/versions" ||
  fail "the releases are not newest first, each once: $(tr '\n' ' ' <"$work/versions")"
cut -d' ' -f2 "$work/en" | sort -r | cmp -s - <(cut -d' ' -f2 "$work/en") ||
  fail "the dates are not newest first: $(cut -d' ' -f2 "$work/en" | tr '\n' ' ')"

# Every release the Debian changelog names is listed.
sed -n 's/^quorvane (\([0-9.]*\)) .*/\1/p' "$source_dir/packaging/debian/changelog" |
  while IFS= read -r released; do
    grep -qx "$released" "$work/versions" || echo "FAILED: packaging/debian/changelog names $released; the changelog does not"
  done >"$work/debian"
if [ -s "$work/debian" ]; then
  cat "$work/debian"
  failed=1
fi

[ $failed -eq 0 ] && echo "$(wc -l <"$work/versions") releases, from $newest down to 1.0.0, in both"
exit $failed
