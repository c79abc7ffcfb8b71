// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/print/TSynEditPrintHeaderFooter.h"

#include <QtTest>

namespace {
// "L1 a" for a left item "a" on line 1; C and R for centre and right.
QStringList Describe(const THeaderFooter& part)
{
    QStringList result;
    // The alignment's number picks the letter, which relies on left, right and centre being 0, 1
    // and 2. The text is filled in last, so a "%1" within it would stay as it is.
    for (const THeaderFooterItem& item : part.Items())
        result << QStringLiteral("%1%2 %3")
                      .arg(QLatin1Char("LRC"[item.Alignment]))
                      .arg(item.LineNumber)
                      .arg(item.Text);
    return result;
}
} // namespace

// The slots ending in _data supply the rows for the slots of the same name; fixLines runs once,
// without rows.
class TestSynEditPrintHeaderFooter : public QObject
{
    Q_OBJECT

private slots:
    void fixLines();
    void markers_data();
    void markers();
    void storedItem_data();
    void storedItem();
};

void TestSynEditPrintHeaderFooter::fixLines()
{
    THeaderFooter part;
    const TJexFontSettings font = part.DefaultFont;
    // As the page setup adds them: the left field's lines, then the centre's, then the right's.
    part.Add(QStringLiteral("a"), font, taLeftJustify, 2);
    part.Add(QStringLiteral("b"), font, taLeftJustify, 5);
    part.Add(QStringLiteral("c"), font, taCenter, 2);
    part.Add(QStringLiteral("d"), font, taRightJustify, 9);
    part.Add(QStringLiteral("e"), font, taRightJustify, 5);
    part.FixLines();
    QCOMPARE(Describe(part), (QStringList{"L1 a", "C1 c", "L2 b", "R2 e", "R3 d"}));
    // Counts the lines in use, not the highest number that was added.
    QCOMPARE(part.LineCount(), 3);
    // Numbered already: nothing moves.
    part.FixLines();
    QCOMPARE(Describe(part), (QStringList{"L1 a", "C1 c", "L2 b", "R2 e", "R3 d"}));
}

void TestSynEditPrintHeaderFooter::markers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("page of pages")
        << QStringLiteral("Seite: $PAGENUM$ of $PAGECOUNT$") << QStringLiteral("Seite: 2 of 3");
    QTest::newRow("any case") << QStringLiteral("$pagenum$/$PageCount$") << QStringLiteral("2/3");
    // Values are put in during a single pass: the marker inside the title is not looked at again,
    // so the page number does not appear there.
    QTest::newRow("title holding a marker's name is not expanded again")
        << QStringLiteral("[$TITLE$]") << QStringLiteral("[a $PAGENUM$.txt]");
    // The expected text is formatted with the default locale, so the row holds whatever the
    // machine's date format is.
    QTest::newRow("date and time")
        << QStringLiteral("$DATE$ $TIME$")
        << QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat) + QLatin1Char(' ') +
               QLocale().toString(QTime(14, 5), QLocale::ShortFormat);
    // A dollar that opens no known marker is kept, and the search goes on right behind it:
    // "$$PAGENUM$" gives "$2".
    QTest::newRow("other dollars stay")
        << QStringLiteral("$ 5$ $PAGE$ $$PAGENUM$") << QStringLiteral("$ 5$ $PAGE$ $2");
}

void TestSynEditPrintHeaderFooter::markers()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    // Page 2 of 3, then the title and the time of printing.
    const THeaderFooterValues values{2, 3, QStringLiteral("a $PAGENUM$.txt"),
                                     QDateTime(QDate(2024, 3, 9), QTime(14, 5))};
    QCOMPARE(ExpandHeaderFooterMarkers(text, values), expanded);
}

void TestSynEditPrintHeaderFooter::storedItem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("valid");

    // The text is the seventh field and takes the rest of the string, so its semicolons do not
    // separate anything.
    QTest::newRow("right, with ';' in its text")
        << QStringLiteral("2;Right;Arial;6;255;3;Druckdatum: $DATE$; Uhrzeit") << true;
    // The text may be empty, but the semicolon before it has to be there.
    QTest::newRow("empty text") << QStringLiteral("1;Left;Courier New;10;0;0;") << true;
    QTest::newRow("too few fields") << QStringLiteral("1;Left;Arial;10") << false;
    // Lines count from 1.
    QTest::newRow("line 0") << QStringLiteral("0;Left;Arial;10;0;0;x") << false;
    QTest::newRow("unknown alignment") << QStringLiteral("1;Middle;Arial;10;0;0;x") << false;
    QTest::newRow("size not a number") << QStringLiteral("1;Center;Arial;zehn;0;0;x") << false;
    QTest::newRow("style out of range") << QStringLiteral("1;Center;Arial;10;0;16;x") << false;
}

void TestSynEditPrintHeaderFooter::storedItem()
{
    QFETCH(QString, stored);
    QFETCH(bool, valid);
    // A string that breaks a rule gives no item at all. A good one has to come back character for
    // character, so that storing and reading settings repeatedly changes nothing.
    const std::optional<THeaderFooterItem> item = HeaderFooterItemFromText(stored);
    QCOMPARE(item.has_value(), valid);
    if (item)
        QCOMPARE(HeaderFooterItemToText(*item), stored);
}

// Runs without an application object, so the code under test must not need one.
QTEST_APPLESS_MAIN(TestSynEditPrintHeaderFooter)
#include "tst_TSynEditPrintHeaderFooter.moc"
