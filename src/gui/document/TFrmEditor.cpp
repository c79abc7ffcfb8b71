// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/document/TFrmEditor.h"

#include "core/document/uTextFile.h"
#include "core/errors/TSimpleExceptionLog.h"
#include "core/highlight/TJexHighlighter.h"
#include "core/keys/TJexKeyCommands.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/languages/TJexAutoComplete.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uKeyReplaceList.h"
#include "core/languages/uLangList.h"
#include "core/settings/uJexSettings.h"
#include "core/util/uJexTools.h"
#include "editor/document/TSynEdit.h"
#include "editor/document/TSynEditPythonBehaviour.h"
#include "editor/document/uSynEditAutoComplete.h"
#include "gui/base/IEditorHost.h"
#include "gui/document/TConfirmReplaceDialog.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TWaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Activation must go on whatever fails in it; what failed is written to the error log.
void LogActivationError(const QString& what)
{
    TSimpleExceptionLog().WriteReport(
        QStringLiteral("Fehler beim Aktivieren eines Dokumentfensters: %1").arg(what));
}
} // namespace

// The host may be null, so each handler here checks it before use. The child widgets belong to
// this window through their Qt parent and are deleted with it.
TFrmEditor::TFrmEditor(IEditorHost* host, QWidget* parent) : QWidget(parent), m_host(host)
{
    resize(602, 430);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SynEditor = new TSynEdit(this);
    layout->addWidget(SynEditor);
    // Focus given to the document window goes on to the edit control, so typing works as soon as
    // the window is focused.
    setFocusProxy(SynEditor);

    pumEditor = new QMenu(this);
    SynEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEditor, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        UpdateAppActions();
        pumEditor->popup(SynEditor->mapToGlobal(pos));
    });
    // The menu is built once from whatever commands the host has now; commands of later
    // subsystems join it by name when they exist.
    const auto addAction = [this](TJexCommandId name) {
        // A command the host does not have is left out of the menu.
        if (QAction* action = m_host ? m_host->FindAction(name) : nullptr)
            pumEditor->addAction(action);
    };
    addAction(ActionName::actEditCut);
    addAction(ActionName::actEditCopy);
    addAction(ActionName::actEditPaste);
    pumEditor->addSeparator();
    addAction(ActionName::actFindText);
    pumEditor->addSeparator();
    addAction(ActionName::actEditIndent);
    addAction(ActionName::actEditUnindent);
    // The items are the host's own actions, shared with its other menus, so their enabled state
    // has to be brought up to date for this document before they are seen.
    connect(pumEditor, &QMenu::aboutToShow, this, &TFrmEditor::UpdateAppActions);

    connect(SynEditor, &TSynEdit::StatusChange, this, &TFrmEditor::SynEditorStatusChange);
    connect(SynEditor, &TSynEdit::ProcessUserCommand, this, [this](TSynCommandEvent& event) {
        if (!m_host)
            return;
        // The completion list is the document's own command, and only for a language.
        if (event.Command == ecCompletionProposal) {
            // Marked as handled even without a highlighter, when no list opens: the command ends
            // here and does not reach the host's ProcessUserCommand.
            event.Handled = true;
            if (SynEditor->Highlighter())
                m_host->ShowCompletionProposal(this);
            return;
        }
        m_host->ProcessUserCommand(event);
    });
    connect(SynEditor, &TSynEdit::ProcessCommand, this, [this](TSynCommandEvent& event) {
        if (event.Command != ecAutoCompletion || !m_host)
            return;
        // The engine is fetched from the host at each use and not kept, so a host without
        // templates simply makes the command do nothing.
        if (const TJexAutoComplete* engine = m_host->AutoComplete())
            ExecuteAutoCompletion(*SynEditor, *engine);
    });
    connect(SynEditor, &TSynEdit::KeyPress, this, &TFrmEditor::SynEditorKeyPress);
    connect(SynEditor, &TSynEdit::DropFiles, this, [this](const QStringList& files) {
        if (m_host)
            m_host->OpenDroppedFiles(files);
    });
    // Highlighting far into a huge file goes on in slices; the active document tells how far.
    connect(SynEditor, &TSynEdit::StylingProgress, this, [this](int percent) {
        if (!m_host || !m_host->IsActiveDocument(this))
            return;
        // At 100 percent the panel gets the file name back, which the progress text had covered.
        m_host->SetStatusPanel(4, percent < 100
                                      ? QStringLiteral("Syntax-Highlighting: %1 %").arg(percent)
                                      : m_fileName);
    });
    new TSynEditPythonBehaviour(SynEditor);
}

