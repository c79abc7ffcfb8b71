// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynBatSyn.h"

TSynBatSyn::TSynBatSyn()
    : TJexRuleHighlighter(QStringLiteral("MS-DOS Batch"), QStringLiteral("SynBatSyn1"),
                          QStringLiteral("MS-DOS Batch Files (*.bat)|*.bat"))
{
    TJexRuleSet r;
    const TStandardAttributes attrs = AddStandardAttributes(r);
    const int variable = AddAttribute(QStringLiteral("Variable"), clGray);

    // The command interpreter's own commands, then the words of if and for and the reserved
    // device names.
    r.Keywords.push_back(
        {QStringLiteral(
             "assoc break call cd chdir cls color copy date del dir echo endlocal erase exit "
             "for ftype goto if md mkdir mklink move path pause popd prompt pushd rd rem ren "
             "rename rmdir set setlocal shift start time title type ver verify vol "
             "cmdextversion defined do else equ errorlevel exist geq gtr in leq lss neq not "
             "off on disabledelayedexpansion disableextensions enabledelayedexpansion "
             "enableextensions aux con nul prn")
             .split(QLatin1Char(' ')),
         attrs.Keyword, false});
    r.LineComments = {"::"};
    r.LineCommentsFirstNonBlankOnly = true;
    // rem as the line's first word, also after the '@' that hides the line.
    r.CommentWords = {"rem"};
    r.CommentWordLeaders = std::string(1, '@');
    // "%NAME%" is a variable. The rule pairs percent signs, so a reference without a closing
    // one (%1, %~dp0) runs to the next percent sign or the line's end.
    r.Strings = {{"\"", "\"", 0, false, attrs.String}, {"%", "%", 0, false, variable}};
    r.NumberForms = TJexRuleSet::nfDecimal;
    SetRules(r);

    SetDefaultAttributes({r.CommentAttribute, r.IdentifierAttribute, attrs.Keyword, attrs.String,
                          r.SpaceAttribute, r.SymbolAttribute});
    SetSampleSource(QStringLiteral(":: Syntax highlighting\n"
                                   "@echo off\n"
                                   "setlocal\n"
                                   "set COUNT=10\n"
                                   "if exist \"%TEMP%\\jex.log\" del \"%TEMP%\\jex.log\"\n"
                                   "echo Path: %PATH%\n"
                                   "if %COUNT% gtr 5 goto done\n"
                                   ":done\n"
                                   "endlocal\n"));
}
