// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynInnoSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Inno Setup highlighter, which follows two sets of rules: settings and entries outside
// the [Code] section, Pascal inside it. The rows of tokens_data are independent lines that start
// and end in state 0, so they stay with the first set. The second is tested by
// codeSectionIsPascal, which walks through a short script in order and hands each line's end state
// to the next, because the same words mean different things depending on the section.
class TestSynInnoSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void codeSectionIsPascal();
};

void TestSynInnoSyn::description()
{
    TSynInnoSyn h;
    QCOMPARE(h.LanguageName(), QString("Inno Setup Script"));
    QCOMPARE(h.ComponentName(), QString("SynInnoSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Inno Setup Script files (*.iss)|*.iss"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Twelve attributes serve both sets of rules, so for example Key and Reserved Word stand side
    // by side in one list.
    QCOMPARE(names,
             (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number", "Space",
                          "Symbol", "Section", "Key", "Text", "Constant", "Preprocessor"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynInnoSyn::invariants()
{
    TSynInnoSyn h;
    const QString fault = HighlighterInvariants::CheckAll(h);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Lines outside [Code]: each stands alone.
void TestSynInnoSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // The "{{" is an escaped brace, so {{x} is Text together with the backslashes around it. The
    // code constant ends at its outer brace and keeps the nested {pf}. As "{open" has no closing
    // brace, it falls back to Text, along with the space before it.
    QTest::newRow("key and value with constants, an escaped brace and an open one")
        << QByteArray("de.Dir = {app}\\{{x}\\{code:F|{pf}} {open ")
        << QStringList{"Key:de.Dir",
                       "Space: ",
                       "Symbol:=",
                       "Space: ",
                       "Constant:{app}",
                       "Text:\\{{x}\\",
                       "Constant:{code:F|{pf}}",
                       "Text: {open",
                       "Space: "};
    // A doubled quote does not end the string. The constant splits it, which leaves the closing
    // quote as a String piece of its own. In Flags the whole value is one Text, so 32bit yields no
    // Number, and the space before the ';' is split off.
    QTest::newRow("entry parameters")
        << QByteArray("Source: \"a\"\"b{app}\"; Flags: ignoreversion 32bit ;")
        << QStringList{"Key:Source",     "Symbol::",  "Space: ",  "String:\"a\"\"b",
                       "Constant:{app}", "String:\"", "Symbol:;", "Space: ",
                       "Key:Flags",      "Symbol::",  "Space: ",  "Text:ignoreversion 32bit",
                       "Space: ",        "Symbol:;"};
    // Inside the open quote the ';' does not end the parameter, unlike in the row above.
    QTest::newRow("unterminated quoted value ends with the line")
        << QByteArray("Name: \"x; y")
        << QStringList{"Key:Name", "Symbol::", "Space: ", "String:\"x; y"};
    QTest::newRow("comment line") << QByteArray(" ; Name: x")
                                  << QStringList{"Space: ", "Comment:; Name: x"};
    QTest::newRow("preprocessor line")
        << QByteArray("#define X \"1\"") << QStringList{"Preprocessor:#define X \"1\""};
    QTest::newRow("section header") << QByteArray("[Files]") << QStringList{"Section:[Files]"};
    // After '=' the value runs to the end of the line; a ';' separates only the parameters of an
    // entry written with colons.
    QTest::newRow("a ';' inside a setting is text")
        << QByteArray("A=b;c") << QStringList{"Key:A", "Symbol:=", "Text:b;c"};
}

void TestSynInnoSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynInnoSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end, 0u);
}

// Inside [Code] the Pascal rules apply, their comments carry over lines, and only a section
// header outside a comment ends the section.
void TestSynInnoSyn::codeSectionIsPascal()
{
    // The order matters. The comment opened by "{ a" is still open at [Setup], so that header is
    // only comment text and the section goes on. Hence "Key: y" is made of Identifiers and a
    // Symbol. After [Files] the first set of rules is back, and begin, a Reserved Word on the
    // second line, becomes a Key.
    const QList<QPair<QByteArray, QStringList>> lines{
        {"[code]", {"Section:[code]"}},
        {"begin { a", {"Reserved Word:begin", "Space: ", "Comment:{ a"}},
        {"[Setup] }", {"Comment:[Setup] }"}},
        {"  #ifdef X", {"Space:  ", "Preprocessor:#ifdef X"}},
        {"s := #13'x'; Key: y",
         {"Identifier:s", "Space: ", "Symbol::=", "Space: ", "String:#13'x'", "Symbol:;",
          "Space: ", "Identifier:Key", "Symbol::", "Space: ", "Identifier:y"}},
        {"[Files]", {"Section:[Files]"}},
        {"begin: x", {"Key:begin", "Symbol::", "Space: ", "Text:x"}}};
    TSynInnoSyn h;
    TJexTokenList tokens;
    TJexLineState state = 0;
    for (const auto& [line, expected] : lines) {
        // The state is overwritten on each pass and is the only thing that tells a line which
        // section it is in.
        state = h.TokenizeLine(line.constData(), static_cast<int>(line.size()), state, tokens);
        // On a mismatch QCOMPARE leaves the function, so the first wrong line is the one reported
        // and later ones are not tried.
        QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    }
    // After the [Files] header and its entry the state is 0 again, the same as at the start of a
    // script.
    QCOMPARE(state, 0u);
}

QTEST_APPLESS_MAIN(TestSynInnoSyn)
#include "tst_TSynInnoSyn.moc"