// Defaulted here, where TConfirmReplaceDialog is a complete type: destroying the pointer that owns
// the dialog needs its full definition.
TFrmEditor::~TFrmEditor() = default;

// The title shows only the last part of the path, the status bar all of it. A document in the
// background changes its title but leaves the status bar alone.
void TFrmEditor::SetFileName(const QString& name)
{
    m_fileName = name;
    setWindowTitle(QFileInfo(name).fileName());
    if (m_host && m_host->IsActiveDocument(this))
        m_host->SetStatusPanel(4, name);
}

// Names the document, picks its highlighter, reads the text and then resets the modified and
// read-only states. The name is set before the read, and the error message takes it from
// m_fileName. False means that the text could not be read and the user has been told.
bool TFrmEditor::LoadFile(const QString& fileName, bool readOnly)
{
    TWaitCursor wait;
    const QString name = AbsoluteFileName(fileName);
    SetFileName(name);
    if (m_host && m_host->AppOptions().EditorOptions.AutoAssignHighlighter)
        SetHighlighterForFileName(name);
    QString error;
    if (!SynEditor->LoadFromFile(name, error)) {
        JexMessageDlg(
            QStringLiteral("Fehler beim Öffnen der Datei %1:\r\n%2").arg(m_fileName, error),
            mtWarning, mbOK);
        return false;
    }
    // In this mode SaveFile writes the replacements into the file only. Loading turns them back,
    // so that the user sees the text as it was typed.
    if (m_replaceOnlyInFile && m_host && m_host->KeyReplacements()) {
        const QString text = SynEditor->Text();
        const QString reversed = m_host->KeyReplacements()->ReverseKeyReplacement(text);
        if (reversed != text) {
            SynEditor->SetText(reversed);
            // Without this, undo could bring back the text as it stands in the file, with its
            // replacements.
            SynEditor->ClearUndo();
        }
    }
    // Must follow the SetText above: turning the replacements back is part of loading and must not
    // count as an unsaved change.
    SynEditor->SetModified(false);
    SynEditor->SetReadOnly(readOnly);
    if (m_host)
        m_host->SetActiveFileFormat();
    SynEditor->setFocus();
    return true;
}

// Returns true only once the file is written. On failure the name, the modified state and the file
// history stay as they were, and CloseQuery keeps the window open because of the false it gets.
bool TFrmEditor::SaveFile(const QString& fileName)
{
    const QString name = AbsoluteFileName(fileName);
    // Has to be noted now: SetFileName below gives the document its name, and the highlighter
    // choice still needs to know that it had none.
    const bool wasUnnamed = m_fileName.isEmpty();
    QString error;
    bool fellBackToUtf8 = false;
    bool written = false;
    if (m_replaceOnlyInFile && m_host && m_host->KeyReplacements()) {
        // The file gets the replacements, always with CR LF; the text shown stays as it is.
        const QByteArray replaced =
            m_host->KeyReplacements()->DoKeyReplacementInStr(SynEditor->Text()).toUtf8();
        // A copy, so the CR LF forced for the file does not change the line breaks the document
        // itself keeps.
        TJexTextFormat format = SynEditor->TextFormat();
        format.LineBreaks = sffDos;
        format.KeepLineBreaks = false;
        written = WriteTextFile(name, replaced.constData(), replaced.size(), format, error,
                                &fellBackToUtf8);
        if (written && fellBackToUtf8) {
            // Takes over only the encoding. Storing format whole would also give the document the
            // CR LF that was meant for the file alone.
            TJexTextFormat kept = SynEditor->TextFormat();
            kept.Encoding = format.Encoding;
            SynEditor->SetTextFormat(kept);
        }
    } else {
        written = SynEditor->SaveToFile(name, error, &fellBackToUtf8);
    }
    if (!written) {
        JexMessageDlg(QStringLiteral("Fehler beim Speichern von \"%1\":\r\n%2").arg(name, error),
                      mtError, mbOK);
        return false;
    }
    // Only the first save of an unnamed document picks a highlighter. Saving a named document
    // under another name keeps the one it has.
    if (m_host && m_host->AppOptions().EditorOptions.AssignHighlighterAfterSave && wasUnnamed &&
        !name.isEmpty())
        SetHighlighterForFileName(name);
    SetFileName(name);
    SynEditor->SetModified(false);
    if (m_host)
        m_host->AddToFileHistory(name);
    // Told after the document's state is settled, because the save did succeed; only the encoding
    // differs from before.
    if (fellBackToUtf8)
        JexMessageDlg(QStringLiteral("Die Datei \"%1\" wurde als UTF-8 gespeichert, weil ihre "
                                     "bisherige Zeichenkodierung nicht alle Zeichen des Textes "
                                     "darstellen kann.")
                          .arg(name),
                      mtInformation, mbOK);
    return true;
}

