#!/usr/bin/env bash
# The links of the READMEs and the pages of docs/ and docs/en/: each
# relative link leads to a file of the tree, and a link with a #fragment to
# a heading of that page (the fragment as the page's host makes it from the
# heading: lower case, punctuation dropped, spaces as hyphens; Chinese
# headings keep their characters). The text the packages install (what
# stands outside the source-tree markers; packaging/installed_text.cmake)
# links only to the READMEs and the users' pages the packages install, and
# names no command or path of the source tree; the packaging's own
# function makes each installed page's text.
#
#   docs_links.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
cd "$source_dir" || exit 1

# The users' pages the packages install, from the list the packaging
# keeps.
installed=$(sed -n '/^set(QUORVANE_USER_DOCS/,/)/p' packaging/installed_text.cmake |
  tr -s ' \n()' '\n' | grep -E '\.md$')
[ -n "$installed" ] || { echo "FAILED: no QUORVANE_USER_DOCS in packaging/installed_text.cmake"; exit 1; }

pages=(README.md README.en.md docs/*.md docs/en/*.md)
INSTALLED=$installed perl -CSD -e '
use strict;
use warnings;
use File::Basename qw(dirname);

my %installed = map { $_ => 1 } split /\n/, $ENV{INSTALLED};
my $failed = 0;
sub fail { print "FAILED: @_\n"; $failed = 1; }

sub slurp {
  my ($path) = @_;
  open my $in, "<:encoding(UTF-8)", $path or return undef;
  local $/;
  return scalar <$in>;
}

# The fragments of a page: one a heading, outside code blocks.
my %fragments;
sub fragments {
  my ($path) = @_;
  return $fragments{$path} if $fragments{$path};
  my %seen;
  my $fenced = 0;
  for my $line (split /\n/, slurp($path) // "") {
    $fenced = !$fenced if $line =~ /^```/;
    next if $fenced || $line !~ /^#+\s+(.*?)\s*$/;
    my $slug = lc $1;
    $slug =~ s/[^\p{L}\p{M}\p{N}_\- ]//g;
    $slug =~ s/ /-/g;
    my $n = $seen{$slug}++;
    $slug .= "-$n" if $n;
    $fragments{$path}{$slug} = 1;
  }
  return $fragments{$path} ||= {};
}

# The text as installed: without the source-tree blocks and lines.
sub installed_text {
  my ($text) = @_;
  $text =~ s/<!-- source tree -->.*?<!-- end source tree -->//gs;
  $text =~ s/[^\n]*<!-- source tree line -->\n//g;
  return $text;
}

# Is PATH (relative to the tree) a file the packages install?
sub is_installed {
  my ($path) = @_;
  return 1 if $path eq "README.md" || $path eq "README.en.md";
  return $installed{$1} if $path =~ m{^docs/(?:en/)?([^/]+)$};
  return 0;
}

sub canonical {
  my ($path) = @_;
  my @parts;
  for (split m{/}, $path) {
    next if $_ eq "." || $_ eq "";
    if ($_ eq "..") { pop @parts; next; }
    push @parts, $_;
  }
  return join "/", @parts;
}

for my $page (@ARGV) {
  my $text = slurp($page);
  defined $text or do { fail("cannot read $page"); next; };
  my $dir = dirname($page);
  my $page_installed = is_installed($page);
  my $as_installed = installed_text($text);
  while ($text =~ /\]\(([^)\s]+)\)/g) {
    my $link = $1;
    next if $link =~ m{^[a-z]+:};
    my ($file, $fragment) = split /#/, $link, 2;
    my $target = $file eq "" ? $page : canonical("$dir/$file");
    -f $target or do { fail("$page links $link: there is no $target"); next; };
    if (defined $fragment && $target =~ /\.md$/) {
      fragments($target)->{$fragment}
        or fail("$page links $link: $target has no heading that gives #$fragment");
    }
  }
  next unless $page_installed;
  while ($as_installed =~ /\]\(([^)\s]+)\)/g) {
    my $link = $1;
    next if $link =~ m{^[a-z]+:};
    my ($file) = split /#/, $link, 2;
    next if $file eq "";
    my $target = canonical("$dir/$file");
    is_installed($target)
      or fail("$page, as installed, links $link, which the packages do not install");
  }
  for my $source (qw(scripts/ bench/ cmake\s--)) {
    fail("$page, as installed, names the source tree ($source)")
      if $as_installed =~ /$source/;
  }
}
exit $failed;
' "${pages[@]}"
status=$?

# The packaging's own function makes the installed text of every page it
# installs, in either language, and refuses none for naming the source
# tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/installed.cmake" <<'CMAKE'
include("${SOURCE_DIR}/packaging/installed_text.cmake")
quorvane_installed_text("${PAGE}" "${OUT}" quorvane /usr/share/quorvane/dotmatrix.html
                        "xdg-open /usr/share/quorvane/dotmatrix.html")
CMAKE
installed_pages=(README.md README.en.md)
while IFS= read -r name; do
  installed_pages+=("docs/$name" "docs/en/$name")
done <<<"$installed"
for page in "${installed_pages[@]}"; do
  [ -f "$page" ] || continue
  cmake -DSOURCE_DIR="$PWD" -DPAGE="$PWD/$page" -DOUT="$work/out/$page" -P "$work/installed.cmake" >"$work/log" 2>&1 ||
    { echo "FAILED: the packaging cannot make the installed $page: $(head -c 400 "$work/log")"; status=1; }
done

[ $status -eq 0 ] && echo "the links of ${#pages[@]} pages resolve"
exit $status
