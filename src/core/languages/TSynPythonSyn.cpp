// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynPythonSyn.h"

TSynPythonSyn::TSynPythonSyn()
    : TJexRuleHighlighter(QStringLiteral("Python"), QStringLiteral("SynPythonSyn1"),
                          QStringLiteral("Python files (*.py)|*.py"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int documentation = AddAttribute(QStringLiteral("Documentation"), clGreen, A::fsItalic);

    // The soft keywords (match, case, type, _) stay identifiers: re.match() and type(x) are
    // far more common than the statements, which a table cannot tell apart.
    r.Keywords.push_back(
        {QStringLiteral("False None True and as assert async await break class continue def del "
                        "elif else except finally for from global if import in is lambda "
                        "nonlocal not or pass raise return try while with yield")
             .split(QLatin1Char(' ')),
         attrs.Keyword, true});
    r.LineComments = {"#"};
    // Triple quotes first: the first opener that matches wins.
    // A triple-quoted string that starts its line (a statement of its own, as docstrings
    // are) shows as documentation.
    r.Strings = {{"\"\"\"", "\"\"\"", '\\', true, attrs.String, documentation},
                 {"'''", "'''", '\\', true, attrs.String, documentation},
                 {"\"", "\"", '\\', false, attrs.String},
                 {"'", "'", '\\', false, attrs.String}};
    // Every spelling of the prefixes: r, u, b, f, t alone, and the raw pairs in either order.
    for (const char* p : {"r", "u", "b", "f", "t"}) {
        r.StringPrefixes.push_back(p);
        r.StringPrefixes.push_back(std::string(1, static_cast<char>(p[0] - 'a' + 'A')));
    }
    for (const char* pair : {"br", "rb", "fr", "rf", "tr", "rt"})
        for (int upper = 0; upper < 4; ++upper) {
            std::string p = pair;
            for (int i = 0; i < 2; ++i)
                if (upper & (1 << i))
                    p[i] = static_cast<char>(p[i] - 'a' + 'A');
            r.StringPrefixes.push_back(p);
        }
    // 0o17 and 3j scan as a number with a suffix.
    r.NumberForms =
        TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat | TJexRuleSet::nfBinary;
    r.DigitSeparator = '_';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("# Syntax highlighting\n"
                                   "import os\n"
                                   "\n"
                                   "class Greeter:\n"
                                   "    \"\"\"A docstring\n"
                                   "    over two lines.\"\"\"\n"
                                   "\n"
                                   "    def greet(self, name='world'):\n"
                                   "        path = r\"C:\\temp\" + f'{name}\\n'\n"
                                   "        rate = 1.5e-3 + 0x1F + 1_000_000 + 2j\n"
                                   "        if name is not None:\n"
                                   "            return [x ** 2 for x in range(10)]\n"
                                   "        return None  # nothing to do\n"));
}
