// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShownEditor.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uEditorCommands.h"

#include <QTest>

namespace {
// Strings in double quotes, comments from "#" to the line's end, brackets as symbols.
class TBracketLanguage : public TJexHighlighter
{
public:
    // Registers four attributes with the base class and tells it which one plays which role.
    TBracketLanguage() : TJexHighlighter(QStringLiteral("Klammern"), QStringLiteral("K1"), {})
    {
        TDefaultAttributes d;
        // The order of these calls matters: TokenizeLine writes the plain numbers 0 to 3 for
        // identifier, string, comment and symbol instead of reading the values stored in d.
        d.Identifier = AddAttribute(QStringLiteral("Identifier"));
        d.String = AddAttribute(QStringLiteral("String"));
        d.Comment = AddAttribute(QStringLiteral("Comment"));
        d.Symbol = AddAttribute(QStringLiteral("Symbol"));
        SetDefaultAttributes(d);
    }
    // Covers the line with tokens that follow each other without a gap; a character with no
    // special meaning becomes a token of length 1. For x "(" (y) the tokens are x, a blank, the
    // string of 3 bytes from offset 2, a blank, then "(", "y" and ")" one by one, so the first "("
    // is hidden in a string and the second is a symbol.
    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        for (int i = 0; i < length;) {
            const int start = i;
            int attribute = 0;
            if (text[i] == '#') {
                attribute = 2;
                // The comment takes the rest of the line, so brackets and quotes behind the "#"
                // get no token of their own.
                i = length;
            } else if (text[i] == '"') {
                attribute = 1;
                ++i;
                while (i < length && text[i] != '"')
                    ++i;
                // Steps over the closing quote. An unclosed string leaves i at length, and qMin
                // keeps the token from reaching one byte past the line.
                i = qMin(i + 1, length);
            } else if (std::strchr("()[]{}<>", text[i])) {
                // "<" and ">" are symbols here too, so the row "angle brackets never" tests the
                // editor's own choice of brackets and not a gap in this tokenizer.
                attribute = 3;
                ++i;
            } else {
                ++i;
            }
            tokens.push_back(TJexToken{start, i - start, attribute});
        }
        // No string or comment runs on into the next line, so the state goes out as it came in.
        return state;
    }
};
} // namespace

// Tests the painted bracket pair and the ecMatchBracket command. Coordinates are column first,
// then line, both counted from 1, which leaves {0, 0} free to mean "no bracket".
class tst_TSynEditBrackets : public QObject
{
    Q_OBJECT

private slots:
    void highlight_data();
    void highlight();
    void offWithoutHighlighterOrOption();
    void matchBracketSkipsStringsAndComments();
};

void tst_TSynEditBrackets::highlight_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("caretColumn");
    QTest::addColumn<QPoint>("bracket"); // column, line; (0, 0) for none
    QTest::addColumn<QPoint>("partner");
    // Column 5 is behind the last character, so nothing is under the caret and the ")" to its left
    // at column 4 counts.
    QTest::newRow("after the closing bracket")
        << QByteArray("f(a)") << 1 << 5 << QPoint(4, 1) << QPoint(2, 1);
    QTest::newRow("on the opening bracket")
        << QByteArray("f(a)") << 1 << 2 << QPoint(2, 1) << QPoint(4, 1);
    // The caret stands between both brackets: "(" is to its left at column 1, ")" under it at
    // column 2, and the pair is reported starting from column 2.
    QTest::newRow("under the caret wins over left")
        << QByteArray("()") << 1 << 2 << QPoint(2, 1) << QPoint(1, 1);
    QTest::newRow("bracket in a string: none")
        << QByteArray("x \"(\" (y)") << 1 << 4 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("partner search skips comments and strings")
        << QByteArray("{a # }\n\"}\" }") << 1 << 1 << QPoint(1, 1) << QPoint(5, 2);
    QTest::newRow("angle brackets never")
        << QByteArray("<a>") << 1 << 1 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("unmatched: painted alone")
        << QByteArray("(a") << 1 << 1 << QPoint(1, 1) << QPoint(0, 0);
    QTest::newRow("plain word") << QByteArray("abc") << 1 << 2 << QPoint(0, 0) << QPoint(0, 0);
}

void tst_TSynEditBrackets::highlight()
{
    QFETCH(QByteArray, text);
    QFETCH(int, caretLine);
    QFETCH(int, caretColumn);
    QFETCH(QPoint, bracket);
    QFETCH(QPoint, partner);
    // Declared before the editor and so destroyed after it: the editor works with this object
    // through a pointer.
    TBracketLanguage language;
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    editor->SetHighlighter(&language);
    editor->SetBracketMatching(true, clRed, clYellow);
    editor->SetCaretXY({caretColumn, caretLine});
    // Runs whatever the caret move left waiting in the event loop before the highlight is read.
    QCoreApplication::processEvents();
    const auto [at, match] = editor->BracketHighlight();
    QCOMPARE(QPoint(at.Char, at.Line), bracket);
    QCOMPARE(QPoint(match.Char, match.Line), partner);
    // Moving away takes the highlight away.
    editor->SetCaretXY({1, 1});
    // No events run between leaving and coming back, so the result must follow from the last caret
    // position and not from the one in between.
    editor->SetCaretXY({caretColumn, caretLine});
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(editor->BracketHighlight().first.Char, editor->BracketHighlight().first.Line),
             bracket);
}

// Takes the two conditions one at a time: matching on without a highlighter, then both, then the
// option off again. The caret stays on the "(" at column 2 throughout.
void tst_TSynEditBrackets::offWithoutHighlighterOrOption()
{
    TBracketLanguage language;
    auto editor = ShownEditor("f(a)");
    QVERIFY(editor);
    editor->SetBracketMatching(true, clRed, clYellow);
    editor->SetCaretXY({2, 1});
    QCoreApplication::processEvents();
    QCOMPARE(editor->BracketHighlight().first, (TBufferCoord{0, 0})); // no highlighter
    editor->SetHighlighter(&language);
    // Read without running events first: setting the highlighter must show in the result at once,
    // with no caret move to set it off.
    QCOMPARE(editor->BracketHighlight().first, (TBufferCoord{2, 1}));
    editor->SetBracketMatching(false, clRed, clYellow);
    QCOMPARE(editor->BracketHighlight().first, (TBufferCoord{0, 0}));
}

// Runs the same jump twice on one text, first without and then with a highlighter, so that the
// difference comes from the tokens alone.
void tst_TSynEditBrackets::matchBracketSkipsStringsAndComments()
{
    TBracketLanguage language;
    auto editor = ShownEditor("(a \")\" # )\n)");
    QVERIFY(editor);
    editor->SetCaretXY({1, 1});
    editor->ExecuteCommand(ecMatchBracket);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{5, 1})); // plain text: the first ")"
    editor->SetHighlighter(&language);
    editor->SetCaretXY({1, 1});
    editor->ExecuteCommand(ecMatchBracket);
    QCOMPARE(editor->CaretXY(), (TBufferCoord{1, 2}));
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included below it.
QTEST_MAIN(tst_TSynEditBrackets)
#include "tst_TSynEditBrackets.moc"
