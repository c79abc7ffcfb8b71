// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML export read back by a real HTML reader (Qt's rich-text parser): the text, and the
// colours and styles its classes give.
#include "core/export/TJexExporterHTML.h"
#include "core/languages/TSynCppSyn.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class tst_TJexExporterHTML : public QObject
{
    Q_OBJECT

private slots:
    void readerGivesTheTextBack_data();
    void readerGivesTheTextBack();
    void readerSeesTheStyles();
    void headNamesTitleAndOnlyTheStylesUsed();
};

void tst_TJexExporterHTML::readerGivesTheTextBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("markup characters")
        << QByteArray("if (a < b && c > d) s = \"<p>&amp;</p>\"; // <!-- -->")
        << QStringLiteral("if (a < b && c > d) s = \"<p>&amp;</p>\"; // <!-- -->");
    // A break at the very end shows no further line; the reader leaves it out.
    QTest::newRow("indentation, tabs, empty lines at both ends")
        << QByteArray("\n    four\n\n\tone tab\n\n")
        << QStringLiteral("\n    four\n\n        one tab\n");
    QTest::newRow("non-ASCII") << QByteArray("// Grüße € α 😀") << QStringLiteral("// Grüße € α 😀");
}

void tst_TJexExporterHTML::readerGivesTheTextBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    TSynCppSyn cpp;
    TJexExporterHTML exporter;
    exporter.SetHighlighter(&cpp);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(exporter.ExportText(text)));
    QCOMPARE(document.toPlainText(), expected);
}

void tst_TJexExporterHTML::readerSeesTheStyles()
{
    TSynCppSyn cpp;
    TJexExporterHTML exporter;
    exporter.SetHighlighter(&cpp);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(exporter.ExportText("int x = 42; // sum")));

    QStringList runs;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QString run = it.fragment().text() + QLatin1Char('|');
        run += f.foreground().style() == Qt::NoBrush ? QStringLiteral("default")
                                                     : f.foreground().color().name();
        if (f.fontWeight() >= QFont::Bold)
            run += QStringLiteral(" bold");
        if (f.fontItalic())
            run += QStringLiteral(" italic");
        runs << run;
    }
    // Plain text in the page's black, keywords bold, numbers red, comments green and italic.
    QCOMPARE(runs, (QStringList{"int|#000000 bold", " x = |#000000", "42|#ff0000", "; |#000000",
                                "// sum|#008000 italic"}));
}

void tst_TJexExporterHTML::headNamesTitleAndOnlyTheStylesUsed()
{
    TSynCppSyn cpp;
    TJexExporterHTML exporter;
    exporter.SetHighlighter(&cpp);
    exporter.SetTitle(QStringLiteral("/tmp/<a & b>.c"));
    const QString html = QString::fromUtf8(exporter.ExportText("int x;"));
    QVERIFY(html.contains(QStringLiteral("<title>/tmp/&lt;a &amp; b&gt;.c</title>")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Reserved words occur, comments do not.
    const int keyword = cpp.AttributeIndex(QStringLiteral("Reserved Word"));
    const int comment = cpp.AttributeIndex(QStringLiteral("Comment"));
    QVERIFY(html.contains(QStringLiteral(".a%1 {").arg(keyword)));
    QVERIFY(!html.contains(QStringLiteral(".a%1 {").arg(comment)));

    // Without a highlighter: no style at all, the title a new document gets.
    exporter.SetHighlighter(nullptr);
    exporter.SetTitle(TJexExporter::DefaultTitle());
    const QString plain = QString::fromUtf8(exporter.ExportText("int x;"));
    QVERIFY(plain.contains(QStringLiteral("<title>Untitled</title>")));
    QVERIFY(!plain.contains(QStringLiteral("<span")));
    QVERIFY(!plain.contains(QStringLiteral(".a")));
}

QTEST_MAIN(tst_TJexExporterHTML)
#include "tst_TJexExporterHTML.moc"
