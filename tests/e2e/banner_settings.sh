# shellcheck shell=bash
# with_settings FILE: FILE with the banner settings $web_address and $email
# in its placeholders @WEB_ADDRESS@ and @EMAIL@. A line that holds one is
# written centred in 80 columns as if the placeholder were the value; it
# is centred again for the value's length, so the same files hold for any
# settings and for GBK and UTF-8 alike.
with_settings() {
  WEB_ADDRESS=${web_address-} EMAIL=${email-} perl -pe '
    BEGIN { %value = ("\@WEB_ADDRESS\@" => $ENV{WEB_ADDRESS},
                      "\@EMAIL\@" => $ENV{EMAIL}); }
    if (/\@(WEB_ADDRESS|EMAIL)\@/) {
      chomp;
      my ($left, $text, $right) = /^( *)(.*?)( *)$/;
      my $width = 80 - length($left) - length($right);
      for my $placeholder (keys %value) {
        my $count = $text =~ s/\Q$placeholder\E/$value{$placeholder}/g;
        $width += $count * (length($value{$placeholder}) - length($placeholder));
      }
      my $fill = $width < 80 ? 80 - $width : 0;
      my $before = int($fill / 2);
      $_ = " " x $before . $text . " " x ($fill - $before) . "\n";
    }' "$1"
}
