// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keys/uSynEditEditing.h"

#include "core/keys/TSynCommandEvent.h"
#include "core/keys/uEditorCommands.h"
#include "editor/keys/TSynEditCommandState.h"
#include "editor/keys/uSynEditSelection.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/uSciMessage.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <iterator>

using S = QsciScintillaBase;

namespace {
// One undo step around the changes of a command, opened only when there is something to do
// (an empty step would still let "undo" look available).
class TUndoGroup
{
public:
    explicit TUndoGroup(ISynEditControl& editor, bool open = true) : m_editor(editor)
    {
        if (open)
            Open();
    }
    ~TUndoGroup()
    {
        if (m_open)
            Sci(m_editor, S::SCI_ENDUNDOACTION);
    }
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;

    void Open()
    {
        if (!m_open)
            Sci(m_editor, S::SCI_BEGINUNDOACTION);
        m_open = true;
    }
    bool IsOpen() const { return m_open; }

private:
    ISynEditControl& m_editor;
    bool m_open = false;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

enum TCharClass
{
    ccBlank,
    ccWord,
    ccOther
};

// Bytes from 0x80 on belong to words, as in Scintilla: runs of them never split a character.
TCharClass ClassOf(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (IsBlank(c))
        return ccBlank;
    if (u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
        c == '_')
        return ccWord;
    return ccOther;
}

// Display column after the given bytes of a line (tabs expanded, one column per character).
long ColumnAfter(const QByteArray& text, qsizetype length, int tabWidth)
{
    long col = 0;
    for (qsizetype i = 0; i < length && i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (text[i] == '\t')
            col = (col / tabWidth + 1) * tabWidth;
        else if ((u & 0xC0) != 0x80)
            ++col;
    }
    return col;
}

// Byte access and indent queries through Scintilla, so that a keystroke never copies a line
// (lines of a huge file may be megabytes long).
char ByteAt(const ISynEditControl& editor, long pos)
{
    return static_cast<char>(Sci(editor, S::SCI_GETCHARAT, pos));
}

long IndentPos(const ISynEditControl& editor, long line)
{
    return Sci(editor, S::SCI_GETLINEINDENTPOSITION, line);
}

bool LineBlank(const ISynEditControl& editor, long line)
{
    return IndentPos(editor, line) == LineEnd(editor, line);
}

long BlanksBefore(const ISynEditControl& editor, long pos, long lineStart)
{
    long p = pos;
    while (p > lineStart && IsBlank(ByteAt(editor, p - 1)))
        --p;
    return pos - p;
}

void DeleteRange(ISynEditControl& editor, long from, long to)
{
    if (to > from)
        Sci(editor, S::SCI_DELETERANGE, from, to - from);
}

// Inserts at a place, filling virtual space with blanks first; returns the end of the insert.
long InsertAt(ISynEditControl& editor, const TSciPos& at, const QByteArray& text)
{
    const QByteArray bytes = at.Virt > 0 ? QByteArray(at.Virt, ' ') + text : text;
    if (bytes.isEmpty())
        return at.Pos;
    // SCI_ADDTEXT takes a length (the text may hold NUL) and inserts at the caret.
    Sci(editor, S::SCI_SETEMPTYSELECTION, at.Pos);
    Sci(editor, S::SCI_ADDTEXT, long(bytes.size()), bytes.constData());
    return at.Pos + bytes.size();
}

void ReplaceRange(ISynEditControl& editor, long from, long to, const QByteArray& text)
{
    Sci(editor, S::SCI_SETTARGETRANGE, from, to);
    Sci(editor, S::SCI_REPLACETARGET, long(text.size()), text.constData());
}

// Removes the selected text; the caret ends where the selection began (for a column block,
// its top left corner).
void DeleteSelection(ISynEditControl& editor)
{
    const TSciSelection sel = CurrentSelection(editor);
    const QList<QPair<long, long>> ranges = SelectedRanges(editor);
    if (ranges.isEmpty())
        return;
    TSciPos caret{ranges.first().first, 0};
    long topLine = 0;
    long leftColumn = 0;
    if (sel.Shape == smColumn) {
        topLine = qMin(LineOf(editor, sel.Anchor.Pos), LineOf(editor, sel.Caret.Pos));
        leftColumn = qMin(ColumnOf(editor, sel.Anchor), ColumnOf(editor, sel.Caret));
    } else if (sel.Shape == smNormal && sel.Start().Pos == caret.Pos) {
        caret.Virt = sel.Start().Virt;
    }
    for (qsizetype i = ranges.size() - 1; i >= 0; --i)
        DeleteRange(editor, ranges[i].first, ranges[i].second);
    if (sel.Shape == smColumn)
        caret = PosAtColumn(editor, topLine, leftColumn,
                            VirtualSpaceAllowed(editor) || RectangularVirtualSpace(editor));
    PlaceCaret(editor, caret);
}

// Makes room for typed text: removes a selection, or reduces a column block without width to
// the caret. Returns the place to insert at.
TSciPos PrepareInsert(ISynEditControl& editor)
{
    if (HasSelectedText(editor))
        DeleteSelection(editor);
    else
        PlaceCaret(editor, CurrentSelection(editor).Caret);
    return CurrentSelection(editor).Caret;
}

QByteArray NormalizeBreaks(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.toUtf8();
}

// ---- typing -----------------------------------------------------------------------------------

void TypeText(ISynEditControl& editor, const QByteArray& bytes, bool singleChar)
{
    const bool overwrite = !editor.InsertMode();
    const bool hadSelection = HasSelectedText(editor);
    // Grouped undo lets Scintilla merge consecutive typing into one step.
    const bool coalesce =
        singleChar && !overwrite && !hadSelection && HasOption(editor, eoGroupUndo);
    TUndoGroup undo(editor, !coalesce);
    const TSciPos at = PrepareInsert(editor);
    if (overwrite && !hadSelection && at.Virt == 0 && !bytes.contains('\n')) {
        // Overwrite replaces as many characters as are typed, but never the line break.
        const long chars = QString::fromUtf8(bytes).toUcs4().size();
        DeleteRange(editor, at.Pos, CharsWithinLine(editor, at.Pos, chars));
    }
    PlaceCaret(editor, TSciPos{InsertAt(editor, at, bytes), 0});
}

// The indent a new line gets from the line broken at `breakPos`.
QByteArray IndentFor(ISynEditControl& editor, long line, long breakPos)
{
    if (!HasOption(editor, eoAutoIndent))
        return QByteArray();
    const long start = LineStart(editor, line);
    if (breakPos > start)
        return TextRange(editor, start, qMin(IndentPos(editor, line), breakPos));
    if (start != LineEnd(editor, line))
        return QByteArray(); // at column 1 of a line with text: the line moves down as it is
    // An empty line (blanks already trimmed) keeps the indent of the text above it.
    for (long l = line - 1; l >= 0; --l) {
        if (LineStart(editor, l) != LineEnd(editor, l))
            return TextRange(editor, LineStart(editor, l), IndentPos(editor, l));
    }
    return QByteArray();
}

// ecLineBreak (caret to the new line) and ecInsertLine (caret stays).
void LineBreak(ISynEditControl& editor, bool keepCaret)
{
    TUndoGroup undo(editor);
    const TSciPos at = PrepareInsert(editor);
    const long line = LineOf(editor, at.Pos);
    const long start = LineStart(editor, line);
    // Virtual space before the caret is not made real by a break.
    const long breakPos = at.Pos;
    const QByteArray indent = IndentFor(editor, line, breakPos);
    long insertPos = breakPos;
    if (!keepCaret && HasOption(editor, eoTrimTrailingSpaces)) {
        const long blanks = BlanksBefore(editor, breakPos, start);
        DeleteRange(editor, breakPos - blanks, breakPos);
        insertPos -= blanks;
    }
    const long end = InsertAt(editor, TSciPos{insertPos, 0}, '\n' + indent);
    PlaceCaret(editor, keepCaret ? at : TSciPos{end, 0});
}

// ---- deleting ---------------------------------------------------------------------------------

// The column Backspace goes back to inside leading blanks, or -1 for one character.
long BackspaceTarget(ISynEditControl& editor, const TSciPos& caret, long line)
{
    // Only inside the indent, right behind a blank.
    if (caret.Pos == LineStart(editor, line) || ByteAt(editor, caret.Pos - 1) != ' ' ||
        IndentPos(editor, line) < caret.Pos)
        return -1;
    const long col = ColumnOf(editor, caret);
    const int tabWidth = TabWidth(editor);
    if (HasOption(editor, eoSmartTabDelete)) {
        // Back to the indent of the nearest line above that is indented less.
        for (long l = line - 1; l >= 0; --l) {
            if (LineBlank(editor, l))
                continue;
            const long indent = Sci(editor, S::SCI_GETLINEINDENTATION, l);
            if (indent < col)
                return indent;
        }
        return 0;
    }
    if (HasOption(editor, eoTabsToSpaces))
        return ((col - 1) / tabWidth) * tabWidth;
    return -1;
}

void DeleteLastChar(ISynEditControl& editor)
{
    if (HasSelectedText(editor)) {
        TUndoGroup undo(editor);
        DeleteSelection(editor);
        return;
    }
    const TSciPos caret = CurrentSelection(editor).Caret;
    if (caret.Virt > 0) {
        // Beyond the line end there is nothing to delete: the caret steps back.
        PlaceCaret(editor, TSciPos{caret.Pos, caret.Virt - 1});
        return;
    }
    const long line = LineOf(editor, caret.Pos);
    const long start = LineStart(editor, line);
    if (caret.Pos == start) {
        if (line == 0) {
            PlaceCaret(editor, caret);
            return;
        }
        TUndoGroup undo(editor);
        const long joint = LineEnd(editor, line - 1);
        DeleteRange(editor, joint, start);
        PlaceCaret(editor, TSciPos{joint, 0});
        return;
    }
    const long target = BackspaceTarget(editor, caret, line);
    if (target < 0) {
        TUndoGroup undo(editor, !HasOption(editor, eoGroupUndo));
        const long from = PrevCharPos(editor, caret.Pos);
        DeleteRange(editor, from, caret.Pos);
        PlaceCaret(editor, TSciPos{from, 0});
        return;
    }
    TUndoGroup undo(editor);
    const long from = Sci(editor, S::SCI_FINDCOLUMN, line, target);
    // A tab may end beyond the stop: what is missing up to it is filled with blanks.
    const long pad = target - Sci(editor, S::SCI_GETCOLUMN, from);
    DeleteRange(editor, from, caret.Pos);
    const long end = InsertAt(editor, TSciPos{from, 0}, QByteArray(qMax(0L, pad), ' '));
    PlaceCaret(editor, TSciPos{end, 0});
}

// Joins the next line to the caret's line end (filling virtual space before the caret).
void JoinNextLine(ISynEditControl& editor, const TSciPos& caret)
{
    const long line = LineOf(editor, caret.Pos);
    if (line >= LastLine(editor)) {
        PlaceCaret(editor, caret);
        return;
    }
    TUndoGroup undo(editor);
    const long end = InsertAt(editor, TSciPos{LineEnd(editor, line), caret.Virt}, QByteArray());
    const long joint = caret.Virt > 0 ? end : LineEnd(editor, line);
    DeleteRange(editor, joint, LineStart(editor, line + 1));
    PlaceCaret(editor, TSciPos{joint, 0});
}

void DeleteChar(ISynEditControl& editor)
{
    if (HasSelectedText(editor)) {
        TUndoGroup undo(editor);
        DeleteSelection(editor);
        return;
    }
    const TSciPos caret = CurrentSelection(editor).Caret;
    const long line = LineOf(editor, caret.Pos);
    if (caret.Virt > 0 || caret.Pos == LineEnd(editor, line)) {
        JoinNextLine(editor, caret);
        return;
    }
    TUndoGroup undo(editor, !HasOption(editor, eoGroupUndo));
    DeleteRange(editor, caret.Pos, NextCharPos(editor, caret.Pos));
    PlaceCaret(editor, caret);
}

// Ctrl+T: the rest of the word (or run of other characters) at the caret and the blanks after.
void DeleteWord(ISynEditControl& editor)
{
    if (HasSelectedText(editor)) {
        TUndoGroup undo(editor);
        DeleteSelection(editor);
        return;
    }
    const TSciPos caret = CurrentSelection(editor).Caret;
    const long line = LineOf(editor, caret.Pos);
    const long end = LineEnd(editor, line);
    if (caret.Virt > 0 || caret.Pos == end) {
        JoinNextLine(editor, caret);
        return;
    }
    long p = caret.Pos;
    const TCharClass first = ClassOf(ByteAt(editor, p));
    if (first != ccBlank)
        while (p < end && ClassOf(ByteAt(editor, p)) == first)
            ++p;
    while (p < end && IsBlank(ByteAt(editor, p)))
        ++p;
    TUndoGroup undo(editor);
    DeleteRange(editor, caret.Pos, p);
    PlaceCaret(editor, TSciPos{caret.Pos, 0});
}

// Ctrl+Backspace: the blanks before the caret and the word (or run) before them.
void DeleteLastWord(ISynEditControl& editor)
{
    if (HasSelectedText(editor)) {
        TUndoGroup undo(editor);
        DeleteSelection(editor);
        return;
    }
    const TSciPos caret{CurrentSelection(editor).Caret.Pos, 0};
    const long line = LineOf(editor, caret.Pos);
    const long start = LineStart(editor, line);
    if (caret.Pos == start) {
        if (line == 0) {
            PlaceCaret(editor, caret);
            return;
        }
        TUndoGroup undo(editor);
        const long joint = LineEnd(editor, line - 1);
        DeleteRange(editor, joint, start);
        PlaceCaret(editor, TSciPos{joint, 0});
        return;
    }
    long p = caret.Pos - BlanksBefore(editor, caret.Pos, start);
    if (p > start) {
        const TCharClass cls = ClassOf(ByteAt(editor, p - 1));
        while (p > start && ClassOf(ByteAt(editor, p - 1)) == cls)
            --p;
    }
    TUndoGroup undo(editor);
    DeleteRange(editor, p, caret.Pos);
    PlaceCaret(editor, TSciPos{p, 0});
}

void DeleteToLineEdge(ISynEditControl& editor, bool toStart)
{
    if (HasSelectedText(editor)) {
        TUndoGroup undo(editor);
        DeleteSelection(editor);
        return;
    }
    const TSciPos caret = CurrentSelection(editor).Caret;
    const long line = LineOf(editor, caret.Pos);
    const long from = toStart ? LineStart(editor, line) : caret.Pos;
    const long to = toStart ? caret.Pos : LineEnd(editor, line);
    TUndoGroup undo(editor, to > from);
    DeleteRange(editor, from, to);
    PlaceCaret(editor, toStart ? TSciPos{from, 0} : caret);
}

void DeleteLines(ISynEditControl& editor)
{
    long first = 0;
    long last = 0;
    SelectedLines(editor, first, last);
    const long lastLine = LastLine(editor);
    // The empty line after a final line break is no line of text: nothing to delete there.
    if (first == last && last == lastLine && last > 0 &&
        LineStart(editor, last) == DocLength(editor))
        return;
    long from = LineStart(editor, first);
    long to = DocLength(editor);
    if (last < lastLine)
        to = LineStart(editor, last + 1);
    else if (first > 0)
        from = LineEnd(editor, first - 1);
    TUndoGroup undo(editor, to > from);
    DeleteRange(editor, from, to);
    PlaceCaret(editor, TSciPos{LineStart(editor, qMin(first, LastLine(editor))), 0});
}

// ---- indenting --------------------------------------------------------------------------------

QByteArray IndentUnit(const ISynEditControl& editor)
{
    return HasOption(editor, eoTabsToSpaces) ? QByteArray(TabWidth(editor), ' ') : QByteArray("\t");
}

// Indents or unindents the lines a block command works on. `change` returns the bytes added
// at (positive) or removed from (negative) the start of a line. The selection keeps its text:
// its ends move with their lines' text, except that an end at a line start stays there, so
// that a selection of whole lines covers their new indent too.
void ReindentLines(ISynEditControl& editor, const std::function<long(long line)>& change)
{
    long first = 0;
    long last = 0;
    SelectedLines(editor, first, last);
    const TSciSelection sel = CurrentSelection(editor);
    const bool hadSelection = HasSelectedText(editor);
    TLinePos anchor = ToLinePos(editor, sel.Anchor);
    TLinePos caret = ToLinePos(editor, sel.Caret);
    TUndoGroup undo(editor, false);
    for (long line = last; line >= first; --line) {
        const long start = LineStart(editor, line);
        const long delta = change(line);
        if (delta == 0)
            continue;
        undo.Open();
        if (delta > 0) {
            const QByteArray unit = IndentUnit(editor);
            // Inserted without moving the caret; the selection is placed again below.
            Sci(editor, S::SCI_INSERTTEXT, start, unit.constData());
        } else {
            DeleteRange(editor, start, start - delta);
        }
        for (TLinePos* end : {&anchor, &caret}) {
            // A plain caret at the line start moves along with its text.
            if (end->Line == line && (end->Offset > 0 || !hadSelection))
                end->Offset = qMax(0L, end->Offset + delta);
        }
    }
    if (!undo.IsOpen())
        return;
    if (hadSelection || sel.Shape == smLine)
        ApplySelection(editor, FromLinePos(editor, anchor), FromLinePos(editor, caret), sel.Shape);
    else
        PlaceCaret(editor, FromLinePos(editor, caret));
}

void BlockIndent(ISynEditControl& editor)
{
    const long size = IndentUnit(editor).size();
    // Empty lines stay empty rather than gain trailing blanks.
    ReindentLines(editor, [&](long line) {
        return LineStart(editor, line) == LineEnd(editor, line) ? 0 : size;
    });
}

void BlockUnindent(ISynEditControl& editor)
{
    const int tabWidth = TabWidth(editor);
    ReindentLines(editor, [&](long line) {
        // Each blank takes a column at least: the first tab width of bytes holds the level.
        const long start = LineStart(editor, line);
        const QByteArray text =
            TextRange(editor, start, qMin(LineEnd(editor, line), start + tabWidth));
        // One level: a tab, or blanks up to one tab width.
        qsizetype n = 0;
        while (n < text.size() && IsBlank(text[n]) &&
               ColumnAfter(text, n + 1, tabWidth) <= tabWidth)
            ++n;
        return -static_cast<long>(n);
    });
}

bool SpansLines(ISynEditControl& editor)
{
    const TSciSelection sel = CurrentSelection(editor);
    return sel.Shape == smLine || LineOf(editor, sel.Start().Pos) != LineOf(editor, sel.End().Pos);
}

// Smart tabs: the column of the next word start in the nearest line above that has text, or -1.
long SmartTabColumn(ISynEditControl& editor, long line, long column)
{
    const int tabWidth = TabWidth(editor);
    for (long l = line - 1; l >= 0; --l) {
        if (LineBlank(editor, l))
            continue;
        const long start = LineStart(editor, l);
        // From the character at the caret's column on; a word start further out than a
        // screen of lines is far enough to give up.
        long from = Sci(editor, S::SCI_FINDCOLUMN, l, column);
        if (from > start)
            from = PrevCharPos(editor, from);
        const QByteArray text = TextRange(editor, from, qMin(LineEnd(editor, l), from + 65536));
        long col = Sci(editor, S::SCI_GETCOLUMN, from);
        bool blankBefore = from > start && IsBlank(ByteAt(editor, from - 1));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto u = static_cast<unsigned char>(text[i]);
            if ((u & 0xC0) == 0x80)
                continue;
            const bool blank = IsBlank(text[i]);
            if (blankBefore && !blank && col > column)
                return col;
            col = text[i] == '\t' ? (col / tabWidth + 1) * tabWidth : col + 1;
            blankBefore = blank;
        }
        return -1;
    }
    return -1;
}

void Tab(ISynEditControl& editor)
{
    if (HasSelectedText(editor) && SpansLines(editor)) {
        BlockIndent(editor);
        return;
    }
    TUndoGroup undo(editor);
    const TSciPos at = PrepareInsert(editor);
    const long line = LineOf(editor, at.Pos);
    const long column = ColumnOf(editor, at);
    const int tabWidth = TabWidth(editor);
    long target = HasOption(editor, eoSmartTabs) ? SmartTabColumn(editor, line, column) : -1;
    if (target < 0)
        target = (column / tabWidth + 1) * tabWidth;
    // The fill starts at the real caret, so that virtual space becomes part of it.
    const QByteArray fill = Whitespace(ColumnOf(editor, TSciPos{at.Pos, 0}), target, tabWidth,
                                       !HasOption(editor, eoTabsToSpaces));
    PlaceCaret(editor, TSciPos{InsertAt(editor, TSciPos{at.Pos, 0}, fill), 0});
}

// ---- case -------------------------------------------------------------------------------------

enum TCaseChange
{
    ccUpper,
    ccLower,
    ccToggle,
    ccTitle
};

bool IsWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || c == '_' || c == '\'' || c == 0x2019;
}

