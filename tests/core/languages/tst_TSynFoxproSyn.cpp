// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynFoxproSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the FoxPro highlighter, whose hard cases depend on context: a bracket may open a string
// or a subscript, a star may start a comment or multiply, and a dot may belong to a constant, an
// operator or a field name. tokens_data() lists single lines with their expected tokens and
// tokens() runs each from state 0. Comments that go on over several lines need the state handed
// from line to line, so they have a test of their own.
class TestSynFoxproSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void commentLineContinuedBySemicolon();
    void tokens_data();
    void tokens();
};

void TestSynFoxproSyn::description()
{
    TSynFoxproSyn h;
    QCOMPARE(h.LanguageName(), QString("Foxpro"));
    QCOMPARE(h.ComponentName(), QString("SynFoxproSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Foxpro Files (*.prg)|*.prg"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Preprocessor", "Function", "Constant"}));
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynFoxproSyn::invariants()
{
    TSynFoxproSyn h;
    // The edge cases here are semicolons that end a comment line, follow a bare NOTE or stand
    // alone, brackets left open or closed twice, and dotted words that touch, as in .T..AND..F.
    // with its double dots.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"* comment ;\ngoes on ;\nand on\nx = [open\n[\n]\na[1] = [b]]\nNOTE;\n;\n",
            "#DEFINE A [x] && c\n? .T..AND..F.\n.\n.NULL.\n"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynFoxproSyn::commentLineContinuedBySemicolon()
{
    TSynFoxproSyn h;
    const QList<QByteArray> lines{"  * a comment ;", "still the comment;", "and its end", "x = 1 ;",
                                  "y"};
    // The second and third lines are comments only because the line before each ends in a
    // semicolon. The third has none, which ends the chain. The semicolon after the code x = 1 must
    // not turn y into a comment.
    const QList<bool> comment{true, true, true, false, false};
    TJexTokenList tokens;
    TJexLineState state = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        state =
            h.TokenizeLine(lines[i].constData(), static_cast<int>(lines[i].size()), state, tokens);
        // Only the last token is looked at, since the first line begins with blanks that are not
        // part of the comment. back() needs a non-empty list, so do not add an empty line to this
        // test.
        QCOMPARE(tokens.back().Attribute == h.AttributeIndex("Comment"), comment[i]);
        // The last token must reach the end of the line, so a trailing semicolon cannot go without
        // a token.
        QCOMPARE(tokens.back().Start + tokens.back().Length, static_cast<int>(lines[i].size()));
    }
}

void TestSynFoxproSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // As the first word of the line, in any case and after blanks, note makes itself and the rest
    // a Comment.
    QTest::newRow("star and NOTE lines; a star inside code multiplies")
        << QByteArray("  note this") << QStringList{"Space:  ", "Comment:note this"};
    QTest::newRow("multiplication and inline comment")
        << QByteArray("x = 2 * y && twice")
        << QStringList{
               "Identifier:x", "Space: ", "Symbol:=",     "Space: ", "Number:2",        "Space: ",
               "Symbol:*",     "Space: ", "Identifier:y", "Space: ", "Comment:&& twice"};
    QTest::newRow("a word that starts with note is code")
        << QByteArray("notes = 1")
        << QStringList{"Identifier:notes", "Space: ", "Symbol:=", "Space: ", "Number:1"};
    // A bracket after a name or a closing parenthesis opens a subscript; after the equals sign it
    // opens a string, which may hold both kinds of quote. Neighbouring symbols merge, hence the
    // single token )[ here.
    QTest::newRow("bracket strings and subscripts")
        << QByteArray("a[1] = [it's \"x\"] + f(2)[3]")
        << QStringList{"Identifier:a", "Symbol:[", "Number:1",  "Symbol:]",
                       "Space: ",      "Symbol:=", "Space: ",   "String:[it's \"x\"]",
                       "Space: ",      "Symbol:+", "Space: ",   "Identifier:f",
                       "Symbol:(",     "Number:2", "Symbol:)[", "Number:3",
                       "Symbol:]"};
    QTest::newRow("a bracket string after a command; an open one ends with the line")
        << QByteArray("RETURN [abc")
        << QStringList{"Reserved Word:RETURN", "Space: ", "String:[abc"};
    // The four letters repl are enough to be read as the command REPLACE, while the field called
    // name stays an Identifier.
    QTest::newRow("four-letter abbreviations in any case")
        << QByteArray("repl name WITH 'x'")
        << QStringList{"Reserved Word:repl", "Space: ", "Identifier:name", "Space: ",
                       "Reserved Word:WITH", "Space: ", "String:'x'"};
    QTest::newRow("three letters are no abbreviation")
        << QByteArray("rep = 1")
        << QStringList{"Identifier:rep", "Space: ", "Symbol:=", "Space: ", "Number:1"};
    QTest::newRow("logical constants and dotted operators")
        << QByteArray("IF .T. .AND. !.F. OR .NULL.") << QStringList{"Reserved Word:IF",
                                                                    "Space: ",
                                                                    "Constant:.T.",
                                                                    "Space: ",
                                                                    "Reserved Word:.AND.",
                                                                    "Space: ",
                                                                    "Symbol:!",
                                                                    "Constant:.F.",
                                                                    "Space: ",
                                                                    "Reserved Word:OR",
                                                                    "Space: ",
                                                                    "Constant:.NULL."};
    // Unlike .F. in the row above, the f here has a name before its dot and no dot after it, so
    // the dot is a plain Symbol.
    QTest::newRow("a name with a dot is no constant")
        << QByteArray("cust.name = t.f")
        << QStringList{"Identifier:cust", "Symbol:.", "Identifier:name",
                       "Space: ",         "Symbol:=", "Space: ",
                       "Identifier:t",    "Symbol:.", "Identifier:f"};
    // At the start of a line note would begin a comment. After a dot it is an Identifier, and so
    // is Hide. THIS stands before its dot and stays reserved.
    QTest::newRow("a command word after the dot of a name is a field")
        << QByteArray("REPL cust.note WITH THIS.Hide")
        << QStringList{"Reserved Word:REPL", "Space: ",  "Identifier:cust",    "Symbol:.",
                       "Identifier:note",    "Space: ",  "Reserved Word:WITH", "Space: ",
                       "Reserved Word:THIS", "Symbol:.", "Identifier:Hide"};
    // After the directive each word takes the Preprocessor attribute, even the number 10, but
    // blanks and the && comment keep their own.
    QTest::newRow("directive with inline comment")
        << QByteArray("#define MAX 10 && rows")
        << QStringList{"Preprocessor:#define", "Space: ", "Preprocessor:MAX", "Space: ",
                       "Preprocessor:10",      "Space: ", "Comment:&& rows"};
    QTest::newRow("functions") << QByteArray("? ALLTRIM(STR(1.5))")
                               << QStringList{"Symbol:?",   "Space: ",      "Function:ALLTRIM",
                                              "Symbol:(",   "Function:STR", "Symbol:(",
                                              "Number:1.5", "Symbol:))"};
}

void TestSynFoxproSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynFoxproSyn h;
    TJexTokenList tokens;
    // Each row starts from state 0 and the returned state is ignored, so a case that depends on
    // the previous line does not fit this table.
    h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
}

QTEST_APPLESS_MAIN(TestSynFoxproSyn)
#include "tst_TSynFoxproSyn.moc"
