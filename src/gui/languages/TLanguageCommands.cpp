// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TLanguageCommands.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/highlight/TJexMultiHighlighter.h"
#include "core/keys/uActionNames.h"
#include "core/languages/TIniStrings.h"
#include "core/languages/TSynMultiSynHTML.h"
#include "core/languages/uHighlighters.h"
#include "core/languages/uLangList.h"
#include "core/languages/uLanguageOptionsData.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/uJexSettings.h"
#include "editor/document/TSynEdit.h"
#include "editor/document/uSynEditAutoComplete.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"
#include "gui/languages/TJexCompletionProposal.h"
#include "gui/languages/TfrmSelectLanguage.h"
#include "gui/util/IUserPrompts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// Connects the program's highlighters with the menu, the active document and the completion list.
// The catalogue built in the constructor is the shared base: its indexes number the menu items,
// and its entries answer the lookups by extension and component name. Choosing a language sets the
// editor's highlighter and then the check marks. SetAutoFunctions loads the active document's
// language data and refills the completion list, which ShowCompletionProposal later opens; a name
// chosen there goes through ExecuteAutoCompletion.
TLanguageCommands::TLanguageCommands(ICommandHost& host) : m_host(host)
{
    m_highlighters = CreateHighlighters();
    QList<TJexHighlighter*> highlighters;
    for (const auto& h : m_highlighters)
        highlighters << h.get();
    m_catalogue = BuildCatalogue(highlighters);
    m_completionProposal = new TJexCompletionProposal(host.HostWindow());
    QObject::connect(m_completionProposal, &TJexCompletionProposal::AfterCodeCompletion,
                     m_completionProposal, [this] { CompletionProposalAfterCodeCompletion(); });
}

// The completion list is the window's child and goes with it.
TLanguageCommands::~TLanguageCommands() = default;

QList<TJexCommand> TLanguageCommands::Commands()
{
    TJexCommand none;
    none.Id = ActionName::actNoSyntaxHighlighting;
    none.Caption = QStringLiteral("&Kein Syntax-Highlighting");
    none.Menu = mnuViewHighlighter;
    none.Enabling = TCommandEnabling::Document;
    none.Recording = TCommandRecording::None;
    // Its check mark is the counterpart of the language items': SetActiveHighlighter finds the
    // action by this Id and checks it when no catalogue entry is active.
    none.Checkable = true;
    none.Execute = [this] { actNoSyntaxHighlightingExecute(); };
    return {none};
}

QList<TJexCommand> TLanguageCommands::ExtrasCommands()
{
    TJexCommand config;
    config.Id = ActionName::actConfigLanguageOptions;
    config.Caption = QStringLiteral("&Programmiersprachen-Einstellungen");
    config.Hint = QStringLiteral("Programmiersprachen-Einstellungen");
    config.Menu = mnuExtras;
    config.Group = 100;
    config.Enabling = TCommandEnabling::Always;
    config.Recording = TCommandRecording::Action;
    config.Execute = [this] { actConfigLanguageOptionsExecute(); };
    return {config};
}

void TLanguageCommands::CreateMenuItems(QMenu* submenu)
{
    submenu->addSeparator();
    for (int n = 0; n < m_catalogue.size(); ++n) {
        auto* item = new QAction(m_catalogue[n].Name, submenu);
        item->setObjectName(QStringLiteral("miSynHighl%1").arg(n));
        item->setCheckable(true);
        // Each item captures its own n by value, so the click still knows its catalogue index
        // after the loop has ended.
        QObject::connect(item, &QAction::triggered, submenu, [this, n] { SelectHighlighter(n); });
        submenu->addAction(item);
        // The position in m_items must equal the catalogue index, as SetActiveHighlighter compares
        // the two. The list is appended to and never cleared here, so this holds for a single
        // call.
        m_items << item;
    }
}