QString ChangeCaseOf(const QString& text, TCaseChange change)
{
    switch (change) {
    case ccUpper:
        return text.toUpper();
    case ccLower:
        return text.toLower();
    case ccToggle:
    case ccTitle:
        break;
    }
    QString result;
    result.reserve(text.size());
    char32_t previous = ' ';
    for (char32_t c : text.toUcs4()) {
        char32_t mapped = c;
        if (change == ccToggle)
            mapped = QChar::isUpper(c)   ? QChar::toLower(c)
                     : QChar::isLower(c) ? QChar::toUpper(c)
                                         : c;
        else
            mapped = IsWordChar(previous) ? QChar::toLower(c) : QChar::toTitleCase(c);
        result += QString::fromUcs4(&mapped, 1);
        previous = c;
    }
    return result;
}

// Text that is not valid UTF-8 (a binary file) is changed byte by byte in ASCII only, so that
// no byte is lost to a replacement character.
QByteArray ChangeCaseOf(const QByteArray& bytes, TCaseChange change)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return ChangeCaseOf(text, change).toUtf8();
    QByteArray result = bytes;
    bool wordBefore = false;
    for (char& c : result) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        const bool isLower = c >= 'a' && c <= 'z';
        const bool toUpper = change == ccUpper || (change == ccToggle && isLower) ||
                             (change == ccTitle && !wordBefore);
        if (isLower && toUpper)
            c = static_cast<char>(c - 'a' + 'A');
        else if (isUpper && !toUpper)
            c = static_cast<char>(c - 'A' + 'a');
        wordBefore = ClassOf(c) == ccWord;
    }
    return result;
}

