// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uLangList.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {
// A highlighter with a catalogue language's names and filter and no real tokenizer.
class TNamedHighlighter : public TJexHighlighter
{
public:
    explicit TNamedHighlighter(const TJexCatalogueLanguage& language)
        : TJexHighlighter(QString::fromLatin1(language.LanguageName),
                          QString::fromLatin1(language.ComponentName),
                          QString::fromLatin1(language.DefaultFilter))
    {
        // Gives the highlighter the attribute with index 0, which the tokens below refer to.
        AddAttribute(QStringLiteral("Text"));
    }
    TJexLineState TokenizeLine(const char*, int length, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        // A line becomes one token over its whole length; an empty line yields none, so there is
        // no token of length 0.
        if (length > 0)
            tokens.push_back(TJexToken{0, length, 0});
        return state;
    }
};
} // namespace

// Tests the functions that work on the catalogue of highlighters: building it in a fixed order,
// finding a highlighter by file extension or short name, and composing file dialog filters. A
// fresh catalogue is built before each test from placeholder highlighters that carry the real
// names and filters, so no real tokenizer is needed.
class tst_uHighlighterProcs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot by its name before each test function, and for table-driven ones
    // before each row.
    void init();
    void catalogueOrderAndNames();
    void catalogueData();
    void extensionLookup_data();
    void extensionLookup();
    void dialogFilter();
    void shortNames_data();
    void shortNames();
    void qtFilter();

private:
    TJexHighlighter* Find(const QString& language) const;

    // Owns the highlighters; the catalogue only holds plain pointers to them. It is declared
    // first, so at destruction the catalogue goes before the objects it points at.
    std::vector<std::unique_ptr<TNamedHighlighter>> m_owned;
    TJexCatalogue m_catalogue;
};

void tst_uHighlighterProcs::init()
{
    // Frees the highlighters of the previous run, which leaves the old catalogue pointing at
    // nothing valid until it is assigned anew at the end. Do not read it in between.
    m_owned.clear();
    QList<TJexHighlighter*> components;
    // The window owns them in no particular order, and a second instance of a language (the
    // last one owned wins, as the owner's components are visited from the last).
    const QList<TJexCatalogueLanguage>& languages = CatalogueLanguages();
    // With 48 languages this takes the indexes 47, 45 and so on down to 1, and the next loop takes
    // 46 down to 0. Each language is added once, in an order that differs from the catalogue's.
    for (qsizetype i = languages.size() - 1; i >= 0; i -= 2)
        m_owned.push_back(std::make_unique<TNamedHighlighter>(languages[i]));
    for (qsizetype i = languages.size() - 2; i >= 0; i -= 2)
        m_owned.push_back(std::make_unique<TNamedHighlighter>(languages[i]));
    for (const auto& h : m_owned)
        components << h.get();
    // The duplicate has to be added last, because the tests expect it to win over the first
    // highlighter for the same language. The temporary entry may go at once, as the constructor
    // converts its texts to QString.
    m_owned.push_back(std::make_unique<TNamedHighlighter>(
        TJexCatalogueLanguage{"python", "SynPythonSyn2", "Python files (*.py)|*.py"}));
    components << m_owned.back().get();
    m_catalogue = BuildCatalogue(components);
}

// Searches by the highlighter's own language name and not by the entry's name, which differs for
// the extended HTML entry. Returns nullptr when nothing matches.
TJexHighlighter* tst_uHighlighterProcs::Find(const QString& language) const
{
    for (const TJexCatalogueEntry& entry : m_catalogue)
        if (entry.Highlighter->LanguageName() == language)
            return entry.Highlighter;
    return nullptr;
}

