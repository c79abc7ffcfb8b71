// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/uSynEditCommands.h"

#include "core/keys/uEditorCommands.h"
#include "editor/TShownEditor.h"
#include "editor/document/TSynEdit.h"
#include "editor/uMarkedText.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using S = QsciScintillaBase;

namespace {
// Options by short words; a row starts from no option at all, a tab width of 4 and insert mode.
void ApplyOptions(TSynEdit& ed, const QString& optionList)
{
    // Clears the option set explicitly, so that a row's result depends on the words it names and
    // not on defaults.
    TSynEditorOptionsContainer options;
    options.Options = TSynEditorOptions{};
    options.TabWidth = 4;
    const QStringList words = optionList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QList<QPair<QString, TSynEditorOption>> names{
        {"indent", eoAutoIndent},       {"spaces", eoTabsToSpaces},
        {"smarttabs", eoSmartTabs},     {"smartdel", eoSmartTabDelete},
        {"home", eoEnhanceHomeKey},     {"virtual", eoScrollPastEol},
        {"keepx", eoKeepCaretX},        {"trim", eoTrimTrailingSpaces},
        {"group", eoGroupUndo},         {"half", eoHalfPageScroll},
        {"oneless", eoScrollByOneLess}, {"noselection", eoNoSelection}};
    // Words missing from the table pass without a message. That is needed for "virtual"'s
    // neighbours "overwrite" and "nobmkeys", read further down, and "readonly", which commands()
    // handles.
    for (const auto& [name, option] : names)
        if (words.contains(name))
            options.Options.Include(option);
    options.BookMarkOptions.EnableKeys = !words.contains("nobmkeys");
    // Has to come before the direct Scintilla calls below, which then have the last word.
    ed.SetEditorOptions(options);
    // What the options adaptor gives Scintilla for these, so that the rows do not depend on it.
    ed.SendScintilla(S::SCI_SETTABWIDTH, 4UL);
    // Virtual space is open to column blocks in each case, as columnBlock needs it beyond short
    // lines; the word "virtual" opens it to the plain caret as well.
    ed.SendScintilla(
        S::SCI_SETVIRTUALSPACEOPTIONS,
        static_cast<unsigned long>(words.contains("virtual")
                                       ? S::SCVS_RECTANGULARSELECTION | S::SCVS_USERACCESSIBLE
                                       : S::SCVS_RECTANGULARSELECTION));
    // Column blocks are measured in pixels: a fixed-pitch font makes them columns.
    ed.SendScintilla(S::SCI_STYLESETFONT, S::STYLE_DEFAULT, "Monospace");
    // Copies the default style to all others, so the font has to be set before it.
    ed.SendScintilla(S::SCI_STYLECLEARALL);
    ed.SetInsertMode(!words.contains("overwrite"));
}

// Runs space-separated command identifiers; `arg` is typed by ecChar (one command per UTF-16
// unit, as the control's key handling sends them), is the text of ecString and ecImeStr, and
// "char,line" for the goto commands.
void Run(TSynEdit& ed, const QString& commands, const QString& arg)
{
    // Stops at the first unknown identifier. QVERIFY2 leaves just this function: the test is
    // marked as failed, but its caller goes on.
    for (const QString& ident : commands.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        int command = -1;
        QVERIFY2(IdentToEditorCommand(ident, command), qPrintable(ident));
        if (command == ecChar) {
            // An emoji arrives as two commands, one for each half of its surrogate pair.
            for (const QChar c : arg)
                ed.ExecuteCommand(ecChar, c);
        } else if (command == ecString || command == ecImeStr) {
            ed.ExecuteCommand(command, QChar(), arg);
        } else if (command == ecGotoXY || command == ecSelGotoXY) {
            const QStringList xy = arg.split(QLatin1Char(','));
            ed.ExecuteCommand(command, QChar(),
                              QVariant::fromValue(TBufferCoord{xy[0].toInt(), xy[1].toInt()}));
        } else {
            ed.ExecuteCommand(command);
        }
    }
}

// One row of the command table.
void Row(const char* name, const QString& options, const QString& before, const QString& commands,
         const QString& arg, const QString& after)
{
    // The columns go in by position, so their order must match the addColumn calls in
    // commands_data.
    QTest::newRow(name) << options << before << commands << arg << after;
}

// Has no text for afterwards, since undo must lead back to `before`.
void UndoRow(const char* name, const QString& options, const QString& before,
             const QString& command, const QString& arg)
{
    QTest::newRow(name) << options << before << command << arg;
}
} // namespace

// Drives the editor by command identifiers and compares text, caret and selection with marked
// strings. The tables cover single commands row by row; the functions without a table cover what
// needs a sequence of steps or values measured on the running control.
class tst_uSynEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void undoRestoresInOneStep_data();
    void undoRestoresInOneStep();
    void readOnlyKeepsText_data();
    void readOnlyKeepsText();
    void groupedTyping_data();
    void groupedTyping();
    void columnBlock();
    void columnModeLastsUntilChanged();
    void pagesAndScrolling_data();
    void pagesAndScrolling();
    void horizontalPagesAndScrolling();
    void bookmarks();
    void verticalMoveAfterTheCaretWasPlacedElsewhere();
    void trimmingWaitsForTheCaretToLeave();

private:
    // Made new by init and dropped by cleanup, so undo history, bookmarks and selection mode do
    // not carry over from one row to the next.
    std::unique_ptr<TSynEdit> m_ed;
};

// Qt Test calls this before each data row too, not just once per function. It sets the bare
// options for tests that choose none themselves.
void tst_uSynEditCommands::init()
{
    m_ed = ShownEditor();
    QVERIFY(m_ed);
    ApplyOptions(*m_ed, QString());
}

// Destroys the editor while the application object still exists, not when the test object goes.
void tst_uSynEditCommands::cleanup()
{
    m_ed.reset();
}

