// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShownEditor.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TSynCppSyn.h"
#include "core/languages/TSynPasSyn.h"
#include "editor/highlight/TSynEditStyler.h"

#include <Qsci/qsciscintillabase.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Gives farRequestsGoInSlices the editor's styler, whose slice size and running state it needs. It
// stays outside the unnamed namespace: a type in there would differ from any that the editor's
// header could name as a friend.
class TSynEditTestAccess
{
public:
    static TSynEditStyler& Styler(TSynEdit& editor) { return editor.m_styler; }
};

namespace {
// A small language: "{ ... }" comments that span lines, the keywords "begin" and "end",
// numbers, other words. The state is 1 inside a comment.
class TToyHighlighter : public TJexHighlighter
{
public:
    // The values are attribute indexes, so they must stay in the order of the AddAttribute calls
    // in the constructor.
    enum
    {
        Space,
        Identifier,
        Comment,
        Keyword,
        Number
    };
    TToyHighlighter() : TJexHighlighter(QStringLiteral("Toy"), QStringLiteral("ToySyn1"), {})
    {
        // Each call takes the next index, beginning with Space as 0. The names are checked by
        // tokenAtAPosition, the colours and font styles by attributesAndOptions.
        AddAttribute(QStringLiteral("Space"));
        AddAttribute(QStringLiteral("Identifier"));
        AddAttribute(QStringLiteral("Comment"), clGreen, TSynHighlighterAttribute::fsItalic);
        AddAttribute(QStringLiteral("Reserved Word"), clNone, TSynHighlighterAttribute::fsBold);
        AddAttribute(QStringLiteral("Number"), clBlue);
    }

    // Splits one line, starting in the state the line before ended with. "{a" from state 0 gives
    // one Comment token of 2 bytes and returns 1; "b} end" from state 1 then gives Comment for
    // "b}", Space, Keyword for "end", and returns 0.
    TJexLineState TokenizeLine(const char* text, int length, TJexLineState state,
                               TJexTokenList& tokens) const override
    {
        tokens.clear();
        int i = 0;
        const auto push = [&tokens](int start, int end, int attr) {
            if (end > start)
                tokens.push_back(TJexToken{start, end - start, attr});
        };
        // Each branch moves i on by at least one byte, which ends the loop. Where a carried
        // comment begins with "}", the search stops at once and the ++i behind it does the step.
        while (i < length) {
            const int start = i;
            if (state == 1 || text[i] == '{') {
                while (i < length && text[i] != '}')
                    ++i;
                // Has to come before i steps over the "}": otherwise a "}" as the line's last byte
                // would look like a missing one and leave the comment open.
                state = i < length ? 0 : 1;
                if (i < length)
                    ++i;
                push(start, i, Comment);
            } else if (text[i] == ' ') {
                while (i < length && text[i] == ' ')
                    ++i;
                push(start, i, Space);
            } else if (text[i] >= '0' && text[i] <= '9') {
                while (i < length && text[i] >= '0' && text[i] <= '9')
                    ++i;
                push(start, i, Number);
            } else {
                // Digits do not end a word, so "x12" is one Identifier, while "12ab" gives a
                // Number and then an Identifier. A "}" outside a comment is an ordinary word
                // character.
                while (i < length && text[i] != ' ' && text[i] != '{')
                    ++i;
                const QByteArray word(text + start, i - start);
                push(start, i, word == "begin" || word == "end" ? Keyword : Identifier);
            }
        }
        // An empty line skips the loop and hands its state on, so an open comment passes through
        // it.
        return state;
    }
};

// The styles the whole text must have: tokenized line by line from the start.
QByteArray ExpectedStyles(const TJexHighlighter& h, const QByteArray& text)
{
    // Line breaks belong to no token and keep the 0 set here.
    QByteArray styles(text.size(), 0);
    TJexTokenList tokens;
    TJexLineState state = 0;
    qsizetype lineStart = 0;
    // The "<=" also visits the empty line after a final break. The loop ends because lineStart
    // becomes size + 1 after the last line.
    while (lineStart <= text.size()) {
        // Splits at LF alone, so texts with CR or CR LF cannot be checked with this function.
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        // The state goes from line to line with no early stop, which makes this the plain
        // reference for the editor's incremental styling.
        state =
            h.TokenizeLine(text.constData() + lineStart, int(lineEnd - lineStart), state, tokens);
        for (const TJexToken& t : tokens)
            for (int k = 0; k < t.Length; ++k)
                styles[lineStart + t.Start + k] = char(TSynEditStyler::StyleOf(t.Attribute));
        lineStart = lineEnd + 1;
    }
    return styles;
}

// Reads the style byte of each position after forcing the whole document to be styled.
QByteArray ActualStyles(TSynEdit& editor)
{
    using Sci = QsciScintillaBase;
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    // An end of -1 means the end of the document. Without this call, text that was not shown yet
    // could be read before it is styled.
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    QByteArray styles(length, 0);
    for (long p = 0; p < length; ++p)
        styles[qsizetype(p)] =
            char(editor.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
    return styles;
}

// Builds lines such as "begin x9 42 {note 9} end", where line n carries the number n - 1. Each
// comment closes on its own line, so an edit in one line changes the state of later ones just when
// it breaks that. The last line has no break.
QByteArray SampleText(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += "begin x" + QByteArray::number(i) + " 42 {note " + QByteArray::number(i) + "} end";
        if (i + 1 < lines)
            text += '\n';
    }
    return text;
}
} // namespace

