// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TJexExtensionMap.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uHighlighters.h"

#include <QSet>
#include <QTest>

#include <memory>
#include <vector>

// Checks how file patterns are gathered from the highlighters' dialog filters into one map, edited
// there and written back. Before a test runs, init() creates fresh highlighters, a catalogue that
// points at them and the map built from their filters, so a test may change all three freely. The
// tests edit m_map, call UpdateFilters() on m_catalogue where the highlighters must see the
// change, and then read DefaultFilter() or look a highlighter up by extension. Until
// UpdateFilters() has run, such lookups still follow the old filters.
class tst_TJexExtensionMap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void builtFromFilters_data();
    void builtFromFilters();
    void firstPositionLastWrite();
    void endMarkSeparatesLanguages();
    void filtersRewritten_data();
    void filtersRewritten();
    void movedPatternSelectsNewLanguage();
    void emptiedLanguageLeavesDialogFilter();
    void unknownLanguageTakesNoPart();
    void defaultPatterns();

private:
    // Compares the full language name, case included. The pointer stays owned by m_highlighters
    // and is null for an unknown name; the tests dereference it at once, so pass only names that
    // are in the catalogue.
    TJexHighlighter* Find(const QString& language) const;

    // Owns the highlighters. m_catalogue holds plain pointers to them, so its entries are valid
    // only until this vector is refilled.
    std::vector<std::unique_ptr<TJexHighlighter>> m_highlighters;
    TJexCatalogue m_catalogue;
    TJexExtensionMap m_map;
};

// Qt Test runs this before each test function and, for data-driven tests, before each row, so the
// rows of filtersRewritten() do not see each other's rewritten filters.
void tst_TJexExtensionMap::init()
{
    // The assignment destroys the previous highlighters. m_catalogue points at the old ones until
    // it is rebuilt below, so nothing may read it in between.
    m_highlighters = CreateHighlighters();
    QList<TJexHighlighter*> components;
    for (const auto& h : m_highlighters)
        components << h.get();
    m_catalogue = BuildCatalogue(components);
    m_map.BuildExtensionList(m_catalogue);
}

TJexHighlighter* tst_TJexExtensionMap::Find(const QString& language) const
{
    for (const TJexCatalogueEntry& entry : m_catalogue)
        if (entry.Highlighter->LanguageName() == language)
            return entry.Highlighter;
    return nullptr;
}

void tst_TJexExtensionMap::builtFromFilters_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shortName");
    // A pattern several languages list belongs to the last of them in catalogue order.
    QTest::newRow("inc: five list it, PHP last") << "*.inc"
                                                 << "php";
    // The pattern is asked for in capitals although AutoIt's filter spells it "*.ini", so this row
    // also covers lookup without regard to case.
    QTest::newRow("ini: INI File after AutoIt") << "*.INI"
                                                << "ini";
    QTest::newRow("asm: x86 Assembly") << "*.asm"
                                       << "x86asm";
    QTest::newRow("prg: Foxpro") << "*.prg"
                                 << "foxpro";
    QTest::newRow("pas: only Pascal") << "*.pas"
                                      << "pas";
    QTest::newRow("vbs") << "*.vbs"
                         << "vbs";
}

void tst_TJexExtensionMap::builtFromFilters()
{
    QFETCH(QString, pattern);
    QFETCH(QString, shortName);
    // Value() gives the stored text as it is: an assigned pattern holds the short name followed by
    // the end mark, so "*.pas" yields "pas" + EndMark().
    QCOMPARE(m_map.Value(pattern), shortName + TJexExtensionMap::EndMark());
    // The reverse direction must agree. Splitting first makes the pattern match a whole item and
    // not part of a longer one; case is ignored because the map keeps the spelling of the last
    // writer.
    QVERIFY(m_map.FindExtensionsForHighlighter(shortName)
                .split(QLatin1Char(';'))
                .contains(pattern, Qt::CaseInsensitive));
}

