// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/TSynEdit.h"

#include "core/document/uTextFile.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "editor/keys/TSynEditCommandState.h"
#include "editor/keys/uSynEditCommands.h"
#include "editor/keys/uSynEditSelection.h"
#include "editor/search/uSynEditBookmarks.h"
#include "editor/settings/TSynEditOptionsHook.h"
#include "editor/settings/uSynEditOptions.h"
#include "editor/util/uSciColor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>

#include <cstddef>
#include <cstring>

// The document loader of Scintilla (its header is not installed with QScintilla). It must
// have external linkage: inside an anonymous namespace the compiler sees that no class of this
// file implements it and turns the calls into calls of the pure virtual functions.
class ISciLoader
{
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~ISciLoader() = default;
};

namespace {
// QScintilla's accessibility bridge counts characters from the start of the document on every
// change and caret move, which makes a huge document unusable. A plain widget interface keeps
// the control accessible as a widget without that cost.
QAccessibleInterface* PlainAccessibleFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->inherits("QsciScintillaBase"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
    return nullptr;
}

void InstallAccessibleFactory()
{
    // Installed after QScintilla's own (made with the first control), so that it is asked
    // first: later factories take precedence.
    static const bool installed = [] {
        QAccessible::installFactory(PlainAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QStringList LocalFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}
} // namespace

TSynEdit::TSynEdit(QWidget* parent) : QsciScintilla(parent)
{
    InstallAccessibleFactory();
    qRegisterMetaType<TBufferCoord>();
    m_optionsHook = new TSynEditOptionsHook(*this);
    SetupScintilla();
    SetEditorOptions(m_options);
    UpdateStatus(scAll);
}

TSynEdit::~TSynEdit() = default;

void TSynEdit::SetupScintilla()
{
    setUtf8(true);
    ClearScintillaKeys();

    // Only the "before" modification events: the "performed" ones drive QScintilla's costly
    // bookkeeping. Changes are tracked here and reported once per event-loop turn.
    connect(
        this, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int position, int type, const char* text, int length, int, int, int, int, int, int) {
            if (type & SC_MOD_BEFOREINSERT) {
                m_styler.BeforeInsert(position, length);
                m_spellMarker.BeforeInsert(position, length, text);
            } else if (type & SC_MOD_BEFOREDELETE) {
                m_styler.BeforeDelete(position, length);
                m_spellMarker.BeforeDelete(position, length);
            }
            OnModified(type);
        });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { m_styler.StyleNeeded(position); });
    m_styler.SetProgressHandler([this](int percent) {
        if (percent >= 100)
            UpdateBracketMatch(); // the bracket at the caret may now be known as code
        m_spellMarker.StylingProgress(percent);
        emit StylingProgress(percent);
    });
    // While slices run, a request would style one more slice at once; the marker waits for
    // them instead.
    m_spellMarker.SetStyleHandler([this](long endPos) {
        if (!m_styler.Styling())
            m_styler.StyleNeeded(endPos);
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int updated) { OnUpdateUI(updated); });
    connect(this, &QsciScintillaBase::SCN_PAINTED, this, [this] { m_spellMarker.Painted(); });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this,
            [this] { UpdateStatus(scModified); });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this,
            [this] { UpdateStatus(scModified); });

    // Drops reach the viewport; the filter decides between files and dragged text.
    setAcceptDrops(true);
    viewport()->installEventFilter(this);
    DefineBookmarkGlyphs(*this);
    ApplyDocumentSettings();
}

void TSynEdit::ApplyDocumentSettings()
{
    // These belong to the Scintilla document and must be set again for a new document.
    setUtf8(true);
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
    // Long lines are laid out once per page, not once per paint.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    // Until a highlighter takes over, the null lexer counts any range as styled without
    // writing a byte, so jumping into a huge document costs nothing.
    m_styler.ApplyDocumentSettings();
    m_spellMarker.DocumentChanged();
}

void TSynEdit::ClearScintillaKeys()
{
    SendScintilla(SCI_CLEARALLCMDKEYS);
    // QScintilla claims the keys of its command set before any window shortcut sees them.
    for (QsciCommand* cmd : standardCommands()->commands()) {
        cmd->setKey(0);
        cmd->setAlternateKey(0);
    }
}