// Compares what the editor styled bit by bit with a tokenizing of the whole text from its start.
// Most tests use the toy language, whose comments span lines and so need the carried state.
class tst_TSynEditStyler : public QObject
{
    Q_OBJECT

private slots:
    void stylesFollowTokens();
    void editsRestyleExactly_data();
    void editsRestyleExactly();
    void onlyWhatIsShownIsStyled();
    void attributesAndOptions();
    void loadingAFileKeepsTheHighlighter();
    void farRequestsGoInSlices();
    void lineEndsAsScintillaCountsThem();
    void tokenAtAPosition();
    void switchingTheHighlighterRepaints_data();
    void switchingTheHighlighterRepaints();
};

void tst_TSynEditStyler::stylesFollowTokens()
{
    TToyHighlighter toy;
    auto editor = ShownEditor("begin 12 {a\nb} end x");
    QVERIFY(editor);
    editor->SetHighlighter(&toy);
    QCOMPARE(editor->AttributeAt({1, 1}), int(TToyHighlighter::Keyword));
    QCOMPARE(editor->AttributeAt({7, 1}), int(TToyHighlighter::Number));
    QCOMPARE(editor->AttributeAt({10, 1}), int(TToyHighlighter::Comment));
    QCOMPARE(editor->AttributeAt({1, 2}), int(TToyHighlighter::Comment)); // carried state
    QCOMPARE(editor->AttributeAt({4, 2}), int(TToyHighlighter::Keyword));
    QCOMPARE(editor->AttributeAt({20, 2}), -1); // beyond the line's end
    QCOMPARE(ActualStyles(*editor), ExpectedStyles(toy, editor->TextUtf8()));
    editor->SetHighlighter(nullptr);
    // Without a highlighter there is no attribute to report, not even for text that was styled a
    // moment ago.
    QCOMPARE(editor->AttributeAt({1, 1}), -1);
}

// A row with typed text inserts it, a row with a count deletes that many characters, and a row
// with neither removes the line's "}".
void tst_TSynEditStyler::editsRestyleExactly_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("deleted"); // characters deleted after the typed text
    // "begin" turns into "bezzgin", an Identifier, and the line still ends in state 0, so the
    // lines below need no new styles.
    QTest::newRow("a word: same end state") << 10 << 3 << "zz" << 0;
    // The new comment swallows the "{" further on and ends at the line's own "}": only " end"
    // keeps its old styles.
    QTest::newRow("open a comment far up") << 3 << 1 << "{" << 0;
    QTest::newRow("close a comment early") << 5 << 16 << "}" << 0;
    QTest::newRow("paste lines") << 7 << 1 << "a {b\nc\nd} e\n" << 0;
    QTest::newRow("delete a comment's end") << 20 << 1 << "" << 0;
    QTest::newRow("delete across lines") << 30 << 5 << "" << 60;
}

