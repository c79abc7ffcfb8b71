// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TJexCompletionProposal.h"

#include "core/keys/uEditorCommands.h"
#include "core/languages/TJexAutoComplete.h"
#include "editor/document/TSynEdit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Shows a popup of names that start with the word before the editor's caret. Execute reads that
// word, filters the rows, sizes and places the window and gives the list the focus. From then on
// HandleKey sends typed characters on to the editor and keeps m_currentString in step with them,
// so that Filter can narrow the rows without rereading the line. Choose reads the word from the
// editor again, replaces it with the selected insert text and emits AfterCodeCompletion.
constexpr int kInsertTextRole = Qt::UserRole;

QString InsertTextOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kInsertTextRole).toString() : QString();
}

// The word before the caret: its first column (1-based) and its text.
QString WordBeforeCaret(const TSynEdit& editor, int& startColumn)
{
    const TBufferCoord caret = editor.CaretXY();
    const QString line = editor.LineText(caret.Line);
    // Caret columns count from 1, string indexes from 0. With the caret in column 5 of "  fo" the
    // index is 4; a word start of 2 gives start column 3 and the word "fo".
    const qsizetype index = caret.Char - 1;
    // The caret may stand beyond the end of the line. The word is then empty and starts at the
    // caret, so a replacement becomes a plain insertion there.
    if (index > line.size()) {
        startColumn = caret.Char;
        return QString();
    }
    const qsizetype start = TJexAutoComplete::WordStart(line, index);
    startColumn = static_cast<int>(start) + 1;
    return line.mid(start, index - start);
}
} // namespace

TJexCompletionProposal::TJexCompletionProposal(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameStyle(QFrame::NoFrame);
    layout->addWidget(m_list);
    setFocusProxy(m_list);
    // The list has the focus, not this frame, so its key presses must be caught here before the
    // list handles them itself.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Choose works on the current item, so the double-clicked one is made current first.
        m_list->setCurrentItem(item);
        Choose();
    });
}

void TJexCompletionProposal::ClearList()
{
    m_list->clear();
}

void TJexCompletionProposal::AddItem(const QString& displayText, const QString& insertText)
{
    // Only the first separator splits: "for", a tab and "loop" give index 3, so column 0 takes the
    // 3 characters before it and column 1 all from index 4. Without a separator the whole text
    // goes into the first column.
    const qsizetype split = displayText.indexOf(QChar(ColumnSeparator));
    // Creating the item with the list as parent appends it and hands over ownership; ClearList
    // deletes it.
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(0, split < 0 ? displayText : displayText.left(split));
    item->setText(1, split < 0 ? QString() : displayText.mid(split + 1));
    QFont bold = m_list->font();
    bold.setBold(true);
    item->setFont(1, bold);
    item->setData(0, kInsertTextRole, insertText);
}

int TJexCompletionProposal::ItemCount() const
{
    return m_list->topLevelItemCount();
}

void TJexCompletionProposal::SetColumnWidthText(const QString& text)
{
    m_columnWidthText = text;
}

void TJexCompletionProposal::SetEditor(TSynEdit* editor)
{
    // An open list was filtered by a word in the former editor, so it is closed when the editor
    // changes.
    if (editor != m_editor && isVisible())
        hide();
    m_editor = editor;
}

TSynEdit* TJexCompletionProposal::Editor() const
{
    return m_editor.data();
}

bool TJexCompletionProposal::Execute()
{
    if (!m_editor || ItemCount() == 0)
        return false;
    int startColumn = 0;
    m_currentString = WordBeforeCaret(*m_editor, startColumn);
    // Filtering comes before anything is shown, so a word without a match opens no empty window.
    if (!Filter())
        return false;
    const QFontMetrics metrics(m_list->font());
    QFont bold = m_list->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int descriptionWidth = 0;
    // Hidden items are measured too, so the width does not depend on the word typed so far. Bold
    // metrics are used because AddItem sets the description in bold.
    for (int i = 0; i < ItemCount(); ++i)
        descriptionWidth =
            qMax(descriptionWidth, boldMetrics.horizontalAdvance(m_list->topLevelItem(i)->text(1)));
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    const int nameWidth = metrics.horizontalAdvance(m_columnWidthText) + padding;
    m_list->setColumnWidth(0, nameWidth);
    const int rowHeight = qMax(m_list->sizeHintForRow(0), metrics.height());
    // Name 80, description 200, padding 20 and scroll bar 16 give 316 pixels; sums below 150 or
    // above 600 are brought to those limits.
    const int width = qBound(150,
                             nameWidth + descriptionWidth + padding +
                                 m_list->verticalScrollBar()->sizeHint().width(),
                             600);
    // Six rows of 18 pixels with a frame of 1 give 108 + 2 + 4 = 114. The size must be set before
    // PlaceAtCaret, which calculates with width() and height().
    resize(width, VisibleLines * rowHeight + 2 * lineWidth() + 4);
    PlaceAtCaret();
    show();
    raise();
    m_list->setFocus();
    return true;
}