// A document without a name has to ask for one first, so the result is also false when the user
// cancels that dialog.
bool TFrmEditor::SaveDocument()
{
    if (!m_fileName.isEmpty())
        return SaveFile(m_fileName);
    return SaveDocumentAs();
}

bool TFrmEditor::SaveDocumentAs()
{
    const QString filter = m_host ? m_host->FileDialogFilter() : QString();
    const QString name = UserPrompts().GetSaveFileName(QStringLiteral("Speichern unter"),
                                                       m_fileName, filter, nullptr);
    // An empty name means the dialog was cancelled. The false travels through SaveDocument to
    // CloseQuery, so cancelling here also stops a close.
    if (name.isEmpty())
        return false;
    return SaveFile(name);
}

void TFrmEditor::UpdateAppActions()
{
    if (m_host)
        m_host->DocumentStateChanged(this);
}

void TFrmEditor::InsertTextIntoSynEditor(const QString& text)
{
    SynEditor->SetSelText(text);
}

// changes is a set of sc flags, and scAll asks for a full refresh, as Activate does. Panels 0 and
// 1 are written only when their flags are set; panel 2 is written on every call.
void TFrmEditor::SynEditorStatusChange(int changes)
{
    // Only the active document speaks in the status bar; another one (loaded or changed in
    // the background) must not overwrite what it shows.
    if (!m_host || !m_host->IsActiveDocument(this))
        return;
    if (changes & (scAll | scCaretX | scCaretY)) {
        const TBufferCoord caret = SynEditor->CaretXY();
        m_host->SetStatusPanel(0, QString::asprintf("%6d:%3d", caret.Line, caret.Char));
    }
    m_host->SetStatusPanel(2, SynEditor->InsertMode() ? InsertText() : OverwriteText());
    if ((changes & (scAll | scInsertMode | scReadOnly)) && SynEditor->ReadOnly())
        m_host->SetStatusPanel(1, ReadOnlyText());
    if (changes & (scAll | scModified))
        m_host->SetStatusPanel(1, SynEditor->Modified() ? ModifiedText() : QString());
    m_host->DocumentStateChanged(this);
}

// Picks the highlighter in two steps: first by extension, then, for HTML, by the option that
// prefers the multi-language highlighter. The host is told last, so it sees the final choice.
void TFrmEditor::SetHighlighterForFileName(const QString& fileName)
{
    if (!m_host)
        return;
    // suffix() is the part after the last dot: "page.inc.php" gives "php", and the host is asked
    // for ".php". A name without a suffix asks with an empty extension.
    const QString suffix = QFileInfo(fileName).suffix();
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    // A ".txt" name (exactly so) keeps the document's highlighter.
    if (extension != QLatin1String(".txt"))
        SynEditor->SetHighlighter(m_host->HighlighterFromFileExt(extension));
    const TJexHighlighter* html = m_host->HighlighterByComponent(QStringLiteral("SynHTMLSyn1"));
    // Looks at what the edit control has now, not at what the extension gave, so a ".txt" document
    // that kept the HTML highlighter is switched as well.
    if (html && SynEditor->Highlighter() == html &&
        m_host->AppOptions().EditorOptions.UseHTMLMultiSyn)
        SynEditor->SetHighlighter(m_host->HighlighterByComponent(MultiHtmlComponentName()));
    m_host->SetActiveHighlighter(SynEditor->Highlighter());
}

