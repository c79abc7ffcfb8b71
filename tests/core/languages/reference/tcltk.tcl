#!/usr/bin/wish
# Syntax highlighting
proc total {items} {
    set sum 0 ;# running sum
    foreach item $items {
        incr sum [expr {$item * 0x1F + 2.5e-3}]
    }
    return $sum
}
set ::app::title "Total: [total {1 2 3}]\n"
label .l -text ${::app::title}
pack .l

# comments, quoting, substitution
set s "quote \" and backslash \\ and $var and [cmd arg]"
set b {braces {nested} $no_subst}
set cont "line \
continued"
proc add {a b} { return [expr {$a + $b}] }
if {$x > 0x1F} { puts "big" } else { puts small }
foreach {k v} [array get arr] { puts "$k=$v" }
set n [expr 1.5e3 + 017]
button .b -text "Press" -command {puts pressed}
pack .b -side left
# comment with a continuation \
  still comment
set bad "unterminated
string over lines"
set open {unclosed brace
to the end of the file
