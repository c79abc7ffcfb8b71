// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uEditorCommands.h"
#include "core/search/TSynEditRegexSearch.h"
#include "core/search/TSynEditSearch.h"
#include "editor/document/TSynEdit.h"
#include "editor/search/uSynEditSearchReplace.h"
#include "editor/uMarkedText.h"

#include <QtTest>

// Documents in the tables are marked texts (uMarkedText.h); the mode column gives the shape
// of the selection.
namespace {
// The values are those of TSynSelectionMode, so that a mode can be stored in an int column of the
// table and cast back in Load without a translation step.
enum TMode
{
    mNormal = smNormal,
    mColumn = smColumn,
    mLine = smLine
};

void Load(TSynEdit& editor, const QString& marked, int mode = mNormal)
{
    LoadMarked(editor, marked, static_cast<TSynSelectionMode>(mode));
}

// A braced list cannot be the right operand of <<, so the table rows need a call that turns the
// list into a set.
TSynSearchOptions Opts(std::initializer_list<TSynSearchOption> members)
{
    return TSynSearchOptions(members);
}

// Translates one letter of the answers column. Every letter other than y, n and a cancels, which
// includes the c used in the rows.
TSynReplaceAction ActionOf(QChar c)
{
    switch (c.unicode()) {
    case 'y':
        return raReplace;
    case 'n':
        return raSkip;
    case 'a':
        return raReplaceAll;
    default:
        return raCancel;
    }
}
} // namespace

// Needed so that the option sets can be stored in a test data column.
Q_DECLARE_METATYPE(TSynSearchOptions)

class TestSynEditSearchReplace : public QObject
{
    Q_OBJECT

private slots:
    void searchReplace_data();
    void searchReplace();
    void replaceAllIsOneUndoStep();
    void replaceAllAnswerMakesTheRestOneUndoStep();
    void replacingATextByItselfLeavesItUnmodified();
    void repeatedPromptedReplaceMovesOn();
    void promptGetsLineAndColumn();
    void readOnlyIsSearchedOnly();
    void invalidPatternChangesNothing();
    void occurrenceIsScrolledIntoView();
    void largeDocumentBothDirections_data();
    void largeDocumentBothDirections();
};

