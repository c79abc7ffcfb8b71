// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/TJexTextFormat.h"
#include "core/keys/TSynCommandEvent.h"
#include "core/keys/TSynEditKeyStrokes.h"
#include "core/macros/ISynMacroTarget.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "editor/highlight/TSynEditStyler.h"
#include "editor/keys/TSynEditCommandState.h"
#include "editor/search/TSynEditBookmarks.h"
#include "editor/search/uSynEditSearchReplace.h"
#include "editor/spell/TSynEditSpellMarker.h"
#include "editor/util/ISynEditControl.h"
#include "editor/util/TBufferCoord.h"
#include "editor/util/TSynEditDocument.h"
#include "editor/util/TSynSelectionMode.h"
#include "editor/util/TSynStatusChange.h"

class TSpellChecker;
class TSynEditOptionsHook;
struct TSynHighlighterAttribute;

#include <Qsci/qsciscintilla.h>

#include <functional>

// The edit control: a QScintilla widget holding UTF-8 text with LF line ends, driven by
// numbered editor commands. Keys go through the keystroke collection; typed text becomes
// ecChar after the KeyPress hook had its say; every command passes one choke point
// (ExecuteCommand) that raises ProcessCommand before, ProcessUserCommand for the program's
// own commands (1001 and up), and CommandProcessed after. Everything outside the editor layer
// talks to this class, never to Scintilla messages. Inside the layer, the command, options and
// search units see the control only as ISynEditControl, its document as TSynEditDocument; the
// control owns its parts (command state, bookmarks, options hook) as members.
class TSynEdit : public QsciScintilla, public ISynEditControl, public ISynMacroTarget
{
    Q_OBJECT

public:
    explicit TSynEdit(QWidget* parent = nullptr);
    ~TSynEdit() override;

    // ---- text -----------------------------------------------------------------------------

    // Loads a file (encoding and line breaks detected, breaks turned into LF) without undo
    // history and unmodified. False with the system's error text when it cannot be read; the
    // text is then unchanged.
    bool LoadFromFile(const QString& fileName, QString& error);
    // Writes the text in the document's format (line breaks, encoding). False with the
    // system's error text; the old file is then intact. When the encoding could not hold a
    // character, the file is written as UTF-8 and *fellBackToUtf8 is set.
    bool SaveToFile(const QString& fileName, QString& error, bool* fellBackToUtf8 = nullptr);

    const TJexTextFormat& TextFormat() const { return m_textFormat; }
    void SetTextFormat(const TJexTextFormat& format) { m_textFormat = format; }
    TSynEditFileFormat FileFormat() const { return m_textFormat.LineBreaks; }
    void SetFileFormat(TSynEditFileFormat format) { m_textFormat.LineBreaks = format; }

    // The whole text as UTF-8 with LF; setting it replaces everything as one undoable step.
    QByteArray TextUtf8() const;
    void SetTextUtf8(const QByteArray& utf8);
    QString Text() const { return QString::fromUtf8(TextUtf8()); }
    void SetText(const QString& text) { SetTextUtf8(text.toUtf8()); }
    int LineCount() const override;
    // The document for the editor layer's adaptors (lines, ranges, styles).
    TSynEditDocument Document() const override
    {
        return TSynEditDocument(const_cast<TSynEdit&>(*this));
    }
    // The Scintilla control itself, for the editor layer's helper units.
    QsciScintillaBase& Control() const override { return const_cast<TSynEdit&>(*this); }
    // The text of a line (1-based) without its line break; "" outside the document.
    QString LineText(int line) const;

    // ---- caret and selection --------------------------------------------------------------

    TBufferCoord CaretXY() const override;
    // Moves the caret (clearing the selection); the line is kept inside the document, the
    // character inside the line unless virtual space is allowed (scroll past end of line).
    void SetCaretXY(const TBufferCoord& pos) override;
    int CaretX() const { return CaretXY().Char; }
    int CaretY() const { return CaretXY().Line; }
    bool SelAvail() const;
    // The selected text, read from Scintilla at once (column blocks joined with LF).
    QString SelText() const;
    QByteArray SelTextUtf8() const;
    // Replaces the selection (or inserts at the caret) as one undoable step.
    void SetSelText(const QString& text) { SetSelTextUtf8(text.toUtf8()); }
    void SetSelTextUtf8(const QByteArray& utf8);
    // The line break the control puts between lines of its text (its end-of-line mode).
    QString LineBreak() const;
    // The word the caret is in or touches (letters, digits, underscore, and the characters the
    // control counts as word characters); "" when the caret is between non-word characters.
    QString WordAtCursor() const;
    TBufferCoord BlockBegin() const;
    TBufferCoord BlockEnd() const;
    // Selects from `from` to `to`; the caret ends at `to`.
    void SetBlock(const TBufferCoord& from, const TBufferCoord& to);
    // The mode for the following selecting moves (kept also while nothing is selected).
    TSynSelectionMode SelectionMode() const;
    void SetSelectionMode(TSynSelectionMode mode);