void tst_TSynEditStyler::editsRestyleExactly()
{
    // Whatever an edit does, the styles afterwards equal those of the whole text styled from
    // the start, also where restyling stopped early because a line ended as before.
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, deleted);
    TToyHighlighter toy;
    auto editor = ShownEditor(SampleText(200));
    QVERIFY(editor);
    editor->SetHighlighter(&toy);
    // Styles the whole text before the edit, so that the edit meets old styles everywhere below it
    // and a wrong early stop would show.
    QCOMPARE(ActualStyles(*editor), ExpectedStyles(toy, editor->TextUtf8()));

    editor->SetCaretXY({column, line});
    if (deleted > 0) {
        // Scintilla counts positions and lengths in bytes; the sample is ASCII, so 60 characters
        // are 60 bytes.
        const long from = editor->PositionOf({column, line});
        editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(from),
                              long(deleted));
    } else if (typed.isEmpty()) {
        // The "}" of the line goes.
        const long lineStart = editor->PositionOf({1, line});
        // An index into the UTF-8 text is also a document position, as both count bytes.
        const long brace = editor->TextUtf8().indexOf('}', lineStart);
        editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(brace),
                              1L);
    } else {
        // Nothing is selected after SetCaretXY, so this inserts at the caret.
        editor->SetSelText(typed);
    }
    QCOMPARE(ActualStyles(*editor), ExpectedStyles(toy, editor->TextUtf8()));
    // And undone again.
    editor->SendScintilla(QsciScintillaBase::SCI_UNDO);
    // The expected styles are worked out anew from the text after the undo, not remembered from
    // before the edit.
    QCOMPARE(ActualStyles(*editor), ExpectedStyles(toy, editor->TextUtf8()));
}

// Styling must stay near the visible part. The sample is well over a million bytes, and the limit
// of 20000 bytes is reached after roughly 700 lines.
void tst_TSynEditStyler::onlyWhatIsShownIsStyled()
{
    TToyHighlighter toy;
    auto editor = ShownEditor(SampleText(50000));
    QVERIFY(editor);
    editor->SetHighlighter(&toy);
    editor->repaint();
    const long styled = editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    QVERIFY2(styled > 0 && styled < 20000, qPrintable(QString::number(styled)));
    // The last line asks for everything before it, with the carried state.
    QCOMPARE(editor->AttributeAt({1, 50000}), int(TToyHighlighter::Keyword));
}

void tst_TSynEditStyler::attributesAndOptions()
{
    using Sci = QsciScintillaBase;
    TToyHighlighter toy;
    auto editor = ShownEditor("begin {c}");
    QVERIFY(editor);
    editor->SetHighlighter(&toy);
    // Scintilla knows style numbers, not attribute indexes, so each query below goes through
    // StyleOf.
    const unsigned long comment = TSynEditStyler::StyleOf(TToyHighlighter::Comment);
    const unsigned long keyword = TSynEditStyler::StyleOf(TToyHighlighter::Keyword);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, comment), long(clGreen));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETITALIC, comment), 1L);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBOLD, keyword), 1L);
    // Applying the editor options again keeps the highlighter's styles.
    editor->SetEditorOptions(editor->EditorOptions());
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, comment), long(clGreen));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBOLD, keyword), 1L);
    // A colour the user changed shows when the styles are applied again.
    toy.Attribute(TToyHighlighter::Comment).Foreground = clRed;
    editor->ApplyHighlighterStyles();
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, comment), long(clRed));
    // Scintilla keeps the style numbers 32 to 39 for itself. Going from 0 to 59 crosses that
    // range, so a mapping that steps over it must still lead back to the same attribute.
    for (int attribute = 0; attribute < 60; ++attribute)
        QCOMPARE(TSynEditStyler::AttributeOfStyle(TSynEditStyler::StyleOf(attribute)), attribute);
}

void tst_TSynEditStyler::loadingAFileKeepsTheHighlighter()
{
    // Loading brings a new Scintilla document and applies the options again: the highlighter,
    // its styles and its colours stay.
    using Sci = QsciScintillaBase;
    TToyHighlighter toy;
    auto editor = ShownEditor();
    QVERIFY(editor);
    editor->SetHighlighter(&toy);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.toy"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("begin {x}\n");
    // Closing writes the buffered bytes to disk; the load below opens the file by its name.
    file.close();
    QString error;
    QVERIFY(editor->LoadFromFile(name, error));
    QCOMPARE(editor->AttributeAt({1, 1}), int(TToyHighlighter::Keyword));
    // Column 8 is the "x" within "{x}", so the comment was tokenized and not just its brace found.
    QCOMPARE(editor->AttributeAt({8, 1}), int(TToyHighlighter::Comment));
    const unsigned long comment = TSynEditStyler::StyleOf(TToyHighlighter::Comment);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, comment), long(clGreen));
}