// Applies the UseHTMLMultiSyn option to a document that is already open, by switching between the
// two HTML highlighters. Documents with another highlighter, or none, are left alone.
void TFrmEditor::SelectHTMLHighlighter()
{
    if (!m_host)
        return;
    const TJexHighlighter* html = m_host->HighlighterByComponent(QStringLiteral("SynHTMLSyn1"));
    const TJexHighlighter* multi = m_host->HighlighterByComponent(MultiHtmlComponentName());
    const TJexHighlighter* current = SynEditor->Highlighter();
    // The null test matters when the host lacks one of the two: without it, a document with no
    // highlighter would equal the missing one and be taken for HTML.
    if (!current || (current != html && current != multi))
        return;
    SynEditor->SetHighlighter(m_host->AppOptions().EditorOptions.UseHTMLMultiSyn ? multi : html);
}

// Gives the name under which the language's files are looked up, by LoadAutoComplete and
// LoadKeyReplace. It is empty for a document without a highlighter.
QString TFrmEditor::GetHighlighterLanguage() const
{
    const TJexHighlighter* h = SynEditor->Highlighter();
    if (!h)
        return QString();
    // Both HTML highlighters share the HTML files.
    if (h->ComponentName() == MultiHtmlComponentName())
        return QStringLiteral("HTML");
    return h->LanguageName();
}

// Fills the host's shared template engine for this document's language. Each return after the
// Clear leaves the engine empty, so a language without a template file has no templates.
void TFrmEditor::LoadAutoComplete()
{
    TJexAutoComplete* engine = m_host ? m_host->AutoComplete() : nullptr;
    if (!engine)
        return;
    // Templates belong to one language: another language's must not be offered here.
    engine->Clear();
    const QString shortName = GetLangShort(GetHighlighterLanguage());
    if (shortName.isEmpty())
        return;
    const QString fileName = GetTemplateFileName(m_host->AppOptions(), shortName);
    if (!QFileInfo(fileName).isFile())
        return;
    QString error;
    engine->LoadFromFile(fileName, error);
}

// Fills the host's shared replacement list from the "KeyReplace" section of the language's options
// file. The list is cleared first, so the previous language's replacements end here even if
// nothing is loaded.
void TFrmEditor::LoadKeyReplace()
{
    TKeyReplaceList* list = m_host ? m_host->KeyReplacements() : nullptr;
    if (!list)
        return;
    list->Clear();
    const QString shortName = GetLangShort(GetHighlighterLanguage());
    if (shortName.isEmpty())
        return;
    const QString fileName = GetLangOptionsFileName(m_host->AppOptions(), shortName);
    if (!QFileInfo::exists(fileName))
        return;
    QString error;
    if (list->LoadFromIni(fileName, QStringLiteral("KeyReplace"), &error)) {
        // Forgets the last message after a good read, so the same failure is reported again if it
        // comes back later.
        m_keyReplaceErrorShown.clear();
        return;
    }
    const QString message =
        QStringLiteral("Die Auto-Ersetzen-Liste konnte nicht aus %1 gelesen werden:\r\n%2")
            .arg(QDir::toNativeSeparators(fileName), error);
    // An unchanged failure is shown once, not at every reload. The message holds the file name and
    // the error text, so another file or another error is still reported.
    if (message == m_keyReplaceErrorShown)
        return;
    m_keyReplaceErrorShown = message;
    JexMessageDlg(message, mtWarning, mbOK);
}

