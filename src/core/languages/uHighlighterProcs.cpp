// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/uHighlighterProcs.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uLangList.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// ASCII letters only, as the filters are compared.
QString AsciiLower(const QString& text)
{
    QString result = text;
    // Letters outside A-Z, such as umlauts, keep their case, so they match only when written
    // alike.
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return result;
}

QString SortKey(const QString& name)
{
    // "CA-Clipper" becomes "CAClipper", which sorts after "Cache Object Script" because 'h' comes
    // before 'l'.
    QString key = name;
    key.remove(QLatin1Char('-'));
    return key;
}
} // namespace

const QList<TJexCatalogueLanguage>& CatalogueLanguages()
{
    // The entries stand in the order SortHighlighters gives their language names, so a new
    // language belongs at its sorted place. This order also matters for shared extensions, as the
    // first match wins.
    static const QList<TJexCatalogueLanguage> languages{
        {"68HC11 Assembler", "SynHC11Syn1",
         "68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC"},
        {"ADSP21xx", "SynADSP21xxSyn1", "DSP files (*.dsp,*.inc)|*.DSP;*.INC"},
        {"AutoIt Script", "SynAutoItSyn1", "AutoIt Scripts (*.aut;*.ini)|*.aut;*.ini"},
        {"AWK", "SynAWKSyn1", "AWK Script (*.awk)|*.awk"},
        {"Baan 4GL", "SynBaanSyn1", "Baan 4GL files (*.cln)|*.cln"},
        {"Borland Forms", "SynDfmSyn1", "Delphi/C++ Builder Form Files (*.dfm)|*.dfm"},
        {"C#", "SynCSSyn1", "C# Files (*.cs)|*.cs"},
        {"C++", "SynCppSyn1", "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp"},
        {"Cache Object Script", "SynCacheSyn1",
         "Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int"},
        {"CA-Clipper", "SynCACSyn1", "CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc"},
        {"COAS Product Manager Report", "SynCPMSyn1",
         "CPM Reports (*.rdf,*.rif,*.rmf,*.rxf)|*.rdf;*.rif;*.rmf;*.rxf"},
        {"COBOL", "SynCobolSyn1", "COBOL Files (*.cbl, *.cob)|*.cbl;*.cob"},
        {"CORBA IDL", "SynIdlSyn1", "CORBA IDL Files (*.idl)|*.idl"},
        {"Fortran", "SynFortranSyn1", "Fortran Files (*.for)|*.for"},
        {"Foxpro", "SynFoxproSyn1", "Foxpro Files (*.prg)|*.prg"},
        {"Galaxy", "SynGalaxySyn1", "Galaxy files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt"},
        {"Gembase", "SynDmlSyn1", "GEMBASE files (*.dml,*.gem)|*.DML;*.GEM"},
        {"General Multi-Highlighter", "SynMultiSynHTML", ""},
        {"GW-TEL", "SynGWScriptSyn1", "GW-TEL Script Files (*.gws)|*.gws"},
        {"Haskell", "SynHaskellSyn1", ""},
        {"HTML", "SynHTMLSyn1", "HTML Document (*.htm,*.html)|*.htm;*.html"},
        {"Inform", "SynInformSyn1", "Inform files (*.inf)|*.inf"},
        {"INI File", "SynIniSyn1", "INI Files (*.ini)|*.ini"},
        {"Inno Setup Script", "SynInnoSyn1", "Inno Setup Script files (*.iss)|*.iss"},
        {"Java", "SynJavaSyn1", "Java files (*.java)|*.java"},
        {"JavaScript", "SynJScriptSyn1", "Javascript files (*.js)|*.js"},
        {"KiXtart", "SynKixSyn1", "Kix Scripts (*.kix)|*.kix"},
        {"Modelica", "SynModelicaSyn1", "Modelica files (*.mo)|*.mo"},
        {"Modula 3", "SynM3Syn1", "Modula-3 files (*.m3)|*.m3"},
        {"MS VBScript", "SynVBScriptSyn1", "VBScript files (*.vbs)|*.vbs"},
        {"MS-DOS Batch", "SynBatSyn1", "MS-DOS Batch Files (*.bat)|*.bat"},
        {"Object Pascal", "SynPasSyn1",
         "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc"},
        {"Perl", "SynPerlSyn1", "Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi"},
        {"PHP", "SynPHPSyn1", "PHP files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc"},
        {"Progress", "SynProgressSyn1", "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i"},
        {"Python", "SynPythonSyn1", "Python files (*.py)|*.py"},
        {"Ruby", "SynRubySyn1", "Ruby Files (*.rb,*.rbw)|*.rb;*.rbw"},
        {"Semanta Data Dictionary", "SynSDDSyn1", "Semanta DD Files (*.sdd)|*.sdd"},
        {"SQL", "SynSQLSyn1", "SQL files (*.sql)|*.sql"},
        {"Standard ML", "SynSMLSyn1", "Standard ML Files (*.sml)|*.sml"},
        {"SynGen Msg", "SynMsgSyn1", "Msg Files (*.msg)|*.msg"},
        {"Tcl/Tk", "SynTclTkSyn1", "Tcl/Tk files (*.tcl)|*.tcl"},
        {"TeX", "SynTeXSyn1", "TeX Files (*.tex)|*.tex"},
        {"UNIX Shell Script", "SynUNIXShellScriptSyn1", "UNIX Shell Scripts (*.sh)|*.sh"},
        {"Unreal", "SynUnrealSyn1", ""},
        {"Visual Basic", "SynVBSyn1", "Visual Basic files (*.bas)|*.bas"},
        {"x86 Assembly", "SynAsmSyn1", "x86 Assembly Files (*.asm)|*.asm"},
        {"XML", "SynXMLSyn1", "XML Document (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt"},
    };
    return languages;
}