void tst_TSynEditStyler::farRequestsGoInSlices()
{
    // A jump to the end styles in slices, one per event-loop turn, with the state carried
    // from a comment opened in the first line; an edit while they run is styled exactly too.
    TToyHighlighter toy;
    QByteArray text = "{ open\n";
    for (int i = 0; i < 20000; ++i)
        text += "x y 12\n";
    text += "end";
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    TSynEditStyler& styler = TSynEditTestAccess::Styler(*editor);
    // The text has 140010 bytes, so slices of 16384 make about nine turns, enough to catch the
    // styler at work. The size is set before the highlighter, so that no styling starts with
    // another one.
    styler.SetSliceSize(16 * 1024);
    // Connected before the highlighter is set, so that the first progress signals are counted too.
    QSignalSpy progress(editor.get(), &TSynEdit::StylingProgress);
    editor->SetHighlighter(&toy);
    editor->SetCaretXY({1, 20002});
    editor->repaint();
    // The repaint asked for the last line, but what lies before it is more than one slice, so work
    // is still waiting.
    QVERIFY(styler.Styling());
    QCOMPARE(editor->AttributeAt({1, 20002}), -1); // not known yet
    editor->SetCaretXY({3, 1});
    editor->SetSelText(QStringLiteral("}")); // closes the comment early, while slices run
    // QTRY_VERIFY runs the event loop while it waits, which is what lets the remaining slices run.
    QTRY_VERIFY(!styler.Styling());
    QVERIFY(progress.size() > 3);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // "end" is a keyword only because of the "}" typed above; with the first line's comment still
    // open it would be part of that comment.
    QCOMPARE(editor->AttributeAt({1, 20002}), int(TToyHighlighter::Keyword));
    QCOMPARE(ActualStyles(*editor), ExpectedStyles(toy, editor->TextUtf8()));
}

void tst_TSynEditStyler::lineEndsAsScintillaCountsThem()
{
    // CR LF, CR and LF all end a line; each line's styles and state land on that line.
    TToyHighlighter toy;
    auto editor = ShownEditor("begin {a\r\nb} end\rx 12\ny {z\r\n\r7");
    QVERIFY(editor);
    // The breaks are CR LF, CR, LF, CR LF and CR, which makes six lines, the fifth of them empty.
    // A CR LF counted twice would give more.
    QCOMPARE(editor->LineCount(), 6);
    editor->SetHighlighter(&toy);
    // The positions are listed by hand because ExpectedStyles splits at LF alone.
    const struct
    {
        TBufferCoord Pos;
        int Attribute;
    } cases[] = {{{1, 1}, TToyHighlighter::Keyword},    {{8, 1}, TToyHighlighter::Comment},
                 {{1, 2}, TToyHighlighter::Comment},    {{4, 2}, TToyHighlighter::Keyword},
                 {{1, 3}, TToyHighlighter::Identifier}, {{3, 3}, TToyHighlighter::Number},
                 {{3, 4}, TToyHighlighter::Comment},    {{1, 6}, TToyHighlighter::Comment}};
    for (const auto& c : cases)
        QCOMPARE(editor->AttributeAt(c.Pos), c.Attribute);
    // The comment left open in line 4 runs through the empty line 5 into line 6.
    using Sci = QsciScintillaBase;
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETLINESTATE, 4UL), 1L);
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETLINESTATE, 2UL), 0L);
}

// A position anywhere within a token gives the whole token: columns 1 and 3 both return "begin". A
// comment over two lines comes back as one token per line, "{a" and "b}".
void tst_TSynEditStyler::tokenAtAPosition()
{
    TToyHighlighter toy;
    auto editor = ShownEditor("begin 12 {a\nb} end");
    QVERIFY(editor);
    QString token;
    const TSynHighlighterAttribute* attribute = nullptr;
    QVERIFY(!editor->GetHighlighterAttriAtRowCol({1, 1}, token, attribute)); // no highlighter
    editor->SetHighlighter(&toy);
    struct
    {
        TBufferCoord Pos;
        const char* Token;
        const char* Attribute;
    } const cases[] = {{{1, 1}, "begin", "Reserved Word"},
                       {{3, 1}, "begin", "Reserved Word"},
                       {{6, 1}, " ", "Space"},
                       {{8, 1}, "12", "Number"},
                       {{11, 1}, "{a", "Comment"},
                       {{1, 2}, "b}", "Comment"},
                       {{5, 2}, "end", "Reserved Word"}};
    for (const auto& c : cases) {
        // The token's text is the failure message, as a loop over cases does not otherwise say
        // which one failed.
        QVERIFY2(editor->GetHighlighterAttriAtRowCol(c.Pos, token, attribute), c.Token);
        QCOMPARE(token, QString::fromLatin1(c.Token));
        QCOMPARE(attribute->Name, QString::fromLatin1(c.Attribute));
    }
    QVERIFY(!editor->GetHighlighterAttriAtRowCol({12, 1}, token, attribute)); // the line break
    QVERIFY(!editor->GetHighlighterAttriAtRowCol({1, 9}, token, attribute));  // no such line
}

