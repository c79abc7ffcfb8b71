// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TJexAutoComplete.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Splits at line feeds, since the bar is part of the template syntax under test. An empty text
// gives one empty line, so tests that want no lines pass {}.
QStringList Lines(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// Folds the templates into one text in their order, name and description with a slash between, so
// that a single comparison checks count, order and both fields.
QString Names(const TJexAutoComplete& engine)
{
    QStringList names;
    for (const TJexCodeTemplate& t : engine.Templates())
        names << t.Name + QLatin1Char('/') + t.Description;
    return names.join(QLatin1Char(','));
}
} // namespace

// The tests follow a template from text to insertion: the two file layouts are parsed into names,
// descriptions and bodies, WordStart finds the word before the caret, FindTemplate picks a
// template for it, and Expand turns the body into text and a caret position.
class TestTJexAutoComplete : public QObject
{
    Q_OBJECT

private slots:
    void SectionLayout();
    void LineLayout();
    void LoadFromFile();
    void FindTemplate_data();
    void FindTemplate();
    void WordStart_data();
    void WordStart();
    void Expand_data();
    void Expand();
};

void TestTJexAutoComplete::SectionLayout()
{
    TJexAutoComplete engine;
    engine.SetLines(Lines("[for | ]\n"
                          "for (;;) {\n"
                          "    |\n"
                          "}\n"
                          "\n"
                          "[my loop | Eine Schleife]\n"
                          "loop\n"
                          "[if|Bedingung]\n"
                          "if (|)\n"
                          "[while  |  ]\n"
                          "[x]"));
    // The blank ends the name. "[if|Bedingung]" has none, so all of it is the name and the
    // description is empty.
    QCOMPARE(Names(engine), QStringLiteral("for/,my/loop | Eine Schleife,if|Bedingung/,while/,x/"));
    // The header "[my loop | ...]": the name ends at the blank, the rest is taken as it stands.
    QCOMPARE(engine.Templates()[0].Body, QStringLiteral("for (;;) {\n    |\n}"));
    QCOMPARE(engine.Templates()[1].Body, QStringLiteral("loop"));
    // "[while  |  ]" is followed directly by another header, so its body is empty, but the
    // template still exists.
    QCOMPARE(engine.Templates()[3].Body, QString());
    // "my loop" cannot be expanded by its full name, only by "my".
    QCOMPARE(engine.FindTemplate(QStringLiteral("loop")), -1);
    QCOMPARE(engine.FindTemplate(QStringLiteral("my")), 1);

    // Each call replaces the templates of the one before.
    engine.SetLines(Lines("[for | Zählschleife]\nx"));
    QCOMPARE(Names(engine), QStringLiteral("for/Zählschleife"));
    engine.SetLines({});
    QVERIFY(engine.IsEmpty());
}

void TestTJexAutoComplete::LineLayout()
{
    TJexAutoComplete engine;
    // A line without "=" names a template, and the "=" lines after it are its body. "=orphan" has
    // no name above it and is dropped, and the empty line starts no template.
    engine.SetLines(Lines("=orphan\n"
                          "fori\n"
                          "=for (int i = 0; i < |; ++i)\n"
                          "=    ;\n"
                          "\n"
                          "begin\n"
                          "=begin\n"
                          "=end"));
    QCOMPARE(Names(engine), QStringLiteral("fori/,begin/"));
    // Only the first "=" is taken off, so the blanks that indent the second line remain.
    QCOMPARE(engine.Templates()[0].Body, QStringLiteral("for (int i = 0; i < |; ++i)\n    ;"));
    QCOMPARE(engine.Templates()[1].Body, QStringLiteral("begin\nend"));
}