// key is passed by reference: what it holds on return is what the edit control goes on to type,
// and a null QChar means the key is used up. The guard ignores key presses that arise from the
// work done here; without it, a replacement text containing its own key could set itself off
// again.
void TFrmEditor::SynEditorKeyPress(QChar& key)
{
    if (m_keyPressGuard || !m_host || !m_host->KeyReplacements())
        return;
    const TKeyReplaceListItem* found = m_host->KeyReplacements()->GetKeyReplacementItem(key);
    if (!found)
        return;
    // The list may be reloaded while a template expands; work on a copy.
    const TKeyReplaceListItem item = *found;
    m_keyPressGuard = true;
    // Clears the guard however the function is left, also by an exception. A guard left set would
    // switch off all replacements in this document.
    const auto clearGuard = qScopeGuard([this] { m_keyPressGuard = false; });
    switch (item.Kind) {
    case TKeyReplaceKind::Complete: {
        // The key expands the template named by the word before it and is used up by that;
        // where no template is named, the key is typed and then the word it ends is tried.
        const TJexAutoComplete* engine = m_host->AutoComplete();
        const bool expanded = engine && ExecuteAutoCompletion(*SynEditor, *engine);
        if (!expanded) {
            // Typed here rather than left in key, because the second attempt needs the character
            // to be in the text already.
            SynEditor->TypeText(QString(key));
            if (engine)
                ExecuteAutoCompletion(*SynEditor, *engine);
        }
        key = QChar();
        // Lets waiting events such as repaints run but holds back user input, so the next key
        // cannot arrive in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        break;
    }
    // The key is typed unchanged.
    case TKeyReplaceKind::Regex:
        break;
    case TKeyReplaceKind::Replace: {
        // The text shown keeps the typed key; SaveFile puts the replacement into the file.
        if (m_replaceOnlyInFile)
            break;
        const QString& value = item.Value;
        // The last character ends this key press; a character outside the plane (two code
        // units) is typed whole, and the key itself is swallowed.
        if (value.size() >= 2 && value.back().isLowSurrogate()) {
            SynEditor->TypeText(value);
            key = QChar();
        } else {
            // For the value "abc" this types "ab" and hands back "c" as the key. For a single
            // character nothing is typed first and the key is just exchanged.
            SynEditor->TypeText(value.left(value.size() - 1));
            key = value.back();
        }
        break;
    }
    }
}

// Brings everything the host shows about the active document in line with this one: status bar,
// highlighter and its language data, and line-break format.
void TFrmEditor::Activate()
{
    // A failure here must not stop the switch to another window.
    try {
        if (!m_host)
            return;
        m_host->SetStatusPanel(4, m_fileName);
        // scAll refreshes all the panels the function looks after. It does nothing unless the host
        // already counts this document as the active one, so the host has to switch before it
        // calls Activate.
        SynEditorStatusChange(scAll);
        m_host->SetActiveHighlighter(SynEditor->Highlighter());
        m_host->SetActiveFileFormat();
    } catch (const std::exception& e) {
        LogActivationError(QString::fromUtf8(e.what()));
    } catch (...) {
        LogActivationError(QStringLiteral("unbekannter Fehler"));
    }
}

void TFrmEditor::Deactivate()
{
    // The main window moves the spell checker and the macro recorder to the next document.
}

// True means the window may close. "Yes" passes on the result of saving, so a failed write or a
// cancelled file dialog keeps the window open; "No" closes without saving, and "Cancel" stays.
bool TFrmEditor::CloseQuery()
{
    // Without a host, or with the CloseQuery option off, changes are dropped without a question.
    if (!SynEditor->Modified() || !m_host || !m_host->AppOptions().CloseQuery)
        return true;
    const int answer =
        JexMessageDlg(QStringLiteral("Möchten Sie die Änderungen in %1 speichern ?").arg(Caption()),
                      mtConfirmation, mbYes | mbNo | mbCancel);
    if (answer == idYes)
        return SaveDocument();
    return answer == idNo;
}

void TFrmEditor::closeEvent(QCloseEvent* event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Reported only after the close was accepted, so a close the user called off does not reach
    // the observers.
    if (m_host)
        m_host->ReportCommand(ActionName::actFileClose);
}

