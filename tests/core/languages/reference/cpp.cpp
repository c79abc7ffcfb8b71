// Syntax highlighting
#include <vector>
#define SQUARE(x) \
    ((x) * (x))

/* A block comment
   over two lines */
int main()
{
    const char letter = 'x';
    auto text = "Hello, \"world\"\n";
    auto raw = R"(C:\path)";
    double rate = 1.5e-3 + 0x1F + 1'000'000;
    return SQUARE(2);
}

// nested and unterminated comments, escapes, raw strings
/* outer /* inner */ int afterComment = 1;
const char* s = "tab\t quote\" backslash\\";
const char* cont = "string with a line \
continuation";
char q = '\'', nul = '\0', hex = '\x41';
auto r2 = R"delim(raw ) " still raw
)delim" + u8"utf-8 text: größe";
// line comment with a continuation \
   still comment
#if 0 /* comment in a directive
   continues */
#endif
int values[] = {0b1011, 017, 1e10, 3.f, 42ull};
template <typename T> T max(T a, T b) { return a > b ? a : b; }
const char* bad = "unterminated
/* open comment
   to the end of the file
