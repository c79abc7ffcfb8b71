// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynM3Syn.h"

#include "core/highlight/uTokenRanges.h"

// Splits Modula-3 lines by a table of rules and then repairs the one number form that the table
// cannot express. The constructor registers the attributes, fills the rule set with their indexes
// and passes it to the base class. TokenizeLine lets the base class do the whole line first and
// afterwards joins a signed D or X exponent to the number in front of it. It recognises those
// numbers by the Number attribute, which is why the standard attributes are kept in a member.
TSynM3Syn::TSynM3Syn()
    : TJexRuleHighlighter(QStringLiteral("Modula 3"), QStringLiteral("SynM3Syn1"),
                          QStringLiteral("Modula-3 files (*.m3)|*.m3"))
{
    TJexRuleSet r;
    int standard = -1;
    int character = -1;
    // Both callbacks store an index through a reference to a local. The keyword and string rules
    // below copy these values, so this call has to come first.
    m_std = AddStandardAttributes(
        r, [&] { standard = AddAttribute(QStringLiteral("Standard Identifier"), clNavy); },
        [&] { character = AddAttribute(QStringLiteral("Char"), clBlue); });
    const int pragma = AddAttribute(QStringLiteral("Preprocessor"), clTeal);

    r.Keywords.push_back(
        {QStringLiteral("AND ANY ARRAY AS BEGIN BITS BRANDED BY CASE CONST DIV DO ELSE ELSIF END "
                        "EVAL EXCEPT EXCEPTION EXIT EXPORTS FINALLY FOR FROM GENERIC IF IMPORT IN "
                        "INTERFACE LOCK LOOP METHODS MOD MODULE NOT OBJECT OF OR OVERRIDES "
                        "PROCEDURE RAISE RAISES READONLY RECORD REF REPEAT RETURN REVEAL SET THEN "
                        "TO TRY TYPE TYPECASE UNSAFE UNTIL UNTRACED VALUE VAR WHILE WITH")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    // The predeclared identifiers: types, constants and built-in procedures.
    r.Keywords.push_back(
        {QStringLiteral("ABS ADDRESS ADR ADRSIZE BITSIZE BOOLEAN BYTESIZE CARDINAL CEILING CHAR "
                        "DEC DISPOSE EXTENDED FALSE FIRST FLOAT FLOOR INC INTEGER ISTYPE LAST "
                        "LONGCARD LONGINT LONGREAL LOOPHOLE MAX MIN MUTEX NARROW NEW NIL NULL "
                        "NUMBER ORD REAL REFANY ROOT ROUND SUBARRAY TEXT TRUE TRUNC TYPECODE VAL "
                        "WIDECHAR")
             .split(QLatin1Char(' ')),
         standard, true});
    r.BlockComments = {{"(*", "*)", true}, {"<*", "*>", false, pragma}};
    r.Strings = {{"\"", "\"", '\\', false, m_std.String}, {"'", "'", '\\', false, character}};
    // Based numbers (16_FF) and the D and X exponents (1.0D0) stay one number as the letters
    // after a digit do; TokenizeLine adds their signs (1.0D-3).
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("(* Syntax highlighting (* nested *) *)\n"
                                   "MODULE Sample EXPORTS Main;\n"
                                   "\n"
                                   "IMPORT IO, Fmt;\n"
                                   "\n"
                                   "<*INLINE*> PROCEDURE Area (r: LONGREAL): LONGREAL =\n"
                                   "  BEGIN\n"
                                   "    RETURN 3.14159D0 * r * r;\n"
                                   "  END Area;\n"
                                   "\n"
                                   "VAR mask := 16_FF; c := 'x';\n"
                                   "BEGIN\n"
                                   "  IO.Put(\"Area: \" & Fmt.LongReal(Area(2.0D-1)) & \"\\n\");\n"
                                   "END Sample.\n"));
}

TJexLineState TSynM3Syn::TokenizeLine(const char* text, int length, TJexLineState state,
                                      TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // The sign of an exponent: 1.0E-3, 2.5D+10, 7.0X-2 (the rule tokenizer takes E's alone).
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    // The size is read anew in each round, since joining tokens may change their number.
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TJexToken& t = tokens[i];
        // `end` is where the sign would stand. Requiring end + 1 to lie inside the line makes the
        // reads of the sign and of the digit after it valid.
        const int end = t.Start + t.Length;
        if (t.Attribute != m_std.Number || !isDigit(s[t.Start]) || end + 1 >= length)
            continue;
        // Folds the letter to lower case, so 'D' and 'd' are treated alike.
        const unsigned char last = s[end - 1] | 0x20;
        if ((last != 'd' && last != 'x') || (s[end] != '+' && s[end] != '-') ||
            !isDigit(s[end + 1]))
            continue;
        // Only a real has an exponent: digits, a point, digits.
        int p = t.Start;
        // Needs no length check: the token's last character is a 'd' or 'x', which stops the
        // digits at end - 1 at the latest, and the character after that is still inside the line.
        while (isDigit(s[p]))
            ++p;
        // Keeps a subtraction from being swallowed: in 16_FD-3 the digits stop at '_', not at a
        // point, so the '-' stays an operator.
        if (s[p] != '.' || !isDigit(s[p + 1]))
            continue;
        // For "2.0D-1" the token is [0, 4), the sign is at 4 and the digit at 5, so q ends at 6
        // and the range [0, 6) becomes one number.
        int q = end + 1;
        while (q < length && isDigit(s[q]))
            ++q;
        // `t` refers into the vector that this call changes, so it must not be used afterwards.
        RetagTokenRange(tokens, t.Start, q, m_std.Number);
    }
    return state;
}