void tst_uHighlighterProcs::catalogueOrderAndNames()
{
    QStringList names;
    for (const TJexCatalogueEntry& entry : m_catalogue)
        names << entry.Name;
    QStringList expected;
    for (const TJexCatalogueLanguage& language : CatalogueLanguages())
        expected << QString::fromLatin1(language.LanguageName);
    // This entry is shown under a name of its own instead of its language name.
    expected[17] = QStringLiteral("Erweiterter HTML-Highlighter");
    expected[35] = QStringLiteral("python"); // the duplicate owned last came first
    // Also proves the length: 49 highlighters went in, but the duplicate replaces an entry and
    // adds none.
    QCOMPARE(names, expected);
    QCOMPARE(m_catalogue[35].Highlighter->ComponentName(), QStringLiteral("SynPythonSyn2"));
    QCOMPARE(m_catalogue[17].Highlighter->ComponentName(), MultiHtmlComponentName());
}

void tst_uHighlighterProcs::catalogueData()
{
    const QList<TJexCatalogueLanguage>& languages = CatalogueLanguages();
    QCOMPARE(languages.size(), 48);
    // A set, so the count after the loop shows that no component name occurs twice. The names must
    // differ because they serve as section names in the settings file.
    QSet<QString> components;
    for (const TJexCatalogueLanguage& language : languages) {
        const QString name = QString::fromLatin1(language.LanguageName);
        components << QString::fromLatin1(language.ComponentName);
        const QString filter = QString::fromLatin1(language.DefaultFilter);
        // Every filter is one description|patterns pair, or empty.
        QVERIFY2(filter.isEmpty() || filter.count(QLatin1Char('|')) == 1, language.LanguageName);
        // Every language has its files, except the composite one.
        if (name != QLatin1String("General Multi-Highlighter"))
            QVERIFY2(!GetLangShort(name).isEmpty(), language.LanguageName);
    }
    QCOMPARE(components.size(), 48);
    // Filled by LangRows through its reference parameter. The table of names has more rows than
    // the catalogue has languages, since some, such as css, have no highlighter.
    int rows = 0;
    LangRows(rows);
    QCOMPARE(rows, 52);
}

void tst_uHighlighterProcs::extensionLookup_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("language"); // "" for none
    // Several languages may list the same extension; the first one in catalogue order gets it. The
    // next row shows that the case of the extension does not matter.
    QTest::newRow("report.inc: first of five") << ".inc"
                                               << "ADSP21xx";
    QTest::newRow("REPORT.INC") << ".INC"
                                << "ADSP21xx";
    QTest::newRow("setup.ini: AutoIt before INI File") << ".ini"
                                                       << "AutoIt Script";
    QTest::newRow("main.c: no filter lists it") << ".c"
                                                << "";
    QTest::newRow("main.h") << ".h"
                            << "C++";
    QTest::newRow("notes.txt: Galaxy") << ".txt"
                                       << "Galaxy";
    QTest::newRow(".prg") << ".prg"
                          << "CA-Clipper";
    QTest::newRow(".asm") << ".asm"
                          << "68HC11 Assembler";
    QTest::newRow(".htm") << ".htm"
                          << "HTML";
    QTest::newRow("index.html") << ".html"
                                << "HTML";
    // "*.htm" begins with ".ht", so a plain search for the text would find it; the extension has
    // to match a pattern up to its end.
    QTest::newRow(".ht: the ';' belongs to the test") << ".ht"
                                                      << "";
    QTest::newRow("no extension") << ""
                                  << "";
    QTest::newRow("unknown") << ".xyz"
                             << "";
    // No ";" follows the last pattern in a filter, so the end of the filter has to count as the
    // end of a pattern too.
    QTest::newRow("last pattern of a filter") << ".xslt"
                                              << "XML";
    QTest::newRow("Haskell's filter is empty") << ".hs"
                                               << "";
}

void tst_uHighlighterProcs::extensionLookup()
{
    QFETCH(QString, extension);
    QFETCH(QString, language);
    TJexHighlighter* h = GetHighlighterFromFileExt(m_catalogue, extension);
    // A missing highlighter is turned into an empty name, which lets the rows write "" for no
    // match.
    QCOMPARE(h ? h->LanguageName() : QString(), language);
    QVERIFY(!GetHighlighterFromFileExt(TJexCatalogue(), extension));
}