    // The bytes from the selection's start to its end (of a column block: from its first
    // corner to its last, lines between included); 0 without a selection.
    long SelectionBytes() const;

    // Where a character is shown, in viewport coordinates: the left edge of its cell, as tall
    // as its line, one pixel wide. Outside the viewport when scrolled out of view.
    QRect CharRect(const TBufferCoord& pos) const;
    // The caret's place as CharRect gives it (at the line's end when in virtual space).
    QRect CaretRect() const { return CharRect(CaretXY()); }

    // Byte position <-> coordinate, for the editor layer's adaptors.
    long PositionOf(const TBufferCoord& pos, bool* beyondLineEnd = nullptr) const override;
    TBufferCoord CoordOf(long position) const override;

    // ---- state ----------------------------------------------------------------------------

    bool Modified() const;
    void SetModified(bool modified);
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly);
    bool InsertMode() const override { return m_insertMode; }
    void SetInsertMode(bool insert) override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    // Forgets the undo history (the text stays as it is).
    void ClearUndo();

    // ---- commands and keys ----------------------------------------------------------------

    void ExecuteCommand(int command, QChar ch = QChar(),
                        const QVariant& data = QVariant()) override;
    // Types the characters as if keys were pressed: each one passes KeyPress, then runs as
    // ecChar (and is recorded like a typed key).
    void TypeText(const QString& text);
    // A batch of commands (a played macro): between the outermost BeginUpdate and its EndUpdate
    // no status change is reported; EndUpdate reports what changed meanwhile, once.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();
    bool InUpdate() const { return m_updateCount > 0; }
    // What the command processor remembers between two commands.
    TSynEditCommandState& CommandState() override { return m_commandState; }

    const TSynEditKeyStrokes& Keystrokes() const { return m_options.Keystrokes; }
    void SetKeystrokes(const TSynEditKeyStrokes& keystrokes);
    // Installed by the main window: true when an enabled action of the window carries the key
    // as its shortcut. Such keys are left to the action; all others go to the keystrokes.
    std::function<bool(QKeyCombination)> ActionOwnsKey;

    // ---- options --------------------------------------------------------------------------

    const TSynEditorOptionsContainer& EditorOptions() const override { return m_options; }
    // Takes every field of the container: fonts, colours, gutter, caret shapes, tab width,
    // right edge, undo limit, option set, keystrokes.
    void SetEditorOptions(const TSynEditorOptionsContainer& options);
    // Active line background (the option eoHighlightCurrentLine switches it on).
    void SetActiveLineColor(TColor color);
    TColor ActiveLineColor() const override { return m_activeLineColor; }
    // The run-time hooks of the options (a child of the control, made with it).
    TSynEditOptionsHook& OptionsHook() const override { return *m_optionsHook; }

    // ---- highlighting -----------------------------------------------------------------------

    // The language the text is styled in; null for plain text. The highlighter is shared and
    // must outlive its use here.
    void SetHighlighter(const TJexHighlighter* highlighter);
    const TJexHighlighter* Highlighter() const override { return m_styler.Highlighter(); }
    // The highlighter's state at the start of a line (from 0); the text before it is styled
    // first, at once however far that is.
    TJexLineState LineStartState(long line) override { return m_styler.LineStartState(line); }
    // Gives the highlighter's colours and styles to the text again (after they changed).
    void ApplyHighlighterStyles();
    // Whether highlighting far into the text still goes on in slices (StylingProgress).
    bool HighlightingPending() const { return m_styler.Styling(); }
    // The highlighter's token at a position: its text and attribute. False without a
    // highlighter, beyond a line's end or beyond the text.
    bool GetHighlighterAttriAtRowCol(const TBufferCoord& pos, QString& token,
                                     const TSynHighlighterAttribute*& attribute);
    // The highlighter's attribute of the character at `pos`, or -1 (plain text, no
    // highlighter, beyond the line's end).
    int AttributeAt(const TBufferCoord& pos);

    // ---- spelling ---------------------------------------------------------------------------

    // Underlines the unknown words of the lines in view as TSynEditSpellMarker describes. Null
    // switches it off and removes every underline. The checker is shared and must outlive its
    // use here; its settings give the look until SetSpellLook changes it.
    void SetSpellChecker(const TSpellChecker* checker) { m_spellMarker.SetChecker(checker); }
    const TSpellChecker* SpellChecker() const { return m_spellMarker.Checker(); }
    // The underline's colour and 0 a straight, 1 a wavy line.
    void SetSpellLook(TColor color, int underlineStyle)
    {
        m_spellMarker.SetLook(color, underlineStyle);
    }
    // The checker's lists changed: the lines in view are checked anew, the others when they
    // come into view.
    void RecheckSpelling() { m_spellMarker.Recheck(); }
    // The byte ranges underlined now (start, length), in order.
    QList<QPair<long, long>> SpellUnderlines() const { return m_spellMarker.Underlines(); }

    // ---- search -----------------------------------------------------------------------------

    // Searches and replaces as uSynEditSearchReplace.h describes; a pattern the engine rejects
    // comes back as the result's error, with nothing changed.
    TSynSearchReplaceResult SearchReplace(const QString& search, const QString& replace,
                                          TSynSearchOptions options, TSynEditSearchCustom& engine,
                                          const TSynReplaceTextEvent& onReplaceText = {},
                                          const TSynSearchProgressEvent& onProgress = {});

    // ---- bookmarks ------------------------------------------------------------------------

    // Bookmark n (0..9) at a position; a bookmark lives on its line and moves with the text.
    void SetBookMark(int n, const TBufferCoord& pos) override;
    void ClearBookMark(int n) override;
    // False when bookmark n is not set.
    bool GetBookMark(int n, TBufferCoord& pos) const override;
    void GotoBookMark(int n) override;

    // The partner of the bracket ( ) [ ] { } < > at `pos`, or {0, 0}. `skip` tells positions
    // to ignore; when it is empty and a highlighter styles the text, brackets in string and
    // comment tokens are ignored. The search looks at most MaxBracketDistance bytes away, so
    // that a huge file never stalls it.
    TBufferCoord FindMatchingBracket(const TBufferCoord& pos,
                                     const std::function<bool(long)>& skip = {}) const override;
    static constexpr long MaxBracketDistance = 8L << 20;

    // Paints the bracket at or left of the caret and its partner in the colours given, while
    // a highlighter styles the text; only brackets of the highlighter's symbol tokens count,
    // never angle brackets.
    void SetBracketMatching(bool enabled, TColor foreground, TColor background);
    // The bracket painted and its partner ({0, 0} for none).
    QPair<TBufferCoord, TBufferCoord> BracketHighlight() const;

