// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynInformSyn.h"

// Highlights Inform 6 source in two stages. The constructor describes the language to the base
// class as a rule set with three word lists, each with its own attribute. TokenizeLine then lets
// the base class split a line by those rules and repairs the one form they cannot express, binary
// numbers with a double '$'. The repair recognises tokens by their attributes, which is why the
// standard ids are kept in m_std.
TSynInformSyn::TSynInformSyn()
    : TJexRuleHighlighter(QStringLiteral("Inform"), QStringLiteral("SynInformSyn1"),
                          QStringLiteral("Inform files (*.inf)|*.inf"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    m_std = AddStandardAttributes(r);
    const int directive = AddAttribute(QStringLiteral("Directive"), clTeal, A::fsBold);
    const int property = AddAttribute(QStringLiteral("Property"), clNavy);
    const int word = AddAttribute(QStringLiteral("Dictionary Word"), clPurple);

    r.Keywords.push_back(
        {QStringLiteral(
             "abbreviate array attribute class constant default dictionary end endif extend "
             "fake_action global ifdef ifndef iffalse ifnot iftrue ifv3 ifv5 import include "
             "link lowstring message nearby object origsource property release replace serial "
             "statusline stub switches system_file trace undef verb version zcharacter")
             .split(QLatin1Char(' ')),
         directive, false});
    // Statements, the words of object definitions and conditions, built-in functions and
    // the system's constants.
    r.Keywords.push_back(
        {QStringLiteral(
             "box break continue do else font for give if inversion jump move new_line "
             "objectloop print print_ret quit read remove restore return rfalse rtrue save "
             "spaces string style switch to until while "
             "bold fixed off on reverse roman underline "
             "has hasnt in notin ofclass or private provides with "
             "child children elder eldest indirect metaclass parent random sibling younger "
             "youngest "
             "false nothing self sender true")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    // No word stands in more than one of the three lists, so their order decides nothing. A word
    // added to two of them would make it matter.
    r.Keywords.push_back(
        {QStringLiteral(
             "add_to_scope after article articles before cant_go capacity d_to daemon describe "
             "description door_dir door_to e_to each_turn found_in grammar in_to initial "
             "inside_description invent life list_together n_to name ne_to number nw_to orders "
             "out_to parse_name plural react_after react_before s_to se_to short_name "
             "short_name_indef sw_to time_left time_out u_to w_to when_closed when_off "
             "when_on when_open with_key")
             .split(QLatin1Char(' ')),
         property, false});
    r.LineComments = {"!"};
    // An escape of 0 means that a backslash is an ordinary character and the next quote ends the
    // literal. Strings may run over several lines, dictionary words may not.
    r.Strings = {{"\"", "\"", 0, true, m_std.String}, {"'", "'", 0, false, word}};
    r.NumberForms = TJexRuleSet::nfDecimal;
    r.HexPrefix = std::string(1, '$');
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, m_std.Symbol});
    SetSampleSource(QStringLiteral("! Syntax highlighting\n"
                                   "Constant Story \"Sample\";\n"
                                   "Include \"Parser\";\n"
                                   "\n"
                                   "Object Lamp \"brass lamp\"\n"
                                   "  with name 'lamp' 'brass',\n"
                                   "       description \"A lamp.^~Shiny~, it says.\",\n"
                                   "       number $FF + $$1010 + 3,\n"
                                   "  has  light;\n"
                                   "\n"
                                   "[ Main;\n"
                                   "  if (Lamp has light) print \"Lit.^\";\n"
                                   "];\n"));
}

TJexLineState TSynInformSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                          TJexTokenList& tokens) const
{
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // "$$101" is binary: the rules see a '$' symbol before the hexadecimal number "$101".
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        TJexToken& number = tokens[i];
        TJexToken& before = tokens[i - 1];
        // The symbol must touch the number and end in '$'. Testing for contact first also ensures
        // that there is a character before number.Start to look at.
        if (number.Attribute != m_std.Number || text[number.Start] != '$' ||
            before.Attribute != m_std.Symbol || before.Start + before.Length != number.Start ||
            text[number.Start - 1] != '$')
            continue;
        // The number takes over the last character of the symbol. In "$$1010" at column 0, the
        // symbol (0, length 1) and the number (1, length 5) become one number (0, length 6).
        --number.Start;
        ++number.Length;
        // A longer symbol such as the "+$" in "+$$1" only loses its '$' and stays as "+"; one that
        // is used up has to go, or an empty token would remain.
        if (--before.Length == 0) {
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i - 1));
            // The erase moved the number to i - 1. Stepping back makes the loop go on with the
            // token right after it instead of skipping one. Both references are invalid from the
            // erase on.
            --i;
        }
    }
    // The repair only shifts token borders within the line, so the state from the base class still
    // holds.
    return state;
}
