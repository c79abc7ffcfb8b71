// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uHighlighters.h"
#include "core/languages/uLangList.h"

#include <QTest>

class tst_uHighlighters : public QObject
{
    Q_OBJECT

private slots:
    void everyCatalogueLanguage();
};

void tst_uHighlighters::everyCatalogueLanguage()
{
    // One instance per catalogue language, with its names and built-in filter, a sample text,
    // the roles other parts ask for, and a tokenizer that covers its own sample.
    const auto highlighters = CreateHighlighters();
    const QList<TJexCatalogueLanguage>& languages = CatalogueLanguages();
    QCOMPARE(int(highlighters.size()), int(languages.size()));
    QList<TJexHighlighter*> pointers;
    for (size_t i = 0; i < highlighters.size(); ++i) {
        const TJexHighlighter& h = *highlighters[i];
        const TJexCatalogueLanguage& l = languages[qsizetype(i)];
        pointers << highlighters[i].get();
        QCOMPARE(h.LanguageName(), QString::fromLatin1(l.LanguageName));
        QCOMPARE(h.ComponentName(), QString::fromLatin1(l.ComponentName));
        QCOMPARE(h.DefaultFilter(), QString::fromLatin1(l.DefaultFilter));
        QVERIFY2(!h.SampleSource().isEmpty(), l.LanguageName);
        QVERIFY2(h.DefaultAttributes().Identifier >= 0, l.LanguageName);
        QVERIFY2(h.DefaultAttributes().Whitespace >= 0, l.LanguageName);
        QVERIFY2(h.DefaultAttributes().Symbol >= 0, l.LanguageName);
        TJexTokenList tokens;
        const QByteArray sample = h.SampleSource().toUtf8().split('\n').first();
        h.TokenizeLine(sample.constData(), int(sample.size()), 0, tokens);
        int covered = 0;
        for (const TJexToken& t : tokens) {
            QCOMPARE(t.Start, covered);
            QVERIFY(t.Attribute >= 0 && t.Attribute < h.TokenAttributeCount());
            covered += t.Length;
        }
        QCOMPARE(covered, int(sample.size()));
    }
    // The catalogue made from them is the one the menu shows.
    const TJexCatalogue catalogue = BuildCatalogue(pointers);
    for (int i = 0; i < catalogue.size(); ++i)
        QCOMPARE(catalogue[i].Highlighter, pointers[i]);
}

QTEST_GUILESS_MAIN(tst_uHighlighters)
#include "tst_uHighlighters.moc"