// ---- text -------------------------------------------------------------------------------------

bool TSynEdit::LoadFromFile(const QString& fileName, QString& error)
{
    // Room for the whole text at once. Scintilla grows its buffers by a sixth (and copies them)
    // as soon as an insertion would fill the gap exactly, so the room must exceed the text: for
    // a 200 MB file that growth costs another 460 MB and a second copy. Texts that grow in
    // conversion (Windows-1252, UTF-16) may still trigger one growth.
    const qint64 fileSize = qMax<qint64>(QFileInfo(fileName).size(), 0);
    const qint64 room = fileSize + 2 * kTextFileChunkSize + 1;
    auto* loader = reinterpret_cast<ISciLoader*>(
        SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(room)));
    if (!loader) {
        error = tr("Nicht genügend Speicher für %1 Bytes").arg(room);
        return false;
    }
    TJexTextFormat format;
    const bool ok = ReadTextFile(
        fileName,
        [loader](const char* data, qsizetype length) {
            return loader->AddData(data, length) == SC_STATUS_OK;
        },
        format, nullptr, error);
    if (!ok) {
        loader->Release();
        return false;
    }
    void* doc = loader->ConvertToDocument();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, doc);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, doc);
    // The loader's document is made without undo collection.
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    m_textFormat = format;
    ApplyDocumentSettings();
    ApplyEditorOptions(*this, m_options);
    ApplyHighlighterStyles();
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0UL);
    UpdateStatus(scAll);
    return true;
}

bool TSynEdit::SaveToFile(const QString& fileName, QString& error, bool* fellBackToUtf8)
{
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const long length = SendScintilla(SCI_GETLENGTH);
    bool fellBack = false;
    const bool ok = WriteTextFile(fileName, text, length, m_textFormat, error, &fellBack);
    if (fellBackToUtf8)
        *fellBackToUtf8 = fellBack;
    return ok;
}

QByteArray TSynEdit::TextUtf8() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArray(text, length);
}

void TSynEdit::SetTextUtf8(const QByteArray& utf8)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_CLEARALL);
    // Leave room behind the text, so that the first edit of a huge text does not copy it all.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(utf8.size() + utf8.size() / 16 + 4096));
    SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, 0UL);
    UpdateStatus();
}

int TSynEdit::LineCount() const
{
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

QString TSynEdit::LineText(int line) const
{
    if (line < 1 || line > LineCount())
        return QString();
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line - 1);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line - 1);
    const auto* text =
        reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(text, end - start);
}

// ---- positions --------------------------------------------------------------------------------

long TSynEdit::PositionOf(const TBufferCoord& pos, bool* beyondLineEnd) const
{
    const int lines = LineCount();
    const int line = qBound(1, pos.Line, lines) - 1;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    const long wanted = qMax(1, pos.Char) - 1;
    // SCI_POSITIONRELATIVE answers 0 when the count runs past the document's end.
    long p = wanted == 0 ? start : SendScintilla(SCI_POSITIONRELATIVE, start, wanted);
    bool beyond = false;
    if ((p == 0 && wanted > 0) || p > end) {
        p = end;
        beyond = true;
    }
    if (beyondLineEnd)
        *beyondLineEnd = beyond;
    return p;
}

TBufferCoord TSynEdit::CoordOf(long position) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long chars = SendScintilla(SCI_COUNTCHARACTERS, start, position);
    return TBufferCoord{static_cast<int>(chars) + 1, static_cast<int>(line) + 1};
}

TBufferCoord TSynEdit::CaretXY() const
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    TBufferCoord c = CoordOf(pos);
    c.Char += static_cast<int>(
        SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, SendScintilla(SCI_GETMAINSELECTION)));
    return c;
}

void TSynEdit::SetCaretXY(const TBufferCoord& pos)
{
    bool beyond = false;
    const long p = PositionOf(pos, &beyond);
    SendScintilla(SCI_GOTOPOS, p);
    if (beyond && m_options.Options.Contains(eoScrollPastEol)) {
        const long lineEndChars = CoordOf(p).Char;
        const long virtualSpace = qMax(0, pos.Char - static_cast<int>(lineEndChars));
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, virtualSpace);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, virtualSpace);
    }
    // Vertical moves aim at this column from now on.
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
    UpdateStatus();
}