void ChangeSelectionCase(ISynEditControl& editor, TCaseChange change)
{
    const TSciSelection sel = CurrentSelection(editor);
    const TLinePos anchor = ToLinePos(editor, sel.Anchor);
    const TLinePos caret = ToLinePos(editor, sel.Caret);
    const QList<QPair<long, long>> ranges = SelectedRanges(editor);
    TUndoGroup undo(editor, false);
    long delta = 0;
    for (qsizetype i = ranges.size() - 1; i >= 0; --i) {
        const QByteArray text = TextRange(editor, ranges[i].first, ranges[i].second);
        const QByteArray changed = ChangeCaseOf(text, change);
        if (changed == text)
            continue;
        undo.Open();
        ReplaceRange(editor, ranges[i].first, ranges[i].second, changed);
        delta += changed.size() - text.size();
    }
    // The same text stays selected; full case mapping may have changed its length ("ß").
    if (sel.Shape == smNormal) {
        const bool caretAtEnd = sel.Anchor < sel.Caret;
        TSciPos start = sel.Start();
        TSciPos end = sel.End();
        end.Pos += delta;
        ApplySelection(editor, caretAtEnd ? start : end, caretAtEnd ? end : start, smNormal);
    } else {
        ApplySelection(editor, FromLinePos(editor, anchor), FromLinePos(editor, caret), sel.Shape);
    }
}