// In the marked texts | is the caret and { the other end of the selection: {foo| was selected
// forwards, |foo{ backwards. The count column holds the occurrences visited, not those replaced,
// so a skipped or cancelled occurrence still counts. The answers column holds one letter for each
// prompt, in order.
void TestSynEditSearchReplace::searchReplace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<TSynSearchOptions>("options");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");

    const QString doc = "a foo b\nfoo c foo\nd foo";
    const QString five = "foo foo foo foo foo";

    // Finding.
    QTest::newRow("find forward from the caret")
        << "a f|oo b\nfoo c foo\nd foo" << int(mNormal) << false << "foo"
        << "" << Opts({}) << "" << 1 << "a foo b\n{foo| c foo\nd foo";
    QTest::newRow("find backward from the caret")
        << "a foo b\nfoo c f|oo\nd foo" << int(mNormal) << false << "foo"
        << "" << Opts({ssoBackwards}) << "" << 1 << "a foo b\n|foo{ c foo\nd foo";
    // A forward match must start at or after the caret. From there the text reads "ofoo", so the
    // first foo, which surrounds the caret, is not taken.
    QTest::newRow("find forward past a match around the caret")
        << "fo|ofoo" << int(mNormal) << false << "foo"
        << "" << Opts({}) << "" << 1 << "foo{foo|";
    QTest::newRow("nothing after the caret") << doc + "|" << int(mNormal) << false << "foo"
                                             << "" << Opts({}) << "" << 0 << doc + "|";
    QTest::newRow("entire scope ignores the caret")
        << doc + "|" << int(mNormal) << false << "foo"
        << "" << Opts({ssoEntireScope}) << "" << 1 << "a {foo| b\nfoo c foo\nd foo";
    QTest::newRow("entire scope backwards starts at the end")
        << "|" + doc << int(mNormal) << false << "foo"
        << "" << Opts({ssoEntireScope, ssoBackwards}) << "" << 1 << "a foo b\nfoo c foo\nd |foo{";
    QTest::newRow("match case finds nothing") << "|" + doc << int(mNormal) << false << "FOO"
                                              << "" << Opts({ssoMatchCase}) << "" << 0 << "|" + doc;
    QTest::newRow("empty search text finds nothing")
        << "|" + doc << int(mNormal) << false << ""
        << "" << Opts({ssoEntireScope}) << "" << 0 << "|" + doc;
    QTest::newRow("selected only: first occurrence wholly inside")
        << "a foo b\nf{oo c foo\nd fo|o" << int(mNormal) << false << "foo"
        << "" << Opts({ssoSelectedOnly}) << "" << 1 << "a foo b\nfoo c {foo|\nd foo";
    QTest::newRow("selected only without a selection searches from the caret")
        << "a foo b\nfoo |c foo\nd foo" << int(mNormal) << false << "foo"
        << "" << Opts({ssoSelectedOnly}) << "" << 1 << "a foo b\nfoo c {foo|\nd foo";
    QTest::newRow("repeated search for ^ moves on") << "|a\nb" << int(mNormal) << true << "^"
                                                    << "" << Opts({}) << "" << 1 << "a\n|b";

    // Replacing without prompts.
    QTest::newRow("replace one") << "|" + doc << int(mNormal) << false << "foo"
                                 << "X" << Opts({ssoReplace}) << "" << 1
                                 << "a X| b\nfoo c foo\nd foo";
    // Going backwards, the caret ends in front of the new text, so that a following backward
    // search does not meet it again.
    QTest::newRow("replace one backwards")
        << doc + "|" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplace, ssoBackwards}) << "" << 1 << "a foo b\nfoo c foo\nd |X";
    QTest::newRow("replace all") << "|" + doc << int(mNormal) << false << "foo"
                                 << "X" << Opts({ssoReplaceAll, ssoEntireScope}) << "" << 4
                                 << "a X b\nX c X\nd X|";
    // Occurrences are handled from the end of the text, so the caret stops at the one nearest the
    // start of the document.
    QTest::newRow("replace all backwards")
        << "|" + doc << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoEntireScope, ssoBackwards}) << "" << 4
        << "a |X b\nX c X\nd X";
    QTest::newRow("replace all from the caret")
        << "a foo b\nfoo |c foo\nd foo" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll}) << "" << 2 << "a foo b\nfoo c X\nd X|";
    QTest::newRow("replace all up to the caret")
        << "a foo b\nfoo |c foo\nd foo" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoBackwards}) << "" << 2 << "a |X b\nX c foo\nd foo";
    QTest::newRow("replace all whole words")
        << "|foo food foo" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoWholeWord}) << "" << 2 << "X food X|";
    // The occurrences at both ends are only partly selected and stay as they are, so two of the
    // four are replaced.
    QTest::newRow("replace all in a selection")
        << "a f{oo b\nfoo c foo\nd f|oo" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoSelectedOnly}) << "" << 2 << "a foo b\nX c X|\nd foo";
    QTest::newRow("replace all in a line selection takes whole lines")
        << "a f{oo b\nfoo c f|oo\nd foo" << int(mLine) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoSelectedOnly}) << "" << 3 << "a X b\nX c X|\nd foo";
    QTest::newRow("replace all in a column block takes its columns")
        << "x{foox\nfoo f\nxfoo|x" << int(mColumn) << false << "foo"
        << "Y" << Opts({ssoReplaceAll, ssoSelectedOnly}) << "" << 2 << "xYx\nfoo f\nxY|x";
    // The letters take two bytes each in UTF-8 and are searched in upper case, so both the case
    // folding and the step from characters to byte positions are exercised. The one-byte
    // replacement also shifts the second occurrence.
    QTest::newRow("replace all multi-byte, ignoring case")
        << QString::fromUtf8("|\xC3\xA4\xC3\xB6\xC3\xBC foo \xC3\xA4\xC3\xB6\xC3\xBC")
        << int(mNormal) << false << QString::fromUtf8("\xC3\x84\xC3\x96\xC3\x9C") << "x"
        << Opts({ssoReplaceAll}) << "" << 2 << "x foo x|";
    QTest::newRow("replacement with line breaks")
        << "|ab\nab" << int(mNormal) << false << "a"
        << "x\ny" << Opts({ssoReplaceAll}) << "" << 2 << "x\nyb\nx\ny|b";
    // There is no z in the text, so that branch never matches. It makes a pattern in which no
    // single literal has to occur, and the result must not depend on how the lines are then
    // searched.
    QTest::newRow("replacement with line breaks, every line searched")
        << "|ab\nab" << int(mNormal) << true << "b(?!\\w)|z"
        << "x\ny" << Opts({ssoReplaceAll}) << "" << 2 << "ax\ny\nax\ny|";
    QTest::newRow("replacement with line breaks, block filter")
        << "|ab\nab" << int(mNormal) << true << "b|z"
        << "x\ny" << Opts({ssoReplaceAll}) << "" << 2 << "ax\ny\nax\ny|";
    // A CR LF pair and a lone CR both end a line, and the replacement must leave them exactly as
    // they were.
    QTest::newRow("CR and CR LF break lines too")
        << "|a foo\r\nfoo b\rfoo" << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll}) << "" << 3 << "a X\r\nX b\rX|";
    QTest::newRow("CR and CR LF break lines too, every line searched")
        << "|a foo\r\nfoo b\rfoo" << int(mNormal) << true << "fo+(?!o)|z"
        << "X" << Opts({ssoReplaceAll}) << "" << 3 << "a X\r\nX b\rX|";
    QTest::newRow("CR and CR LF break lines too, block filter")
        << "|a foo\r\nfoo b\rfoo" << int(mNormal) << true << "fo+|z"
        << "X" << Opts({ssoReplaceAll}) << "" << 3 << "a X\r\nX b\rX|";
    // The four matches are b, c, d and e, each at the end of its line. If $ did not match before
    // CR LF, the second branch could take b, the break and c as one match and swallow the line
    // break.
    QTest::newRow("block filter: $ before CR LF and CR, no match across a break")
        << "|ab\r\nc\rd\ne" << int(mNormal) << true << "\\w$|b\\s+c"
        << "#" << Opts({ssoReplaceAll}) << "" << 4 << "a#\r\n#\r#\n#|";
    // The search starts at the dot behind "ab". \b holds there only if the engine sees the b in
    // front of the start; with the text cut off at the caret, the first dot would be missed and
    // the count would be 1.
    QTest::newRow("block filter: \\b at a scope that starts inside a word")
        << "ab|.c\nx.y" << int(mNormal) << true << "\\b\\."
        << "#" << Opts({ssoReplaceAll}) << "" << 2 << "ab#c\nx#|y";
    // The search must go on behind the inserted text. Looking into the new "aa" would find the
    // search text again without end.
    QTest::newRow("replacement that holds the search text")
        << "|a a" << int(mNormal) << false << "a"
        << "aa" << Opts({ssoReplaceAll}) << "" << 2 << "aa aa|";
    QTest::newRow("regex groups swapped")
        << "|a=b\ncd=ef" << int(mNormal) << true << "(\\w+)=(\\w+)"
        << "$2=$1" << Opts({ssoReplaceAll}) << "" << 2 << "b=a\nef=cd|";
    // The replacement text reads \$$1: an escaped dollar sign, then group 1, so the 5 becomes $5.
    QTest::newRow("regex backslash dollar")
        << "|price 5" << int(mNormal) << true << "(\\d)"
        << "\\$$1" << Opts({ssoReplaceAll}) << "" << 1 << "price $5|";
    // Here the empty match at the caret does count, unlike in the plain repeated search for ^, so
    // the line that holds the caret gets its prefix too.
    QTest::newRow("regex ^ prefixes every line")
        << "|a\nb" << int(mNormal) << true << "^"
        << "// " << Opts({ssoReplaceAll}) << "" << 2 << "// a\n// |b";
    // Searching backwards must still give whole matches: 22 and 333 are replaced as one number
    // each, not digit by digit from the right, which makes three replacements.
    QTest::newRow("regex without a literal, backwards")
        << "|a1 b22\nc333" << int(mNormal) << true << "\\d+"
        << "#" << Opts({ssoReplaceAll, ssoEntireScope, ssoBackwards}) << "" << 3 << "a|# b#\nc#";

    // Prompts: y = replace, n = skip, c = cancel, a = replace all.
    QTest::newRow("prompted replace, yes")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplace, ssoPrompt}) << "y" << 1 << "X| foo foo foo foo";
    // The refused occurrence stays selected and counts as visited, so the count is 1 although the
    // text is unchanged.
    QTest::newRow("prompted replace, no")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplace, ssoPrompt}) << "n" << 1 << "{foo| foo foo foo foo";
    QTest::newRow("prompted replace, cancel")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplace, ssoPrompt}) << "c" << 1 << "{foo| foo foo foo foo";
    // The options ask for a single replacement, but the answer "a" widens the call to all
    // remaining occurrences, so the count is 5.
    QTest::newRow("prompted replace, all")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplace, ssoPrompt}) << "a" << 5 << "X X X X X|";
    QTest::newRow("prompted replace all, no no yes yes yes")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoPrompt}) << "nnyyy" << 5 << "foo foo X X X|";
    // The count of 2 is made up of the replaced occurrence and the one at which the user
    // cancelled. The latter stays selected.
    QTest::newRow("prompted replace all, yes then cancel")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoPrompt}) << "yc" << 2 << "X {foo| foo foo foo";
    QTest::newRow("prompted replace all, yes then all")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoPrompt}) << "ya" << 5 << "X X X X X|";
    // The answers run from the end of the text: the fifth foo is replaced, the fourth is kept and
    // the first three are replaced without further questions.
    QTest::newRow("prompted replace all backwards, yes no all")
        << "|" + five << int(mNormal) << false << "foo"
        << "X" << Opts({ssoReplaceAll, ssoPrompt, ssoBackwards, ssoEntireScope}) << "yna" << 5
        << "|X X X foo X";
}