void TLanguageCommands::SetActiveHighlighter(const TJexHighlighter* highlighter)
{
    // The index stays -1 for a null highlighter, which skips the loop, and for one without a
    // catalogue entry. Both uncheck every language and check the entry for no highlighting.
    int index = -1;
    for (int n = 0; highlighter && n < m_catalogue.size(); ++n) {
        // The multi-language HTML highlighter is recognised by its pointer, all others by language
        // name ignoring case, so another instance of the same language also finds its item.
        const bool match = highlighter->ComponentName() == MultiHtmlComponentName()
                               ? m_catalogue[n].Highlighter == highlighter
                               : m_catalogue[n].Name.compare(highlighter->LanguageName(),
                                                             Qt::CaseInsensitive) == 0;
        if (match) {
            index = n;
            break;
        }
    }
    for (int n = 0; n < m_items.size(); ++n)
        m_items[n]->setChecked(n == index);
    if (QAction* none = m_host.FindAction(QString(ActionName::actNoSyntaxHighlighting)))
        none->setChecked(index < 0);
}

void TLanguageCommands::SelectHighlighter(int index)
{
    TFrmEditor* editor = m_host.ActiveEditor();
    // Without an active document, or with an index outside the catalogue, neither the editor nor
    // the marks change.
    if (!editor || index < 0 || index >= m_catalogue.size())
        return;
    editor->SynEditor->SetHighlighter(m_catalogue[index].Highlighter);
    SetActiveHighlighter(m_catalogue[index].Highlighter);
}

void TLanguageCommands::actNoSyntaxHighlightingExecute()
{
    // The marks are updated even without an active document; only the editor part depends on one.
    SetActiveHighlighter(nullptr);
    if (TFrmEditor* editor = m_host.ActiveEditor())
        editor->SynEditor->SetHighlighter(nullptr);
}

void TLanguageCommands::UpdateStates(const TFrmEditor* activeEditor)
{
    // Covers only the language items; the command for no highlighting has its own rule, Document,
    // in Commands.
    for (QAction* item : m_items)
        item->setEnabled(activeEditor != nullptr);
}

void TLanguageCommands::actConfigLanguageOptionsExecute()
{
    TLanguageDialogContext context;
    context.AppOptions = &m_host.AppOptions();
    context.EditorOptions = &m_host.EditorOptions();
    // Lets the dialog have changed colours spread by the host while it is still open.
    context.HighlighterChanged = [this] { m_host.SpreadHighlighterColors(); };
    {
        // The inner block ends the dialog's life before the active document reloads its language
        // data below.
        TfrmSelectLanguage dialog(m_catalogue, m_host.DefaultsFileName(), context,
                                  m_host.HostWindow());
        UserPrompts().ExecDialog(dialog);
        // However the dialog ended, the filters follow the map.
        dialog.FormClose();
    }
    // The active document takes its language's changed templates, key replacements and
    // spell-check data at once; the others when they are next activated.
    m_host.SetAutoFunctions();
}

const TJexHighlighter* TLanguageCommands::HighlighterFromFileExt(const QString& extension) const
{
    return GetHighlighterFromFileExt(m_catalogue, extension);
}

const TJexHighlighter* TLanguageCommands::HighlighterByComponent(const QString& name) const
{
    // The name must match exactly, including letter case; the first entry found is returned, or
    // null when there is none.
    for (const TJexCatalogueEntry& entry : m_catalogue)
        if (entry.Highlighter->ComponentName() == name)
            return entry.Highlighter;
    return nullptr;
}

void TLanguageCommands::SetMultiSynScript()
{
    TJexMultiHighlighter* multi = nullptr;
    for (const TJexCatalogueEntry& entry : m_catalogue)
        if (entry.Highlighter->ComponentName() == MultiHtmlComponentName())
            multi = dynamic_cast<TJexMultiHighlighter*>(entry.Highlighter);
    if (!multi)
        return;
    ::SetMultiSynScript(*multi, m_host.AppOptions().EditorOptions.MultiSynScriptLanguage);
    // The documents' line states and styles belong to the script language before.
    for (TFrmEditor* editor : m_host.Documents()) {
        // Only documents using this very highlighter object are touched. It is the same pointer
        // before and after, so it is taken off first to make setting it again a real change.
        if (editor->SynEditor->Highlighter() == multi) {
            editor->SynEditor->SetHighlighter(nullptr);
            editor->SynEditor->SetHighlighter(multi);
        }
    }
}

