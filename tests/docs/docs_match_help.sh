#!/usr/bin/env bash
# The documentation against the tool, in both its languages: every
# command, option and option value that `--help` and each command's own
# help (`quorvane CMD --help`) list must be named in each man page and in
# each language's pages; each command's usage line, word for word, must
# stand in each man page and in each language's pages; every version
# number in the READMEs, the pages and the man pages must be the one in
# project(); and each page of one language has its twin in the other,
# linked at its top.
#
#   docs_match_help.sh SOURCE_DIR VERSION TOOL...
#
# The users' pages are docs/NAME.md in Chinese and docs/en/NAME.md in
# English; the developers' pages, docs/ without a twin in docs/en/ (and
# not the Chinese glossary), count as English. The man pages are
# SOURCE_DIR/packaging/quorvane.1.in and, once it is there,
# quorvane.zh_CN.1.in, their font escapes and escaped hyphens undone.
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

# The pages of each language.
zh_pages=() en_pages=()
for page in "$source_dir"/docs/en/*.md; do
  name=${page##*/}
  en_pages+=("$page")
  if [ -f "$source_dir/docs/$name" ]; then
    zh_pages+=("$source_dir/docs/$name")
  else
    fail "docs/en/$name has no Chinese twin docs/$name"
  fi
done
for page in "$source_dir"/docs/*.md; do
  name=${page##*/}
  [ -f "$source_dir/docs/en/$name" ] || [ "$name" = glossary.md ] || en_pages+=("$page")
done
[ ${#zh_pages[@]} -gt 0 ] || fail "docs/ has no Chinese users' page"

# Each twin links the other in its first lines.
links_twin() {
  head -n 5 "$1" | grep -qF "]($2)" || fail "${1#"$source_dir"/} does not link $2 at its top"
}
links_twin "$source_dir/README.md" README.en.md
links_twin "$source_dir/README.en.md" README.md
for page in "${zh_pages[@]}"; do
  name=${page##*/}
  links_twin "$page" "en/$name"
  links_twin "$source_dir/docs/en/$name" "../$name"
done

# named NAME FILE: NAME stands in FILE as a whole word (--chars is not
# found in --chars-from).
named() {
  grep -qP -- "(?<![A-Za-z0-9-])\\Q$1\\E(?![A-Za-z0-9-])" "$2"
}
flat() { tr -s ' \n\t' '   '; }
# The usage lines: each command's, from "用法：" to the line before the
# first empty one, flattened (spaces and line breaks aside).
for usage_help in "$work"/help-*; do
  [ -f "$usage_help" ] || continue
  case $usage_help in *.gbk) continue ;; esac
  usage=$(sed -n '1,/^$/p' "$usage_help" | sed 's/^用法：//' | flat | sed 's/^ *//; s/ *$//')
  [ -n "$usage" ] || { fail "${usage_help##*/help-} --help has no usage line"; continue; }
  printf '%s\n' "$usage" >>"$work/usages"
done

# holds_the_help WHAT NAMED_IN FLAT: every name of the help stands in
# NAMED_IN and every usage line in FLAT, WHAT saying which they are.
holds_the_help() {
  local what=$1 text=$2 flat_text=$3 name usage
  while IFS= read -r name; do
    named "$name" "$text" || fail "--help lists '$name'; not named in $what"
  done <"$work/names"
  while IFS= read -r usage; do
    grep -qF -- "$usage" "$flat_text" || fail "the usage line '$usage' is not in $what"
  done <"$work/usages"
}

# A man page as read (escapes undone) and as man shows it, flattened.
check_man() {
  local what=$1 source=$2 base=$work/man.${2##*/}
  sed -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\-/-/g' -e 's/\\(en/-/g' "$source" >"$base"
  groff -man -Tascii -P-cbu -rLL=2000n "$source" 2>/dev/null | flat >"$base.flat"
  holds_the_help "$what" "$base" "$base.flat"
}
# Both pages ship in every Linux package: a missing one fails.
for man_page in "the man page:quorvane.1.in" "the Chinese man page:quorvane.zh_CN.1.in"; do
  if [ -f "$source_dir/packaging/${man_page#*:}" ]; then
    check_man "${man_page%%:*}" "$source_dir/packaging/${man_page#*:}"
  else
    fail "packaging/${man_page#*:} is missing: ${man_page%%:*} is not there to hold the help"
  fi
done

# The pages of each language, each set on its own.
cat "${zh_pages[@]}" >"$work/docs.zh"
cat "${en_pages[@]}" >"$work/docs.en"
flat <"$work/docs.zh" >"$work/docs.zh.flat"
flat <"$work/docs.en" >"$work/docs.en.flat"
holds_the_help "the Chinese pages of docs/" "$work/docs.zh" "$work/docs.zh.flat"
holds_the_help "the English pages of docs/en/ and docs/" "$work/docs.en" "$work/docs.en.flat"

# Version numbers: any a.b.c in the READMEs, the pages and the man pages.
for page in "$source_dir/README.md" "$source_dir/README.en.md" "$source_dir"/docs/*.md \
  "$source_dir"/docs/en/*.md "$source_dir"/packaging/quorvane*.1.in; do
  [ -f "$page" ] || continue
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

[ $failed -eq 0 ] && echo "$(wc -l <"$work/names") names and $(wc -l <"$work/usages") usage lines of --help found in the man pages and both languages' docs"
exit $failed
