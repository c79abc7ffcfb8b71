// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynBaanSyn.h"

TSynBaanSyn::TSynBaanSyn()
    : TJexRuleHighlighter(QStringLiteral("Baan 4GL"), QStringLiteral("SynBaanSyn1"),
                          QStringLiteral("Baan 4GL files (*.cln)|*.cln"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    m_label = AddAttribute(QStringLiteral("Label"), clNavy, A::fsBold);

    // Statements, declarations and types of the 3GL, the operators written as words, the
    // transaction and conversion functions. The 4GL's section and event words (before.field,
    // on.choice) are no keywords: followed by ':' at a line's start they are labels.
    r.Keywords.push_back(
        {QStringLiteral(
             "and as at based break by call case const continue default defined domain double "
             "else empty end endcase endfor endfunction endif endselect endwhile eq extern "
             "false fixed for from function ge global goto gt if in le long lt mb ne not on "
             "on.case or order repeat return ref select selectbind selectdo selectempty "
             "selecteos selecterror string table then to true until void where while with "
             "group having as.prompt between hint inrange like refers reference unref "
             "commit.transaction abort.transaction db.retry.point set.mem set.fmax "
             "to.date to.long to.string")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    r.LineComments = {"|"};
    r.Strings = {{"\"", "\"", 0, false, m_std.String, -1, true}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    r.IdentifierContinue = "_.";
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("|****** Syntax highlighting\n"
                                   "#include <bic_dam>\n"
                                   "#define MAX.LINES 10\n"
                                   "declaration:\n"
                                   "    table ttdsls040\n"
                                   "    extern domain tcorno order.no\n"
                                   "    long i\n"
                                   "before.program:\n"
                                   "    order.no = 0\n"
                                   "field.tdsls040.orno:\n"
                                   "before.field:\n"
                                   "    if i > MAX.LINES then\n"
                                   "        message(\"Too \"\"many\"\" lines: %d\", i)\n"
                                   "    endif\n"
                                   "functions:\n"
                                   "function extern long count.lines(double factor)\n"
                                   "{\n"
                                   "    return(i * factor + 1.5)\n"
                                   "}\n"));
}

TJexLineState TSynBaanSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                        TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);

    // A section label: the line's first word, not a keyword, directly followed by ':'.
    std::size_t k = 0;
    if (k < tokens.size() && tokens[k].Attribute == m_std.Space)
        ++k;
    if (k + 1 < tokens.size() && tokens[k].Attribute == m_std.Identifier &&
        tokens[k + 1].Attribute == m_std.Symbol && text[tokens[k + 1].Start] == ':') {
        TJexToken& word = tokens[k];
        word.Attribute = m_label;
        ++word.Length;
        TJexToken& colon = tokens[k + 1];
        ++colon.Start;
        if (--colon.Length == 0)
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    return state;
}
