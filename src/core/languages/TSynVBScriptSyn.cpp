// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynVBScriptSyn.h"

TSynVBScriptSyn::TSynVBScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("MS VBScript"), QStringLiteral("SynVBScriptSyn1"),
                          QStringLiteral("VBScript files (*.vbs)|*.vbs"))
{
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);

    // Statements, operators and literals, then the words that are keywords only in their
    // statement (Option Explicit, Public Default, On Error Resume Next).
    r.Keywords.push_back(
        {QStringLiteral(
             "and as boolean byref byte byval call case class const currency dim do double "
             "each else elseif empty end enum eqv erase error eval execute executeglobal exit "
             "false for function get goto if imp in integer is let like long loop me mod new "
             "next not nothing null on option optional or paramarray preserve private "
             "property public raiseevent randomize redim rem resume select set single static "
             "stop string sub then to true type typeof until variant wend while with xor "
             "default explicit step")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    r.LineComments = {"'"};
    r.CommentWords = {"rem"};
    // A doubled quote closes the string and opens the next one at once; the halves merge.
    r.Strings = {{"\"", "\"", 0, false, attrs.String}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // &HFF and &O17, and the type suffixes of 12% 12& 1.5! 1.5# 1.5@ (not ^, the power).
    r.HexPrefix = "&H";
    r.OctalPrefix = "&O";
    r.NumberSuffixes = "%&!#@";
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral("' Syntax highlighting\n"
                                   "Option Explicit\n"
                                   "\n"
                                   "Dim shell, count\n"
                                   "Set shell = CreateObject(\"WScript.Shell\")\n"
                                   "count = 3.5 * 2\n"
                                   "If count > 6 Then\n"
                                   "    WScript.Echo \"Say \"\"hello\"\"\" ' a comment\n"
                                   "End If\n"));
}