void TestSynEditSearchReplace::searchReplace()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, regex);
    QFETCH(QString, search);
    QFETCH(QString, replace);
    QFETCH(TSynSearchOptions, options);
    QFETCH(QString, answers);
    QFETCH(int, count);
    QFETCH(QString, result);

    TSynEdit editor;
    Load(editor, text, mode);
    TSynEditSearch plain;
    TSynEditRegexSearch regexEngine;
    // The cast gives both branches a common type. Without it the conditional would have to choose
    // between two unrelated engine classes.
    TSynEditSearchCustom& engine = regex ? static_cast<TSynEditSearchCustom&>(regexEngine) : plain;
    int asked = 0;
    const int found = editor
                          .SearchReplace(search, replace, options, engine,
                                         [&](const QString& s, const QString& r, int, int) {
                                             // QCOMPARE and QVERIFY return without a value on
                                             // failure, which does not compile in a function that
                                             // returns an action. The inner lambda gives them a
                                             // void function to leave.
                                             [&] {
                                                 QCOMPARE(s, search);
                                                 QCOMPARE(r, replace);
                                                 QVERIFY(asked < answers.size());
                                             }();
                                             // A prompt beyond the listed answers cancels instead
                                             // of reading past the end of the string. The failed
                                             // check above has already marked the row as failed.
                                             return asked < answers.size()
                                                        ? ActionOf(answers[asked++])
                                                        : raCancel;
                                         })
                          .Count;
    QCOMPARE(found, count);
    QCOMPARE(Marked(editor), result);
    // Catches the opposite case, in which fewer prompts came than the row lists.
    QCOMPARE(asked, int(answers.size()));
}

