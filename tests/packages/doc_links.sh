#!/usr/bin/env bash
# Every relative link of the installed texts leads to a file or folder
# inside the installed tree: each Markdown link, inline `[text](target)`
# or a reference `[label]: target`, with its #fragment left off. Addresses
# with a scheme (https:, mailto:) and links within the page (#…) are not
# files; a target that leaves ROOT, or is absolute, fails, as the packages
# hold the only copy the reader has.
#
#   doc_links.sh ROOT TEXT...
#
# ROOT is the installed tree's top (the .deb unpacked, the zip's folder);
# each TEXT a file in it. One line a dead link, "TEXT:LINE: TARGET".
set -uo pipefail
root=$(realpath "$1")
shift
failed=0
links=0

# targets FILE: "LINE TARGET" for each link of FILE, the byte order mark
# and CR line ends aside. A link in a code span or a fenced block is an
# example; one in an indented block is still followed, as a reader of the
# installed text follows it.
targets() {
  sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$1" | awk '
    /^```/ { fenced = !fenced; next }
    fenced { next }
    {
      line = $0
      gsub(/`[^`]*`/, "", line)
      if (match(line, /^ ? ? ?\[[^]]+\]:[ \t]+[^ \t]+/)) {
        target = substr(line, RSTART, RLENGTH)
        sub(/^ ? ? ?\[[^]]+\]:[ \t]+/, "", target)
        gsub(/^<|>$/, "", target)
        print NR " " target
      }
      while (match(line, /\]\([^) \t]+/)) {
        print NR " " substr(line, RSTART + 2, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
      }
    }'
}

for text in "$@"; do
  [ -f "$text" ] || { echo "FAILED: no $text"; failed=1; continue; }
  dir=$(dirname "$text")
  while read -r line target; do
    links=$((links + 1))
    case $target in
      [a-zA-Z]*:*) continue ;; # an address with a scheme
      '#'*) continue ;;        # within the page
    esac
    path=${target%%#*}
    resolved=$(realpath -m "$dir/$path")
    if [[ $path == /* ]] || [[ $resolved != "$root" && $resolved != "$root"/* ]] ||
      [ ! -e "$resolved" ]; then
      echo "FAILED: $(realpath --relative-to="$root" "$text"):$line: $target"
      failed=1
    fi
  done < <(targets "$text")
done
[ $failed -eq 0 ] && echo "$links links of $# texts lead inside $root"
exit $failed
