// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynGalaxySyn.h"

// Colours Galaxy orders and reports with a small rule set and no word list. The rules separate
// directives, comments, numbers and names; TokenizeLine then turns a name of length one at the
// start of the line into a command.
TSynGalaxySyn::TSynGalaxySyn()
    : TJexRuleHighlighter(
          QStringLiteral("Galaxy"), QStringLiteral("SynGalaxySyn1"),
          QStringLiteral("Galaxy files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    r.CommentAttribute = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    // The id goes to the rules and to a member, because TokenizeLine must recognise the tokens the
    // rules made with it.
    r.IdentifierAttribute = m_identifier = AddAttribute(QStringLiteral("Identifier"));
    // No rule refers to this colour; TokenizeLine alone gives it out.
    m_keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    r.NumberAttribute = AddAttribute(QStringLiteral("Number"), clRed);
    r.SpaceAttribute = m_space = AddAttribute(QStringLiteral("Space"));
    r.SymbolAttribute = AddAttribute(QStringLiteral("Symbol"));
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Directive"), clTeal, A::fsBold);

    r.LineComments = {";"};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    SetRules(r);

    // The -1 holds the place of the string colour, which this language does not have.
    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_keyword, -1,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("#GALAXY Andromeda Zorgons secret\n"
                                   "; Syntax highlighting\n"
                                   "d Hauler 2.5 0 0 0 1\n"
                                   "p Homeworld Hauler\n"
                                   "s 3 Castor-2 ; send group 3\n"
                                   "#END\n"));
}

TJexLineState TSynGalaxySyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                          TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // An order line starts with its command, a single letter.
    std::size_t first = !tokens.empty() && tokens[0].Attribute == m_space ? 1 : 0;
    // In "d Hauler 2.5" the first token is "d" with length 1, so it is a command; "Hauler" is
    // longer and not first. The size test comes before the access because an empty or blank line
    // has no token at first. Letter case and the letter itself are not checked.
    if (first < tokens.size() && tokens[first].Attribute == m_identifier &&
        tokens[first].Length == 1)
        tokens[first].Attribute = m_keyword;
    return state;
}