void tst_TJexExtensionMap::firstPositionLastWrite()
{
    const QStringList all = m_map.AllPatterns();
    // Each pattern once, without regard to case.
    QSet<QString> seen;
    for (const QString& pattern : all)
        QVERIFY2(!seen.contains(pattern.toLower()), qPrintable(pattern));
    for (const QString& pattern : all)
        seen << pattern.toLower();
    // ADSP21xx, early in the catalogue, wrote "*.DSP;*.INC"; the second line stays in place but
    // takes PHP's spelling.
    const qsizetype dsp = all.indexOf(QStringLiteral("*.DSP"));
    // indexOf() gives -1 for a missing pattern, which has to be ruled out before dsp + 1 means
    // anything. The upper bound only asks for an early position, so a few patterns may come before
    // it.
    QVERIFY(dsp >= 0 && dsp < 5);
    QCOMPARE(all.value(dsp + 1), QStringLiteral("*.inc"));
    // Pascal's own filter also lists "*.inc", but PHP comes later in the catalogue and took it,
    // which leaves three of four patterns.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("pas")),
             QStringLiteral("*.pas;*.dpr;*.dpk"));
    // Haskell comes without a filter, so it owns no pattern and the answer is an empty string.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("haskell")), QString());
}

void tst_TJexExtensionMap::endMarkSeparatesLanguages()
{
    // "vb" is the beginning of "vbs". Only the end mark tells the two apart; a plain prefix
    // comparison would hand "*.vbs" and "*.vbx" to "vb" as well.
    m_map.Assign(QStringLiteral("*.vb"), QStringLiteral("vb"));
    m_map.Assign(QStringLiteral("*.vbx"), QStringLiteral("vbs"));
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("vb")),
             QStringLiteral("*.bas;*.vb"));
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("vbs")),
             QStringLiteral("*.vbs;*.vbx"));

    // Unconfirmed and removed patterns belong to nobody.
    m_map.AddUnconfirmed(QStringLiteral("*.frm"), QStringLiteral("vb"));
    m_map.SetNil(QStringLiteral("*.BAS"));
    // An unconfirmed entry stores the bare name without the end mark. That is why the search for
    // "vb" passes over it below.
    QCOMPARE(m_map.Value(QStringLiteral("*.frm")), QStringLiteral("vb"));
    // Of the three patterns, "*.bas" has lost its owner and "*.frm" is unconfirmed, so "*.vb"
    // alone remains.
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("vb")), QStringLiteral("*.vb"));
    // SetNil() found "*.bas" without regard to case. The entry stays in the list without an owner
    // and takes the spelling of the call.
    QVERIFY(m_map.AllPatterns().contains(QStringLiteral("*.BAS")));
    QVERIFY(!m_map.AllPatterns().contains(QStringLiteral("*.bas")));
}

void tst_TJexExtensionMap::filtersRewritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    // A rewritten filter has the form "description (patterns)|patterns", with the same
    // semicolon-separated list in both places.
    QTest::newRow("Pascal loses inc") << "Object Pascal"
                                      << "Pascal Files (*.pas;*.dpr;*.dpk)|*.pas;*.dpr;*.dpk";
    QTest::newRow("commas become semicolons") << "HTML"
                                              << "HTML Document (*.htm;*.html)|*.htm;*.html";
    QTest::newRow("Haskell without a filter gets a description") << "Haskell"
                                                                 << "Haskell files (*.hs)|*.hs";
    // The map keeps the position of a pattern's first writer (ADSP21xx for inc).
    QTest::newRow("PHP keeps inc in map order")
        << "PHP"
        << "PHP files (*.inc;*.php;*.php3;*.phtml)|*.inc;*.php;*.php3;*.phtml";
    QTest::newRow("AutoIt loses ini") << "AutoIt Script"
                                      << "AutoIt Scripts (*.aut)|*.aut";
}

void tst_TJexExtensionMap::filtersRewritten()
{
    QFETCH(QString, language);
    QFETCH(QString, filter);
    // Done for all rows but needed by the Haskell one: without an assigned pattern there would be
    // nothing to build a filter from.
    m_map.Assign(QStringLiteral("*.hs"), QStringLiteral("haskell"));
    m_map.UpdateFilters(m_catalogue);
    QCOMPARE(Find(language)->DefaultFilter(), filter);
    // The extended HTML highlighter has no short name and keeps its filter.
    QCOMPARE(Find(QStringLiteral("General Multi-Highlighter"))->DefaultFilter(), QString());
}