signals:
    void ProcessCommand(TSynCommandEvent& event);
    void ProcessUserCommand(TSynCommandEvent& event);
    void CommandProcessed(const TSynCommandEvent& event);
    // A typed character, before it becomes ecChar; set it to QChar() to swallow it.
    void KeyPress(QChar& key);
    void StatusChange(TSynStatusChanges changes);
    // The text changed (raised once per event-loop turn, after the changes).
    void Change();
    // Local files dropped on the control; their paths are never inserted as text.
    void DropFiles(const QStringList& fileNames);
    // Highlighting a far part of a huge text goes on in slices: the percentage done, 100 at
    // the end.
    void StylingProgress(int percent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class TSynEditTestAccess;

    void SetupScintilla();
    void ApplyDocumentSettings();
    void ClearScintillaKeys();
    // The command bound to a key, taking a pending first key of a sequence into account.
    // Returns ecNone when the key is not bound (and no sequence starts with it).
    int CommandForKey(quint16 shortCut, bool consume);
    bool ClaimsKey(QKeyEvent* e);
    void OnModified(int type);
    void OnUpdateUI(int updated);
    void UpdateStatus(TSynStatusChanges forced = 0);
    void UpdateCaretStyle();
    void UpdateActiveLine();
    void UpdateMarginText();
    void UpdateBracketMatch();
    void ApplyBracketStyles();
    // True for a position in a string or comment token of the highlighter.
    bool InStringOrComment(long position) const;

    TSynEditCommandState m_commandState;
    TSynEditBookmarks m_bookmarks{*this};
    TSynEditStyler m_styler{*this};
    TSynEditSpellMarker m_spellMarker{*this};
    bool m_bracketMatching = false;
    TColor m_bracketForeground = clRed;
    TColor m_bracketBackground = clYellow;
    // The bracket shown and its partner (-1: none).
    long m_bracketAt = -1;
    long m_bracketPartner = -1;
    TSynEditOptionsHook* m_optionsHook = nullptr;
    TSynEditorOptionsContainer m_options;
    TJexTextFormat m_textFormat;
    TColor m_activeLineColor = clSilver;
    quint16 m_pendingShortCut = 0;
    bool m_insertMode = true;
    bool m_changePosted = false;
    bool m_inCommand = false;
    int m_updateCount = 0;

    // The state last reported through StatusChange.
    TBufferCoord m_lastCaret{0, 0};
    bool m_lastModified = false;
    bool m_lastReadOnly = false;
    bool m_lastInsertMode = true;
    bool m_lastSelAvail = false;
};