void TJexCompletionProposal::PlaceAtCaret()
{
    TSynEdit& syn = *m_editor;
    const QRect caret = syn.CaretRect();
    const int lineHeight = caret.height();
    // The caret rectangle is in viewport coordinates; one line height is added so that the list
    // starts just below the caret's line.
    QPoint topLeft = syn.viewport()->mapToGlobal(caret.topLeft() + QPoint(0, lineHeight));
    // Above the line when there is no room below it.
    if (const QScreen* screen = syn.screen()) {
        const QRect area = screen->availableGeometry();
        // With a line height of 18 and a list height of 114, a top of 1000 that does not fit
        // becomes 1000 - 18 - 114 = 868, which puts the list's lower edge at the top of the
        // caret's line.
        if (topLeft.y() + height() > area.bottom())
            topLeft.setY(topLeft.y() - lineHeight - height());
        topLeft.setX(qMin(topLeft.x(), area.right() - width()));
    }
    move(topLeft);
}

QStringList TJexCompletionProposal::ShownItems() const
{
    QStringList items;
    for (int i = 0; i < ItemCount(); ++i)
        if (!m_list->topLevelItem(i)->isHidden())
            items << InsertTextOf(m_list->topLevelItem(i));
    return items;
}

QString TJexCompletionProposal::SelectedItem() const
{
    QTreeWidgetItem* item = m_list->currentItem();
    // When a filter matches nothing, the current item can be a hidden one; it counts as no
    // selection.
    return item && !item->isHidden() ? InsertTextOf(item) : QString();
}

bool TJexCompletionProposal::Filter()
{
    QTreeWidgetItem* best = nullptr;
    QTreeWidgetItem* sameCase = nullptr;
    // Rows are hidden, not removed, so a shorter word can bring them back. An empty word matches
    // every row. The first match is selected unless a later one also agrees in letter case: for
    // "f", "for" wins over an earlier "File".
    for (int i = 0; i < ItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const QString name = InsertTextOf(item);
        const bool shown = name.startsWith(m_currentString, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (!shown)
            continue;
        if (!best)
            best = item;
        if (!sameCase && name.startsWith(m_currentString, Qt::CaseSensitive))
            sameCase = item;
    }
    if (sameCase)
        best = sameCase;
    if (best) {
        m_list->setCurrentItem(best);
        m_list->scrollToItem(best);
    }
    return best != nullptr;
}

void TJexCompletionProposal::Choose()
{
    const QString value = SelectedItem();
    hide();
    if (!m_editor || value.isEmpty())
        return;
    TSynEdit& syn = *m_editor;
    if (syn.ReadOnly())
        return;
    int startColumn = 0;
    // The word's start is taken from the editor anew rather than derived from m_currentString, so
    // the block covers exactly the text now before the caret.
    WordBeforeCaret(syn, startColumn);
    const TBufferCoord caret = syn.CaretXY();
    syn.SetBlock(TBufferCoord{startColumn, caret.Line}, caret);
    syn.SetSelText(value);
    // Emitted last, so a receiver finds the inserted value already in the editor.
    emit AfterCodeCompletion(value);
}

void TJexCompletionProposal::Cancel()
{
    hide();
}

// True means the key is used up; false lets the list itself handle it, which is how the movement
// keys work.
bool TJexCompletionProposal::HandleKey(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        Cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        Choose();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    case Qt::Key_Backspace:
        // The editor loses its character even when the word is already empty; only then does the
        // list close. From "f", the first Backspace shows all items and the second closes the
        // list.
        if (m_editor)
            m_editor->ExecuteCommand(ecDeleteLastChar);
        if (m_currentString.isEmpty()) {
            Cancel();
        } else {
            m_currentString.chop(1);
            // The result can be ignored: whatever started with the longer word also starts with
            // the shorter one.
            Filter();
        }
        return true;
    default:
        break;
    }
    // Shift and the keypad flag are masked out so that capitals and keypad digits count as typing,
    // while other modifiers do not.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = e->text();
    if (mods != Qt::NoModifier || text.isEmpty() || !text.at(0).isPrint()) {
        // Modifier keys alone keep the list; any other key closes it.
        if (e->key() != Qt::Key_Shift && e->key() != Qt::Key_Control && e->key() != Qt::Key_Alt &&
            e->key() != Qt::Key_Meta && e->key() != Qt::Key_AltGr)
            Cancel();
        return true;
    }
    if (!m_editor) {
        Cancel();
        return true;
    }
    // A character that ends a word ends the choice; it is typed as usual.
    if (TJexAutoComplete::IsWordDelimiter(text.at(0))) {
        Cancel();
        m_editor->TypeText(text);
        return true;
    }
    m_editor->TypeText(text);
    // The word grows by the same text the editor receives, which keeps the two in step. When no
    // item fits any longer, the list closes but the typed text stays.
    m_currentString += text;
    if (!Filter())
        Cancel();
    return true;
}

void TJexCompletionProposal::keyPressEvent(QKeyEvent* e)
{
    // Serves keys that reach the frame itself. A forwarded key passes eventFilter and HandleKey a
    // second time, which is harmless because the keys answered with false change nothing there.
    if (!HandleKey(e))
        QCoreApplication::sendEvent(m_list, e);
}

bool TJexCompletionProposal::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true for a used key also keeps the list from starting its own keyboard search with
    // the typed letters.
    if (watched == m_list && e->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent*>(e));
    return QFrame::eventFilter(watched, e);
}