// In the marked texts "|" is the caret, "{" the other end of the selection and "~" a column of
// virtual space. "a{bc|d" has "bc" selected with the caret at its end; in "a|bc{d" the caret is at
// its start. Each row gives options, the text before, the commands, their argument and the text
// after.
void tst_uSynEditCommands::commands_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("after");

    // ---- caret movement ----
    Row("left", "", "ab|c", "ecLeft", "", "a|bc");
    Row("left at line start goes to the end of the line above", "", "ab\n|cd", "ecLeft", "",
        "ab|\ncd");
    Row("left at the start stays", "", "|ab", "ecLeft", "", "|ab");
    // The umlaut is two bytes in UTF-8 and the emoji of the next row four; one step must cross
    // each as a whole.
    Row("left over umlaut", "", "aä|b", "ecLeft", "", "a|äb");
    Row("left over emoji", "", "a😀|b", "ecLeft", "", "a|😀b");
    // The caret goes to the selection's start, column 2, not one column left of where it was.
    Row("left ends a selection at its start", "", "a{bc|d", "ecLeft", "", "a|bcd");
    Row("left in virtual space", "virtual", "ab~~|", "ecLeft", "", "ab~|");
    Row("right over emoji", "", "a|😀b", "ecRight", "", "a😀|b");
    Row("right at line end goes to the next line", "", "ab|\ncd", "ecRight", "", "ab\n|cd");
    Row("right at line end into virtual space", "virtual", "ab|\ncd", "ecRight ecRight", "",
        "ab~~|\ncd");
    Row("right ends a backward selection at its end", "", "a|bc{d", "ecRight", "", "abc|d");
    Row("down", "", "ab|c\nxyz", "ecDown", "", "abc\nxy|z");
    // The caret aims at column 4, has to stop at column 3 behind "xy", and returns to 4 on the
    // long line.
    Row("down keeps the caret x across a short line", "keepx", "abc|def\nxy\nuvwxyz",
        "ecDown ecDown", "", "abcdef\nxy\nuvw|xyz");
    // Without the option the stop at column 3 becomes the new aim.
    Row("down without keep caret x stays left after a short line", "", "abc|def\nxy\nuvwxyz",
        "ecDown ecDown", "", "abcdef\nxy\nuv|wxyz");
    Row("down into virtual space", "virtual", "abc|def\nxy", "ecDown", "", "abcdef\nxy~|");
    // Column 3 lies two bytes into "abcd" but four bytes into "äöü", so a move by byte offset
    // would end in the wrong place.
    Row("down over a multi-byte line keeps the column", "keepx", "ab|cd\näöü\nwxyz", "ecDown", "",
        "abcd\näö|ü\nwxyz");
    Row("down on the last line stays", "", "a\nb|c", "ecDown", "", "a\nb|c");
    Row("up on the first line stays", "", "a|b\nc", "ecUp", "", "a|b\nc");
    Row("up", "", "abc\nx|y", "ecUp", "", "a|bc\nxy");
    Row("word right", "", "|foo bar", "ecWordRight", "", "foo |bar");
    Row("word right over an umlaut word", "", "|äöü x", "ecWordRight", "", "äöü |x");
    Row("word left", "", "foo ba|r", "ecWordLeft", "", "foo |bar");
    Row("line start", "", "  ab|c", "ecLineStart", "", "|  abc");
    // Smart home has four starting points: behind the indent and in column 1 it goes to the first
    // non-blank, on the first non-blank and inside the indent to column 1.
    Row("smart home goes to the first non-blank", "home", "  ab|c", "ecLineStart", "", "  |abc");
    Row("smart home from the first non-blank to column 1", "home", "  |abc", "ecLineStart", "",
        "|  abc");
    Row("smart home inside the indent to column 1", "home", " | abc", "ecLineStart", "", "|  abc");
    Row("smart home from column 1 to the first non-blank", "home", "|  abc", "ecLineStart", "",
        "  |abc");
    Row("line end", "", "a|bc\nd", "ecLineEnd", "", "abc|\nd");
    // The end of the line is the end of its text, so from virtual space the command moves left.
    Row("line end from virtual space", "virtual", "ab~~|", "ecLineEnd", "", "ab|");
    Row("editor top", "", "ab\nc|d", "ecEditorTop", "", "|ab\ncd");
    Row("editor bottom", "", "a|b\ncd", "ecEditorBottom", "", "ab\ncd|");
    Row("goto xy", "", "|ab\ncd", "ecGotoXY", "2,2", "ab\nc|d");
    // Column 3 is behind two characters, which are six bytes in UTF-8 and three UTF-16 units.
    Row("goto xy counts characters", "", "|ä😀b", "ecGotoXY", "3,1", "ä😀|b");
    Row("goto xy beyond the line end stops at it", "", "|ab\ncd", "ecGotoXY", "9,1", "ab|\ncd");
    Row("goto xy beyond the line end in virtual space", "virtual", "|ab\ncd", "ecGotoXY", "5,1",
        "ab~~|\ncd");
    Row("goto xy below the last line goes to the last line", "", "|ab\ncd", "ecGotoXY", "1,9",
        "ab\n|cd");
    // The inner pair is skipped by nesting, and the caret stops in front of the partner.
    Row("match bracket forward", "", "|(a(b)c)", "ecMatchBracket", "", "(a(b)c|)");
    // No bracket is under the caret here, so the one to its left is taken.
    Row("match bracket right after a closing bracket", "", "x[a]|", "ecMatchBracket", "", "x|[a]");
    Row("match bracket without a bracket stays", "", "a|b", "ecMatchBracket", "", "a|b");

    // ---- selecting ----
    Row("sel right", "", "a|bc", "ecSelRight", "", "a{b|c");
    Row("sel right and back selects nothing", "", "a|bc", "ecSelRight ecSelLeft", "", "a|bc");
    // The caret crosses the fixed end: one step left empties the selection, the second selects "b"
    // from the other side.
    Row("sel left extends a selection", "", "ab{c|d", "ecSelLeft ecSelLeft", "", "a|b{cd");
    Row("sel word right", "", "|foo bar", "ecSelWordRight", "", "{foo |bar");
    Row("sel word left", "", "foo bar|", "ecSelWordLeft", "", "foo |bar{");
    Row("sel down", "", "a|bc\nxyz", "ecSelDown", "", "a{bc\nx|yz");
    Row("sel up", "", "abc\nx|yz", "ecSelUp", "", "a|bc\nx{yz");
    Row("sel line start", "", "ab|c", "ecSelLineStart", "", "|ab{c");
    Row("sel line end", "", "a|bc", "ecSelLineEnd", "", "a{bc|");
    Row("sel editor top", "", "ab\nc|d", "ecSelEditorTop", "", "|ab\nc{d");
    Row("sel editor bottom", "", "a|b\ncd", "ecSelEditorBottom", "", "a{b\ncd|");
    Row("sel goto xy", "", "|ab\ncd", "ecSelGotoXY", "2,2", "{ab\nc|d");
    Row("sel right into virtual space", "virtual", "a|b", "ecSelRight ecSelRight", "", "a{b~|");
    Row("select all", "", "a|b\ncd", "ecSelectAll", "", "{ab\ncd|");
    // The caret ends at the start of the line below, so the selection includes the break of the
    // last line taken.
    Row("line selection takes whole lines", "", "ab\nc|d\nef\ngh", "ecLineSelect ecSelDown", "",
        "ab\n{cd\nef\n|gh");
    // Going upwards, the fixed end moves to the start of the line after the first one, so that
    // line "cd" stays selected whole.
    Row("line selection upwards", "", "ab\nc|d\nef", "ecLineSelect ecSelUp", "", "|ab\ncd\n{ef");
    Row("line selection back to one line", "", "ab\nc|d\nef", "ecLineSelect ecSelDown ecSelUp", "",
        "ab\n{cd\n|ef");
    // No line follows the last one, so the selection ends at the end of the text.
    Row("line selection to the last line", "", "ab\nc|d\nef", "ecLineSelect ecSelDown ecSelDown",
        "", "ab\n{cd\nef|");
    // The selection holds the breaks as well, so no empty line is left behind.
    Row("line selection deleted removes the lines", "", "ab\nc|d\nef\ngh",
        "ecLineSelect ecSelDown ecDeleteChar", "", "ab\n|gh");
    Row("line selection copied and pasted", "", "ab\nc|d\nef\ngh",
        "ecLineSelect ecSelDown ecCopy ecEditorTop ecPaste", "", "cd\nef\n|ab\ncd\nef\ngh");
    // The selecting move still moves, by one column, while select all has no move to make and
    // leaves the caret.
    Row("selecting switched off moves only", "noselection", "a|bc", "ecSelRight ecSelectAll", "",
        "ab|c");
    Row("normal selection again after line selection", "", "ab\nc|d\nef",
        "ecLineSelect ecNormalSelect ecSelDown", "", "ab\nc{d\ne|f");
    Row("a plain move ends the selection", "", "a{bc|d", "ecLineEnd", "", "abcd|");

    // ---- typing ----
    Row("char", "", "a|c", "ecChar", "b", "ab|c");
    Row("char replaces the selection", "", "a{xx|c", "ecChar", "b", "ab|c");
    Row("char overwrites", "overwrite", "a|xc", "ecChar", "b", "ab|c");
    // The two bytes of the umlaut are replaced together; replacing one would leave broken UTF-8.
    Row("char overwrites a whole umlaut", "overwrite", "|äb", "ecChar", "x", "x|b");
    // Overwriting stops at the break: the character is inserted and the lines stay apart.
    Row("char overwrite at line end inserts", "overwrite", "a|\nb", "ecChar", "c", "ac|\nb");
    Row("char umlaut", "", "|", "ecChar", "ä", "ä|");
    // Run sends two commands, so the first half has to be held back until the second one comes.
    Row("char emoji from two halves", "", "a|b", "ecChar", "😀", "a😀|b");
    // U+DC00 is a second half with no first half before it, which makes no character.
    Row("char lone second half is dropped", "", "a|b", "ecChar", QString(QChar(0xDC00)), "a|b");
    // The two columns of virtual space become real blanks before the character goes in.
    Row("char in virtual space fills with blanks", "virtual", "a~~|", "ecChar", "b", "a  b|");
    // A tab sent as a character goes in as it is; indenting and the tab options belong to ecTab.
    Row("char tab is text", "", "a|", "ecChar", "\t", "a\t|");
    Row("char control character is no text", "", "a|", "ecChar", QString(QChar(0x07)), "a|");
    Row("string", "", "a|d", "ecString", "bc", "abc|d");
    // CR LF counts as one break and a lone CR as another, so the text gets two LF and no CR.
    Row("string line breaks become LF", "", "a|d", "ecString", "x\r\ny\rz", "ax\ny\nz|d");
    Row("ime string overwrites", "overwrite", "|abcd", "ecImeStr", "xy", "xy|cd");
    Row("insert mode types in front", "overwrite", "a|xc", "ecInsertMode ecChar", "b", "ab|xc");
    Row("overwrite mode", "", "a|xc", "ecOverwriteMode ecChar", "b", "ab|c");
    Row("toggle mode", "", "a|xc", "ecToggleMode ecChar", "b", "ab|c");

    // ---- line breaks ----
    Row("line break", "", "ab|cd", "ecLineBreak", "", "ab\n|cd");
    Row("line break replaces the selection", "", "a{bc|d", "ecLineBreak", "", "a\n|d");
    Row("line break auto indent", "indent", "  ab|cd", "ecLineBreak", "", "  ab\n  |cd");
    Row("line break auto indent with tab", "indent", "\tab|", "ecLineBreak", "", "\tab\n\t|");
    // The two blanks in front of the caret would trail on the upper line, so they go; the two
    // blanks before "cd" are the new indent.
    Row("line break auto indent trims the line left", "indent,trim", "  ab  |cd", "ecLineBreak", "",
        "  ab\n  |cd");
    // The line with the caret is empty and has no indent to copy, so the nearest text above
    // supplies it.
    Row("line break on an empty line indents like the text above", "indent", "  ab\n|",
        "ecLineBreak", "", "  ab\n\n  |");
    // With the caret in front of all text the line just moves down and gets no new indent.
    Row("line break at column 1 keeps the line as it is", "indent", "  ab\n|cd", "ecLineBreak", "",
        "  ab\n\n|cd");
    // The second break leaves a line holding nothing but its indent. That indent is trimmed away,
    // yet the third line still gets two blanks.
    Row("line break twice leaves an empty line", "indent,trim", "  a|", "ecLineBreak ecLineBreak",
        "", "  a\n\n  |");
    // Unlike typing, a break does not turn the virtual columns into blanks.
    Row("line break in virtual space adds no blanks", "virtual", "ab~~|\ncd", "ecLineBreak", "",
        "ab\n|\ncd");
    Row("insert line keeps the caret", "", "ab|cd", "ecInsertLine", "", "ab|\ncd");
    Row("insert line indents the moved text", "indent", "  ab|cd", "ecInsertLine", "",
        "  ab|\n  cd");

    // ---- deleting ----
    Row("backspace", "", "ab|c", "ecDeleteLastChar", "", "a|c");
    Row("backspace joins lines", "", "ab\n|cd", "ecDeleteLastChar", "", "ab|cd");
    Row("backspace at the start", "", "|ab", "ecDeleteLastChar", "", "|ab");
    Row("backspace emoji", "", "a😀|b", "ecDeleteLastChar", "", "a|b");
    Row("backspace umlaut", "", "aä|", "ecDeleteLastChar", "", "a|");
    Row("backspace selection", "", "a{bc|d", "ecDeleteLastChar", "", "a|d");
    // There is no text to delete under virtual space, so the caret goes back by one column.
    Row("backspace in virtual space moves back", "virtual", "ab~~|", "ecDeleteLastChar", "",
        "ab~|");
    // With stops four columns apart, 6 blanks go back to 4.
    Row("backspace in an indent of spaces to the previous stop", "spaces", "      |x",
        "ecDeleteLastChar", "", "    |x");
    // Already at a stop, the caret goes to the one before, from 4 blanks to none.
    Row("backspace at a stop a whole indent", "spaces", "    |x", "ecDeleteLastChar", "", "|x");
    // The longer step is for the indent alone: these blanks follow text, so one goes.
    Row("backspace after text one blank", "spaces", "a   |", "ecDeleteLastChar", "", "a  |");
    Row("backspace without tabs to spaces one blank", "", "    |x", "ecDeleteLastChar", "",
        "   |x");
    // The indent of "b" equals the present 8 blanks and gives nowhere to go, so the search goes on
    // up to "a" with 4.
    Row("smart tab delete to the indent of a line above", "smartdel",
        "    a\n        b\n        |c", "ecDeleteLastChar", "", "    a\n        b\n    |c");
    Row("delete", "", "a|bc", "ecDeleteChar", "", "a|c");
    Row("delete emoji", "", "a|😀b", "ecDeleteChar", "", "a|b");
    Row("delete joins lines", "", "ab|\ncd", "ecDeleteChar", "", "ab|cd");
    Row("delete at the end", "", "ab|", "ecDeleteChar", "", "ab|");
    // The next line has to join at the caret, so the two virtual columns are filled with blanks
    // first.
    Row("delete in virtual space joins at the caret", "virtual", "ab~~|\ncd", "ecDeleteChar", "",
        "ab  |cd");
    // Goes from the caret, not from the word's start, and takes the blanks behind the word along.
    Row("delete word rest and blanks", "", "f|oo bar", "ecDeleteWord", "", "f|bar");
    Row("delete word on blanks", "", "foo|  bar", "ecDeleteWord", "", "foo|bar");
    // "->" is neither letters nor blanks; such characters form a run of their own, ending at "b".
    Row("delete word of other characters", "", "a|->b c", "ecDeleteWord", "", "a|b c");
    Row("delete word umlauts", "", "|äöü x", "ecDeleteWord", "", "|x");
    Row("delete word at line end joins", "", "ab|\ncd", "ecDeleteWord", "", "ab|cd");
    Row("delete last word", "", "foo bar|", "ecDeleteLastWord", "", "foo |");
    Row("delete last word with blanks", "", "foo |", "ecDeleteLastWord", "", "|");
    Row("delete last word at line start joins", "", "ab\n|cd", "ecDeleteLastWord", "", "ab|cd");
    Row("delete to line start", "", "ab|cd\nef", "ecDeleteBOL", "", "|cd\nef");
    Row("delete to line end", "", "ab|cd\nef", "ecDeleteEOL", "", "ab|\nef");
    Row("delete line", "", "ab\nc|d\nef", "ecDeleteLine", "", "ab\n|ef");
    // The last line has no break behind it, so the one before it goes and no empty line remains.
    Row("delete last line", "", "ab\nc|d", "ecDeleteLine", "", "|ab");
    Row("delete only line", "", "a|b", "ecDeleteLine", "", "|");
    // Each line the selection touches goes whole, also the first and the last, which are selected
    // in part.
    Row("delete line of a selection's lines", "", "a{b\ncd\ne|f\ngh", "ecDeleteLine", "", "|gh");
    // Here the break in front stays, unlike in "delete last line", where the line has text.
    Row("delete line on the empty last line does nothing", "", "ab\n|", "ecDeleteLine", "",
        "ab\n|");
    Row("clear all", "", "a|b\ncd", "ecClearAll", "", "|");

    // ---- tabs and indent ----
    Row("tab", "", "ab|", "ecTab", "", "ab\t|");
    // From offset 2 to the stop at 4 takes two blanks.
    Row("tab as spaces to the next stop", "spaces", "ab|", "ecTab", "", "ab  |");
    Row("tab as spaces at a stop", "spaces", "abcd|", "ecTab", "", "abcd    |");
    // Two blanks make the virtual columns real, then four lead from offset 4 to the stop at 8, six
    // in all.
    Row("tab in virtual space", "virtual,spaces", "ab~~|", "ecTab", "", "ab      |");
    // "bar" begins at offset 6 and the caret is at 1, so five blanks are added.
    Row("smart tab to the next word above", "smarttabs,spaces", "foo   bar\nx|", "ecTab", "",
        "foo   bar\nx     |");
    // "bar" is at offset 8, which is two tabs of width 4.
    Row("smart tab with tabs", "smarttabs", "foo     bar\n|", "ecTab", "", "foo     bar\n\t\t|");
    // No word begins above offset 5, so the plain stop at 8 is used, three blanks on.
    Row("smart tab without a word above is a plain tab", "smarttabs,spaces", "foo\nabcde|", "ecTab",
        "", "foo\nabcde   |");
    Row("tab replaces a selection in one line", "spaces", "a{bc|d", "ecTab", "", "a   |d");
    // A selection over several lines is indented, while the one within a line in the row above is
    // replaced.
    Row("tab indents a block", "spaces", "{ab\ncd|", "ecTab", "", "{    ab\n    cd|");
    Row("shift tab unindents the line", "", "    a|b", "ecShiftTab", "", "a|b");
    Row("shift tab unindents a block", "", "{    a\n\tb|", "ecShiftTab", "", "{a\nb|");
    Row("block indent", "spaces", "a|b", "ecBlockIndent", "", "    a|b");
    Row("block indent with a tab moves a caret at the line start", "", "|ab", "ecBlockIndent", "",
        "\t|ab");
    // The empty line stays empty, so that no trailing blanks arise. The selection grows with the
    // text.
    Row("block indent skips empty lines", "", "{a\n\nb|", "ecBlockIndent", "", "{\ta\n\n\tb|");
    // The selection merely touches the start of the second line and holds nothing of it, so that
    // line is left alone.
    Row("block indent leaves a line reached at its start", "", "{a\n|b", "ecBlockIndent", "",
        "{\ta\n|b");
    Row("block unindent one stop", "", "      a|", "ecBlockUnindent", "", "  a|");
    // The two blanks and the tab together reach just the first stop, so one step back removes all
    // three characters.
    Row("block unindent blanks before a tab", "", "  \ta|", "ecBlockUnindent", "", "a|");

    // ---- case ----
    Row("upper case word", "", "fo|o bar", "ecUpperCase", "", "FOO| bar");
    Row("upper case word right before the caret", "", "foo| bar", "ecUpperCase", "", "FOO| bar");
    // No word touches the caret, so the next one on the line is taken.
    Row("upper case next word", "", "a. |  bar", "ecUpperCase", "", "a.   BAR|");
    Row("upper case umlauts", "", "|äöü", "ecUpperCase", "", "ÄÖÜ|");
    // The sharp s becomes two letters, so the caret must be placed by the new length of the word,
    // not the old one.
    Row("upper case sharp s grows", "", "|straße x", "ecUpperCase", "", "STRASSE| x");
    Row("lower case word", "", "F|OO", "ecLowerCase", "", "foo|");
    Row("toggle case word", "", "a|Bc", "ecToggleCase", "", "AbC|");
    Row("title case word", "", "hE|LLO world", "ecTitleCase", "", "Hello| world");
    Row("title case selection", "", "{hello wORLD|", "ecTitleCase", "", "{Hello World|");
    // The selection has to grow from two to three characters to hold the same text.
    Row("upper case selection keeps it selected", "", "x{aß|y", "ecUpperCase", "", "x{ASS|y");
    Row("upper case block", "", "{ab|c", "ecUpperCaseBlock", "", "{AB|c");
    Row("upper case block without selection does nothing", "", "a|b", "ecUpperCaseBlock", "",
        "a|b");
    // The caret stays at the selection's start, so the block command also keeps its direction.
    Row("lower case block", "", "A|BC{", "ecLowerCaseBlock", "", "A|bc{");
    Row("toggle case block", "", "{aBä|", "ecToggleCaseBlock", "", "{AbÄ|");

    // ---- undo, clipboard ----
    Row("undo", "", "a|c", "ecChar ecUndo", "b", "a|c");
    Row("redo", "", "a|c", "ecChar ecUndo ecRedo", "b", "ab|c");
    Row("cut", "", "{ab|c", "ecCut", "", "|c");
    Row("cut and paste", "", "{ab|c", "ecCut ecLineEnd ecPaste", "", "cab|");
    Row("copy and paste", "", "{ab|c", "ecCopy ecLineEnd ecPaste", "", "abcab|");
    // ecRight drops the selection at its end, ecSelRight then selects "c", and the paste puts "ab"
    // in its place.
    Row("paste replaces the selection", "", "{ab|c", "ecCopy ecRight ecSelRight ecPaste", "",
        "abab|");
    Row("cut without selection does nothing", "", "a|b", "ecCut", "", "a|b");

    // ---- trailing blanks ----
    Row("trim when the caret leaves the edited line", "trim", "foo|\nbar", "ecChar ecDown", " ",
        "foo\nbar|");
    Row("no trim while the caret stays on the line", "trim", "foo|\nbar", "ecChar ecLeft", " ",
        "foo| \nbar");
    // The blanks were loaded, not typed, so leaving the line does not touch them.
    Row("no trim of a line not edited", "trim", "a  \nb|", "ecUp", "", "a|  \nb");
    Row("no trim without the option", "", "foo|\nbar", "ecChar ecDown", " ", "foo \nbar|");

    // ---- hooks and read-only ----
    Row("none", "", "a|b", "ecNone", "", "a|b");
    // The command is known but changes nothing in the editor itself, neither text nor caret.
    Row("auto completion is left to the program", "", "a|b", "ecAutoCompletion", "", "a|b");
    Row("context help is left to the program", "", "a|b", "ecContextHelp", "", "a|b");
    Row("read-only moves", "readonly", "a|b", "ecRight", "", "ab|");
}