// The word the caret is in or right behind, else the next word on the line; the caret ends
// behind it, so that repeating the command walks through the words.
void ChangeWordCase(ISynEditControl& editor, TCaseChange change)
{
    const TSciPos caret = CurrentSelection(editor).Caret;
    if (caret.Virt > 0)
        return;
    const long line = LineOf(editor, caret.Pos);
    const long start = LineStart(editor, line);
    const long end = LineEnd(editor, line);
    const auto word = [&](long p) {
        return p >= start && p < end && ClassOf(ByteAt(editor, p)) == ccWord;
    };
    long from = caret.Pos;
    if (!word(from) && !word(from - 1)) {
        while (from < end && !word(from))
            ++from;
        if (from == end)
            return;
    }
    while (word(from - 1))
        --from;
    long to = qMax(from, caret.Pos);
    while (word(to))
        ++to;
    const QByteArray original = TextRange(editor, from, to);
    const QByteArray changed = ChangeCaseOf(original, change);
    TUndoGroup undo(editor, changed != original);
    if (changed != original)
        ReplaceRange(editor, from, to, changed);
    PlaceCaret(editor, TSciPos{from + changed.size(), 0});
}

void ChangeCase(ISynEditControl& editor, TCaseChange change, bool selectionOnly)
{
    if (HasSelectedText(editor))
        ChangeSelectionCase(editor, change);
    else if (!selectionOnly)
        ChangeWordCase(editor, change);
}