void TestTJexAutoComplete::LoadFromFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("t.txt"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Written with CR LF. The body expected below has plain line feeds, so no CR may be left at
    // the line ends.
    f.write("[for | Schleife]\r\nfor\r\n  |\r\n[if | ]\r\nif\r\n");
    // Closing writes out the buffered bytes before the engine opens the file.
    f.close();
    TJexAutoComplete engine;
    QString error;
    QVERIFY(engine.LoadFromFile(name, error));
    QCOMPARE(Names(engine), QStringLiteral("for/Schleife,if/"));
    QCOMPARE(engine.Templates()[0].Body, QStringLiteral("for\n  |"));
    // A failed load leaves the engine empty and does not keep the templates loaded before.
    QVERIFY(!engine.LoadFromFile(dir.filePath(QStringLiteral("missing.txt")), error));
    QVERIFY(engine.IsEmpty());
    QVERIFY(!error.isEmpty());
}

void TestTJexAutoComplete::FindTemplate_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("index");
    // Both "fori" and "forin" begin with "fo", so the choice is open and nothing is found.
    QTest::newRow("two names begin with fo") << "fo" << -1;
    // "fori" is also the beginning of "forin", but an equal name is preferred over a longer one.
    QTest::newRow("exact name wins over longer") << "fori" << 0;
    QTest::newRow("exact ignoring case") << "FORIN" << 1;
    QTest::newRow("single prefix") << "wh" << 2;
    QTest::newRow("single prefix ignoring case") << "W" << 2;
    QTest::newRow("nothing") << "x" << -1;
    // Every name begins with the empty word, yet it must find nothing.
    QTest::newRow("empty word") << "" << -1;
}

void TestTJexAutoComplete::FindTemplate()
{
    QFETCH(QString, word);
    QFETCH(int, index);
    TJexAutoComplete engine;
    engine.SetLines(Lines("fori\n=a\nforin\n=b\nwhile\n=c"));
    QCOMPARE(engine.FindTemplate(word), index);
}

void TestTJexAutoComplete::WordStart_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    // The caret is an offset between characters. The search goes back from 7 to the last blank and
    // gives 4, the offset of "f".
    QTest::newRow("after blanks") << "    for" << 7 << 4;
    QTest::newRow("whole line") << "for" << 3 << 0;
    // Only the text before the caret counts: the word is "for", whatever follows it.
    QTest::newRow("inside a word") << "format" << 3 << 0;
    QTest::newRow("after a dot") << "a.for" << 5 << 2;
    QTest::newRow("after brackets") << "x(y[z{w" << 7 << 6;
    QTest::newRow("after a tab") << "\tif" << 3 << 1;
    // The hyphen and the underscore belong to the word, so the search runs back to 0.
    QTest::newRow("word chars are not delimiters") << "a-b_c" << 5 << 0;
    // Directly behind a delimiter the start equals the caret. The word is then empty, and
    // FindTemplate gives -1 for it.
    QTest::newRow("empty word") << "for " << 4 << 4;
}

void TestTJexAutoComplete::WordStart()
{
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(int, start);
    QCOMPARE(TJexAutoComplete::WordStart(line, caret), start);
}

void TestTJexAutoComplete::Expand_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The lines after the first get the indent of 4. "begin" and its line feed take 6 characters,
    // and 4 blanks follow, so the caret is at 10.
    QTest::newRow("second line holds the mark, column 5")
        << "begin\n|\nend" << 4 << "begin\n    \n    end" << 10;
    // The added indent counts in the offset: "a", the line feed, two blanks and "b" make 5.
    QTest::newRow("no mark: caret behind the text") << "a\nb" << 2 << "a\n  b" << 5;
    // Later bars are ordinary text and stay in the result.
    QTest::newRow("only the first mark goes") << "a|b|c" << 0 << "ab|c" << 1;
    // The first line is inserted at the caret's place and gets no indent, so the value 8 has no
    // effect.
    QTest::newRow("one line") << "x(|)" << 8 << "x()" << 2;
}

void TestTJexAutoComplete::Expand()
{
    QFETCH(QString, body);
    QFETCH(int, indent);
    QFETCH(QString, text);
    QFETCH(int, caret);
    const TJexTemplateExpansion e = TJexAutoComplete::Expand(body, indent);
    QCOMPARE(e.Text, text);
    QCOMPARE(e.CaretOffset, caret);
}

QTEST_GUILESS_MAIN(TestTJexAutoComplete)
#include "tst_TJexAutoComplete.moc"