void tst_uSynEditCommands::commands()
{
    QFETCH(QString, options);
    QFETCH(QString, before);
    QFETCH(QString, commands);
    QFETCH(QString, arg);
    QFETCH(QString, after);

    ApplyOptions(*m_ed, options);
    LoadMarked(*m_ed, before);
    // Checks that the marks are read back as written before a command runs; otherwise a slip in
    // the marking helpers would look like a fault of the command.
    QCOMPARE(Marked(*m_ed), before);
    // Comes after the loading, which has to change the text.
    m_ed->SetReadOnly(options.contains(QLatin1String("readonly")));
    Run(*m_ed, commands, arg);
    QCOMPARE(Marked(*m_ed), after);
}

// Lists commands that may change the text in several places or steps, such as the trim, the break
// and the indent of one ecLineBreak, and must still count as one for undo.
void tst_uSynEditCommands::undoRestoresInOneStep_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("arg");

    UndoRow("overwrite char", "overwrite", "a|bc", "ecChar", "x");
    UndoRow("char over a selection", "", "{ab|c", "ecChar", "x");
    UndoRow("char in virtual space", "virtual", "ab~~|", "ecChar", "x");
    UndoRow("string", "", "a|b", "ecString", "x\ny");
    UndoRow("line break with indent and trim", "indent,trim", "  ab  |cd", "ecLineBreak", "");
    UndoRow("insert line", "indent", "  ab|cd", "ecInsertLine", "");
    UndoRow("smart backspace", "spaces", "      |x", "ecDeleteLastChar", "");
    UndoRow("delete in virtual space", "virtual", "ab~~|\ncd", "ecDeleteChar", "");
    UndoRow("delete word", "", "f|oo bar", "ecDeleteWord", "");
    UndoRow("delete last word", "", "foo bar|", "ecDeleteLastWord", "");
    UndoRow("delete to line start", "", "ab|cd", "ecDeleteBOL", "");
    UndoRow("delete to line end", "", "ab|cd", "ecDeleteEOL", "");
    UndoRow("delete lines", "", "a{b\ncd|\nef", "ecDeleteLine", "");
    UndoRow("clear all", "", "a|b\ncd", "ecClearAll", "");
    UndoRow("cut", "", "{ab|c", "ecCut", "");
    // Pastes the two lines that the test puts on the clipboard, not the selected "ab".
    UndoRow("paste over a selection", "", "{ab|c", "ecPaste", "");
    UndoRow("block indent", "", "{a\nb\nc|", "ecBlockIndent", "");
    UndoRow("block unindent", "", "{\ta\n\tb|", "ecBlockUnindent", "");
    UndoRow("smart tab", "smarttabs", "foo     bar\n|", "ecTab", "");
    UndoRow("tab indents a block", "", "{a\nb|", "ecTab", "");
    UndoRow("shift tab", "", "\ta|", "ecShiftTab", "");
    UndoRow("upper case word", "", "|straße", "ecUpperCase", "");
    UndoRow("title case selection", "", "{a b c|", "ecTitleCase", "");
    UndoRow("toggle case block", "", "{aB|", "ecToggleCaseBlock", "");
}

