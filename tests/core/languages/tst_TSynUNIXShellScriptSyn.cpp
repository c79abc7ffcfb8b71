// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynUNIXShellScriptSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the shell script highlighter with QtTest: its published names and attributes, its general
// invariants, and the tokens it yields for sample lines. The two table-driven tests split the
// work. One tokenizes a single line from state 0 and looks at whether the end state is open; the
// other feeds several lines in order and looks at the tokens of the last one, so a state lost on
// the way shows up there. Expected tokens are written as "attribute name:text". Each test builds
// its own highlighter, so none depends on another having run.
class TestSynUNIXShellScriptSyn : public QObject
{
    Q_OBJECT

private slots:
    void description();
    void invariants();
    // QtTest pairs a slot with the one of the same name plus "_data": it fills the table first,
    // then runs the test once per row. Renaming one of the two breaks the pairing.
    void tokens_data();
    void tokens();
    void multiLine_data();
    void multiLine();
};

void TestSynUNIXShellScriptSyn::description()
{
    TSynUNIXShellScriptSyn h;
    QCOMPARE(h.LanguageName(), QString("UNIX Shell Script"));
    QCOMPARE(h.ComponentName(), QString("SynUNIXShellScriptSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("UNIX Shell Scripts (*.sh)|*.sh"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    // Compared as a list, so the order of the attributes is fixed here as well as their names.
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // The sample text has to show each attribute at least once. An attribute added to the
    // highlighter without a matching piece in the sample makes the two counts differ.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynUNIXShellScriptSyn::invariants()
{
    TSynUNIXShellScriptSyn h;
    // The extra texts are mostly constructs cut short, such as a lone "$" or "${" at the end of a
    // line, and strings or here-documents that cross a line break. CheckAll reports through its
    // text, and an empty one means no fault.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"a#b#c $# ${#x[@]} #end", "a##b", "$", "${", "x$", "'open\n$x\n'", "`a\\\nb` $#",
            "cat <<EOF\nx\nEOF\ncat <<-X\n\tX"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynUNIXShellScriptSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    QTest::newRow("reserved words and builtins, case-sensitive")
        << QByteArray("if then fi esac readonly IF")
        << QStringList{"Reserved Word:if",       "Space: ", "Reserved Word:then", "Space: ",
                       "Reserved Word:fi",       "Space: ", "Reserved Word:esac", "Space: ",
                       "Reserved Word:readonly", "Space: ", "Identifier:IF"}
        << false;
    QTest::newRow("comment after a command")
        << QByteArray("ls # list;x") << QStringList{"Identifier:ls", "Space: ", "Comment:# list;x"}
        << false;
    QTest::newRow("comment after a semicolon")
        << QByteArray("a;#b") << QStringList{"Identifier:a", "Symbol:;", "Comment:#b"} << false;
    QTest::newRow("hash inside a word is no comment")
        << QByteArray("a#b c")
        << QStringList{"Identifier:a", "Symbol:#", "Identifier:b", "Space: ", "Identifier:c"}
        << false;
    QTest::newRow("hashes inside a word are no comment")
        << QByteArray("a##b") << QStringList{"Identifier:a", "Symbol:##", "Identifier:b"} << false;
    // Neighbouring pieces of one attribute are listed as one: $x, ${y:-z} and $1 touch, so they
    // give a single Variable entry. Inside double quotes the variable stays part of the string.
    QTest::newRow("variables")
        << QByteArray("$x${y:-z}$1 $? $# \"$q\"")
        << QStringList{"Variable:$x${y:-z}$1", "Space: ", "Variable:$?",  "Space: ",
                       "Variable:$#",          "Space: ", "String:\"$q\""}
        << false;
    QTest::newRow("variable named like a keyword, then symbols")
        << QByteArray("$if;$") << QStringList{"Variable:$if", "Symbol:;$"} << false;
    // The quoted default makes the expansion come out in parts, with "${" and the last "}" as
    // symbols. If the brace inside the quotes counted, the string would be cut after a.
    QTest::newRow("a brace in a string does not close ${")
        << QByteArray("${x:-\"a}\"}")
        << QStringList{"Symbol:${", "Identifier:x", "Symbol::-", "String:\"a}\"", "Symbol:}"}
        << false;
    // The first # follows "${" and belongs to the variable; the second follows a blank and starts
    // a comment.
    QTest::newRow("length of an array, then a comment")
        << QByteArray("n=${#a[@]} # count")
        << QStringList{"Identifier:n", "Symbol:=", "Variable:${#a[@]}",
                       "Space: ", "Comment:# count"}
        << false;
    // Of "$10" only "$1" is the variable, and the 0 left over is a number of its own.
    QTest::newRow("$1 takes one digit; numbers")
        << QByteArray("$10 0x1F 42")
        << QStringList{"Variable:$1", "Number:0", "Space: ", "Number:0x1F", "Space: ", "Number:42"}
        << false;
    // The backslash does not escape the quote after it, so the string ends there and b is code
    // again.
    QTest::newRow("single quotes keep backslashes")
        << QByteArray("'a\\' b") << QStringList{"String:'a\\'", "Space: ", "Identifier:b"} << false;
    QTest::newRow("backquotes") << QByteArray("`date`") << QStringList{"String:`date`"} << false;
    QTest::newRow("open double quote goes on")
        << QByteArray("echo \"a") << QStringList{"Reserved Word:echo", "Space: ", "String:\"a"}
        << true;
    // The rest of the opener's line is still read as code, which is why "# c" is a comment. The
    // line nevertheless ends open, because the body starts on the next one.
    QTest::newRow("here-document opener, comment after it")
        << QByteArray("cat <<EOF # c")
        << QStringList{"Identifier:cat", "Space: ", "String:<<EOF", "Space: ", "Comment:# c"}
        << true;
}

void TestSynUNIXShellScriptSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynUNIXShellScriptSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynUNIXShellScriptSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("single-quoted string over lines")
        << QByteArrayList{"x='a", "$b # c", "d' e"}
        << QStringList{"String:d'", "Space: ", "Identifier:e"};
    QTest::newRow("double-quoted string over lines")
        << QByteArrayList{"x=\"a", "b\" $c"} << QStringList{"String:b\"", "Space: ", "Variable:$c"};
    // Were the # taken for a comment, the quote behind it would open nothing and "c'" would not be
    // the end of a string.
    QTest::newRow("string opened after a hash inside a word")
        << QByteArrayList{"a#'b", "c' d"} << QStringList{"String:c'", "Space: ", "Identifier:d"};
    // "EOFX" and " EOF" must both leave the document open; if either closed it, the last line
    // would be an identifier instead of a string. The lone quote in the body must not open a
    // string either.
    QTest::newRow("here-document ends only at its own word")
        << QByteArrayList{"cat <<EOF >out", "$x 'q", "EOFX", " EOF", "EOF"}
        << QStringList{"String:EOF"};
    // The quotes around END in the opener are not part of the word looked for, and the tab before
    // the terminator is kept in its token.
    QTest::newRow("<<- allows an indented terminator")
        << QByteArrayList{"cat <<-'END'", "\tx", "\tEND"} << QStringList{"String:\tEND"};
    QTest::newRow("code again after the here-document")
        << QByteArrayList{"cat << \"EOF\"", "x", "EOF", "echo"}
        << QStringList{"Reserved Word:echo"};
    // If "<<<" were read as "<<", the second line would be body text and echo would come out as a
    // string.
    QTest::newRow("here-string is no here-document")
        << QByteArrayList{"cat <<<word", "echo"} << QStringList{"Reserved Word:echo"};
}

void TestSynUNIXShellScriptSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    TSynUNIXShellScriptSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // Each row has to close what it opened, so the last line must end in state 0.
    QCOMPARE(results.last().EndState, 0u);
}

// Supplies main() without an application object. The moc file is included below because the
// Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestSynUNIXShellScriptSyn)
#include "tst_TSynUNIXShellScriptSyn.moc"
