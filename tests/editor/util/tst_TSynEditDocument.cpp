// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/TSynEdit.h"
#include "editor/util/TSynEditDocument.h"
#include "editor/util/uSciColor.h"

#include <QTest>

namespace {
using Sci = QsciScintillaBase;

// One character per byte of the text: '^' where the indicator marks it.
QByteArray Marks(const TSynEditDocument& doc, int indicator)
{
    QByteArray marks;
    for (long p = 0; p < doc.Length(); ++p)
        marks += doc.IndicatorAt(indicator, p) ? '^' : ' ';
    return marks;
}
} // namespace

class tst_TSynEditDocument : public QObject
{
    Q_OBJECT

private slots:
    void indicatorsMarkRanges();
};

void tst_TSynEditDocument::indicatorsMarkRanges()
{
    TSynEdit editor;
    editor.SetTextUtf8("alpha beta\ngamma delta");
    TSynEditDocument doc = editor.Document();
    constexpr int spell = 8;
    doc.SetIndicatorStyle(spell, Sci::INDIC_SQUIGGLE);
    doc.SetIndicatorColor(spell, QColor(Qt::red));
    QCOMPARE(editor.SendScintilla(Sci::SCI_INDICGETSTYLE, spell), long(Sci::INDIC_SQUIGGLE));
    QCOMPARE(editor.SendScintilla(Sci::SCI_INDICGETFORE, spell), SciColor(QColor(Qt::red)));

    doc.FillIndicator(spell, 0, 5);
    doc.FillIndicator(spell, 11, 5);
    doc.FillIndicator(spell + 1, 6, 4); // another indicator leaves this one alone
    doc.ClearIndicator(spell, 2, 2);
    QCOMPARE(Marks(doc, spell), QByteArray("^^  ^      ^^^^^      "));
    QCOMPARE(Marks(doc, spell + 1), QByteArray("      ^^^^            "));
    // Marks move with the text.
    editor.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "> ");
    QCOMPARE(Marks(doc, spell), QByteArray("  ^^  ^      ^^^^^      "));

    // Runs end where the value changes: two marks side by side with other values stay two.
    doc.FillIndicator(spell, 7, 3, 2);
    QCOMPARE(Marks(doc, spell), QByteArray("  ^^  ^^^^   ^^^^^      "));
    QList<long> ends;
    for (long p = 0; p < doc.Length(); p = doc.IndicatorEnd(spell, p))
        ends << doc.IndicatorEnd(spell, p);
    QCOMPARE(ends, (QList<long>{2, 4, 6, 7, 10, 13, 18, 24}));
    QVERIFY(doc.IndicatorEnd(spell + 5, 3) <= 3); // never used
}

QTEST_MAIN(tst_TSynEditDocument)
#include "tst_TSynEditDocument.moc"
