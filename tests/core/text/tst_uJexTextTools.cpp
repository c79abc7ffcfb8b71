// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/uJexTextTools.h"

#include <QtTest>

// Compares the text tools for wrapping, joining, sorting and stripping lines with fixed results.
// Where a tool has many cases, a _data slot fills a table and Qt Test runs the slot of the same
// name once for each row. The line break to write is passed in by the caller, so the expected
// texts also show that mixed breaks become the one asked for.
class TestJexTextTools : public QObject
{
    Q_OBJECT

private slots:
    void wrap_data();
    void wrap();
    void reformat();
    void sort_data();
    void sort();
    void deleteEmptyLines_data();
    void deleteEmptyLines();
    void removeLineBreaks();
};

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

void TestJexTextTools::wrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxColumn");
    QTest::addColumn<QString>("wrapped");
    // "aaaa bbbb " fills exactly 10 columns; the blank stays at the end of the line.
    QTest::newRow("break after the blank") << "aaaa bbbb cccc" << 10 << "aaaa bbbb \r\ncccc";
    QTest::newRow("several breaks")
        << "aa bb cc dd ee ff gg" << 5 << "aa \r\nbb cc \r\ndd \r\nee ff \r\ngg";
    // A break comes only after a break character, so the line runs past column 5. One blank stays
    // there, the other two move down.
    QTest::newRow("skipped blanks start the next line")
        << "aaaaaa   bbb" << 5 << "aaaaaa \r\n  bbb";
    QTest::newRow("long word is not split") << "abcdefghijkl" << 5 << "abcdefghijkl";
    QTest::newRow("short text unchanged") << "ab cd" << 80 << "ab cd";
    // Counted from the existing break, "cc dd" fits into 5 columns and is not split again.
    QTest::newRow("existing break restarts the column")
        << "aaaa\r\nbb cc dd" << 5 << "aaaa\r\nbb \r\ncc dd";
    QTest::newRow("comma and minus break") << "aaa,bbb-ccc" << 4 << "aaa,\r\nbbb-\r\nccc";
    // The \001 characters act as quotes here: 11 characters stay together despite the limit of 5.
    QTest::newRow("quoted stretch is not broken")
        << QStringLiteral("\001aa bb cc dd\001") << 5 << QStringLiteral("\001aa bb cc dd\001");
    QTest::newRow("empty") << "" << 5 << "";
}

void TestJexTextTools::wrap()
{
    QFETCH(QString, text);
    QFETCH(int, maxColumn);
    QFETCH(QString, wrapped);
    QCOMPARE(JexWrapText(text, CrLf, JexWrapBreakChars(), maxColumn), wrapped);
}

void TestJexTextTools::reformat()
{
    // The block is joined into one line first, then wrapped anew.
    const QString joined = RemoveTextLineBreaks(QStringLiteral("aaaa\r\nbbbb cccc"), CrLf);
    QCOMPARE(joined, QStringLiteral("aaaa bbbb cccc"));
    QCOMPARE(JexWrapText(joined, CrLf, JexWrapBreakChars(), 10),
             QStringLiteral("aaaa bbbb \r\ncccc"));
}

void TestJexTextTools::sort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("sorted");
    QTest::newRow("A-Z ignores case, ends with a break") << "b\nA\nc" << false << "A\nb\nc\n";
    QTest::newRow("Z-A") << "b\nA\nc\n" << true << "c\nb\nA\n";
    // All three kinds of break separate lines, and the result uses only the one passed in.
    QTest::newRow("CR LF, LF and CR all split") << "b\r\nC\ra\n" << false << "a\nb\nC\n";
    QTest::newRow("empty lines first") << "b\n\na" << false << "\na\nb\n";
    QTest::newRow("empty") << "" << false << "";
}

void TestJexTextTools::sort()
{
    QFETCH(QString, text);
    QFETCH(bool, descending);
    QFETCH(QString, sorted);
    QCOMPARE(SortTextLines(text, descending, QStringLiteral("\n")), sorted);
}

void TestJexTextTools::deleteEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Control characters count as blank, so a line holding only \001 and a blank goes too.
    QTest::newRow("blanks, tabs and controls only")
        << QStringLiteral("a\n  \n\t\n\001 \nb\n\n") << "a\r\nb\r\n";
    QTest::newRow("text with blanks kept") << " a \r\n\r\n"
                                           << " a \r\n";
    QTest::newRow("last line gets a break") << "a"
                                            << "a\r\n";
    // With no line left the result is empty; no break is added.
    QTest::newRow("only empty lines") << "\n\r\n\r"
                                      << "";
}

void TestJexTextTools::deleteEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(DeleteEmptyTextLines(text, CrLf), result);
}

void TestJexTextTools::removeLineBreaks()
{
    QCOMPARE(RemoveTextLineBreaks(QStringLiteral("a\nb\nc"), QStringLiteral("\n")),
             QStringLiteral("a b c"));
    // Inner breaks become one blank each, but the break at the very end is kept.
    QCOMPARE(RemoveTextLineBreaks(QStringLiteral("a\r\nb\r\nc\n"), CrLf),
             QStringLiteral("a b c\n"));
}

QTEST_GUILESS_MAIN(TestJexTextTools)
#include "tst_uJexTextTools.moc"
