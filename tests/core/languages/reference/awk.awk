# Syntax highlighting
BEGIN { FS = ":"; total = 0 }

function double(x) { return x * 2.5e-3 + 0x1F }

$3 > 1000 {
    total += double($3)
    printf "%s\t%d\n", $1, NR
}
END { print "total:", total, $NF }

# escapes, regexes and fields
/^#/ { next }
$1 ~ /a\/b[0-9]+/ && $2 !~ "x\"y" {
    gsub(/[ \t]+$/, "", $0)
    line = $0 "\\" NF   # a trailing backslash in a string
    print line > "/tmp/out.txt"
}
{ a[$1]++; s = s sprintf("%-10s|", $(NF - 1)) }
# comment with "quote and /slash
END {
    for (k in a) printf "%s=%d\n", k, a[k]
    print "unterminated string
    print 'not a string in awk'
}
