// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/highlight/uLineWalker.h"
#include "core/languages/TSynPerlSyn.h"
#include "highlight/uHighlighterInvariants.h"

#include <QtTest>

// Checks the Perl highlighter, where the meaning of a character often depends on what stands
// around it: # may belong to a variable, / may open a regular expression, and s or y may be an
// operator or just a name. Single-line rows start from state 0 and compare the tokens and whether
// something stays open. The multi-line rows run their lines in order and check the last one, which
// shows what the line state carried: POD, the data section, a string or a here-document.
class TestSynPerlSyn : public QObject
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

void TestSynPerlSyn::description()
{
    TSynPerlSyn h;
    QCOMPARE(h.LanguageName(), QString("Perl"));
    QCOMPARE(h.ComponentName(), QString("SynPerlSyn1"));
    QCOMPARE(h.DefaultFilter(), QString("Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi"));
    QStringList names;
    for (const TSynHighlighterAttribute& a : h.Attributes())
        names.append(a.Name);
    QCOMPARE(names, (QStringList{"Comment", "Identifier", "Reserved Word", "String", "Number",
                                 "Space", "Symbol", "Variable", "Documentation"}));
    QCOMPARE(h.DefaultAttributes().Keyword, h.AttributeIndex("Reserved Word"));
    QCOMPARE(h.DefaultAttributes().String, h.AttributeIndex("String"));
    // A sample that left one attribute out would give a smaller count than the list of names.
    QCOMPARE(HighlighterInvariants::AttributesUsed(h, h.SampleSource().toUtf8()).size(),
             names.size());
}

