// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/TJexAutoComplete.h"
#include "core/languages/uHighlighterProcs.h"
#include "core/languages/uKeyReplaceList.h"
#include "core/languages/uLanguageOptionsData.h"
#include "gui/base/TJexCommand.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ICommandHost;
class QAction;
class QMenu;
class TFrmEditor;
class TJexCompletionProposal;
class TJexHighlighter;

// The program's languages: the highlighters and their catalogue, the code templates and key
// replacements of the active document's language with the completion list, and the
// "Syntax-Highlighter" submenu of the View menu ("&Kein Syntax-Highlighting" and one item per
// catalogue entry, "miSynHighl" + its position, checked for the active document's highlighter).
class TLanguageCommands
{
public:
    // Makes the highlighters, the catalogue and the completion list (a child of the host's
    // window).
    explicit TLanguageCommands(ICommandHost& host);
    ~TLanguageCommands();

    // The highlighters in catalogue order with their display names.
    const TJexCatalogue& Catalogue() const { return m_catalogue; }
    // The templates and key replacements of the active document's language.
    TJexAutoComplete& AutoComplete() { return m_autoComplete; }
    TKeyReplaceList& KeyReplacements() { return m_keyReplaceList; }
    TJexCompletionProposal& CompletionProposal() { return *m_completionProposal; }

    QList<TJexCommand> Commands();
    // "&Programmiersprachen-Einstellungen" in the Extras menu (added after its submenus).
    QList<TJexCommand> ExtrasCommands();
    // Appends a separator and the catalogue's items to the submenu (after the command above).
    void CreateMenuItems(QMenu* submenu);
    const QList<QAction*>& MenuItems() const { return m_items; }

    // Checks the item of `highlighter` (the entry of the extended HTML highlighter by its
    // instance, any other by its language name), or "no highlighting" for null.
    void SetActiveHighlighter(const TJexHighlighter* highlighter);
    // The item at catalogue position `index` was chosen: the active document takes its
    // highlighter.
    void SelectHighlighter(int index);
    void actNoSyntaxHighlightingExecute();
    // The select-language dialog, then the active document's per-language data anew.
    void actConfigLanguageOptionsExecute();
    // The items are usable while a document is open.
    void UpdateStates(const TFrmEditor* activeEditor);

    // The catalogue's highlighter for an extension with its dot (".pas"), or null.
    const TJexHighlighter* HighlighterFromFileExt(const QString& extension) const;
    // The catalogue's highlighter with the component name ("SynHTMLSyn1"), or null.
    const TJexHighlighter* HighlighterByComponent(const QString& name) const;
    // Loads the per-language data of the active document: templates, key replacements and
    // spell-check data, as far as these exist.
    void SetAutoFunctions();
    // The language data of the document that the spell checker and key replacement read from
    // the language options file (sections "IgnoreWords" and "Spellcheck"), handed on to
    // OnSpellcheckData.
    void SetSpellcheckData(TFrmEditor* editor);
    // Gets the language options of the document as read (null when it has no highlighter or its
    // language no options file) and the words to ignore.
    std::function<void(TFrmEditor* editor, const TLanguageOptionsData* data,
                       const QStringList& ignoreWords)>
        OnSpellcheckData;
    // Fills the completion list with the loaded templates (name and description) for the
    // active document's editor.
    void AutoCompleteToCompletionProposal();
    // After an item of the completion list was chosen: expands it in the active document.
    void CompletionProposalAfterCodeCompletion();
    // Opens the completion list at the document's caret (with a highlighter and templates).
    void ShowCompletionProposal(TFrmEditor* editor);
    // Gives the plain <script> blocks of the extended HTML highlighter the script language of
    // the options.
    void SetMultiSynScript();

private:
    ICommandHost& m_host;
    std::vector<std::unique_ptr<TJexHighlighter>> m_highlighters;
    TJexCatalogue m_catalogue;
    TJexAutoComplete m_autoComplete;
    TKeyReplaceList m_keyReplaceList;
    TJexCompletionProposal* m_completionProposal = nullptr;
    QList<QAction*> m_items;
};
