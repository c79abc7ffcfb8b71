#!/usr/bin/perl
# Syntax highlighting
use strict;

=pod

Counts the words of each file.

=cut

my %count;
my @files = ('a.txt', "b.txt");
foreach my $file (@files) {
    $count{$file} = 1_000 + 0x1F * 2.5e-3;
    print "$file: $count{$file}\n" if $#files > 0;
}
# strings, regexes, heredocs, pod
my $s = "interpolated $count{word} and @files and \"escaped\"\n";
my $t = 'single \' quote \\';
my $q = q{braces { nested } here} . qq(parens (nested) $s);
$s =~ s/foo\/bar/baz/gi;
$s =~ m{^\s*#};
my @w = qw(one two three);
print <<"END";
heredoc with $s
END
print <<'RAW';
raw $not_interpolated
RAW
my $h = { key => 0x1F, 'other' => 1_000 };
print "unterminated
string over lines";
__END__
Anything here is data.
