// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languages/TSynHC11Syn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks how the 68HC11 assembler highlighter describes itself and how it cuts single lines into
// coloured tokens. Qt Test calls each private slot in turn, and runs tokens once for every row
// that tokens_data adds. Each check builds its own highlighter, so nothing carries over between
// them. An expected token is written as attribute name, colon, then the token's text, which is the
// form Pieces is compared with.
class TestSynHC11Syn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
};

void TestSynHC11Syn::description()
{
    TSynHC11Syn h;
    QCOMPARE(h.LanguageName(), QString("68HC11 Assembler"));
    QCOMPARE(h.ComponentName(), QString("SynHC11Syn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // The whole list is compared, so the order counts as well as the names: moving an attribute
    // fails here just as renaming one does.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Directive", "Label",
                                 "String", "Number", "Space", "Symbol"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The attributes found in the sample source must be as many as those declared, nine here. A
    // new attribute therefore needs a place in the sample too.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynHC11Syn::invariants()
{
    TSynHC11Syn h;
    // The extra texts are mainly openers with little or nothing after them, such as a bare number
    // prefix or a lone colon. An empty result means no fault; otherwise the text goes into the
    // failure message.
    const QString fault =
        HighlighterInvariants::CheckAll(h, {"*", "%", "%1", "a%", "L:", ":", "$", "@", "#%"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynHC11Syn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("label in column 1 without colon; mnemonics in any case")
        << QByteArray("LOOP ldaa #$1F")
        << QStringList{"Label:LOOP", "Space: ",  "Reserved Word:ldaa",
                       "Space: ",    "Symbol:#", "Number:$1F"};
    // The colon is part of the Label token and does not become a Symbol after it.
    QTest::newRow("label with colon; directive")
        << QByteArray("start: equ 10")
        << QStringList{"Label:start:", "Space: ", "Directive:equ", "Space: ", "Number:10"};
    QTest::newRow("a mnemonic in column 1 is a label, indented it is an instruction")
        << QByteArray("nop nop") << QStringList{"Label:nop", "Space: ", "Reserved Word:nop"};
    // The quote inside the comment must not start a string.
    QTest::newRow("star comment line only in column 1")
        << QByteArray("* LDAA \"x") << QStringList{"Comment:* LDAA \"x"};
    QTest::newRow("star later is the location counter")
        << QByteArray(" BRA *")
        << QStringList{"Space: ", "Reserved Word:BRA", "Space: ", "Symbol:*"};
    // The prefix belongs to the number, so %0101, @17 and $fF are one token each, while '#' and
    // the commas stay symbols.
    QTest::newRow("binary, octal, hexadecimal, immediate")
        << QByteArray(" ANDA #%0101,@17,$fF")
        << QStringList{"Space: ",  "Reserved Word:ANDA", "Space: ",  "Symbol:#",  "Number:%0101",
                       "Symbol:,", "Number:@17",         "Symbol:,", "Number:$fF"};
    // No digit follows any of the prefixes, so all five characters come out as a single Symbol
    // entry.
    QTest::newRow("lone prefixes stay symbols")
        << QByteArray(" FCB $,%,@")
        << QStringList{"Space: ", "Directive:FCB", "Space: ", "Symbol:$,%,@"};
    QTest::newRow("semicolon comment; a quote inside a string is no comment")
        << QByteArray(" FCC \"a;b\" ; text") << QStringList{"Space: ", "Directive:FCC",
                                                            "Space: ", "String:\"a;b\"",
                                                            "Space: ", "Comment:; text"};
    QTest::newRow("unterminated string ends with its line")
        << QByteArray(" FCC 'abc")
        << QStringList{"Space: ", "Directive:FCC", "Space: ", "String:'abc"};
    QTest::newRow("dotted directive and indexed operand")
        << QByteArray(" DC.B 0,X")
        << QStringList{
               "Space: ", "Directive:DC.B", "Space: ", "Number:0", "Symbol:,", "Identifier:X"};
}

void TestSynHC11Syn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    TSynHC11Syn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // State 0 is wanted after every row, also after the unterminated 'abc: no row may affect the
    // line below it.
    QCOMPARE(end, 0u);
}

// Supplies main() without an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestSynHC11Syn)
#include "tst_TSynHC11Syn.moc"