void tst_uSynEditCommands::undoRestoresInOneStep()
{
    QFETCH(QString, options);
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, arg);

    // Set for each row, as the "cut" row puts its own text there.
    QApplication::clipboard()->setText(QStringLiteral("pasted\ntext"));
    ApplyOptions(*m_ed, options);
    LoadMarked(*m_ed, before);
    const QByteArray original = m_ed->TextUtf8();
    Run(*m_ed, command, arg);
    // Without this a command that does nothing would pass, since its text equals the original
    // anyway.
    QVERIFY2(m_ed->TextUtf8() != original, "the command changed nothing");
    m_ed->ExecuteCommand(ecUndo);
    QCOMPARE(m_ed->TextUtf8(), original);
    // An undo step left over would mean that the command made more than one, or that loading the
    // marked text left one behind.
    QVERIFY(!m_ed->CanUndo());
}

void tst_uSynEditCommands::readOnlyKeepsText_data()
{
    QTest::addColumn<QString>("command");
    // The identifier is both the row's name and its data, so a failure names the command.
    for (const char* ident : {"ecChar",
                              "ecString",
                              "ecImeStr",
                              "ecDeleteLastChar",
                              "ecDeleteChar",
                              "ecDeleteWord",
                              "ecDeleteLastWord",
                              "ecDeleteBOL",
                              "ecDeleteEOL",
                              "ecDeleteLine",
                              "ecClearAll",
                              "ecLineBreak",
                              "ecInsertLine",
                              "ecUndo",
                              "ecCut",
                              "ecPaste",
                              "ecBlockIndent",
                              "ecBlockUnindent",
                              "ecTab",
                              "ecShiftTab",
                              "ecUpperCase",
                              "ecLowerCase",
                              "ecToggleCase",
                              "ecTitleCase",
                              "ecUpperCaseBlock",
                              "ecLowerCaseBlock",
                              "ecToggleCaseBlock"})
        QTest::newRow(ident) << QString::fromLatin1(ident);
}