// ---- clipboard and undo -----------------------------------------------------------------------

void Copy(ISynEditControl& editor)
{
    if (HasSelectedText(editor))
        Sci(editor, S::SCI_COPY);
}

void Cut(ISynEditControl& editor)
{
    if (!HasSelectedText(editor))
        return;
    Sci(editor, S::SCI_COPY);
    TUndoGroup undo(editor);
    DeleteSelection(editor);
}

void Paste(ISynEditControl& editor)
{
    // An empty clipboard must not cost the selection.
    if (!Sci(editor, S::SCI_CANPASTE) || QGuiApplication::clipboard()->text().isEmpty())
        return;
    TUndoGroup undo(editor);
    // A column block is removed first; Scintilla then pastes a copied block as a block again.
    PrepareInsert(editor);
    Sci(editor, S::SCI_PASTE);
}

void UndoRedo(ISynEditControl& editor, bool undo)
{
    if (undo ? editor.CanUndo() : editor.CanRedo())
        Sci(editor, undo ? S::SCI_UNDO : S::SCI_REDO);
}

void TypeCharCommand(ISynEditControl& editor, const TSynCommandEvent& event)
{
    TSynEditCommandState& state = editor.CommandState();
    QChar ch = event.Char;
    QString text;
    // A character beyond the BMP arrives in two halves; only the pair is a character.
    if (ch.isHighSurrogate()) {
        state.PendingHighSurrogate = ch;
        return;
    }
    if (ch.isLowSurrogate()) {
        if (state.PendingHighSurrogate.isNull())
            return;
        text = QString(state.PendingHighSurrogate) + ch;
    } else {
        text = QString(ch);
    }
    state.PendingHighSurrogate = QChar();
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
        LineBreak(editor, false);
        return;
    }
    // Other control characters are no text to type (a tab is).
    if (ch.isNull() || (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) || ch.unicode() == 0x7F)
        return;
    TypeText(editor, text.toUtf8(), true);
}

