// SPDX-License-Identifier: GPL-3.0-or-later
// The LaTeX export compiled with pdflatex and read back from the PDF with pdftotext (skipped where
// TeX is not installed: it is no build dependency).
#include "core/export/TJexExporterLaTeX.h"
#include "core/languages/TSynCppSyn.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only what pdftotext reads the same from every typewriter font: ASCII, blanks collapsed.
QString Comparable(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() > 0x7F; });
    return text.simplified();
}

} // namespace

class tst_TJexExporterLaTeX : public QObject
{
    Q_OBJECT

private slots:
    void pdflatexCompilesAndTheTextReadsBack_data();
    void pdflatexCompilesAndTheTextReadsBack();
    void preambleDeclaresWhatOccurs();
    void longTextsEndAParagraphNowAndThen();
    void headOutgrowingItsRoom();
};

void tst_TJexExporterLaTeX::pdflatexCompilesAndTheTextReadsBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("TeX specials and quotes")
        << QByteArray("s = \"\\\\ { } $ & # ^ _ % ~ 'q' `x` | < >\"; /* \\end{document} */")
        << QStringLiteral("s = \"\\\\ { } $ & # ^ _ % ~ 'q' `x` | < >\"; /* \\end{document} */");
    QTest::newRow("pairs the font would join")
        << QByteArray("a -- b << c >> d ,, e !`f ?`g ---h")
        << QStringLiteral("a -- b << c >> d ,, e !`f ?`g ---h");
    // An empty line, a line of blanks and indentation: "\\" on an empty line would stop TeX.
    QTest::newRow("empty lines, blanks and tabs")
        << QByteArray("\n{\n\n    \n\tx = 1;\n}\n") << QStringLiteral("{ x = 1; }");
    QTest::newRow("characters without a definition, ill-formed UTF-8, control characters")
        << QByteArray("Gr\xc3\xbc\xc3\x9f"
                      "e \xce\xb1 \xf0\x9f\x98\x80 \xff \x01 end")
        << QStringLiteral("Gre ? ? ? ? end");
}

void tst_TJexExporterLaTeX::pdflatexCompilesAndTheTextReadsBack()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        QSKIP("pdflatex is not installed");

    TSynCppSyn cpp;
    TJexExporterLaTeX exporter;
    exporter.SetHighlighter(&cpp);
    exporter.SetTitle(QStringLiteral("/home/a/brief_1 & 2%.c"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("export.tex")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exporter.ExportText(text));
    file.close();

    QProcess tex;
    tex.setWorkingDirectory(dir.path());
    tex.start(pdflatex,
              {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
               QStringLiteral("-no-shell-escape"), QStringLiteral("export.tex")});
    QVERIFY(tex.waitForFinished(120000));
    QVERIFY2(tex.exitCode() == 0, tex.readAllStandardOutput().right(3000).constData());

    QProcess pdftotext;
    // In layout mode: otherwise indented lines may be read as a column of their own.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), dir.filePath(QStringLiteral("export.pdf")),
                     QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    QString read = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The page number at the foot of the page.
    read.remove(QRegularExpression(QStringLiteral("\\s1\\s*$")));
    QCOMPARE(Comparable(read), Comparable(expected));
}

void tst_TJexExporterLaTeX::preambleDeclaresWhatOccurs()
{
    TSynCppSyn cpp;
    TJexExporterLaTeX exporter;
    exporter.SetHighlighter(&cpp);
    exporter.SetTitle(QStringLiteral("brief_1 & 2%.c"));
    const QByteArray tex = exporter.ExportText("x = 42; // ä");
    QVERIFY(tex.startsWith("\\documentclass[10pt]{article}\n"));
    QVERIFY(tex.contains("\\title{brief\\_1~\\&~2\\%.c}\n"));
    QVERIFY(tex.contains("\\jexfallback{00E4}{ä}\n"));
    // The number's and the comment's colours; no keyword occurs, none has a colour of its own.
    const QRegularExpression colour(QStringLiteral("\\\\definecolor\\{a(\\d+)\\}\\{RGB\\}"));
    QStringList defined;
    for (auto it = colour.globalMatch(QString::fromUtf8(tex)); it.hasNext();)
        defined << cpp.Attributes().at(it.next().captured(1).toInt()).Name;
    QCOMPARE(defined, (QStringList{"Comment", "Number"}));

    // ASCII alone needs no fallback.
    QVERIFY(!exporter.ExportText("x = 42;").contains("jexfallback"));
}

void tst_TJexExporterLaTeX::longTextsEndAParagraphNowAndThen()
{
    TJexExporterLaTeX exporter;
    QByteArray text;
    const int lines = 3 * TJexExporterLaTeX::LinesPerParagraph;
    for (int i = 0; i < lines; ++i)
        text += "x\n";
    const QByteArray tex = exporter.ExportText(text);
    QCOMPARE(tex.count("\\par\n"), 3);
    QCOMPARE(tex.count("\\\\\n"), lines - 3);
    // The last line, the empty one after the final break, ends with the document.
    QVERIFY(tex.endsWith("\\mbox{}x\\par\n\\mbox{}\n\\end{document}\n"));
}

void tst_TJexExporterLaTeX::headOutgrowingItsRoom()
{
    // Two thousand different characters, each with a fallback line in the preamble: more than
    // the room kept for the head.
    QString text;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 2000; ++cp) {
        text += QString::fromUcs4(&cp, 1);
        if (cp % 50 == 0)
            text += QLatin1Char('\n');
    }
    TJexExporterLaTeX exporter;
    const QByteArray tex = exporter.ExportText(text.toUtf8());
    QVERIFY(tex.startsWith("\\documentclass[10pt]{article}\n"));
    QCOMPARE(tex.count("\\jexfallback{"), 2000);
    const qsizetype begin = tex.indexOf("\\begin{document}\n");
    QVERIFY(begin > tex.indexOf("\\jexfallback{55CF}"));
    QVERIFY(tex.indexOf("\\mbox{}" + QString::fromUcs4(U"\u4E00", 1).toUtf8()) > begin);
    QVERIFY(tex.endsWith(QString::fromUcs4(U"\u55CF", 1).toUtf8() + "\n\\end{document}\n"));
}

QTEST_GUILESS_MAIN(tst_TJexExporterLaTeX)
#include "tst_TJexExporterLaTeX.moc"