void tst_uSynEditCommands::readOnlyKeepsText()
{
    QFETCH(QString, command);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    LoadMarked(*m_ed, QStringLiteral("\tab{c d\n\tef|gh\n"));
    // Something to undo, which a read-only control must not undo either.
    m_ed->ExecuteCommand(ecLineEnd);
    // This typed "x" is the undo step that the "ecUndo" row must leave alone.
    m_ed->ExecuteCommand(ecChar, QLatin1Char('x'));
    // Taken after the typing: this is the state that must survive.
    const QByteArray text = m_ed->TextUtf8();
    m_ed->ExecuteCommand(ecSelLineStart);
    m_ed->SetReadOnly(true);
    // The argument is used by ecChar, ecString and ecImeStr; the other commands ignore it.
    Run(*m_ed, command, QStringLiteral("x"));
    QCOMPARE(m_ed->TextUtf8(), text);
}

void tst_uSynEditCommands::groupedTyping_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("afterOneUndo");

    const auto row = [](const char* name, const char* options, const char* before,
                        const char* commands, const char* afterOneUndo) {
        QTest::newRow(name) << QString(options) << QString(before) << QString(commands)
                            << QString::fromUtf8(afterOneUndo);
    };
    // The test types "abc" with three commands, so one undo takes back the "c".
    row("typing undone by character", "", "x|", "ecChar", "xab|");
    row("grouped typing undone at once", "group", "x|", "ecChar", "x|");
    // Two backspaces turn "xab" into "x", and one undo brings back the "a" alone.
    row("backspaces undone by character", "", "xab|", "ecDeleteLastChar ecDeleteLastChar", "xa|");
    row("grouped backspaces undone at once", "group", "xab|", "ecDeleteLastChar ecDeleteLastChar",
        "xab|");
    // "abc" is typed before and after the break, and the undo removes the second "abc" but not the
    // break.
    row("a line break ends a group", "group", "x|", "ecChar ecLineBreak ecChar", "xabc\n|");
}

