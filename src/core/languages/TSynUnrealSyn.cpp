// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynUnrealSyn.h"

// Colours UnrealScript by a rule set, with one correction made after each line is tokenized. The
// constructor registers the attributes, fills the rules with their indexes and hands them to the
// base class. TokenizeLine lets the base class split the line and then recolours identifiers that
// begin with a backtick. That step works only because the rules let a backtick start an
// identifier, so the two must change together.
TSynUnrealSyn::TSynUnrealSyn()
    : TJexRuleHighlighter(QStringLiteral("Unreal"), QStringLiteral("SynUnrealSyn1"), QString())
{
    TJexRuleSet r;
    // Kept in a member, not a local, because TokenizeLine compares tokens with the identifier
    // attribute on every line.
    m_std = AddStandardAttributes(r);
    // One index goes to two places: the rules use it for '#' directive lines and TokenizeLine for
    // macros, so both appear in the same colour.
    r.PreprocessorAttribute = m_preprocessor = AddAttribute(QStringLiteral("Preprocessor"), clTeal);
    const int name = AddAttribute(QStringLiteral("Name"), clPurple);

    // The false at the end makes the words match in any case, so "Class" and "CLASS" are keywords
    // too. The literals join before the split, so a piece that loses its closing blank merges two
    // keywords into one unknown word.
    r.Keywords.push_back(
        {QStringLiteral(
             // Declarations and types.
             "class extends within dependson implements interface var local const enum struct "
             "function event state delegate operator preoperator postoperator ignores "
             "defaultproperties structdefaultproperties cpptext structcpptext cppstruct "
             "replication bool byte int float string name array map pointer button "
             // Statements, expressions and literals.
             "if else for foreach while do until switch case default break continue return "
             "goto stop assert new none self super static global true false "
             "arraycount enumcount sizeof nameof vect rot "
             // Class modifiers.
             "abstract native nativereplication noexport editinlinenew noteditinlinenew "
             "placeable notplaceable hidecategories showcategories collapsecategories "
             "dontcollapsecategories autoexpandcategories config perobjectconfig "
             "perobjectlocalized transient nontransient hidedropdown safereplace exportstructs "
             "cacheexempt parseconfig guid nativeonly inherits classgroup forcescriptorder "
             // Function and state modifiers.
             "final iterator latent simulated singular exec client server reliable "
             "unreliable demorecording protected private public coerce out optional skip "
             "intrinsic auto noexportheader virtual "
             // Variable modifiers.
             "globalconfig localized editconst editconstarray editinline editinlineuse "
             "editinlinenotify editfixedsize edithide editoronly editortextbox export input "
             "travel repnotify deprecated noclear noimport nontransactional "
             "duplicatetransient databinding instanced interp init archetype crosslevel "
             "crosslevelactive crosslevelpassive")
             .split(QLatin1Char(' ')),
         m_std.Keyword, false});
    r.LineComments = {"//"};
    r.BlockComments = {{"/*", "*/"}};
    // Neither form may cross the end of its line. Only the double-quoted one has an escape
    // character; a backslash in a 'Name' is an ordinary character. Names get an attribute of their
    // own and so stand apart from strings.
    r.Strings = {{"\"", "\"", '\\', false, m_std.String}, {"'", "'", 0, false, name}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfHex | TJexRuleSet::nfFloat;
    r.DirectiveChar = '#';
    // With the backtick as a start character, "`define" arrives as one identifier token instead of
    // a symbol and a word. It also keeps "`if" from matching the keyword "if".
    r.IdentifierStart = "_`";
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, m_std.Keyword, m_std.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The Log line holds an escaped quote: once the C++ escapes are resolved it reads "Touched \""
    // and the string closes at the second of the two quotes.
    SetSampleSource(QStringLiteral("// Syntax highlighting\n"
                                   "class SamplePawn extends Pawn\n"
                                   "    config(Game) placeable;\n"
                                   "\n"
                                   "#exec TEXTURE IMPORT NAME=Skin FILE=Skin.pcx\n"
                                   "`define MaxHealth 100\n"
                                   "\n"
                                   "var() config float Speed; /* units per second */\n"
                                   "\n"
                                   "simulated function Touch(Actor Other)\n"
                                   "{\n"
                                   "    if (Other.Tag == 'Player')\n"
                                   "        Health = 0x10 + 2.5;\n"
                                   "    Log(\"Touched \\\"\" $ Other);\n"
                                   "}\n"
                                   "\n"
                                   "defaultproperties\n"
                                   "{\n"
                                   "    Speed=440.0\n"
                                   "}\n"));
}

TJexLineState TSynUnrealSyn::TokenizeLine(const char* text, int length, TJexLineState state,
                                          TJexTokenList& tokens) const
{
    // The base call fills the token list that the loop below corrects, so it has to come first.
    state = TJexRuleHighlighter::TokenizeLine(text, length, state, tokens);
    // A word after a backtick is a macro of the preprocessor (`define, `if, `log).
    for (TJexToken& t : tokens)
        if (t.Attribute == m_std.Identifier && text[t.Start] == '`')
            t.Attribute = m_preprocessor;
    // Recolouring changes neither the bounds of a token nor what is still open at the end of the
    // line, so the base class's state is passed on as it came.
    return state;
}
