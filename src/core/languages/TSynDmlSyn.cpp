// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynDmlSyn.h"

#include "core/highlight/uSigilVariables.h"

namespace {

// "#NAME": a variable.
int VariableEnd(const char* text, int length, int p)
{
    // The bytes are read as unsigned char so that one above 0x7F reaches the character tests as
    // 128 to 255, not as a negative number where char is signed.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int q = p + 1;
    // A '#' at the end of the line or without a name after it gives -1, meaning no variable here.
    // The length test has to come first, since s[q] would lie past the text when q equals length.
    if (q >= length || !IsWordStart(s[q]))
        return -1;
    while (q < length && IsWordChar(s[q]))
        ++q;
    // The result is the index just past the name: in "LET #TOTAL = 0.0" the '#' is at 4 and the
    // result is 10.
    return q;
}

} // namespace

// Registers the colours, fills one rule set and hands it to the base class. The variable colour is
// in none of the rules; TokenizeLine applies it once they have run.
TSynDmlSyn::TSynDmlSyn()
    : TJexRuleHighlighter(QStringLiteral("Gembase"), QStringLiteral("SynDmlSyn1"),
                          QStringLiteral("GEMBASE files (*.dml,*.gem)|*.DML;*.GEM"))
{
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    m_variable = AddAttribute(QStringLiteral("Variable"), clPurple);
    m_function = AddAttribute(QStringLiteral("Function"), clNavy);

    // Statements and their ends, the words of forms, streams and queries, the operators.
    r.Keywords.push_back(
        {QStringLiteral(
             "abort accept add all and append as ascending at attach begin_block break by call "
             "cancel clear close commit continue create_stream declare default define delete "
             "descending detach display do else else_if end end_block end_case end_define "
             "end_delete end_disable end_enable end_error end_for end_form end_if "
             "end_modify end_procedure end_select end_stream end_while enter erase error "
             "exit false fetch find first for form from global if in input insert into key "
             "last let local mark menu_form message modify move next not null of on or order "
             "perform print procedure procedure_form query_form read release repeat report "
             "return rollback select send set sort source start_stream stop store stream "
             "then to true unmark until update using value where while with write")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.Keywords.push_back(
        {QStringLiteral("abs ascii char date day_of_week format index int length lower max min "
                        "mod month round sqrt string substr time today trim upper value_of "
                        "year")
             .split(QLatin1Char(' ')),
         m_function, false});
    r.LineComments = {"!"};
    r.Strings = {{"\"", "\"", 0, false, m_std.String, -1, true},
                 {"'", "'", 0, false, m_std.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    SetRules(r);

    // The order is fixed: comment, identifier, keyword, string, space, symbol.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("! Syntax highlighting\n"
                                   "PROCEDURE_FORM ORDER_TOTALS (#CUSTOMER)\n"
                                   "    LOCAL #TOTAL, #COUNT\n"
                                   "    LET #TOTAL = 0.0\n"
                                   "    START_STREAM ORDERS FOR ORDER WHERE CUST_NO = #CUSTOMER\n"
                                   "    WHILE NOT END_STREAM\n"
                                   "        FETCH ORDERS\n"
                                   "        LET #TOTAL = #TOTAL + ROUND(AMOUNT, 2)\n"
                                   "    END_WHILE\n"
                                   "    IF #TOTAL > 1000 THEN\n"
                                   "        MESSAGE \"Large customer\", 'total'\n"
                                   "    END_IF\n"
                                   "END_FORM\n"));
}

// Lets the rules split the line, then recolours the variables in the finished token list. The
// state of the rules is returned unchanged, because a variable cannot reach into the next line.
TJexLineState TSynDmlSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                       TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // The mask holds one bit for each attribute a name may have got from the rules, so the ids
    // must stay below 32. Keyword and function are in it because #DATE or #ORDER is still a
    // variable; string and comment are left out, so a '#' inside them keeps its colour.
    MarkSigilVariables(text, length, tokens, "#", VariableEnd, m_std.Symbol, m_variable,
                       (1u << m_std.Identifier) | (1u << m_std.Keyword) | (1u << m_std.Number) |
                           (1u << m_function));
    return state;
}