void tst_uSynEditCommands::groupedTyping()
{
    QFETCH(QString, options);
    QFETCH(QString, before);
    QFETCH(QString, commands);
    QFETCH(QString, afterOneUndo);

    ApplyOptions(*m_ed, options);
    LoadMarked(*m_ed, before);
    Run(*m_ed, commands, QStringLiteral("abc"));
    m_ed->ExecuteCommand(ecUndo);
    // Compares the caret as well as the text, so undo must also put the caret back where the text
    // changed.
    QCOMPARE(Marked(*m_ed), afterOneUndo);
}

void tst_uSynEditCommands::columnBlock()
{
    LoadMarked(*m_ed, QStringLiteral("a|bcd\nefgh\nijkl"));
    Run(*m_ed, "ecColumnSelect ecSelDown ecSelDown ecSelRight ecSelRight", QString());
    QCOMPARE(m_ed->SelectionMode(), smColumn);
    // Scintilla ends every line of a block with a break, the last one included.
    QString block = m_ed->SelText();
    // The final break is not part of what is compared, so it is cut off where present.
    if (block.endsWith(QLatin1Char('\n')))
        block.chop(1);
    QCOMPARE(block, QStringLiteral("bc\nfg\njk"));

    // Copied and pasted, a block stays a block.
    Run(*m_ed, "ecCopy ecEditorTop ecPaste", QString());
    QCOMPARE(m_ed->Text(), QStringLiteral("bcabcd\nfgefgh\njkijkl"));
    // One undo has to take the pasted rows out of all three lines.
    m_ed->ExecuteCommand(ecUndo);
    QCOMPARE(m_ed->Text(), QStringLiteral("abcd\nefgh\nijkl"));

    // Deleting a block leaves the caret at its top left corner; typing goes there.
    LoadMarked(*m_ed, QStringLiteral("a|bcd\nefgh\nijkl"));
    Run(*m_ed, "ecColumnSelect ecSelDown ecSelDown ecSelRight ecSelRight ecDeleteChar ecChar",
        QStringLiteral("x"));
    // "bc", "fg" and "jk" are gone; the "x" goes into the first line alone.
    QCOMPARE(Marked(*m_ed), QStringLiteral("ax|d\neh\nil"));

    // A block reaches beyond short lines in virtual space.
    LoadMarked(*m_ed, QStringLiteral("ab|cd\ne\nijkl"));
    Run(*m_ed, "ecColumnSelect ecSelDown ecSelDown ecSelRight", QString());
    block = m_ed->SelText();
    if (block.endsWith(QLatin1Char('\n')))
        block.chop(1);
    QCOMPARE(block, QStringLiteral("c\n\nk"));
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{4, 3}));
}