void tst_uHighlighterProcs::dialogFilter()
{
    const QString filter = GetHighlightersFilter(m_catalogue);
    // The filters follow each other in catalogue order, each as description and patterns, so the
    // second language's text comes right behind the first pair.
    QVERIFY(filter.startsWith(QStringLiteral(
        "68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC|DSP files")));
    QVERIFY(filter.endsWith(QStringLiteral("|*.xml;*.xsd;*.xsl;*.xslt|")));
    // A language without a filter must be left out altogether; adding just its separator would put
    // two bars side by side.
    QVERIFY(!filter.contains(QStringLiteral("||")));
    // Each filter has one bar inside and one behind it, the last one included: 48 - 3 = 45
    // filters, hence 90 bars.
    QCOMPARE(filter.count(QLatin1Char('|')), 2 * 45); // three filters are empty
    QCOMPARE(GetHighlightersFilter(TJexCatalogue()), QString());
}

void tst_uHighlighterProcs::shortNames_data()
{
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("language");
    QTest::newRow("cpp") << "cpp"
                         << "C++";
    QTest::newRow("case kept") << "ADSP21xx"
                               << "ADSP21xx";
    QTest::newRow("case counts") << "CPP"
                                 << "";
    QTest::newRow("no catalogue entry (css)") << "css"
                                              << "";
    // The empty short name is valid and stands for "General", as checked below, but no highlighter
    // goes with it.
    QTest::newRow("empty names General") << ""
                                         << "";
    QTest::newRow("html: the plain HTML highlighter") << "html"
                                                      << "HTML";
}

void tst_uHighlighterProcs::shortNames()
{
    QFETCH(QString, shortName);
    QFETCH(QString, language);
    TJexHighlighter* h = GetHighlighterForShortName(shortName, m_catalogue);
    QCOMPARE(h ? h->LanguageName() : QString(), language);
    // Checks the way back from language to short name. Rows without a highlighter have no language
    // to ask for and are skipped.
    if (!language.isEmpty())
        QCOMPARE(GetLangShort(language), shortName);
    // Lookups by name respect case in both directions, so "c++" and "68hc11" find nothing and give
    // an empty text.
    QCOMPARE(GetLangShort(QStringLiteral("c++")), QString());
    QCOMPARE(GetLangLong(QStringLiteral("68HC11")), QStringLiteral("68HC11 Assembler"));
    QCOMPARE(GetLangLong(QStringLiteral("68hc11")), QString());
    QCOMPARE(GetLangLong(QString()), QStringLiteral("General"));
    QVERIFY(Find(QStringLiteral("HTML")));
}

void tst_uHighlighterProcs::qtFilter()
{
    // Qt takes the patterns from the parentheses, separated by blanks, and splits the entries at
    // ";;". So the commas become blanks, the part after each bar is dropped, and the closing bar
    // must not produce an empty entry.
    QCOMPARE(QtFileDialogFilter(QStringLiteral(
                 "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp|AWK Script (*.awk)|*.awk|")),
             QStringLiteral("C++ files (*.cpp *.h *.hpp);;AWK Script (*.awk)"));
    // This description has no parentheses, so the pattern after the bar is added in them;
    // otherwise Qt would have no pattern to use.
    QCOMPARE(QtFileDialogFilter(QStringLiteral("Alle Dateien|*")),
             QStringLiteral("Alle Dateien (*)"));
    QCOMPARE(QtFileDialogFilter(QString()), QString());
}

// A QCoreApplication is enough, as nothing here opens a window; the dialog filters are only texts.
QTEST_GUILESS_MAIN(tst_uHighlighterProcs)
#include "tst_uHighlighterProcs.moc"