void TestSynEditSearchReplace::replaceAllIsOneUndoStep()
{
    TSynEdit editor;
    const QString doc = "|one foo\nfoo two foo\nfoo";
    Load(editor, doc);
    TSynEditSearch engine;
    // Four replacements of different length in three lines must go back with the single undo
    // below.
    QCOMPARE(editor.SearchReplace("foo", "longer", {ssoReplaceAll, ssoEntireScope}, engine).Count,
             4);
    QVERIFY(editor.Modified());
    editor.ExecuteCommand(ecUndo);
    QCOMPARE(editor.Text(), QStringLiteral("one foo\nfoo two foo\nfoo"));
    // Nothing is left to undo, so loading the text did not leave a step of its own either.
    QVERIFY(!editor.CanUndo());
}

// The occurrence answered with "y" is an undo step of its own, and the three replaced after "a"
// share another. The first undo therefore gives "X foo foo foo" and the second restores the text.
void TestSynEditSearchReplace::replaceAllAnswerMakesTheRestOneUndoStep()
{
    TSynEdit editor;
    Load(editor, "|foo foo foo foo");
    TSynEditSearch engine;
    QStringList answers = {"y", "a"};
    const int found = editor
                          .SearchReplace("foo", "X", {ssoReplaceAll, ssoPrompt}, engine,
                                         [&](const QString&, const QString&, int, int) {
                                             // Two answers are enough for four occurrences,
                                             // because "a" ends the prompting. The list is empty
                                             // after that, so another prompt would have nothing to
                                             // take.
                                             return ActionOf(answers.takeFirst().at(0));
                                         })
                          .Count;
    QCOMPARE(found, 4);
    QCOMPARE(editor.Text(), QStringLiteral("X X X X"));
    editor.ExecuteCommand(ecUndo);
    QCOMPARE(editor.Text(), QStringLiteral("X foo foo foo"));
    editor.ExecuteCommand(ecUndo);
    QCOMPARE(editor.Text(), QStringLiteral("foo foo foo foo"));
}