// The selection mode is a setting of the editor, not part of the selection, so it has to outlive a
// block that ended.
void tst_uSynEditCommands::columnModeLastsUntilChanged()
{
    LoadMarked(*m_ed, QStringLiteral("|abcd\nefgh\nijkl"));
    m_ed->ExecuteCommand(ecColumnSelect);
    // A plain move ends the block but not the mode.
    Run(*m_ed, "ecSelRight ecSelDown ecDown ecSelRight", QString());
    QCOMPARE(m_ed->SelectionMode(), smColumn);
    Run(*m_ed, "ecSelDown", QString());
    QString block = m_ed->SelText();
    if (block.endsWith(QLatin1Char('\n')))
        block.chop(1);
    QCOMPARE(block, QStringLiteral("j"));

    m_ed->ExecuteCommand(ecNormalSelect);
    QCOMPARE(m_ed->SelectionMode(), smNormal);
    LoadMarked(*m_ed, QStringLiteral("a|bcd\nefgh\nijkl"));
    Run(*m_ed, "ecSelDown", QString());
    // The same move now selects running text, from behind the "a" over the break to behind the
    // "e".
    QCOMPARE(m_ed->SelText(), QStringLiteral("bcd\ne"));
}

void tst_uSynEditCommands::pagesAndScrolling_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("expectedPage"); // 0: a screen, 1: half a screen, 2: one less

    QTest::newRow("a page is a screen") << "" << 0;
    QTest::newRow("half page scroll") << "half" << 1;
    QTest::newRow("scroll by one less") << "oneless" << 2;
}

// Measures the screen height on the real widget and derives the expected page from it, so the test
// does not depend on font or window size.
void tst_uSynEditCommands::pagesAndScrolling()
{
    QFETCH(QString, options);
    QFETCH(int, expectedPage);

    // Keeps column 3 through all moves. With no other option the list starts with a comma, and
    // ApplyOptions skips the empty word.
    ApplyOptions(*m_ed, options + QLatin1String(",keepx"));
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("line %1\n").arg(i, 3, 10, QLatin1Char('0'));
    // Puts the caret mark behind "li" in the first line, which is column 3.
    LoadMarked(*m_ed, QLatin1String("li|") + text.mid(2));
    const int screen = static_cast<int>(m_ed->SendScintilla(S::SCI_LINESONSCREEN));
    QVERIFY(screen > 4);
    const int page = expectedPage == 0 ? screen : expectedPage == 1 ? screen / 2 : screen - 1;
    // Scintilla counts the first visible line from 0 and the caret's line from 1, so the first
    // visible line is top() + 1 and the last one top() + screen.
    const auto top = [this] {
        return static_cast<int>(m_ed->SendScintilla(S::SCI_GETFIRSTVISIBLELINE));
    };

    m_ed->ExecuteCommand(ecPageDown);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 1 + page}));
    // View and caret move by the same number of lines, so the caret keeps its place on the screen.
    QCOMPARE(top(), page);
    m_ed->ExecuteCommand(ecSelPageDown);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 1 + 2 * page}));
    // The selection begins where the caret stood before the second page.
    QCOMPARE(m_ed->BlockBegin(), (TBufferCoord{3, 1 + page}));
    m_ed->ExecuteCommand(ecPageUp);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 1 + page}));
    QVERIFY(!m_ed->SelAvail());

    m_ed->ExecuteCommand(ecPageBottom);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, top() + screen}));
    m_ed->ExecuteCommand(ecSelPageTop);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, top() + 1}));
    // The selection goes upwards here, so its end is the place the caret came from.
    QCOMPARE(m_ed->BlockEnd(), (TBufferCoord{3, top() + screen}));

    // Scrolling keeps the caret, unless its line would leave the view.
    m_ed->ExecuteCommand(ecDown);
    const TBufferCoord caret = m_ed->CaretXY();
    const int topBefore = top();
    m_ed->ExecuteCommand(ecScrollUp);
    QCOMPARE(top(), topBefore - 1);
    QCOMPARE(m_ed->CaretXY(), caret);
    m_ed->ExecuteCommand(ecScrollDown);
    m_ed->ExecuteCommand(ecScrollDown);
    m_ed->ExecuteCommand(ecScrollDown);
    // One line up and three down make two down in all.
    QCOMPARE(top(), topBefore + 2);
    // The caret's old line is now just above the view, so the caret was taken along to the first
    // visible line.
    QCOMPARE(m_ed->CaretY(), top() + 1);

    m_ed->ExecuteCommand(ecEditorBottom);
    m_ed->ExecuteCommand(ecPageDown);
    QCOMPARE(m_ed->CaretY(), 301);
}

