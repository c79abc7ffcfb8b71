// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/TJexStringList.h"
#include "core/util/uJexTools.h"

#include <QtTest>

// Checks a string list that turns itself into one delimited text and back. The read table goes
// from text to items, the write table from items to text and, where a quote character is set, back
// again. An empty quote column means that SetQuoteChar is not called. The last test covers what
// Assign copies and the two free functions that do the same conversions without a list object.
class TestJexStringList : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void assign();
};

void TestJexStringList::read_data()
{
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty item between delimiters") << ""
                                                   << "a;;b" << QStringList{"a", "", "b"};
    // A delimiter always opens another item, even with nothing behind it.
    QTest::newRow("delimiter at the end") << ""
                                          << "a;" << QStringList{"a", ""};
    // An unquoted blank separates items like the delimiter does, but blanks at either end make no
    // empty items.
    QTest::newRow("blanks end items") << ""
                                      << " a b " << QStringList{"a", "b"};
    QTest::newRow("blanks around delimiters") << ""
                                              << " a ; b " << QStringList{"a", "b"};
    // No text means no items, not one empty item.
    QTest::newRow("empty text") << ""
                                << "" << QStringList{};
    // The text is "a ""b"";c";d: inside quotes the delimiter and the blank are plain characters
    // and a doubled quote stands for one.
    QTest::newRow("quoted with doubled quote")
        << "\""
        << "\"a \"\"b\"\";c\";d" << QStringList{"a \"b\";c", "d"};
    QTest::newRow("unterminated quote") << "\""
                                        << "\"abc" << QStringList{"abc"};
    QTest::newRow("NUL ends the text")
        << "" << QStringLiteral("a;b") + QChar(0) + "c" << QStringList{"a", "b"};
}

void TestJexStringList::read()
{
    QFETCH(QString, quote);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    TJexStringList list;
    list.SetDelimiter(QLatin1Char(';'));
    // Also keeps quote[0] from being read on an empty string.
    if (!quote.isEmpty())
        list.SetQuoteChar(quote[0]);
    // Proves that SetDelimitedText replaces the items and does not append to them.
    list << QStringLiteral("stale");
    list.SetDelimitedText(text);
    QCOMPARE(static_cast<QStringList>(list), items);
}

void TestJexStringList::write_data()
{
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "" << QStringList{"a", "", "b"} << "a;;b";
    QTest::newRow("empty list") << "" << QStringList{} << "";
    // The quotes are what tells one empty item from an empty list; the next row shows that both
    // give empty text without a quote character.
    QTest::newRow("one empty item quoted") << "\"" << QStringList{""} << "\"\"";
    QTest::newRow("one empty item without quote char") << "" << QStringList{""} << "";
    QTest::newRow("quoting blanks, quotes, delimiters")
        << "\"" << QStringList{"a b", "x\"y", "c;d", "e"} << "\"a b\";\"x\"\"y\";\"c;d\";e";
}

void TestJexStringList::write()
{
    QFETCH(QString, quote);
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    TJexStringList list;
    list.SetDelimiter(QLatin1Char(';'));
    if (!quote.isEmpty())
        list.SetQuoteChar(quote[0]);
    list.Assign(items);
    QCOMPARE(list.GetDelimitedText(), text);
    // Only a list with a quote character is read back, because without one the single empty item
    // would return as an empty list.
    if (!quote.isEmpty()) {
        TJexStringList back;
        // Takes over delimiter and quote character, and also items that the next call has to
        // replace.
        back.Assign(list);
        back.SetDelimitedText(text);
        QCOMPARE(static_cast<QStringList>(back), items);
    }
}

void TestJexStringList::assign()
{
    TJexStringList a;
    a.SetDelimiter(QLatin1Char(','));
    a.SetQuoteChar(QLatin1Char('\''));
    a << QStringLiteral("x");
    TJexStringList b;
    b.Assign(a);
    QCOMPARE(b.Delimiter(), QLatin1Char(','));
    QCOMPARE(b.QuoteChar(), QLatin1Char('\''));
    TJexStringList c;
    // The cast picks the overload for a plain list, which brings items but no settings, so the
    // delimiter stays at the null character.
    c.Assign(static_cast<const QStringList&>(a));
    QCOMPARE(c.Delimiter(), QChar(0));
    QCOMPARE(c.size(), 1);

    QStringList items;
    DelimitedStringToStringList(QLatin1Char(';'), QStringLiteral("p;q"), items);
    QCOMPARE(items, QStringList({QStringLiteral("p"), QStringLiteral("q")}));
    QCOMPARE(StringListToDelimitedString(QLatin1Char(';'), items), QStringLiteral("p;q"));
}

QTEST_GUILESS_MAIN(TestJexStringList)
#include "tst_TJexStringList.moc"