bool TSynEdit::SelAvail() const
{
    const long n = SendScintilla(SCI_GETSELECTIONS);
    for (long i = 0; i < n; ++i)
        if (SendScintilla(SCI_GETSELECTIONNSTART, i) != SendScintilla(SCI_GETSELECTIONNEND, i))
            return true;
    return false;
}

QString TSynEdit::SelText() const
{
    return QString::fromUtf8(SelTextUtf8());
}

QByteArray TSynEdit::SelTextUtf8() const
{
    // One plain range is read in one piece: Scintilla's own copy goes character by character,
    // seconds for a selection of some hundred megabytes.
    if (SendScintilla(SCI_GETSELECTIONS) == 1 && !SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        const long start = SendScintilla(SCI_GETSELECTIONSTART);
        const long length = SendScintilla(SCI_GETSELECTIONEND) - start;
        if (length <= 0)
            return QByteArray();
        return QByteArray(Document().RangePointer(start, length), length);
    }
    // SCI_GETSELTEXT ends every line of a column block with the document's line end; the
    // block's text is its lines joined, so the last line end goes.
    const long size = SendScintilla(SCI_GETSELTEXT, 0UL, static_cast<const char*>(nullptr));
    QByteArray bytes(size + 1, '\0');
    SendScintilla(SCI_GETSELTEXT, 0UL, bytes.data());
    bytes.truncate(size > 0 ? size - 1 : 0);
    // Older Scintilla counts the terminating NUL, newer does not: drop any trailing NUL.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    if (SendScintilla(SCI_SELECTIONISRECTANGLE) && bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

QString TSynEdit::WordAtCursor() const
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long start = SendScintilla(SCI_WORDSTARTPOSITION, caret, 1L);
    const long end = SendScintilla(SCI_WORDENDPOSITION, caret, 1L);
    if (end <= start)
        return QString();
    return QString::fromUtf8(Document().RangePointer(start, end - start), end - start);
}

QString TSynEdit::LineBreak() const
{
    switch (SendScintilla(SCI_GETEOLMODE)) {
    case SC_EOL_CRLF:
        return QStringLiteral("\r\n");
    case SC_EOL_CR:
        return QStringLiteral("\r");
    default:
        return QStringLiteral("\n");
    }
}

void TSynEdit::SetSelTextUtf8(const QByteArray& bytes)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    if (SelAvail() &&
        (SendScintilla(SCI_GETSELECTIONS) > 1 || SendScintilla(SCI_SELECTIONISRECTANGLE))) {
        // A column block is removed first; the text goes where the block started.
        const long start = SendScintilla(SCI_GETSELECTIONSTART);
        SendScintilla(SCI_CLEAR);
        SendScintilla(SCI_SETEMPTYSELECTION, start);
    }
    SendScintilla(SCI_REPLACESEL, 0UL, "");
    SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SCROLLCARET);
    UpdateStatus();
}

TBufferCoord TSynEdit::BlockBegin() const
{
    return CoordOf(SendScintilla(SCI_GETSELECTIONSTART));
}

TBufferCoord TSynEdit::BlockEnd() const
{
    return CoordOf(SendScintilla(SCI_GETSELECTIONEND));
}

long TSynEdit::SelectionBytes() const
{
    return SendScintilla(SCI_GETSELECTIONEND) - SendScintilla(SCI_GETSELECTIONSTART);
}

QRect TSynEdit::CharRect(const TBufferCoord& pos) const
{
    const unsigned long line = static_cast<unsigned long>(qMax(0, pos.Line - 1));
    const long p = PositionOf(pos);
    const int x = static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, p));
    const int y = static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, p));
    return QRect(x, y, 1, static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, line)));
}

void TSynEdit::SetBlock(const TBufferCoord& from, const TBufferCoord& to)
{
    // In the shape of the current selection mode (a column block in column mode).
    ApplySelection(*this, TSciPos{PositionOf(from), 0}, TSciPos{PositionOf(to), 0},
                   SelectionMode());
    UpdateStatus();
}

TSynSelectionMode TSynEdit::SelectionMode() const
{
    // Scintilla forgets its mode whenever the selection collapses; the command processor keeps
    // the mode chosen last.
    return m_commandState.Mode;
}

