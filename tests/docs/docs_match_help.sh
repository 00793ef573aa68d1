#!/usr/bin/env bash
# The documentation against the tool: every command, option and option
# value that `--help` and each command's own help (`quorvane CMD --help`)
# list must be named in the man page and somewhere in docs/; each
# command's usage line, word for word, must stand in the man page and in
# docs/; and every version number in the README and docs/ must be the one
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
# help_of NAME ARGS...: the help the tool prints for ARGS, as UTF-8, in
# $work/NAME.
help_of() {
  local name=$1
  shift
  "${tool[@]}" "$@" >"$work/$name.gbk" </dev/null || { echo "FAILED: $* ended with $?"; exit 1; }
  iconv -f GBK -t UTF-8 "$work/$name.gbk" >"$work/$name" || { echo "FAILED: $* is not GBK"; exit 1; }
}
tool=("$@")
help_of overview --help
cp "$work/overview" "$work/help"

# Commands: the word after `quorvane ` that is not an option.
grep -aoE 'quorvane [a-z][a-z0-9-]*' "$work/help" | sed 's/^quorvane //' >"$work/commands"
# Each command's own help joins the overview's.
while IFS= read -r command; do
  [ "$command" = help ] && continue
  help_of "help-$command" "$command" --help
  cat "$work/help-$command" >>"$work/help"
done < <(sort -u "$work/commands")
# Options: every --name, and every -x.
grep -aoE -- '--[a-z][a-z0-9-]*' "$work/help" >"$work/options"
grep -aoE -- '(^|[ ,])-[a-z](,|$| )' "$work/help" | grep -aoE -- '-[a-z]' >>"$work/options"
# Values: the words of every a|b list.
grep -aoE '[a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)+' "$work/help" | tr '|' '\n' >"$work/values"
# Named sets: a name with its number, such as gb2312-1.
grep -aoE '(^|[^A-Za-z0-9+-])[a-z]+[0-9]+-[0-9]+' "$work/help" | sed 's/^[^a-z]//' >>"$work/values"
sort -u "$work/commands" "$work/options" "$work/values" >"$work/names"
[ -s "$work/commands" ] || fail "--help lists no command"
[ -s "$work/options" ] || fail "--help lists no option"

sed -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\-/-/g' -e 's/\\(en/-/g' \
  "$source_dir/packaging/quorvane.1.in" >"$work/man"
cat "$source_dir"/docs/*.md "$source_dir"/docs/en/*.md >"$work/docs"

# named NAME FILE: NAME stands in FILE as a whole word (--chars is not
# found in --chars-from).
named() {
  grep -qP -- "(?<![A-Za-z0-9-])\\Q$1\\E(?![A-Za-z0-9-])" "$2"
}
while IFS= read -r name; do
  named "$name" "$work/man" || fail "--help lists '$name'; the man page does not name it"
  named "$name" "$work/docs" || fail "--help lists '$name'; no page of docs/ names it"
done <"$work/names"

# Usage lines: each command's, from "用法：" to the line before the first
# empty one, word for word (spaces and line breaks aside) in the man page
# as man shows it and in docs/.
flat() { tr -s ' \n\t' '   '; }
groff -man -Tascii -P-cbu -rLL=2000n "$source_dir/packaging/quorvane.1.in" 2>/dev/null | flat >"$work/man.flat"
flat <"$work/docs" >"$work/docs.flat"
for usage_help in "$work"/help-*; do
  [ -f "$usage_help" ] || continue
  case $usage_help in *.gbk) continue ;; esac
  usage=$(sed -n '1,/^$/p' "$usage_help" | sed 's/^用法：//' | flat | sed 's/^ *//; s/ *$//')
  [ -n "$usage" ] || { fail "${usage_help##*/help-} --help has no usage line"; continue; }
  grep -qF -- "$usage" "$work/man.flat" || fail "the man page has not the usage line '$usage'"
  grep -qF -- "$usage" "$work/docs.flat" || fail "no page of docs/ has the usage line '$usage'"
done

# Version numbers: any a.b.c in the README and docs/.
for page in "$source_dir/README.en.md" "$source_dir"/docs/*.md "$source_dir"/docs/en/*.md; do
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
