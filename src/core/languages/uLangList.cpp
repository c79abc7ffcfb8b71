// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uLangList.h"

#include <iterator>

namespace {
// Maps language names to short names and back through one constant table. Both look-ups walk the
// rows from the top and stop at the first exact match, so row order decides if a name ever occurs
// twice. LangRows hands out the same table for callers that want to walk it themselves.
constexpr TJexLangRow kRows[] = {
    {"HP48", "hp48"},
    {"CA-Clipper", "clipper"},
    {"COAS Product Manager Report", "cpm"},
    {"C++", "cpp"},
    {"Java", "java"},
    {"Perl", "perl"},
    {"MS-DOS Batch", "batch"},
    {"Borland Forms", "dfm"},
    {"AWK", "awk"},
    {"CORBA IDL", "corbaidl"},
    {"HTML", "html"},
    {"MS VBScript", "vbs"},
    {"Galaxy", "galaxy"},
    {"General", ""},
    {"Object Pascal", "pas"},
    {"x86 Assembly", "x86asm"},
    {"Python", "python"},
    {"Tcl/Tk", "tcltk"},
    {"SQL", "sql"},
    {"Gembase", "gembase"},
    {"INI File", "ini"},
    {"Standard ML", "sml"},
    {"Visual Basic", "vb"},
    {"ADSP21xx", "ADSP21xx"},
    {"PHP", "php"},
    {"Sybase SQL", "sybasesql"},
    {"General Multi-Highlighter", ""},
    {"Cache Object Script", "cache"},
    {"Cascading Style Sheet", "css"},
    {"JavaScript", "js"},
    {"KiXtart", "kix"},
    {"Baan 4GL", "baan"},
    {"Foxpro", "foxpro"},
    {"Fortran", "fortran"},
    {"68HC11 Assembler", "68HC11"},
    {"Progress", "progress"},
    {"Inno Setup Script", "inno"},
    {"Modelica", "modelica"},
    {"Modula 3", "modula3"},
    {"Semanta Data Dictionary", "sdd"},
    {"XML", "xml"},
    {"GW-TEL", "gws"},
    {"SynGen Msg", "syngen"},
    {"Unreal", "unreal"},
    {"TeX", "tex"},
    {"COBOL", "cobol"},
    {"C#", "cs"},
    {"Haskell", "haskell"},
    {"UNIX Shell Script", "sh"},
    {"AutoIt Script", "autoit"},
    {"Ruby", "ruby"},
    {"Inform", "inform"},
};
} // namespace

const TJexLangRow* LangRows(int& count)
{
    // The count comes from the array itself, so a new row needs no other change. The returned
    // pointer refers to static storage and must not be freed.
    count = static_cast<int>(std::size(kRows));
    return kRows;
}

QString GetLangShort(const QString& languageName)
{
    // The comparison respects case: "C++" gives "cpp", but "c++" matches no row.
    for (const TJexLangRow& row : kRows)
        if (languageName == QLatin1String(row.LanguageName))
            return QString::fromLatin1(row.ShortName);
    return QString();
}

QString GetLangLong(const QString& shortName)
{
    // Case counts here too: "68HC11" gives "68HC11 Assembler", while "68hc11" finds nothing.
    for (const TJexLangRow& row : kRows)
        if (shortName == QLatin1String(row.ShortName))
            return QString::fromLatin1(row.LanguageName);
    return QString();
}
