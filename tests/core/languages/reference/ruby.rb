# Syntax highlighting
=begin
A block comment
=end
require 'set'

class Counter
  @@instances = 0
  attr_reader :count

  def initialize(start = 1_000)
    @count = start + 0x1F * 2.5e-3
    $stderr.puts "Counter #{@count}\n" if $DEBUG
  end
end

# strings, symbols, regexes, heredocs
s = 'single \' quote' + "double \" quote #{name.upcase} \\"
sym = :symbol; h = { key: 1, 'k' => :"quoted sym" }
r = /ab+c\/d/i =~ s
pct = %w[one two] + %q{single {nested}} + %Q(double #{s})
text = <<~HEREDOC
  heredoc with #{s}
HEREDOC
n = 0x1F + 0b1010 + 0o17 + 1_000.5e-3
$global = @ivar = @@cvar = nil
def method?(a, *rest, &block) = a.nil?
lambda = ->(x) { x * 2 }
bad = "unterminated
string"
=begin
open block comment to the end of the file