void TypeStringCommand(ISynEditControl& editor, const TSynCommandEvent& event)
{
    const QByteArray bytes = NormalizeBreaks(event.Data.toString());
    if (!bytes.isEmpty())
        TypeText(editor, bytes, false);
}

void ClearAll(ISynEditControl& editor)
{
    TUndoGroup undo(editor, DocLength(editor) > 0);
    DeleteRange(editor, 0, DocLength(editor));
    PlaceCaret(editor, TSciPos{0, 0});
}

// The commands of this unit and what carries each out.
struct TEditingHandler
{
    int Command;
    void (*Run)(ISynEditControl& editor, const TSynCommandEvent& event);
};

#define JEX_EDIT(call) [](ISynEditControl& editor, const TSynCommandEvent&) { call; }
const TEditingHandler kEditingHandlers[] = {
    {ecChar, TypeCharCommand},
    {ecString, TypeStringCommand},
    {ecImeStr, TypeStringCommand},
    {ecDeleteLastChar, JEX_EDIT(DeleteLastChar(editor))},
    {ecDeleteChar, JEX_EDIT(DeleteChar(editor))},
    {ecDeleteWord, JEX_EDIT(DeleteWord(editor))},
    {ecDeleteLastWord, JEX_EDIT(DeleteLastWord(editor))},
    {ecDeleteBOL, JEX_EDIT(DeleteToLineEdge(editor, true))},
    {ecDeleteEOL, JEX_EDIT(DeleteToLineEdge(editor, false))},
    {ecDeleteLine, JEX_EDIT(DeleteLines(editor))},
    {ecClearAll, JEX_EDIT(ClearAll(editor))},
    {ecLineBreak, JEX_EDIT(LineBreak(editor, false))},
    {ecInsertLine, JEX_EDIT(LineBreak(editor, true))},
    {ecUndo, JEX_EDIT(UndoRedo(editor, true))},
    {ecRedo, JEX_EDIT(UndoRedo(editor, false))},
    {ecCut, JEX_EDIT(Cut(editor))},
    {ecCopy, JEX_EDIT(Copy(editor))},
    {ecPaste, JEX_EDIT(Paste(editor))},
    {ecBlockIndent, JEX_EDIT(BlockIndent(editor))},
    {ecBlockUnindent, JEX_EDIT(BlockUnindent(editor))},
    {ecShiftTab, JEX_EDIT(BlockUnindent(editor))},
    {ecTab, JEX_EDIT(Tab(editor))},
    {ecUpperCase, JEX_EDIT(ChangeCase(editor, ccUpper, false))},
    {ecLowerCase, JEX_EDIT(ChangeCase(editor, ccLower, false))},
    {ecToggleCase, JEX_EDIT(ChangeCase(editor, ccToggle, false))},
    {ecTitleCase, JEX_EDIT(ChangeCase(editor, ccTitle, false))},
    {ecUpperCaseBlock, JEX_EDIT(ChangeCase(editor, ccUpper, true))},
    {ecLowerCaseBlock, JEX_EDIT(ChangeCase(editor, ccLower, true))},
    {ecToggleCaseBlock, JEX_EDIT(ChangeCase(editor, ccToggle, true))},
};
#undef JEX_EDIT
} // namespace

void TrimTrailingBlanks(ISynEditControl& editor, long line)
{
    if (editor.ReadOnly() || line < 0 || line > LastLine(editor))
        return;
    const long end = LineEnd(editor, line);
    const long blanks = BlanksBefore(editor, end, LineStart(editor, line));
    if (blanks == 0)
        return;
    TUndoGroup undo(editor);
    DeleteRange(editor, end - blanks, end);
}

bool ExecuteEditingCommand(ISynEditControl& editor, const TSynCommandEvent& event)
{
    const auto* handler =
        std::find_if(std::begin(kEditingHandlers), std::end(kEditingHandlers),
                     [&event](const TEditingHandler& h) { return h.Command == event.Command; });
    if (handler == std::end(kEditingHandlers))
        return false;
    if (!EditorCommandChangesText(event.Command) || !editor.ReadOnly())
        handler->Run(editor, event);
    return true;
}
