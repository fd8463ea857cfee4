#!/usr/bin/perl
# Sets the mode of every member of the ar archive named on the command line to 100644, in place.
# Each member is a 60-byte header (name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n")
# and its data, padded to an even length.
use strict;
use warnings;

my $path = shift or die "usage: ar_member_modes.pl ARCHIVE\n";
open(my $fh, '+<:raw', $path) or die "$path: $!\n";
local $/;
my $data = <$fh>;
substr($data, 0, 8) eq "!<arch>\n" or die "$path: not an ar archive\n";
my $at = 8;
while ($at < length $data) {
    $at + 60 <= length $data or die "$path: truncated member header at $at\n";
    substr($data, $at + 58, 2) eq "`\n" or die "$path: bad member header at $at\n";
    my $size = substr($data, $at + 48, 10);
    $size =~ /^\s*(\d+)\s*$/ or die "$path: bad member size at $at\n";
    substr($data, $at + 40, 8) = sprintf('%-8s', '100644');
    $at += 60 + $1 + ($1 % 2);
}
seek($fh, 0, 0) or die "$path: $!\n";
print {$fh} $data or die "$path: $!\n";
close($fh) or die "$path: $!\n";
