// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynGWScriptSyn.h"

#include "core/languages/uAsmTokens.h"

// Colours GW-TEL scripts with the general rule tokenizer and adds one step for labels. The
// constructor registers the colours and gives the base class the word lists, comments, strings and
// numbers; TokenizeLine then runs those rules and recolours a leading name with a colon. The state
// between lines comes from the rules alone and tells whether a block comment is still open.
TSynGWScriptSyn::TSynGWScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("GW-TEL"), QStringLiteral("SynGWScriptSyn1"),
                          QStringLiteral("GW-TEL Script Files (*.gws)|*.gws"))
{
    TJexRuleSet r;
    int function = -1;
    // The callback adds the two extra colours while the standard ones are being registered. It
    // must have run by the time the call returns, since function is used in the rules below; that
    // id is needed only here, while m_label is kept for TokenizeLine.
    m_std = AddStandardAttributes(r, [&] {
        function = AddAttribute(QStringLiteral("Function"), clNavy);
        m_label = AddAttribute(QStringLiteral("Label"), clMaroon);
    });

    // Declarations, types, control flow and the constant words.
    r.Keywords.push_back(
        {QStringLiteral("bool break case char const continue default do else exit false float "
                        "for function goto if include int null return string switch true var "
                        "void while")
             .split(QLatin1Char(' ')),
         m_std.Keyword, true});
    // The session commands and the common helpers a script calls.
    r.Keywords.push_back(
        {QStringLiteral("beep capture clear close connect delay dial disconnect download "
                        "echo getenv gets hangup input length log message open print printf "
                        "read receive send sendbreak setbaud setparity sleep sprintf strcat "
                        "strcmp strcpy strlen substr timeout transmit upload wait waitfor "
                        "waitquiet write")
             .split(QLatin1Char(' ')),
         function, true});
    r.LineComments = {"//"};
    // This is the one construct here that spans lines; strings are closed by the end of the line.
    r.BlockComments = {{"/*", "*/"}};
    r.Strings = {{"\"", "\"", '\\', false, m_std.String}, {"'", "'", '\\', false, m_std.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, m_std.Identifier, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "/* log in to the mailbox\n"
                                   "   and fetch new mail */\n"
                                   "int tries = 0;\n"
                                   "string number = \"0301234567\";\n"
                                   "redial:\n"
                                   "dial(number);\n"
                                   "if (!waitfor(\"CONNECT\", 30)) {\n"
                                   "    tries = tries + 1;\n"
                                   "    if (tries < 3) goto redial;\n"
                                   "    exit;\n"
                                   "}\n"
                                   "send(\"guest\\r\");\n"
                                   "delay(1.5);\n"
                                   "hangup();\n"));
}

// Needs the rules to run first, because the label step judges the first word by the colour they
// gave it.
TJexLineState TSynGWScriptSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                            TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // Only a word still coloured as identifier qualifies. So "redial:" becomes a label while
    // "default:" stays a keyword, and "note:" inside an open block comment stays comment. The name
    // after goto is not at the start and remains an identifier.
    MarkLeadingLabel(text, length, tokens, m_label, 1u << m_std.Identifier, false, true);
    return state;
}