// ---- search -------------------------------------------------------------------------------------

TSynSearchError TFrmEditor::SearchReplace(const QString& search, const QString& replace,
                                          TSynSearchOptions options, bool useRegex)
{
    // The cast gives both branches the same base type; two different engine classes could not
    // otherwise meet in one conditional expression.
    TSynEditSearchCustom& engine =
        useRegex ? static_cast<TSynEditSearchCustom&>(RegexSearch) : Search;
    // A prompted replace is one run that asks at each occurrence and ends at the first "&Nein":
    // the control keeps its place and its scope (also a selection) between the questions.
    const bool prompted = options.Contains(ssoReplace) && !options.Contains(ssoReplaceAll);
    // The run gets changed options, while the original ones are kept: the handling of the result
    // below depends on what the caller asked for.
    TSynSearchOptions runOptions = options;
    if (prompted) {
        runOptions.Exclude(ssoReplace);
        runOptions.Include(ssoReplaceAll);
        runOptions.Include(ssoPrompt);
    }
    // The callbacks share this state with the code after the run. It starts fresh, so no answer or
    // progress time of an earlier search has an effect.
    m_run = TSearchRunState();
    m_run.SkipEndsRun = prompted;
    m_run.Clock.start();
    // Held in a member rather than a local, because SynEditorReplaceText takes the wait cursor
    // away while its question is open.
    m_searchCursor.emplace();
    const TSynSearchReplaceResult result = SynEditor->SearchReplace(
        search, replace, runOptions, engine,
        [this](const QString& s, const QString& r, int line, int column) {
            return SynEditorReplaceText(s, r, line, column);
        },
        [this](long done, long total) { ShowSearchProgress(done, total); });
    // The wait cursor goes before any of the messages below. The dialog lives for one run only;
    // the next run makes its own at its first question.
    m_searchCursor.reset();
    m_confirmReplaceDialog.reset();
    if (m_run.ProgressShown && m_host)
        m_host->SetStatusPanel(4, m_fileName);

    LastSearchFound = false;
    if (result.Error.Failed()) {
        JexMessageDlg(RegexErrorMessage(result.Error), mtError, mbOK);
        return result.Error;
    }
    // A prompted replace that ran out of occurrences after replacing has found nothing more.
    bool success = result.Count > 0;
    // Two occurrences both answered "&Ja" set neither flag, so the user is told that nothing more
    // was found, although Count is 2. After "Ja a&lle", "&Nein" or a cancel no such message
    // follows.
    if (prompted && !SynEditor->ReadOnly())
        success = m_run.ReplaceAllAnswered || m_run.EndedByAnswer;
    LastSearchFound = success;
    if (!success) {
        ShowNotFound(search);
        // Leaves the caret at the edge of the selection that lies in the search direction: its
        // start when searching backwards, otherwise its end.
        const TBufferCoord to =
            options.Contains(ssoBackwards) ? SynEditor->BlockBegin() : SynEditor->BlockEnd();
        SynEditor->SetCaretXY(to);
    } else if (options.Contains(ssoReplaceAll) && !m_run.Cancelled) {
        // Tests the caller's options, so a prompted replace, which runs as replace-all inside,
        // does not get this report. A cancelled run does not get it either.
        JexMessageDlg(QStringLiteral("Der Suchvorgang innerhalb des Dokuments ist beendet.\r\n"
                                     "Es wurden %1 Ersetzungen durchgeführt.")
                          .arg(result.Replaced),
                      mtInformation, mbOK);
    }
    // An empty error also stands for "not found"; callers tell that apart by LastSearchFound.
    return {};
}