void TSynEdit::SetSelectionMode(TSynSelectionMode mode)
{
    TSynCommandEvent e;
    e.Command = mode == smColumn ? ecColumnSelect : mode == smLine ? ecLineSelect : ecNormalSelect;
    ExecuteEditorCommand(*this, e);
    UpdateStatus();
}

// ---- state ------------------------------------------------------------------------------------

bool TSynEdit::Modified() const
{
    return SendScintilla(SCI_GETMODIFY) != 0;
}

void TSynEdit::SetModified(bool modified)
{
    if (!modified)
        SendScintilla(SCI_SETSAVEPOINT);
    else if (!Modified()) {
        // Scintilla has no "set modified": an empty undoable step leaves the save point.
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_ADDUNDOACTION, 0UL, static_cast<long>(UNDO_MAY_COALESCE));
        SendScintilla(SCI_ENDUNDOACTION);
    }
    UpdateStatus(scModified);
}

bool TSynEdit::ReadOnly() const
{
    return SendScintilla(SCI_GETREADONLY) != 0;
}

void TSynEdit::SetReadOnly(bool readOnly)
{
    SendScintilla(SCI_SETREADONLY, readOnly ? 1UL : 0UL);
    UpdateStatus(scReadOnly);
}

void TSynEdit::SetInsertMode(bool insert)
{
    m_insertMode = insert;
    SendScintilla(SCI_SETOVERTYPE, insert ? 0UL : 1UL);
    UpdateCaretStyle();
    UpdateStatus(scInsertMode);
}

bool TSynEdit::CanUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}

void TSynEdit::ClearUndo()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    UpdateStatus();
}

bool TSynEdit::CanRedo() const
{
    return SendScintilla(SCI_CANREDO) != 0;
}

// ---- commands ---------------------------------------------------------------------------------

void TSynEdit::ExecuteCommand(int command, QChar ch, const QVariant& data)
{
    TSynCommandEvent e{command, ch, data, false};
    emit ProcessCommand(e);
    if (e.Handled)
        return;
    {
        // Status changes are reported once, after the outermost command, also when a handler
        // throws.
        const bool outer = !m_inCommand;
        m_inCommand = true;
        const auto reportStatus = qScopeGuard([this, outer] {
            if (outer) {
                m_inCommand = false;
                UpdateStatus();
            }
        });
        if (e.Command >= ecUserFirst)
            emit ProcessUserCommand(e);
        else
            ExecuteEditorCommand(*this, e);
    }
    emit CommandProcessed(e);
}

void TSynEdit::SetKeystrokes(const TSynEditKeyStrokes& keystrokes)
{
    m_options.Keystrokes = keystrokes;
    m_pendingShortCut = 0;
}

int TSynEdit::CommandForKey(quint16 shortCut, bool consume)
{
    const TSynEditKeyStrokes& keys = m_options.Keystrokes;
    if (m_pendingShortCut != 0) {
        const int index = keys.FindShortcut2(m_pendingShortCut, shortCut);
        if (consume)
            m_pendingShortCut = 0;
        if (index >= 0)
            return keys.Items(index).Command;
        // A broken sequence: the second key counts on its own.
    }
    if (shortCut == 0)
        return ecNone;
    for (int i = 0; i < keys.Count(); ++i) {
        const TSynEditKeyStroke& k = keys.Items(i);
        if (k.ShortCut == shortCut && k.ShortCut2 != 0) {
            if (consume)
                m_pendingShortCut = shortCut;
            return -1; // the first key of a sequence: wait for the second
        }
    }
    const int index = keys.FindShortcut(shortCut);
    return index >= 0 ? keys.Items(index).Command : ecNone;
}

bool TSynEdit::ClaimsKey(QKeyEvent* e)
{
    if (ActionOwnsKey && ActionOwnsKey(e->keyCombination()))
        return false;
    if (m_pendingShortCut != 0)
        return true;
    const quint16 shortCut = ShortCutFromKey(e->key(), e->modifiers());
    const quint16 saved = m_pendingShortCut;
    const int command = CommandForKey(shortCut, false);
    m_pendingShortCut = saved;
    if (command != ecNone)
        return true;
    // Plain typing belongs to the control.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::NoModifier && !e->text().isEmpty() && e->text().at(0).isPrint();
}

