// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

struct TJexAppOptions;
class TJexExtensionMap;
class TJexHighlighter;
class TSynEditorOptionsContainer;

// What the language options dialog works with besides its highlighter; everything outlives
// the dialog.
struct TLanguageDialogContext
{
    // The folders of the template and language options files, the general spell-check
    // attributes.
    const TJexAppOptions* AppOptions = nullptr;
    // The editor options and keystrokes the sample editors take.
    const TSynEditorOptionsContainer* EditorOptions = nullptr;
    // The select-language dialog's map of extension patterns to languages.
    TJexExtensionMap* ExtensionMap = nullptr;
    // The highlighter's colours or styles changed (also when Cancel restores them): open
    // documents show them anew.
    std::function<void()> HighlighterChanged;
};

// "Sprachspezifische Einstellungen": colours and styles, code templates, key replacements, file
// extensions and spell-check settings of one language.
class TfrmLanguageOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLanguageOptions(const TLanguageDialogContext& context, QWidget* parent = nullptr);
    ~TfrmLanguageOptions() override;

    // Fills the dialog for the highlighter; call before showing it.
    void SetSelectedHighlighter(TJexHighlighter& highlighter);

private:
    TLanguageDialogContext m_context;
    TJexHighlighter* m_highlighter = nullptr;
};
