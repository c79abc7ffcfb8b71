// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynAsmSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the x86 assembly highlighter's description, the general invariants and the tokens of
// single lines. Each row gives a line and its expected "attribute:text" pieces, and tokens() runs
// it from state 0 through TokenizeLine(). Every row must also end in state 0, unterminated strings
// included, so no line here affects a following one.
class TestSynAsmSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynAsmSyn::description()
{
    TSynAsmSyn h;
    QCOMPARE(h.LanguageName(), QString("x86 Assembly"));
    QCOMPARE(h.ComponentName(), QString("SynAsmSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("x86 Assembly Files (*.asm)|*.asm"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Register", "Directive",
                                 "Preprocessor", "Label", "String", "Number", "Space", "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // Counts the attributes that the sample source really uses; one that is defined but missing
    // from the sample makes the numbers differ.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynAsmSyn::invariants()
{
    TSynAsmSyn h;
    // Mostly single characters that begin a longer token elsewhere. "`\\" is a backquote and one
    // backslash, so the escape has nothing after it, and ".:" and "@@:" are labels with little or
    // no name.
    const QString fault =
        HighlighterInvariants::CheckAll(h, {"%", "$", "$$", "a:", ":", "`\\", ".:", "@@:"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynAsmSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    // Registers and instructions are recognised in any case, while the token text keeps the
    // spelling of the source.
    QTest::newRow("label, instruction, registers in any case")
        << QByteArray("top: MOV Eax, [rsi+R8*4]")
        << QStringList{
               "Label:top:",  "Space: ",  "Reserved Word:MOV", "Space: ",      "Register:Eax",
               "Symbol:,",    "Space: ",  "Symbol:[",          "Register:rsi", "Symbol:+",
               "Register:R8", "Symbol:*", "Number:4",          "Symbol:]"};
    // The same "@@" would be a label with a colon after it; as a jump target without one it is an
    // identifier.
    QTest::newRow("local and anonymous labels, indented")
        << QByteArray("  .loop: jnz @@")
        << QStringList{"Space:  ",          "Label:.loop:", "Space: ",
                       "Reserved Word:jnz", "Space: ",      "Identifier:@@"};
    // The doubled quote stands for a quote inside the string, so 'it''s' is one token and not two
    // strings side by side.
    QTest::newRow("a name without colon is no label; doubled quote inside a string")
        << QByteArray("msg db 'it''s', 0")
        << QStringList{"Identifier:msg", "Space: ",  "Directive:db", "Space: ",
                       "String:'it''s'", "Symbol:,", "Space: ",      "Number:0"};
    // "es" is not the first word, so its colon makes no label: the register stays a register, and
    // the colon joins the bracket as the symbol ":[".
    QTest::newRow("a colon later in the line makes no label")
        << QByteArray("mov ax, es:[bx]")
        << QStringList{"Reserved Word:mov", "Space: ",   "Register:ax", "Symbol:,", "Space: ",
                       "Register:es",       "Symbol::[", "Register:bx", "Symbol:]"};
    // Numbers are known by a prefix (0x, 0b, $) or by a suffix (h, b, q). A dollar without digits
    // is no number and merges with the comma before it into ",$".
    QTest::newRow("number forms") << QByteArray("dd 0x1F,0FFh,1010b,0b11,17q,$A0,$")
                                  << QStringList{"Directive:dd", "Space: ",     "Number:0x1F",
                                                 "Symbol:,",     "Number:0FFh", "Symbol:,",
                                                 "Number:1010b", "Symbol:,",    "Number:0b11",
                                                 "Symbol:,",     "Number:17q",  "Symbol:,",
                                                 "Number:$A0",   "Symbol:,$"};
    // The dot and the digits after it make one directive, so ".386" must not be read as a number.
    QTest::newRow("MASM segment and processor directives")
        << QByteArray(".386 _TEXT SEGMENT")
        << QStringList{"Directive:.386", "Space: ", "Identifier:_TEXT",
                       "Space: ", "Directive:SEGMENT"};
    // Everything after %define except blanks takes the Preprocessor attribute, the number 4 too,
    // until the semicolon starts the comment.
    QTest::newRow("preprocessor line with comment")
        << QByteArray("  %define N 4 ; four")
        << QStringList{"Space:  ", "Preprocessor:%define", "Space: ", "Preprocessor:N",
                       "Space: ",  "Preprocessor:4",       "Space: ", "Comment:; four"};
    QTest::newRow("comment; semicolon in a string")
        << QByteArray("db \";\" ; x")
        << QStringList{"Directive:db", "Space: ", "String:\";\"", "Space: ", "Comment:; x"};
    QTest::newRow("unterminated string ends with its line")
        << QByteArray("db \"abc ; x") << QStringList{"Directive:db", "Space: ", "String:\"abc ; x"};
    // Without the C++ escapes the line reads db `a\`b`,10. In backquotes the backslash protects
    // the next quote; if it did not, the string would end after "a\" and leave another one open at
    // the last quote.
    QTest::newRow("backquoted string with escapes")
        << QByteArray("db `a\\`b`,10")
        << QStringList{"Directive:db", "Space: ", "String:`a\\`b`", "Symbol:,", "Number:10"};
}

void TestSynAsmSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynAsmSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Covers the row with the unterminated string as well: the open quote is dropped at the line's
    // end and not passed on.
    QCOMPARE(end, 0u);
}

QTEST_APPLESS_MAIN(TestSynAsmSyn)
#include "tst_TSynAsmSyn.moc"