void tst_TJexExtensionMap::movedPatternSelectsNewLanguage()
{
    // Building the map leaves the filters alone. Both languages still list "*.ini" here, and the
    // lookup picks AutoIt, the earlier entry, while the map gives the pattern to the last one.
    // UpdateFilters() settles this by removing the pattern from AutoIt.
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".ini"))->LanguageName(),
             QStringLiteral("AutoIt Script"));
    m_map.UpdateFilters(m_catalogue);
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".ini"))->LanguageName(),
             QStringLiteral("INI File"));
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("PHP"));

    // A new opening rebuilds the map from the rewritten filters.
    m_map.BuildExtensionList(m_catalogue);
    // Only PHP lists the pattern by now. The assignment in capitals must replace that entry and
    // not add a second one, or PHP would keep "*.inc" after the update.
    m_map.Assign(QStringLiteral("*.INC"), QStringLiteral("pas"));
    m_map.UpdateFilters(m_catalogue);
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".inc"))->LanguageName(),
             QStringLiteral("Object Pascal"));
    QVERIFY(!Find(QStringLiteral("PHP"))
                 ->DefaultFilter()
                 .contains(QLatin1String("inc"), Qt::CaseInsensitive));
}

void tst_TJexExtensionMap::emptiedLanguageLeavesDialogFilter()
{
    // split() returns a list of its own, so SetNil() can change the map while the loop runs.
    for (const QString& pattern :
         m_map.FindExtensionsForHighlighter(QStringLiteral("galaxy")).split(QLatin1Char(';')))
        m_map.SetNil(pattern);
    m_map.UpdateFilters(m_catalogue);
    // A language that has lost its last pattern gets an empty filter, not a description with an
    // empty list. The combined dialog filter then leaves the language out.
    QCOMPARE(Find(QStringLiteral("Galaxy"))->DefaultFilter(), QString());
    QVERIFY(!GetHighlightersFilter(m_catalogue).contains(QLatin1String("Galaxy")));
    // With no highlighter claiming the extension the lookup returns null, so callers have to check
    // the result.
    QCOMPARE(GetHighlighterFromFileExt(m_catalogue, QStringLiteral(".gtv")), nullptr);
}

void tst_TJexExtensionMap::unknownLanguageTakesNoPart()
{
    // A copy of the whole map content, so that a change to any entry shows and not just a new
    // "*.zz".
    const QStringList before = m_map.Lines();
    m_map.UpdateExtensionsForHighlighter(QStringLiteral("nosuch"), QStringLiteral("*.zz"),
                                         m_catalogue);
    // An empty name needs its own case because the multi-highlighter has no short name, and an
    // empty name must not be taken as meaning that one.
    m_map.UpdateExtensionsForHighlighter(QString(), QStringLiteral("*.zz"), m_catalogue);
    QCOMPARE(QStringList(m_map.Lines()), before);
    // Blanks around patterns and empty items are dropped.
    m_map.UpdateExtensionsForHighlighter(QStringLiteral("haskell"),
                                         QStringLiteral(" *.hs ;;*.lhs;"), m_catalogue);
    QCOMPARE(m_map.FindExtensionsForHighlighter(QStringLiteral("haskell")),
             QStringLiteral("*.hs;*.lhs"));
}

void tst_TJexExtensionMap::defaultPatterns()
{
    TJexHighlighter* pascal = Find(QStringLiteral("Object Pascal"));
    // Replaces the current filter to show that DefaultPatterns() does not read it: the result is
    // still the built-in list, including the "*.inc" that the map gives to PHP.
    pascal->SetDefaultFilter(QStringLiteral("x (*.p)|*.p"));
    QCOMPARE(TJexExtensionMap::DefaultPatterns(*pascal),
             (QStringList{"*.pas", "*.dpr", "*.dpk", "*.inc"}));
    QCOMPARE(TJexExtensionMap::DefaultPatterns(*Find(QStringLiteral("Haskell"))), QStringList());
}

QTEST_GUILESS_MAIN(tst_TJexExtensionMap)
#include "tst_TJexExtensionMap.moc"