bool TSynEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ClaimsKey(ke)) {
            e->accept();
            return true;
        }
        e->ignore();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // With WantTabs the Tab keys edit; otherwise they move the focus as usual.
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && m_options.WantTabs) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QsciScintilla::event(e);
}

void TSynEdit::keyPressEvent(QKeyEvent* e)
{
    const quint16 shortCut = ShortCutFromKey(e->key(), e->modifiers());
    // A key without a shortcut word (a modifier pressed alone, an unknown key) neither runs a
    // command nor breaks a pending two-key sequence.
    const int command = shortCut != 0 ? CommandForKey(shortCut, true) : ecNone;
    if (command == -1) {
        e->accept();
        return;
    }
    if (command != ecNone) {
        ExecuteCommand(command);
        e->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // AltGr arrives as Ctrl+Alt on some systems: typed text with both is still text.
    const bool textKey = mods == Qt::NoModifier ||
                         mods == (Qt::ControlModifier | Qt::AltModifier) ||
                         mods == Qt::GroupSwitchModifier;
    const QString text = e->text();
    if (textKey && !text.isEmpty() && text.at(0).isPrint()) {
        m_pendingShortCut = 0;
        TypeText(text);
        e->accept();
        return;
    }
    e->ignore();
}

void TSynEdit::TypeText(const QString& text)
{
    for (QChar c : text) {
        emit KeyPress(c);
        if (!c.isNull())
            ExecuteCommand(ecChar, c);
    }
}

void TSynEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed text is committed through the command path, so that it is recorded and
    // replaced like typed text; the preedit string is left to Scintilla's display.
    if (!e->commitString().isEmpty()) {
        const QString commit = e->commitString();
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QsciScintilla::inputMethodEvent(&rest);
        TypeText(commit);
        e->accept();
        return;
    }
    QsciScintilla::inputMethodEvent(e);
}

void TSynEdit::focusInEvent(QFocusEvent* e)
{
    m_pendingShortCut = 0;
    QsciScintilla::focusInEvent(e);
}

// ---- drag and drop ----------------------------------------------------------------------------

bool TSynEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != viewport())
        return QsciScintilla::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        const QStringList files = LocalFiles(drop->mimeData());
        if (!files.isEmpty()) {
            // Dropped files are opened by the window; their paths never become text.
            if (!m_options.Options.Contains(eoDropFiles)) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            if (e->type() == QEvent::Drop)
                emit DropFiles(files);
            return true;
        }
        if (!m_options.Options.Contains(eoDragDropEditing) ||
            (e->type() == QEvent::Drop && ReadOnly())) {
            drop->ignore();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// ---- notifications ----------------------------------------------------------------------------

void TSynEdit::OnModified(int type)
{
    // Only the "before" events are asked for; each one is a change.
    m_commandState.NoteChange();
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) || m_changePosted)
        return;
    m_changePosted = true;
    QTimer::singleShot(0, this, [this] {
        m_changePosted = false;
        emit Change();
        UpdateStatus();
    });
}

void TSynEdit::OnUpdateUI(int updated)
{
    if (updated & (SC_UPDATE_V_SCROLL | SC_UPDATE_CONTENT))
        UpdateMarginText();
    if (updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT))
        UpdateBracketMatch();
    m_spellMarker.UpdateUI(updated);
    UpdateStatus();
}

void TSynEdit::EndUpdate()
{
    if (m_updateCount > 0 && --m_updateCount == 0)
        UpdateStatus();
}

void TSynEdit::UpdateStatus(TSynStatusChanges forced)
{
    if (m_inCommand || m_updateCount > 0)
        return;
    TSynStatusChanges changes = forced;
    const TBufferCoord caret = CaretXY();
    if (caret.Char != m_lastCaret.Char)
        changes |= scCaretX;
    if (caret.Line != m_lastCaret.Line)
        changes |= scCaretY;
    const bool modified = Modified();
    if (modified != m_lastModified)
        changes |= scModified;
    const bool readOnly = ReadOnly();
    if (readOnly != m_lastReadOnly)
        changes |= scReadOnly;
    if (m_insertMode != m_lastInsertMode)
        changes |= scInsertMode;
    const bool selAvail = SelAvail();
    if (selAvail != m_lastSelAvail)
        changes |= scSelection;
    m_lastCaret = caret;
    m_lastModified = modified;
    m_lastReadOnly = readOnly;
    m_lastInsertMode = m_insertMode;
    m_lastSelAvail = selAvail;
    if (changes)
        emit StatusChange(changes);
}

