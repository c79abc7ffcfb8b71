// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynPHPSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the PHP highlighter in three ways: its fixed descriptive data, general invariants over
// awkward inputs, and exact token lists for single lines and for short texts. Qt Test runs the
// private slots, and a slot whose name ends in _data first fills the table that its namesake then
// reads row by row. Each test builds its own highlighter, so only the line state links one line to
// the next. State 0 means nothing is open; any other end state means a comment, string or heredoc
// goes on into the next line.
class TestSynPHPSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    void tokens_data();
    void tokens();
    void multiLine_data();
    void multiLine();
};

void TestSynPHPSyn::description()
{
    TSynPHPSyn h;
    QCOMPARE(h.LanguageName(), QString("PHP"));
    QCOMPARE(h.ComponentName(), QString("SynPHPSyn1"));
    QCOMPARE(h.DefaultFilter(),
             QString("PHP files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Order counts, because the lists are compared element by element. The extra parentheses keep
    // the preprocessor from splitting the braced list at its commas.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable", "Documentation"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().Comment, h.AttributeIndex("Comment"));
    // The sample has to use as many attributes as the list holds, so a new attribute also needs
    // sample text that shows it.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynPHPSyn::invariants()
{
    TSynPHPSyn h;
    // Many of these inputs stop short of a complete construct: a lone $, an opener without its
    // name, a doc comment that never ends. EOTX begins like the closing name EOT but goes on.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"$", "$$", "<<<EOT\nbody", "<<<'EOT'\n", "<<<", "<<<\"E\nx", "/**\n\n*/ $a", "/**",
            "#[", "// ?>", "<?php", "$a <<<EOT\nEOTX\n EOT;\n$b", "'a\n<<<X\n'"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynPHPSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    QTest::newRow("keywords in any case, constructs")
        << QByteArray("ECHO isset Foreach list")
        << QStringList{"Reserved Word:ECHO",    "Space: ", "Reserved Word:isset", "Space: ",
                       "Reserved Word:Foreach", "Space: ", "Reserved Word:list"}
        << false;
    // In $$c the first $ is followed by another $ and not by a name, so it is a symbol and the
    // variable starts at the second. After -> the plain b is an identifier.
    QTest::newRow("variables; a lone $ is a symbol")
        << QByteArray("$a=$this->b$ $$c")
        << QStringList{"Variable:$a", "Symbol:=", "Variable:$this", "Symbol:->",  "Identifier:b",
                       "Symbol:$",    "Space: ",  "Symbol:$",       "Variable:$c"}
        << false;
    // The closing tag and <?= touch and share an attribute, so they are expected as the single
    // piece ?><?=.
    QTest::newRow("tags") << QByteArray("<?php echo 1 ?><?=$x?>")
                          << QStringList{"Symbol:<?php", "Space: ",     "Reserved Word:echo",
                                         "Space: ",      "Number:1",    "Space: ",
                                         "Symbol:?><?=", "Variable:$x", "Symbol:?>"}
                          << false;
    QTest::newRow("comments; ?> ends a line comment")
        << QByteArray("# a ?>x // b")
        << QStringList{"Comment:# a ", "Symbol:?>", "Identifier:x", "Space: ", "Comment:// b"}
        << false;
    // #[ has to win over the # comment, or the whole line would become one comment. The later #
    // has no bracket after it and does start one.
    QTest::newRow("#[ is an attribute")
        << QByteArray("#[Pure] # c")
        << QStringList{"Symbol:#[", "Identifier:Pure", "Symbol:]", "Space: ", "Comment:# c"}
        << false;
    QTest::newRow("doc comment and the empty comment")
        << QByteArray("/** d */ /**/ /* c")
        << QStringList{"Documentation:/** d */", "Space: ", "Comment:/**/",
                       "Space: ", "Comment:/* c"}
        << true;
    QTest::newRow("numbers") << QByteArray("1_000 0x1F 0b11 0o17 2.5e-3")
                             << QStringList{"Number:1_000", "Space: ",     "Number:0x1F",
                                            "Space: ",      "Number:0b11", "Space: ",
                                            "Number:0o17",  "Space: ",     "Number:2.5e-3"}
                             << false;
    QTest::newRow("strings keep their variables")
        << QByteArray("\"$a\\\"\".'$b'")
        << QStringList{"String:\"$a\\\"\"", "Symbol:.", "String:'$b'"} << false;
    QTest::newRow("heredoc opener")
        << QByteArray("$s = <<< \"EOT\"")
        << QStringList{"Variable:$s", "Space: ", "Symbol:=", "Space: ", "String:<<< \"EOT\""}
        << true;
    // The x after the name rules out a heredoc, so <<< falls back to a symbol and the end state
    // stays 0.
    QTest::newRow("<<< with more after it is no heredoc")
        << QByteArray("<<<EOT x")
        << QStringList{"Symbol:<<<", "Identifier:EOT", "Space: ", "Identifier:x"} << false;
}

void TestSynPHPSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPHPSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    // Only zero or nonzero is compared, so the rows do not depend on how an open state is encoded.
    QCOMPARE(end != 0, open);
}

void TestSynPHPSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line and whether it leaves one open.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    QTest::newRow("heredoc body") << QByteArrayList{"<<<EOT", "$a // EOTX"}
                                  << QStringList{"String:$a // EOTX"} << true;
    // The closing name may be indented and have code behind it. The indent and the name still
    // belong to the string; normal tokens resume at the comma.
    QTest::newRow("indented closing name, code after it")
        << QByteArrayList{"<<<'EOT'", "x", "  EOT, $b;"}
        << QStringList{"String:  EOT", "Symbol:,", "Space: ", "Variable:$b", "Symbol:;"} << false;
    QTest::newRow("another name does not close")
        << QByteArrayList{"<<<A", "B;"} << QStringList{"String:B;"} << true;
    // An empty line has no text to colour, so the line state alone must carry the doc comment
    // across it.
    QTest::newRow("doc comment goes on over an empty line")
        << QByteArrayList{"/** a", "", " b */ $c"}
        << QStringList{"Documentation: b */", "Space: ", "Variable:$c"} << false;
    QTest::newRow("plain block comment stays comment")
        << QByteArrayList{"/* a", " b"} << QStringList{"Comment: b"} << true;
    QTest::newRow("string over lines")
        << QByteArrayList{"'a", "b' #x"} << QStringList{"String:b'", "Space: ", "Comment:#x"}
        << false;
}

void TestSynPHPSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPHPSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    QCOMPARE(results.last().EndState != 0, open);
}

// No application object is created, as these tests need no event loop. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestSynPHPSyn)
#include "tst_TSynPHPSyn.moc"
