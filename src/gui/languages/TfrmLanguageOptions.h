// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/TIniStrings.h"
#include "core/languages/uLanguageOptionsData.h"

#include <QDialog>
#include <QHash>

#include <functional>

struct TJexAppOptions;
class TJexColorBox;
class TJexExtensionMap;
class TJexHighlighter;
class TLanguageExtensionsPage;
class TSynEdit;
class TSynEditorOptionsContainer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What the language options dialog works with besides its highlighter; everything outlives
// the dialog.
struct TLanguageDialogContext
{
    // The folders of the template and language options files, the general spell-check
    // attributes.
    const TJexAppOptions* AppOptions = nullptr;
    // The editor options and keystrokes the sample editors take.
    const TSynEditorOptionsContainer* EditorOptions = nullptr;
    // The select-language dialog's map of extension patterns to languages. Null leaves the
    // page "Dateierweiterungen" out.
    TJexExtensionMap* ExtensionMap = nullptr;
    // The highlighter's colours or styles changed (also when Cancel restores them): open
    // documents show them anew.
    std::function<void()> HighlighterChanged;
};

// "Sprachspezifische Einstellungen": colours and styles, code templates, key replacements, file
// extensions and spell-check settings of one language.
//
// Colour and style changes act at once on the shared highlighter; Cancel, Esc and the window's
// close box all put back the colours the dialog found. OK writes the language options file and
// the template file and hands the extension assignments to the map. The widgets are public so
// that tests drive the dialog without a modal loop.
class TfrmLanguageOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLanguageOptions(const TLanguageDialogContext& context, QWidget* parent = nullptr);
    ~TfrmLanguageOptions() override;

    // Fills the dialog for the highlighter; call before showing it.
    void SetSelectedHighlighter(TJexHighlighter& highlighter);

    // The key replacements and spell-check settings as the widgets show them, and back.
    TLanguageOptionsData Data() const;
    void SetData(const TLanguageOptionsData& data);
    // The templates, with the code editor's text stored into the current one when modified.
    QList<TCodeTemplate> Templates();

    // The page captions, as the page list shows them.
    QStringList PageCaptions() const;
    QString CurrentPage() const;
    void ShowPage(const QString& caption);

    // Handlers.
    void lbPageSelectorClick();
    void lbElementsClick();
    void cbChangeClick();
    void cbxColorChange();
    void btnOKClick();
    void btnAddTemplateClick();
    void btnEditTemplateClick();
    void btnDelTemplateClick();
    void btnAddRowClick();
    void btnDeleteRowClick();
    void btnResetGridClick();
    void btnLoadIgnoreWordsClick();
    void btnSaveIgnoreWordsClick();
    void btnDeleteIgnoreWordsClick();
    void rbAttribsClick();

    // Cancel: the colours as the dialog found them, nothing written.
    void reject() override;

    QListWidget* lbPageSelector = nullptr;
    QLabel* lblPageCaption = nullptr;
    QStackedWidget* pcPages = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // "Syntax-Highlighting"
    QListWidget* lbElements = nullptr;
    QCheckBox* cbBold = nullptr;
    QCheckBox* cbItalic = nullptr;
    QCheckBox* cbUnderline = nullptr;
    QCheckBox* cbStrikeOut = nullptr;
    TJexColorBox* cbxForeground = nullptr;
    TJexColorBox* cbxBackground = nullptr;
    TSynEdit* SynEdDemo = nullptr;

    // "Code-Vorlagen"
    QTreeWidget* lvTemplate = nullptr;
    TSynEdit* edtCode = nullptr;
    QLabel* lblShortcut = nullptr;
    QPushButton* btnAddTemplate = nullptr;
    QPushButton* btnEditTemplate = nullptr;
    QPushButton* btnDelTemplate = nullptr;

    // "Auto-Ersetzen"
    QCheckBox* cbAutoReplaceOnlyInFile = nullptr;
    QTableWidget* gridStrings = nullptr;
    QPushButton* btnAddRow = nullptr;
    QPushButton* btnDeleteRow = nullptr;
    QPushButton* btnResetGrid = nullptr;
    QLabel* lblKeyReplaceHint = nullptr;

    // "Dateierweiterungen" (null without an extension map)
    TLanguageExtensionsPage* ExtensionsPage = nullptr;

    // "Rechtschreibung - Allgemein"
    QCheckBox* cbReverseAutoReplace = nullptr;
    QPlainTextEdit* memoIgnoreWords = nullptr;
    QPushButton* btnLoadIgnoreWords = nullptr;
    QPushButton* btnSaveIgnoreWords = nullptr;
    QPushButton* btnDeleteIgnoreWords = nullptr;

    // "Rechtschreibung - Attribute"
    QRadioButton* rbGeneralAttribs = nullptr;
    QLineEdit* edtGeneralAttribs = nullptr;
    QRadioButton* rbSpecialAttribs = nullptr;
    QListWidget* lbCheckAttribs = nullptr;

private:
    QWidget* MakeHighlightingPage();
    QWidget* MakeTemplatesPage();
    QWidget* MakeKeyReplacePage();
    QWidget* MakeSpellGeneralPage();
    QWidget* MakeSpellAttributesPage();
    void AddPage(const QString& caption, QWidget* page);

    void lvTemplateChange(QTreeWidgetItem* current);
    void UpdateCode();
    void ShowTemplateCode(int index);
    void AppendGridRow(const QString& key, const QString& value);
    void UpdateGridButtons();
    void HighlighterChanged();
    QString LanguageShortName() const;

    TLanguageDialogContext m_context;
    TJexHighlighter* m_highlighter = nullptr;
    QHash<QString, QWidget*> m_pages;
    TIniStrings m_backup;
    TIniStrings m_options;
    QString m_templateFileName;
    QList<TCodeTemplate> m_templates;
    // The template whose body edtCode shows, -1 for none.
    int m_currentTemplate = -1;
};