// ---- options ----------------------------------------------------------------------------------

void TSynEdit::SetEditorOptions(const TSynEditorOptionsContainer& options)
{
    m_options = options;
    m_pendingShortCut = 0;
    ApplyEditorOptions(*this, m_options);
    // Applying the options resets every style to the default one.
    ApplyHighlighterStyles();
    UpdateCaretStyle();
    UpdateActiveLine();
    UpdateMarginText();
}

void TSynEdit::SetHighlighter(const TJexHighlighter* highlighter)
{
    if (highlighter == m_styler.Highlighter())
        return;
    m_styler.SetHighlighter(highlighter);
    m_spellMarker.SetHighlighter(highlighter);
    ApplyHighlighterStyles();
    UpdateBracketMatch();
}

void TSynEdit::ApplyHighlighterStyles()
{
    m_styler.ApplyStyles(m_options.Font.Color, m_options.Color);
    ApplyBracketStyles();
}

bool TSynEdit::GetHighlighterAttriAtRowCol(const TBufferCoord& pos, QString& token,
                                           const TSynHighlighterAttribute*& attribute)
{
    if (pos.Line < 1 || pos.Line > LineCount())
        return false;
    bool beyond = false;
    const long p = PositionOf(pos, &beyond);
    TJexToken t;
    long lineStart = 0;
    if (beyond || !m_styler.TokenAt(p, t, lineStart))
        return false;
    const auto* text = reinterpret_cast<const char*>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(lineStart + t.Start), long(t.Length)));
    token = QString::fromUtf8(text, t.Length);
    attribute = &m_styler.Highlighter()->TokenAttribute(t.Attribute);
    return true;
}

int TSynEdit::AttributeAt(const TBufferCoord& pos)
{
    bool beyond = false;
    const long p = PositionOf(pos, &beyond);
    return beyond ? -1 : m_styler.AttributeAt(p);
}

void TSynEdit::SetActiveLineColor(TColor color)
{
    m_activeLineColor = color;
    UpdateActiveLine();
}

void TSynEdit::UpdateCaretStyle()
{
    ApplyCaretShape(*this, m_insertMode ? m_options.InsertCaret : m_options.OverwriteCaret);
}

void TSynEdit::UpdateActiveLine()
{
    ApplyActiveLine(*this, m_options.Options.Contains(eoHighlightCurrentLine), m_activeLineColor);
}

void TSynEdit::UpdateMarginText()
{
    UpdateGutterText(*this, m_options.Gutter);
}

// ---- search -----------------------------------------------------------------------------------

TSynSearchReplaceResult TSynEdit::SearchReplace(const QString& search, const QString& replace,
                                                TSynSearchOptions options,
                                                TSynEditSearchCustom& engine,
                                                const TSynReplaceTextEvent& onReplaceText,
                                                const TSynSearchProgressEvent& onProgress)
{
    const TSynSearchReplaceResult result =
        ::SearchReplace(Document(), search, replace, options, engine, onReplaceText, onProgress);
    UpdateStatus();
    return result;
}

// ---- bookmarks --------------------------------------------------------------------------------

void TSynEdit::SetBookMark(int n, const TBufferCoord& pos)
{
    m_bookmarks.Set(n, pos);
}

void TSynEdit::ClearBookMark(int n)
{
    m_bookmarks.Clear(n);
}

bool TSynEdit::GetBookMark(int n, TBufferCoord& pos) const
{
    return m_bookmarks.Get(n, pos);
}

void TSynEdit::GotoBookMark(int n)
{
    TBufferCoord pos;
    if (GetBookMark(n, pos))
        SetCaretXY(pos);
}

// ---- brackets ---------------------------------------------------------------------------------

