// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languages/TJexExtensionMap.h"
#include "core/languages/uHighlighterProcs.h"
#include "gui/languages/TfrmLanguageOptions.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// "Programmiersprache auswählen": the catalogue's languages, from which the language options
// dialog opens for one language or a language's colours, styles and filter go back to the
// built-in ones.
//
// The dialog owns the extension map: built from the highlighters' filters when it is made,
// edited by the language options dialogs it opens, and turned back into the filters when it
// closes, however it closes (FormClose; running it again changes nothing).
class TfrmSelectLanguage : public QDialog
{
    Q_OBJECT

public:
    // The catalogue's highlighters are changed in place. `defaultsFile` holds the built-in
    // colours and filters. The context is handed to the language options dialog with this
    // dialog's map in place of its ExtensionMap. Everything must outlive the dialog.
    TfrmSelectLanguage(const TJexCatalogue& catalogue, const QString& defaultsFile,
                       const TLanguageDialogContext& context, QWidget* parent = nullptr);
    ~TfrmSelectLanguage() override;

    // "&Bearbeiten" (and a double click): the language options dialog for the selected
    // language; the extended HTML highlighter is refused with an explanation.
    void btnEditClick();
    // "&Zurücksetzen": after a Yes to the question, the selected language's colours, styles
    // and filter are read again from the defaults file.
    void btnDefaultClick();
    // Rewrites the highlighters' filters from the map, once per dialog.
    void FormClose();

    TJexExtensionMap& ExtensionMap() { return m_map; }

    // The refusal shown for the extended HTML highlighter.
    static QString MultiHtmlRefusal();

    QListWidget* lbLanguages = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void done(int result) override;

private:
    const TJexCatalogue& m_catalogue;
    QString m_defaultsFile;
    TLanguageDialogContext m_context;
    TJexExtensionMap m_map;
    bool m_closed = false;
};