void TLanguageCommands::SetAutoFunctions()
{
    TFrmEditor* editor = m_host.ActiveEditor();
    if (!editor)
        return;
    // The completion list is filled last, so it shows the templates as they stand after the
    // loading steps.
    editor->LoadAutoComplete();
    editor->LoadKeyReplace();
    SetSpellcheckData(editor);
    AutoCompleteToCompletionProposal();
}

void TLanguageCommands::SetSpellcheckData(TFrmEditor* editor)
{
    // Starts with the defaults, which stay in force when nothing is read. A document whose
    // language has no options file therefore does not keep the flags of its previous language.
    TLanguageOptionsData data;
    QStringList ignoreWords;
    const QString shortName = GetLangShort(editor->GetHighlighterLanguage());
    const QString fileName =
        shortName.isEmpty() ? QString() : GetLangOptionsFileName(m_host.AppOptions(), shortName);
    TIniStrings ini;
    QString error;
    // The conditions are checked from left to right, so a file is opened only when a highlighter
    // is set, the language has a short name and the file exists.
    const bool read = editor->SynEditor->Highlighter() && !fileName.isEmpty() &&
                      QFileInfo(fileName).isFile() && ini.LoadFromFile(fileName, error);
    if (read) {
        ReadSpellcheckSection(ini, data);
        ignoreWords = ReadIgnoreWords(ini);
    }
    editor->SetReplaceOnlyInFile(data.AutoReplaceOnlyInFile);
    editor->SetReverseAutoReplace(data.ReverseAutoReplace);
    // The receiver gets null instead of defaults when nothing was read. The pointer refers to a
    // local variable, so it is valid only during the call.
    if (OnSpellcheckData)
        OnSpellcheckData(editor, read ? &data : nullptr, ignoreWords);
}

void TLanguageCommands::AutoCompleteToCompletionProposal()
{
    TJexCompletionProposal& proposal = *m_completionProposal;
    proposal.ClearList();
    // The list is emptied before this check, so templates of an earlier language cannot remain
    // when the new one has none.
    if (m_autoComplete.IsEmpty())
        return;
    TFrmEditor* editor = m_host.ActiveEditor();
    proposal.SetEditor(editor ? editor->SynEditor : nullptr);
    QString widest;
    for (const TJexCodeTemplate& t : m_autoComplete.Templates()) {
        proposal.AddItem(t.Name + QChar(TJexCompletionProposal::ColumnSeparator) + t.Description,
                         t.Name);
        // Width is judged by the number of characters: of "if", "while" and "until" it keeps
        // "while", since an equal length does not replace it. Execute later measures this text in
        // pixels and adds padding.
        if (t.Name.size() > widest.size())
            widest = t.Name;
    }
    proposal.SetColumnWidthText(widest);
}

void TLanguageCommands::CompletionProposalAfterCodeCompletion()
{
    // The template's name already stands in the editor at this point, and the expansion works from
    // there with the same templates the list was filled from.
    if (TFrmEditor* editor = m_host.ActiveEditor())
        ExecuteAutoCompletion(*editor->SynEditor, m_autoComplete);
}

void TLanguageCommands::ShowCompletionProposal(TFrmEditor* editor)
{
    if (!editor || !editor->SynEditor->Highlighter() || m_autoComplete.IsEmpty())
        return;
    // Sets the editor again, because the list may still belong to another document. The items are
    // not refilled here; they are those of the last AutoCompleteToCompletionProposal. Execute
    // shows nothing when none fits the word before the caret.
    m_completionProposal->SetEditor(editor->SynEditor);
    m_completionProposal->Execute();
}
