// Syntax highlighting
package demo;

/** A documentation comment
    over two lines. */
public final class Hello {
    @Override
    public String toString() {
        char letter = 'x';
        String text = "Hello, \"world\"\n";
        var block = """
            a text block
            """;
        double rate = 1.5e-3 + 0x1F + 1_000_000L;
        return text + letter + block + rate;
    }
}

// comments, escapes, text blocks
/* outer /* inner */ int after = 1;
String s = "tab\t quote\" backslash\\ unicode \u00e9";
char q = '\'', c = '\n';
String block2 = """
    with "quotes" and \""" escaped
    and a line continuation \
    end""";
long big = 0xFFFF_FFFFL + 0b1010 + 017 + 1e10d + .5f;
@SuppressWarnings("unchecked")
List<Map<String, Integer>> list = new ArrayList<>();
/** Javadoc with {@code code} and @param tags */
record Pair(int a, int b) {}
var lambda = (int x) -> x * 2;
String bad = "unterminated
/* open comment
   to the end of the file
