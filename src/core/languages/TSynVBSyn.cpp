// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynVBSyn.h"

// Describes Visual Basic to the rule-based highlighter; no code of its own runs per line. The
// constructor registers the attributes, builds a local rule set that refers to them by index, and
// passes it to the base class, which does the tokenizing. Default roles and a sample text follow.
// Several characters have two uses, '#' and '&' above all, so a change to one rule should be
// checked against the others.
TSynVBSyn::TSynVBSyn()
    : TJexRuleHighlighter(QStringLiteral("Visual Basic"), QStringLiteral("SynVBSyn1"),
                          QStringLiteral("Visual Basic files (*.bas)|*.bas"))
{
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    r.PreprocessorAttribute = AddAttribute(QStringLiteral("Preprocessor"), clGray);

    // Statements, operators, data types and conversion functions, then the words that are
    // keywords only in their statement (Option Explicit, Open ... For Append).
    r.Keywords.push_back(
        {QStringLiteral(
             "addressof alias and any as boolean byref byte byval call case cbool cbyte ccur "
             "cdate cdbl cdec cint clng close const csng cstr currency cvar cverr date debug "
             "decimal declare defbool defbyte defcur defdate defdbl defdec defint deflng "
             "defobj defsng defstr defvar dim do double each else elseif empty end enum eqv "
             "erase error event exit false for friend function get global gosub goto if imp "
             "implements in input integer is let lib like line load lock long loop lset me mod "
             "new next not nothing null object on open option optional or paramarray preserve "
             "print private property public put raiseevent randomize redim rem resume return "
             "rset seek select set single static step stop string sub then to true type "
             "typeof unload unlock until variant wend while with withevents write xor "
             "access append attribute base binary compare explicit len module output random "
             "read shared spc tab text")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    r.LineComments = {"'"};
    // "rem" is in the keyword list as well; this entry is what turns the rest of its line into a
    // comment.
    r.CommentWords = {"rem"};
    // A doubled quote closes the string and opens the next one at once; the halves merge.
    r.Strings = {{"\"", "\"", 0, false, attrs.String}};
    // The 0x form is left out because the language writes hexadecimal numbers with a prefix of its
    // own, set below.
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // &HFF and &O17, and the type suffixes of 12% 12& 1.5! 1.5# 1.5@ (not ^, the power).
    r.HexPrefix = "&H";
    r.OctalPrefix = "&O";
    // '&' is both a suffix and the start of a prefix: in "12&" it ends a number, in "&H12" it
    // begins one.
    r.NumberSuffixes = "%&!#@";
    // '#' also ends a number such as "1.5#". The directive meaning is for lines like "#If
    // DEBUG_MODE Then".
    r.DirectiveChar = '#';
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    // The string in the sample reads "Say ""hello""" and holds six quotes. The even count leaves
    // it closed, so the apostrophe after it starts a comment.
    SetSampleSource(QStringLiteral("' Syntax highlighting\n"
                                   "Option Explicit\n"
                                   "\n"
                                   "#Const DEBUG_MODE = 1\n"
                                   "\n"
                                   "Public Function Area(ByVal Radius As Double) As Double\n"
                                   "    Dim Text As String\n"
                                   "    Area = 3.14159 * Radius ^ 2\n"
                                   "#If DEBUG_MODE Then\n"
                                   "    Text = \"Say \"\"hello\"\"\" ' a comment\n"
                                   "    Debug.Print Text, 42\n"
                                   "#End If\n"
                                   "End Function\n"));
}
