#!/usr/bin/env bash
# The documentation against the tool: every command, option and option
# value that `--help` lists must be named in the man page and somewhere in
# docs/, and every version number in the README and docs/ must be the one
# in project().
#
#   docs_match_help.sh SOURCE_DIR VERSION TOOL...
#
# The man page is read from SOURCE_DIR/packaging/quorvane.1.in, its font
# escapes and escaped hyphens undone.
set -uo pipefail
source_dir=$1
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# The help as the GBK bytes the tool writes under the C locale, turned
# into UTF-8, where no byte of a Chinese character reads as an ASCII
# letter (a GBK one may); every file here is then read as bytes.
export LC_ALL=C
"$@" --help >"$work/help.gbk" || { echo "FAILED: --help ended with $?"; exit 1; }
iconv -f GBK -t UTF-8 "$work/help.gbk" >"$work/help" || { echo "FAILED: --help is not GBK"; exit 1; }

# Commands: the word after `quorvane ` that is not an option.
grep -aoE 'quorvane [a-z][a-z0-9-]*' "$work/help" | sed 's/^quorvane //' >"$work/commands"
# Options: every --name.
grep -aoE -- '--[a-z][a-z0-9-]*' "$work/help" >"$work/options"
# Values: the words of every a|b list.
grep -aoE '[a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)+' "$work/help" | tr '|' '\n' >"$work/values"
# Named sets: a name with its number, such as gb2312-1.
grep -aoE '(^|[^A-Za-z0-9+-])[a-z]+[0-9]+-[0-9]+' "$work/help" | sed 's/^[^a-z]//' >>"$work/values"
sort -u "$work/commands" "$work/options" "$work/values" >"$work/names"
[ -s "$work/commands" ] || fail "--help lists no command"
[ -s "$work/options" ] || fail "--help lists no option"

sed -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\-/-/g' -e 's/\\(en/-/g' \
  "$source_dir/packaging/quorvane.1.in" >"$work/man"
cat "$source_dir"/docs/*.md >"$work/docs"

# named NAME FILE: NAME stands in FILE as a whole word (--chars is not
# found in --chars-from).
named() {
  grep -qP -- "(?<![A-Za-z0-9-])\\Q$1\\E(?![A-Za-z0-9-])" "$2"
}
while IFS= read -r name; do
  named "$name" "$work/man" || fail "--help lists '$name'; the man page does not name it"
  named "$name" "$work/docs" || fail "--help lists '$name'; no page of docs/ names it"
done <"$work/names"

# Version numbers: any a.b.c in the README and docs/.
for page in "$source_dir/README.md" "$source_dir"/docs/*.md; do
  grep -noE '(^|[^0-9.])[0-9]+\.[0-9]+\.[0-9]+([^0-9.]|$)' "$page" |
    sed -E 's/^([0-9]+):[^0-9]*([0-9]+\.[0-9]+\.[0-9]+).*/\1 \2/' |
    while read -r line found; do
      [ "$found" = "$version" ] ||
        echo "FAILED: ${page#"$source_dir"/}:$line names version $found; project() says $version"
    done >>"$work/versions"
done
if [ -s "$work/versions" ]; then
  cat "$work/versions"
  failed=1
fi

[ $failed -eq 0 ] && echo "$(wc -l <"$work/names") names of --help found in the man page and docs/"
exit $failed