TBufferCoord TSynEdit::FindMatchingBracket(const TBufferCoord& pos,
                                           const std::function<bool(long)>& skip) const
{
    static const char brackets[] = "()[]{}<>";
    bool beyond = false;
    const long start = PositionOf(pos, &beyond);
    if (beyond)
        return TBufferCoord{0, 0};
    const char ch = static_cast<char>(SendScintilla(SCI_GETCHARAT, start));
    const char* found = ch ? std::strchr(brackets, ch) : nullptr;
    if (!found)
        return TBufferCoord{0, 0};
    const int index = static_cast<int>(found - brackets);
    const bool opening = index % 2 == 0;
    const char partner = brackets[opening ? index + 1 : index - 1];
    const long length = SendScintilla(SCI_GETLENGTH);
    // Only the window searched is made contiguous: asking for the whole text would move
    // Scintilla's gap across everything behind an edit.
    const long from = opening ? start + 1 : qMax(0L, start - MaxBracketDistance);
    const long to = opening ? qMin(length, start + 1 + MaxBracketDistance) : start;
    if (to <= from)
        return TBufferCoord{0, 0};
    const auto* window = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    const char* text = window - from;
    const bool tokens = !skip && m_styler.Highlighter();
    int depth = 1;
    // Brackets are ASCII, so a byte scan never meets them inside a multi-byte character.
    for (long p = opening ? from : to - 1; p >= from && p < to; p += opening ? 1 : -1) {
        const char c = text[p];
        if (c != ch && c != partner)
            continue;
        if (skip ? skip(p) : tokens && InStringOrComment(p))
            continue;
        depth += c == ch ? 1 : -1;
        if (depth == 0)
            return CoordOf(p);
    }
    return TBufferCoord{0, 0};
}

bool TSynEdit::InStringOrComment(long position) const
{
    const TJexHighlighter* h = m_styler.Highlighter();
    if (!h)
        return false;
    return h->IsStringOrCommentToken(const_cast<TSynEditStyler&>(m_styler).AttributeAt(position));
}

void TSynEdit::SetBracketMatching(bool enabled, TColor foreground, TColor background)
{
    m_bracketMatching = enabled;
    m_bracketForeground = foreground;
    m_bracketBackground = background;
    ApplyBracketStyles();
    m_bracketAt = m_bracketPartner = -2; // shown anew
    UpdateBracketMatch();
}

QPair<TBufferCoord, TBufferCoord> TSynEdit::BracketHighlight() const
{
    const auto coord = [this](long p) { return p >= 0 ? CoordOf(p) : TBufferCoord{0, 0}; };
    return {coord(m_bracketAt), coord(m_bracketPartner)};
}

void TSynEdit::ApplyBracketStyles()
{
    const QPalette pal = palette();
    for (const int style : {int(STYLE_BRACELIGHT), int(STYLE_BRACEBAD)}) {
        const QColor fore = ColorToQColor(m_bracketForeground, pal);
        const QColor back = ColorToQColor(m_bracketBackground, pal);
        if (fore.isValid())
            SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), SciColor(fore));
        if (back.isValid())
            SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), SciColor(back));
    }
}

void TSynEdit::UpdateBracketMatch()
{
    long at = -1;
    long partner = -1;
    const TJexHighlighter* h = m_styler.Highlighter();
    if (m_bracketMatching && h && !SelAvail()) {
        const TBufferCoord caret = CaretXY();
        // The bracket under the caret wins over the one left of it; beyond the line's end
        // there is none.
        if (caret.Char <= LineText(caret.Line).size() + 1) {
            for (const int column : {caret.Char, caret.Char - 1}) {
                if (column < 1)
                    break;
                bool beyond = false;
                const long p = PositionOf(TBufferCoord{column, caret.Line}, &beyond);
                if (beyond)
                    continue;
                const char c = static_cast<char>(SendScintilla(SCI_GETCHARAT, p));
                if (!c || !std::strchr("(){}[]", c))
                    continue;
                if (!h->IsBracketToken(m_styler.AttributeAt(p)))
                    continue;
                at = p;
                const TBufferCoord match = FindMatchingBracket(TBufferCoord{column, caret.Line});
                if (match.Line > 0)
                    partner = PositionOf(match);
                break;
            }
        }
    }
    if (at == m_bracketAt && partner == m_bracketPartner)
        return;
    m_bracketAt = at;
    m_bracketPartner = partner;
    if (at >= 0 && partner < 0)
        SendScintilla(SCI_BRACEBADLIGHT, static_cast<unsigned long>(at));
    else
        SendScintilla(SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(at), partner);
}