// Called by the edit control for an occurrence it is about to replace. The value returned steers
// the run, while m_run keeps what SearchReplace needs afterwards to judge how the run ended.
TSynReplaceAction TFrmEditor::SynEditorReplaceText(const QString& search, const QString& replace,
                                                   int line, int column)
{
    // Equal search and replace texts would change nothing, so no question is asked and the
    // occurrence is skipped. In a prompted run this ends the run, just as "&Nein" does.
    TSynReplaceAction action = raSkip;
    if (search != replace) {
        TSynEdit& syn = *SynEditor;
        const QRect at = syn.CharRect(TBufferCoord{column, line});
        const QPoint screen = syn.viewport()->mapToGlobal(at.topLeft());
        const int lineHeight = at.height();
        // The dialog is a top-level window, so the document window's rectangle is turned into
        // screen coordinates, like the occurrence's position above.
        const QRect editorRect(mapToGlobal(QPoint(0, 0)), size());
        // Made at the first question and reused for the later ones of the same run, so a search
        // that asks nothing creates no dialog.
        if (!m_confirmReplaceDialog)
            m_confirmReplaceDialog = std::make_unique<TConfirmReplaceDialog>(window());
        m_confirmReplaceDialog->PrepareShow(editorRect, screen.x(), screen.y(),
                                            screen.y() + lineHeight, search);
        // The hour-glass is for the searching, not for the question.
        m_searchCursor.reset();
        action = TConfirmReplaceDialog::ReplaceActionFor(
            UserPrompts().ExecDialog(*m_confirmReplaceDialog));
        // The question vanishes before the run goes on (a "Ja a&lle" may take a while).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_searchCursor.emplace();
    }
    // Keeps the answer itself. After a "&Nein" in a prompted run it holds raSkip, although the
    // edit control gets raCancel.
    LastReplaceAction = action;
    switch (action) {
    case raReplaceAll:
        m_run.ReplaceAllAnswered = true;
        break;
    case raCancel:
        m_run.Cancelled = true;
        m_run.EndedByAnswer = true;
        break;
    case raSkip:
        if (m_run.SkipEndsRun) {
            m_run.EndedByAnswer = true;
            // raCancel is what stops the edit control's run. Cancelled stays false, because the
            // user declined one replacement and did not cancel.
            return raCancel;
        }
        break;
    case raReplace:
        break;
    }
    return action;
}

void TFrmEditor::ShowNotFound(const QString& search)
{
    UserPrompts().Beep();
    JexMessageDlg(QStringLiteral("Suchbegriff \"%1\" nicht gefunden!").arg(search), mtInformation,
                  mbOK);
}

// A long search shows how far it has come in the status bar, painted at once: the search
// holds the text, so no events may run in between.
void TFrmEditor::ShowSearchProgress(long done, long total)
{
    const qint64 now = m_run.Clock.elapsed();
    // Nothing is shown in the first 300 ms, and after that at most once every 200 ms. Calls at
    // 250, 310, 400 and 520 ms show progress at 310 and 520. A total of zero is turned away before
    // the division below.
    if (!m_host || total <= 0 || now < 300 || now - m_run.ProgressAt < 200)
        return;
    m_run.ProgressAt = now;
    m_run.ProgressShown = true;
    m_host->SetStatusPanel(
        4, QStringLiteral("Suche: %1 %").arg(static_cast<int>(100.0 * done / total)));
    // repaint() draws at once without the event loop, where update() would wait until the search
    // is over.
    if (auto* main = window())
        if (auto* bar = main->findChild<QStatusBar*>())
            bar->repaint();
}

// Judges only by the document's state. A command's own EnabledIf condition is not looked at here.
bool CommandEnabledFor(TCommandEnabling rule, const TFrmEditor* activeEditor)
{
    // Comes before the null test, because such a command stays enabled when no document is open.
    // Every other rule needs one.
    if (rule == TCommandEnabling::Always)
        return true;
    if (!activeEditor)
        return false;
    const TSynEdit* syn = activeEditor->SynEditor;
    switch (rule) {
    case TCommandEnabling::Selection:
        return syn->SelAvail();
    // A document that was never saved can always be saved (through Save As).
    case TCommandEnabling::Savable:
        return syn->Modified() || activeEditor->FileName().isEmpty();
    case TCommandEnabling::CanRedo:
        return syn->CanRedo();
    // This is the rule Document: having got past the null test is all it asks.
    default:
        return true;
    }
}