void TestSynEditSearchReplace::replacingATextByItselfLeavesItUnmodified()
{
    TSynEdit editor;
    Load(editor, "|foo bar foo");
    TSynEditSearch engine;
    // Both occurrences are counted, yet nothing was changed: the document must not be marked as
    // modified and no undo step may appear.
    QCOMPARE(editor.SearchReplace("foo", "foo", {ssoReplaceAll}, engine).Count, 2);
    QCOMPARE(editor.Text(), QStringLiteral("foo bar foo"));
    QVERIFY(!editor.Modified());
    QVERIFY(!editor.CanUndo());
}

// The document window replaces with prompts one call per occurrence, each starting at the
// caret: the caret must end behind the new text, also when it holds the search text.
void TestSynEditSearchReplace::repeatedPromptedReplaceMovesOn()
{
    TSynEdit editor;
    Load(editor, "|x a a a");
    TSynEditSearch engine;
    QList<int> results;
    // Three occurrences and the final miss need four calls. The limit of five makes a caret that
    // does not move on fail the comparison below instead of looping for ever.
    for (int call = 0; call < 5; ++call) {
        results << editor
                       .SearchReplace(
                           "a", "aa", {ssoReplace, ssoPrompt}, engine,
                           [](const QString&, const QString&, int, int) { return raReplace; })
                       .Count;
        if (results.last() == 0)
            break;
    }
    QCOMPARE(results, QList<int>({1, 1, 1, 0}));
    QCOMPARE(editor.Text(), QStringLiteral("x aa aa aa"));
}

void TestSynEditSearchReplace::promptGetsLineAndColumn()
{
    TSynEdit editor;
    Load(editor, QString::fromUtf8("|\xC3\xA4x foo\n\tfoo"));
    TSynEditSearch engine;
    QList<QPair<int, int>> places;
    QStringList selected;
    editor.SearchReplace("foo", "X", {ssoReplaceAll, ssoPrompt}, engine,
                         [&](const QString&, const QString&, int line, int column) {
                             places << qMakePair(line, column);
                             selected << editor.SelText();
                             return raSkip;
                         });
    const QList<QPair<int, int>> expected = {{1, 4}, {2, 2}};
    QCOMPARE(places, expected);
    // The occurrence is already selected when the prompt is called, so the user can see what the
    // question is about.
    QCOMPARE(selected, QStringList({"foo", "foo"}));
}

void TestSynEditSearchReplace::readOnlyIsSearchedOnly()
{
    TSynEdit editor;
    Load(editor, "|a foo foo");
    editor.SetReadOnly(true);
    TSynEditSearch engine;
    bool asked = false;
    const int found = editor
                          .SearchReplace("foo", "X", {ssoReplaceAll, ssoPrompt}, engine,
                                         [&](const QString&, const QString&, int, int) {
                                             asked = true;
                                             return raReplaceAll;
                                         })
                          .Count;
    // The replace options fall away and a plain find remains. It stops at the first of the two
    // occurrences and selects it, without calling the prompt.
    QCOMPARE(found, 1);
    QVERIFY(!asked);
    QCOMPARE(Marked(editor), QStringLiteral("a {foo| foo"));
}

