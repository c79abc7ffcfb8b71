// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynVBScriptSyn.h"

TSynVBScriptSyn::TSynVBScriptSyn()
    : TJexRuleHighlighter(QStringLiteral("MS VBScript"), QStringLiteral("SynVBScriptSyn1"),
                          QStringLiteral("VBScript files (*.vbs)|*.vbs"))
{
    using A = TSynHighlighterAttribute;
    TJexRuleSet r;
    r.CommentAttribute = AddAttribute(QStringLiteral("Comment"), clGreen, A::fsItalic);
    r.IdentifierAttribute = AddAttribute(QStringLiteral("Identifier"));
    const int keyword = AddAttribute(QStringLiteral("Reserved Word"), clNone, A::fsBold);
    const int string = AddAttribute(QStringLiteral("String"), clBlue);
    r.NumberAttribute = AddAttribute(QStringLiteral("Number"), clRed);
    r.SpaceAttribute = AddAttribute(QStringLiteral("Space"));
    r.SymbolAttribute = AddAttribute(QStringLiteral("Symbol"));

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
         keyword, false});
    r.LineComments = {"'"};
    r.CommentWords = {"rem"};
    // A doubled quote closes the string and opens the next one at once; the halves merge.
    r.Strings = {{"\"", "\"", 0, false, string}};
    r.NumberForms = TJexRuleSet::nfDecimal | TJexRuleSet::nfFloat;
    // &HFF and &O17, and the type suffixes of 12% 12& 1.5! 1.5# 1.5@ (not ^, the power).
    r.HexPrefix = "&H";
    r.OctalPrefix = "&O";
    r.NumberSuffixes = "%&!#@";
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, keyword, string,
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