QString MultiHtmlComponentName()
{
    return QStringLiteral("SynMultiSynHTML");
}

QString MultiHtmlDisplayName()
{
    return QStringLiteral("Erweiterter HTML-Highlighter");
}

void GetHighlighters(const QList<TJexHighlighter*>& components, TJexCatalogue& list, bool keep)
{
    if (!keep)
        list.clear();
    // Going backwards means that of two highlighters with the same language name the later
    // component is kept.
    for (auto it = components.crbegin(); it != components.crend(); ++it) {
        TJexHighlighter* h = *it;
        if (!h)
            continue;
        // Compares with the entry's display name, which equals the language name only until
        // BuildCatalogue renames the extended HTML entry. Lists to be extended with `keep` should
        // therefore not have been renamed yet.
        const bool listed = std::any_of(list.cbegin(), list.cend(), [h](const auto& entry) {
            return entry.Name.compare(h->LanguageName(), Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            list.append(TJexCatalogueEntry{h->LanguageName(), h});
    }
}

void SortHighlighters(TJexCatalogue& list)
{
    // The sort is stable: names that differ only in case or hyphens keep the order in which
    // GetHighlighters added them.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return SortKey(a.Name).compare(SortKey(b.Name), Qt::CaseInsensitive) < 0;
    });
}

TJexCatalogue BuildCatalogue(const QList<TJexHighlighter*>& components)
{
    TJexCatalogue list;
    GetHighlighters(components, list, false);
    SortHighlighters(list);
    // Renamed only after sorting, so the entry keeps the place of its language name, among the G's
    // for "General Multi-Highlighter", although its new name starts with E. Lookups by language go
    // through the highlighter and are not affected.
    for (TJexCatalogueEntry& entry : list)
        if (entry.Highlighter->ComponentName() == MultiHtmlComponentName())
            entry.Name = MultiHtmlDisplayName();
    return list;
}

QString GetHighlightersFilter(const TJexCatalogue& list)
{
    QString result;
    for (const TJexCatalogueEntry& entry : list) {
        const QString& filter = entry.Highlighter->DefaultFilter();
        if (filter.isEmpty())
            continue;
        result += filter;
        // A bar is added only where the filter does not end in one. A doubled bar would insert an
        // empty part and shift the description and pattern pairs behind it.
        if (!result.endsWith(QLatin1Char('|')))
            result += QLatin1Char('|');
    }
    return result;
}

TJexHighlighter* GetHighlighterFromFileExt(const TJexCatalogue& list, const QString& extension)
{
    const QString ext = AsciiLower(extension);
    if (ext.isEmpty())
        return nullptr;
    // The closing ";" keeps a short extension from matching the start of a longer one: ".c;" is
    // not found in "*.cpp;*.h;". The extension needs its leading dot, as "as" would otherwise
    // match the end of "*.pas;".
    const QString wanted = ext + QLatin1Char(';');
    for (const TJexCatalogueEntry& entry : list) {
        const QString filter = AsciiLower(entry.Highlighter->DefaultFilter());
        const qsizetype bar = filter.indexOf(QLatin1Char('|'));
        // Without a bar there are no patterns; this also passes over languages with an empty
        // filter.
        if (bar < 0)
            continue;
        // The ";" is appended to the patterns as well, so that the last one can match. With the
        // built-in filters ".inc" is found first in ADSP21xx, ahead of the other languages that
        // list it.
        if ((filter.mid(bar + 1) + QLatin1Char(';')).contains(wanted))
            return entry.Highlighter;
    }
    return nullptr;
}

TJexHighlighter* GetHighlighterForShortName(const QString& shortName, const TJexCatalogue& list)
{
    // Matches the language name exactly, case included, and not the entry's display name, so a
    // renamed entry is still found.
    const QString language = GetLangLong(shortName);
    for (const TJexCatalogueEntry& entry : list)
        if (entry.Highlighter->LanguageName() == language)
            return entry.Highlighter;
    return nullptr;
}

QString QtFileDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Takes parts in twos and stops when no partner is left. The trailing bar from
    // GetHighlightersFilter leaves one empty last part, which is dropped this way: "A (*.a)|*.a|"
    // has three parts and gives one pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            continue;
        // The description's own list of patterns gives way to the real one, which Qt reads from
        // the last parentheses.
        static const QRegularExpression ownList(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        QString description = parts[i];
        // The pattern is anchored at the end, so parentheses earlier in the description stay.
        description.remove(ownList);
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Both texts go into a single arg call, which replaces them in one pass; with chained
        // calls a "%2" inside the description would be taken for a placeholder.
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result.join(QStringLiteral(";;"));
}