void TestSynEditSearchReplace::invalidPatternChangesNothing()
{
    TSynEdit editor;
    Load(editor, "ab|c (x");
    TSynEditRegexSearch engine;
    const TSynSearchReplaceResult result = editor.SearchReplace("(x", "y", {ssoReplaceAll}, engine);
    QCOMPARE(result.Count, 0);
    QVERIFY(result.Error.Failed());
    QCOMPARE(result.Error.Pattern, QStringLiteral("(x"));
    // The error is noticed at the end of the pattern, where the closing bracket is still missing,
    // so the offset equals its length of 2.
    QCOMPARE(result.Error.Offset, qsizetype(2));
    QCOMPARE(Marked(editor), QStringLiteral("ab|c (x"));
    QVERIFY(!editor.CanUndo());
}

void TestSynEditSearchReplace::occurrenceIsScrolledIntoView()
{
    TSynEdit editor;
    editor.resize(600, 400);
    editor.show();
    // The number of lines on screen depends on the real window size, so the test waits until the
    // window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString text = "|";
    for (int i = 0; i < 1000; ++i)
        text += i == 900 ? "needle\n" : "hay\n";
    Load(editor, text);
    TSynEditSearch engine;
    QCOMPARE(editor.SearchReplace("needle", "", {}, engine).Count, 1);
    const long first = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long visible = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    QVERIFY2(first <= 900 && 900 < first + visible, qPrintable(QString::number(first)));
}

void TestSynEditSearchReplace::largeDocumentBothDirections_data()
{
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("search");
    QTest::newRow("plain, with pre-filter") << false << "needle";
    // The character class holds a single letter, so the pattern matches the same text as the plain
    // row and both expect the same lines.
    QTest::newRow("regex without literal") << true << "[n]eedle";
}

// Several pre-filter blocks of lines: forwards and backwards visit the same occurrences, in
// opposite orders, and replace-all finds them all.
void TestSynEditSearchReplace::largeDocumentBothDirections()
{
    QFETCH(bool, regex);
    QFETCH(QString, search);

    QByteArray text;
    // Covers the first and the last line, two neighbouring lines and places far apart.
    const QList<int> needleLines = {1, 2, 20000, 70000, 99999, 100000};
    for (int line = 1; line <= 100000; ++line) {
        text += "    int value = compute(alpha, beta); // line";
        if (needleLines.contains(line))
            text += " needle";
        // No break follows the last line, so the document has exactly 100000 lines and the last
        // one holds a needle.
        if (line < 100000)
            text += '\n';
    }
    TSynEdit editor;
    editor.SetTextUtf8(text);
    TSynEditSearch plain;
    TSynEditRegexSearch regexEngine;
    TSynEditSearchCustom& engine = regex ? static_cast<TSynEditSearchCustom&>(regexEngine) : plain;

    for (const bool backwards : {false, true}) {
        // Prompting and skipping every occurrence records the order of the visits without changing
        // the text, so the backward pass searches the same document as the forward one.
        TSynSearchOptions options{ssoReplaceAll, ssoPrompt, ssoEntireScope};
        options.Set(ssoBackwards, backwards);
        QList<int> visited;
        const int found = editor
                              .SearchReplace(search, "X", options, engine,
                                             [&](const QString&, const QString&, int line, int) {
                                                 visited << line;
                                                 return raSkip;
                                             })
                              .Count;
        QCOMPARE(found, int(needleLines.size()));
        QList<int> expected = needleLines;
        if (backwards)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(visited, expected);
    }
    // Without prompts all six are really replaced, even though each replacement shortens the text
    // in front of those that follow.
    QCOMPARE(editor.SearchReplace(search, "X", {ssoReplaceAll, ssoEntireScope}, engine).Count,
             int(needleLines.size()));
    QCOMPARE(editor.LineText(100000),
             QStringLiteral("    int value = compute(alpha, beta); // line X"));
    QVERIFY(!editor.Text().contains("needle"));
}

QTEST_MAIN(TestSynEditSearchReplace)
#include "tst_uSynEditSearchReplace.moc"