void tst_uSynEditCommands::horizontalPagesAndScrolling()
{
    LoadMarked(*m_ed, QLatin1String("|") + QString(500, QLatin1Char('x')) + QLatin1String("\nab"));
    m_ed->ExecuteCommand(ecPageRight);
    // The width of a page is measured from the first move; the later steps must repeat it exactly,
    // while the limits below just rule out a single column or the whole line.
    const int page = m_ed->CaretX() - 1;
    QVERIFY2(page > 20 && page < 200, qPrintable(QString::number(page)));
    // The caret stays in the view.
    const long x = m_ed->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL,
                                       m_ed->SendScintilla(S::SCI_GETCURRENTPOS));
    QVERIFY(x > 0 && x < m_ed->viewport()->width());
    m_ed->ExecuteCommand(ecSelPageRight);
    QCOMPARE(m_ed->CaretX(), 1 + 2 * page);
    QCOMPARE(m_ed->BlockBegin(), (TBufferCoord{1 + page, 1}));
    m_ed->ExecuteCommand(ecPageLeft);
    QCOMPARE(m_ed->CaretX(), 1 + page);
    m_ed->ExecuteCommand(ecPageLeft);
    // The first of these two moves reaches column 1 and the second must stay there.
    m_ed->ExecuteCommand(ecPageLeft);
    QCOMPARE(m_ed->CaretX(), 1);

    // On a short line the page ends at the line end, or beyond it in virtual space.
    m_ed->SetCaretXY(TBufferCoord{1, 2});
    m_ed->ExecuteCommand(ecPageRight);
    // "ab" ends at column 3, long before a page is over.
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 2}));
    ApplyOptions(*m_ed, QStringLiteral("virtual"));
    m_ed->SetCaretXY(TBufferCoord{1, 2});
    m_ed->ExecuteCommand(ecPageRight);
    // With virtual space open, the full page counts although the line has two characters.
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{1 + page, 2}));

    // Horizontal scrolling moves the view only.
    m_ed->SetCaretXY(TBufferCoord{5, 1});
    const long offset = m_ed->SendScintilla(S::SCI_GETXOFFSET);
    m_ed->ExecuteCommand(ecScrollRight);
    m_ed->ExecuteCommand(ecScrollRight);
    QVERIFY(m_ed->SendScintilla(S::SCI_GETXOFFSET) > offset);
    m_ed->ExecuteCommand(ecScrollLeft);
    m_ed->ExecuteCommand(ecScrollLeft);
    // Steps to the left and right must be equal, or two each way would not lead back to the same
    // offset.
    QCOMPARE(m_ed->SendScintilla(S::SCI_GETXOFFSET), offset);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{5, 1}));
}

void tst_uSynEditCommands::bookmarks()
{
    LoadMarked(*m_ed, QStringLiteral("one\ntw|o\nthree"));
    TBufferCoord mark;
    m_ed->ExecuteCommand(ecSetMarker3);
    QVERIFY(m_ed->GetBookMark(3, mark));
    // A bookmark keeps the column along with the line.
    QCOMPARE(mark, (TBufferCoord{3, 2}));

    m_ed->ExecuteCommand(ecEditorBottom);
    m_ed->ExecuteCommand(ecGotoMarker3);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 2}));

    // Set again on another line, the bookmark moves there; on its own line, it goes away.
    m_ed->ExecuteCommand(ecEditorBottom);
    m_ed->ExecuteCommand(ecSetMarker3);
    QVERIFY(m_ed->GetBookMark(3, mark));
    QCOMPARE(mark, (TBufferCoord{6, 3}));
    // Moves to another column of the same line: the next command must remove the bookmark, since
    // the line decides and not the column.
    m_ed->ExecuteCommand(ecLineStart);
    m_ed->ExecuteCommand(ecSetMarker3);
    QVERIFY(!m_ed->GetBookMark(3, mark));
    // Going to a bookmark that is not set leaves the caret.
    m_ed->ExecuteCommand(ecGotoMarker3);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{1, 3}));

    // Without the bookmark keys both commands do nothing.
    m_ed->ExecuteCommand(ecSetMarker0);
    ApplyOptions(*m_ed, QStringLiteral("nobmkeys"));
    m_ed->ExecuteCommand(ecEditorTop);
    m_ed->ExecuteCommand(ecSetMarker5);
    QVERIFY(!m_ed->GetBookMark(5, mark));
    m_ed->ExecuteCommand(ecGotoMarker0);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{1, 1}));
}

void tst_uSynEditCommands::verticalMoveAfterTheCaretWasPlacedElsewhere()
{
    ApplyOptions(*m_ed, QStringLiteral("keepx"));
    LoadMarked(*m_ed, QStringLiteral("|abcdef\nabcdef\nabcdef"));
    // Makes the editor remember column 1 as its aim, the value that must be forgotten when the
    // caret is placed elsewhere.
    m_ed->ExecuteCommand(ecDown);
    // Placed by the program (or a click), the caret's column is where vertical moves aim.
    m_ed->SetCaretXY(TBufferCoord{5, 2});
    m_ed->ExecuteCommand(ecUp);
    // With the old aim the caret would be in column 1.
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{5, 1}));
    m_ed->SetCaretXY(TBufferCoord{3, 1});
    // The selecting move must follow the new column 3 as well, not the 5 of the move before.
    m_ed->ExecuteCommand(ecSelDown);
    QCOMPARE(m_ed->CaretXY(), (TBufferCoord{3, 2}));
}

void tst_uSynEditCommands::trimmingWaitsForTheCaretToLeave()
{
    ApplyOptions(*m_ed, QStringLiteral("trim"));
    LoadMarked(*m_ed, QStringLiteral("ab|\ncd"));
    Run(*m_ed, "ecChar", QStringLiteral(" x "));
    // The trailing blank stays while the caret is on the line, as more text may follow it.
    QCOMPARE(Marked(*m_ed), QStringLiteral("ab x |\ncd"));

    // The caret left the line by other means (a click): the next command trims it.
    m_ed->SetCaretXY(TBufferCoord{1, 2});
    m_ed->ExecuteCommand(ecRight);
    QCOMPARE(Marked(*m_ed), QStringLiteral("ab x\nc|d"));
    // Trimming is a step of its own: undo brings the blank back first.
    m_ed->ExecuteCommand(ecUndo);
    // The undo restores the blank and nothing else; the typed "x" is still there.
    QCOMPARE(m_ed->Text(), QStringLiteral("ab x \ncd"));

    // A change made outside the commands (search and replace, say) cancels the pending trim.
    LoadMarked(*m_ed, QStringLiteral("ab|\ncd"));
    Run(*m_ed, "ecChar", QStringLiteral(" "));
    m_ed->SetBlock(TBufferCoord{1, 2}, TBufferCoord{2, 2});
    m_ed->SetSelText(QStringLiteral("C"));
    m_ed->ExecuteCommand(ecUp);
    QCOMPARE(m_ed->Text(), QStringLiteral("ab \nCd"));
}

QTEST_MAIN(tst_uSynEditCommands)
#include "tst_uSynEditCommands.moc"
