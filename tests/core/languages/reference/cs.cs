// Syntax highlighting
#region Demo
using System;

/* A block comment
   over two lines */
public sealed class Hello
{
    public static async Task Main(string[] args)
    {
        char letter = 'x';
        var text = $"Hello, {args[0]}\n";
        var path = @"C:\temp\""quoted""";
        decimal rate = 1.5e-3m + 0x1F + 1_000_000;
        await Console.Out.WriteLineAsync(text + path);
    }
}
#endregion

// nested-looking and unterminated comments, verbatim and raw strings
/* outer /* not nested */ int after = 1;
string a = "tab\t quote\" backslash\\";
string b = @"line one
line two with ""quotes""
end";
string c = $@"{a} and {{braces}} \d";
char q = '\'', u = '\u0041';
long big = 0xFFFF_FFFFL + 0b1010 + 1.0f;
#if DEBUG
    Console.WriteLine("debug");
#endif
/// <summary>Doc comment</summary>
int @class = 3;
string bad = "unterminated
/* open comment
   to the end of the file