void tst_TSynEditStyler::switchingTheHighlighterRepaints_data()
{
    QTest::addColumn<bool>("toPascal"); // else: no highlighter
    QTest::newRow("C++ to no highlighter") << false;
    QTest::newRow("C++ to Pascal") << true;
}

void tst_TSynEditStyler::switchingTheHighlighterRepaints()
{
    // What the user sees: the style bytes and the colour they stand for, on the first line at
    // once and on the last line (styled in C++ before) once the caret went there. The C++
    // string is blue; unstyled, and in Pascal (which knows no double quotes), it is plain.
    using Sci = QsciScintillaBase;
    QFETCH(bool, toPascal);
    TSynCppSyn cpp;
    TSynPasSyn pascal;
    const TJexHighlighter* target = toPascal ? static_cast<TJexHighlighter*>(&pascal) : nullptr;
    constexpr int lines = 2000;
    QByteArray text;
    // Each line ends in a break, so the document has one more, empty line; the line numbered
    // `lines` is the last with text.
    for (int i = 0; i < lines; ++i)
        text += "int s = \"text\"; // note " + QByteArray::number(i) + '\n';
    auto editor = ShownEditor(text);
    QVERIFY(editor);
    // Brings a line into view and paints it synchronously, which makes Scintilla ask for its
    // styles; the events then let waiting slices run.
    const auto show = [&](int line) {
        editor->SetCaretXY({1, line});
        editor->viewport()->repaint();
        QCoreApplication::processEvents();
    };
    // Goes from the style byte to the colour that style has now. A stale byte and a stale colour
    // both show up here.
    const auto foreAt = [&](long pos) {
        return editor->SendScintilla(Sci::SCI_STYLEGETFORE,
                                     static_cast<unsigned long>(editor->Document().StyleAt(pos)));
    };
    // Read before the first highlighter is set, so it is the colour of unstyled text that both
    // rows must come back to.
    const long plainFore = editor->SendScintilla(Sci::SCI_STYLEGETFORE, 0UL);
    // "int s = " takes 8 columns, so column 9 is the opening quote.
    const int stringColumn = 9;
    const long first = editor->PositionOf({stringColumn, 1});
    const long last = editor->PositionOf({stringColumn, lines});
    const long lastLineStart = editor->PositionOf({1, lines});

    editor->SetHighlighter(&cpp);
    show(lines);
    show(1);
    QCOMPARE(foreAt(first), long(clBlue));
    QCOMPARE(foreAt(last), long(clBlue));

    editor->SetHighlighter(target);
    // Paints without moving the caret: the visible line must change at once.
    editor->viewport()->repaint();
    // Without a highlighter all style bytes have to go back to 0, not just look plain.
    const QByteArray expected =
        target ? ExpectedStyles(*target, text) : QByteArray(text.size(), char(0));
    const auto stylesOfLine = [&](long from) {
        QByteArray styles;
        // Twenty bytes reach from "int" through the string to the start of the comment, and are
        // fewer than the shortest line has.
        for (long p = from; p < from + 20; ++p)
            styles += char(editor->Document().StyleAt(p));
        return styles;
    };
    QCOMPARE(stylesOfLine(0), expected.mid(0, 20));
    QCOMPARE(foreAt(first), plainFore);
    show(lines);
    QCOMPARE(stylesOfLine(lastLineStart), expected.mid(lastLineStart, 20));
    QCOMPARE(foreAt(last), plainFore);
}

QTEST_MAIN(tst_TSynEditStyler)
#include "tst_TSynEditStyler.moc"
