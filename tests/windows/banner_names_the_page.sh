#!/usr/bin/env bash
# The banner's address leads to the page beside quorvane.exe wherever the
# folder lies: the program and the page are copied into a folder whose name
# has Chinese, a space, a character GBK lacks and the characters an address
# reads as its own (# and %), and the address the banner shows there is read
# back as a browser would (GBK to UTF-8, then the escapes) to the page
# itself. No space may be left in the address, which would end it for a
# terminal that links it.
#
#   banner_names_the_page.sh FOLDER COMMAND...
#
# FOLDER holds quorvane.exe and dotmatrix.html; COMMAND runs a Windows
# program (wine).
set -u
folder=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

place="$work/点阵 工具 한 #%41"
mkdir -p "$place"
cp "$folder/quorvane.exe" "$folder/dotmatrix.html" "$place/" || exit 1

# The address of the banner's second line, in UTF-8.
banner_address() {
  "${runner[@]}" "$1" </dev/null 2>/dev/null | sed -n 2p | tr -d '\r' |
    iconv -f GBK -t UTF-8 | sed -n 's/^ *取模点击 -> \(.*\) -< *$/\1/p'
}
# A file address of wine's drive Z: as the path it names.
path_of() {
  perl -pe 's|^file:///Z:||; s/%([0-9A-Fa-f]{2})/chr(hex($1))/ge' <<<"$1"
}

address=$(banner_address "$place/quorvane.exe")
case $address in
  '') fail "no address in the banner" ;;
  *' '*) fail "the address has a space: '$address'" ;;
  file:///Z:/*) ;;
  *) fail "not a file address on drive Z:: '$address'" ;;
esac
page=$(path_of "$address")
[ "$page" = "$place/dotmatrix.html" ] ||
  fail "the address '$address' names '$page', not '$place/dotmatrix.html'"
cmp -s "$page" "$folder/dotmatrix.html" || fail "'$page' is not the page"

exit $failed
