// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF export read back by a real RTF reader, unrtf: its text output gives the text, its HTML
// output (read by Qt's HTML parser) the colours and styles.
#include "core/export/TJexExporterRTF.h"
#include "core/languages/TSynCppSyn.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// What unrtf makes of the exported file: "--text" or "--html".
QString Unrtf(const QByteArray& rtf, const char* mode)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (program.isEmpty()) {
        // qFail only records the failure and does not leave the function, so the helper returns by
        // itself. The empty text then reaches the calling test, whose own checks go on with it.
        QTest::qFail("unrtf is missing (scripts/install-deps.sh installs it)", __FILE__, __LINE__);
        return QString();
    }
    // Declared before the process, so it is destroyed after it: the directory and the file in it
    // last until unrtf is done.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("export.rtf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size())
        return QString();
    // Closing flushes what QFile still buffers. Without it unrtf, a separate process, could read a
    // file cut short.
    out.close();
    QProcess unrtf;
    unrtf.start(program, {QString::fromLatin1(mode), file});
    unrtf.waitForFinished(30000);
    return QString::fromUtf8(unrtf.readAllStandardOutput());
}

// unrtf's text output keeps one space of each run of spaces and writes "?" for each UTF-16 unit
// beyond ASCII; the expected text is brought into the same form.
QString AsUnrtfWrites(QString text)
{
    // Indentation shrinks as well: four leading spaces become one.
    static const QRegularExpression spaces(QStringLiteral(" +"));
    text.replace(spaces, QStringLiteral(" "));
    for (QChar& c : text)
        if (c.unicode() > 0x7F)
            c = QLatin1Char('?');
    return text;
}

} // namespace

// The two reader tests need unrtf, while unicodeEscapes and colourTableHoldsTheColoursUsed look at
// the RTF bytes directly. QTestLib finds the rows of a test by name, in the slot with the suffix
// _data, so both must be renamed together.
class tst_TJexExporterRTF : public QObject
{
    Q_OBJECT

private slots:
    void readerGivesTheTextBack_data();
    void readerGivesTheTextBack();
    void readerSeesTheStyles();
    void unicodeEscapes_data();
    void unicodeEscapes();
    void colourTableHoldsTheColoursUsed();
};

void tst_TJexExporterRTF::readerGivesTheTextBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("RTF specials") << QByteArray("s = \"\\\\{x}\"; // {a} \\par b")
                                  << QStringLiteral("s = \"\\\\{x}\"; // {a} \\par b");
    // The tab is expected as eight spaces, but AsUnrtfWrites reduces them to one before the
    // comparison. What counts here are the line breaks, the empty lines at both ends included.
    QTest::newRow("indentation, tabs, empty lines at both ends")
        << QByteArray("\n    four\n\n\tone {tab}\n")
        << QStringLiteral("\n    four\n\n        one {tab}\n");
    QTest::newRow("non-ASCII, also beyond the BMP")
        << QByteArray("// Grüße € α 😀 end") << QStringLiteral("// Grüße € α 😀 end");
}

void tst_TJexExporterRTF::readerGivesTheTextBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    TSynCppSyn cpp;
    TJexExporterRTF exporter;
    exporter.SetHighlighter(&cpp);
    exporter.SetTitle(QStringLiteral("/home/a/brief.c"));
    const QString read = Unrtf(exporter.ExportText(text), "--text");
    QVERIFY(read.contains(QStringLiteral("\nTITLE: /home/a/brief.c\n")));
    // unrtf writes a head, with the title in it, before this rule of dashes. The exported text
    // starts right after the rule's line break.
    const QString marker = QStringLiteral("-----------------\n");
    const qsizetype body = read.indexOf(marker);
    QVERIFY2(body >= 0, qPrintable(read));
    // Nothing is trimmed, so a line break lost or added at either end fails the test.
    QCOMPARE(read.mid(body + marker.size()), AsUnrtfWrites(expected));
}

void tst_TJexExporterRTF::readerSeesTheStyles()
{
    TSynCppSyn cpp;
    TJexExporterRTF exporter;
    exporter.SetHighlighter(&cpp);
    QTextDocument document;
    document.setHtml(Unrtf(exporter.ExportText("int x = 42; // sum"), "--html"));
    QStringList runs;
    // Walks the fragments of the first block. A fragment is a stretch of text in one character
    // format, so each entry in runs is one change of style.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QString run = it.fragment().text() + QLatin1Char('|') + f.foreground().color().name();
        if (f.fontWeight() >= QFont::Bold)
            run += QStringLiteral(" bold");
        if (f.fontItalic())
            run += QStringLiteral(" italic");
        runs << run;
    }
    // unrtf's page ends in a line break, which Qt's parser reads as a space.
    if (runs.last().startsWith(QLatin1String(" |")))
        runs.removeLast();
    QCOMPARE(runs, (QStringList{"int|#000000 bold", " x = |#000000", "42|#ff0000", "; |#000000",
                                "// sum|#008000 italic"}));
}

void tst_TJexExporterRTF::unicodeEscapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("escaped");

    QTest::newRow("Latin-1") << QByteArray("ä") << QByteArray("\\u228?");
    QTest::newRow("above 32767 as a negative number") << QByteArray("\xef\xbc\xa1") // U+FF21
                                                      << QByteArray("\\u-223?");
    // U+1F600 is the pair D83D DE00: 55357 - 65536 = -10179 and 56832 - 65536 = -8704. Each half
    // has its own "?".
    QTest::newRow("beyond the BMP as a surrogate pair")
        << QByteArray("😀") << QByteArray("\\u-10179?\\u-8704?");
    // 0xE4 would begin a three-byte UTF-8 sequence, but "z" cannot continue one, so the byte is
    // written as it is in hexadecimal.
    QTest::newRow("no UTF-8: the byte in the code page")
        << QByteArray("a\xe4z") << QByteArray("a\\'e4z");
    QTest::newRow("control character") << QByteArray("a\x0c") << QByteArray("a\\'0c");
}

void tst_TJexExporterRTF::unicodeEscapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, escaped);
    TJexExporterRTF exporter;
    const QByteArray rtf = exporter.ExportText(text);
    // The search includes what stands before and after the text, so the escape must be the whole
    // body and not just occur in it.
    QVERIFY2(rtf.contains("\\cf1\n" + escaped + "\n}"), rtf.constData());
}

void tst_TJexExporterRTF::colourTableHoldsTheColoursUsed()
{
    TSynCppSyn cpp;
    TJexExporterRTF exporter;
    exporter.SetHighlighter(&cpp);
    // Bold without a colour of its own: black alone, the text's colour.
    QVERIFY(exporter.ExportText("int x;").contains("{\\colortbl ;\\red0\\green0\\blue0;}"));
    // The empty entry before the first semicolon is colour 0, the reader's default. Black is
    // therefore colour 1, the \cf1 that unicodeEscapes looks for, and the number's red becomes
    // colour 2.
    QVERIFY(exporter.ExportText("x = 42;").contains(
        "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"));
}

QTEST_MAIN(tst_TJexExporterRTF)
#include "tst_TJexExporterRTF.moc"