void TestSynPerlSyn::invariants()
{
    TSynPerlSyn h;
    // These texts put $# and POD commands in unusual places: cut off at the end, with an empty
    // line between opener and =cut, after __END__, and inside an open string.
    const QString fault = HighlighterInvariants::CheckAll(
        h, {"$#a $#{b} $# # c", "$", "@{", "%", "=pod\n\n=cut\n$x", "=head1\nx",
            "__END__\n=pod\nx\n=cut\ny", "'open\n=pod\n'", "$#=cut"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSynPerlSyn::tokens_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open"); // something is left open at the end

    // Keywords are case-sensitive, so My is an identifier although my is reserved.
    QTest::newRow("syntax words, functions, named operators; case-sensitive")
        << QByteArray("unless wantarray eq My")
        << QStringList{"Reserved Word:unless",
                       "Space: ",
                       "Reserved Word:wantarray",
                       "Space: ",
                       "Reserved Word:eq",
                       "Space: ",
                       "Identifier:My"}
        << false;
    QTest::newRow("scalars, arrays, hashes, packages")
        << QByteArray("$x+@list,%h;$Foo::bar")
        << QStringList{"Variable:$x", "Symbol:+", "Variable:@list",    "Symbol:,",
                       "Variable:%h", "Symbol:;", "Variable:$Foo::bar"}
        << false;
    // Here $$ is followed by a space and is a variable by itself. In the $$r row further down the
    // same two characters lead into a name.
    QTest::newRow("special variables")
        << QByteArray("$_ $0 $! $$ $@")
        << QStringList{"Variable:$_", "Space: ",     "Variable:$0", "Space: ",    "Variable:$!",
                       "Space: ",     "Variable:$$", "Space: ",     "Variable:$@"}
        << false;
    // A # straight after $ belongs to the variable, so neither $#a nor $#{b} may start a comment.
    // The # after the space does.
    QTest::newRow("last index is no comment, a later hash is")
        << QByteArray("$#a+$#{b} # c")
        << QStringList{"Variable:$#a", "Symbol:+", "Variable:$#{b}", "Space: ", "Comment:# c"}
        << false;
    QTest::newRow("references and blocks")
        << QByteArray("$$r @{$s}") << QStringList{"Variable:$$r", "Space: ", "Variable:@{$s}"}
        << false;
    // A space after % makes it the operator; in %h above, the name that follows makes it a hash.
    QTest::newRow("modulo with spaces is a symbol")
        << QByteArray("$a % 2")
        << QStringList{"Variable:$a", "Space: ", "Symbol:%", "Space: ", "Number:2"} << false;
    QTest::newRow("interpolation stays in the string")
        << QByteArray("\"$x @y\" '$z'") << QStringList{"String:\"$x @y\"", "Space: ", "String:'$z'"}
        << false;
    QTest::newRow("numbers") << QByteArray("1_000 0x1F 0b101 2.5e-3")
                             << QStringList{"Number:1_000", "Space: ", "Number:0x1F",  "Space: ",
                                            "Number:0b101", "Space: ", "Number:2.5e-3"}
                             << false;
    // A single POD command line already leaves a state open, because the text under it is
    // documentation until =cut.
    QTest::newRow("POD starts a block")
        << QByteArray("=head1 NAME") << QStringList{"Documentation:=head1 NAME"} << true;
    // This = is not the first character of the line, so it cannot start POD, and x is read as a
    // reserved word.
    QTest::newRow("= in code is a symbol")
        << QByteArray("$a =x")
        << QStringList{"Variable:$a", "Space: ", "Symbol:=", "Reserved Word:x"} << false;
    // Nothing looks unfinished on this line, yet the end state is nonzero: the lines after it are
    // data and no longer code.
    QTest::newRow("__END__ starts the data")
        << QByteArray("__END__") << QStringList{"Reserved Word:__END__"} << true;
    // With a space and a number behind it, << is a shift. Taken for a here-document, it would turn
    // the following lines into string text.
    QTest::newRow("shift is no here-document")
        << QByteArray("$x = 1 << 2;")
        << QStringList{"Variable:$x", "Space: ",   "Symbol:=", "Space: ",  "Number:1",
                       "Space: ",     "Symbol:<<", "Space: ",  "Number:2", "Symbol:;"}
        << false;
    // Brackets nest, so the first ) in qw(a (b) c) closes only the inner pair. Operators with two
    // parts take either two pairs, as in s{a}{b}g, or one shared middle delimiter, as in
    // tr/a-z/A-Z/. A trailing flag such as g belongs to the piece.
    QTest::newRow("quote-like operators with any delimiter")
        << QByteArray("qw(a (b) c) q{x} s{a}{b}g tr/a-z/A-Z/ y|a|b| m!x!")
        << QStringList{"String:qw(a (b) c)", "Space: ", "String:q{x}",        "Space: ",
                       "String:s{a}{b}g",    "Space: ", "String:tr/a-z/A-Z/", "Space: ",
                       "String:y|a|b|",      "Space: ", "String:m!x!"}
        << false;
    // A y inside braces and an s before => are names. Read as an operator, y would take } for its
    // delimiter and turn the code behind it into string text.
    QTest::newRow("quote-like words as names are code")
        << QByteArray("$s = $h{y} + f(s => 1)")
        << QStringList{"Variable:$s", "Space: ",         "Symbol:=",        "Space: ",
                       "Variable:$h", "Symbol:{",        "Reserved Word:y", "Symbol:}",
                       "Space: ",     "Symbol:+",        "Space: ",         "Identifier:f",
                       "Symbol:(",    "Reserved Word:s", "Space: ",         "Symbol:=>",
                       "Space: ",     "Number:1",        "Symbol:)"}
        << false;
    // After =~ and after split, a slash opens a regular expression, so the # inside it is no
    // comment. In $/ the slash belongs to the variable, so no expression opens and the line ends
    // in state 0.
    QTest::newRow("regular expression after =~ and split, $/ is a variable")
        << QByteArray("$x =~ /a#b/g; split /,/, $/")
        << QStringList{"Variable:$x", "Space: ", "Symbol:=~",           "Space: ", "String:/a#b/g",
                       "Symbol:;",    "Space: ", "Reserved Word:split", "Space: ", "String:/,/",
                       "Symbol:,",    "Space: ", "Variable:$/"}
        << false;
}

void TestSynPerlSyn::tokens()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPerlSyn h;
    TJexTokenList tokens;
    const TJexLineState end =
        h.TokenizeLine(line.constData(), static_cast<int>(line.size()), 0, tokens);
    QCOMPARE(HighlighterInvariants::Pieces(h, line, tokens), expected);
    QCOMPARE(end != 0, open);
}

void TestSynPerlSyn::multiLine_data()
{
    // Lines of a text; the expected tokens of its last line and whether it leaves one open.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("open");

    QTest::newRow("POD body") << QByteArrayList{"=pod", "", "my $x # no code"}
                              << QStringList{"Documentation:my $x # no code"} << true;
    QTest::newRow("=cut ends POD")
        << QByteArrayList{"=pod", "text", "=cut", "my"} << QStringList{"Reserved Word:my"} << false;
    // =cutting starts with =cut but the word goes on, so the whole command word must match before
    // POD ends.
    QTest::newRow("=cutting does not end POD")
        << QByteArrayList{"=pod", "=cutting", "my"} << QStringList{"Documentation:my"} << true;
    // An open string comes before POD: the = at the start of the line is still string text up to
    // the closing quote.
    QTest::newRow("= in a string is no POD")
        << QByteArrayList{"'a", "=pod' $b"} << QStringList{"String:=pod'", "Space: ", "Variable:$b"}
        << false;
    // POD commands are still recognised in the data section. An ordinary line there is shown as a
    // comment instead, as the next row expects, where the marker is also indented.
    QTest::newRow("data after __END__")
        << QByteArrayList{"__END__", "my $x", "=pod"} << QStringList{"Documentation:=pod"} << true;
    QTest::newRow("data line") << QByteArrayList{"  __DATA__", "my $x"}
                               << QStringList{"Comment:my $x"} << true;
    QTest::newRow("string over lines")
        << QByteArrayList{"\"a", "b\" $c"} << QStringList{"String:b\"", "Space: ", "Variable:$c"}
        << false;
    // The ~ allows the closing word to be indented, and that indent is part of the string piece.
    QTest::newRow("indented here-document") << QByteArrayList{"print <<~EOT;", "  text $x", "  EOT"}
                                            << QStringList{"String:  EOT"} << false;
    // Code may follow the quoted word on the opener line. EOT; does not close the text because of
    // its semicolon; the line with EOT alone does.
    QTest::newRow("quoted here-document ends at its word only")
        << QByteArrayList{"print <<\"EOT\" . 1;", "EOT;", "EOT"} << QStringList{"String:EOT"}
        << false;
    // The here-document stays open, and its state must take precedence over the POD check at the
    // start of a line.
    QTest::newRow("POD command inside a here-document is text")
        << QByteArrayList{"print <<EOT;", "=pod"} << QStringList{"String:=pod"} << true;
}

void TestSynPerlSyn::multiLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, expected);
    QFETCH(bool, open);
    TSynPerlSyn h;
    const auto results = TokenizeLines(h, lines);
    QCOMPARE(HighlighterInvariants::Pieces(h, lines.last(), results.last().Tokens), expected);
    // The state after the last line is the one compared, so a row's flag says nothing about the
    // lines before it.
    QCOMPARE(results.last().EndState != 0, open);
}

QTEST_APPLESS_MAIN(TestSynPerlSyn)
#include "tst_TSynPerlSyn.moc"
