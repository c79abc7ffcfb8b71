// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TfrmSelectLanguage.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/uHighlighterConfig.h"
#include "core/settings/TIniFile.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/uDialogWidgets.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Offers the catalogue's languages in a list and edits or resets the highlighter behind the
// selected row. The constructor builds the extension map from the catalogue; each options dialog
// opened from here receives a pointer to that one map, so assignments made for one language are
// there when the next is opened. Closing runs through done(), which turns the map back into
// filters before the dialog finishes. Highlighters are reached through a catalogue held by
// reference, so changes act on the caller's objects.
TfrmSelectLanguage::TfrmSelectLanguage(const TJexCatalogue& catalogue, const QString& defaultsFile,
                                       const TLanguageDialogContext& context, QWidget* parent)
    : QDialog(parent), m_catalogue(catalogue), m_defaultsFile(defaultsFile), m_context(context)
{
    setObjectName(QStringLiteral("frmSelectLanguage"));
    setWindowTitle(QStringLiteral("Programmiersprache auswählen"));
    SetFixedDialogBorder(this);
    // m_context is this dialog's own copy, so the caller's struct keeps its own pointer.
    m_context.ExtensionMap = &m_map;

    lbLanguages = new QListWidget(this);
    lbLanguages->setObjectName(QStringLiteral("lbLanguages"));
    lbLanguages->setMinimumSize(240, 300);
    auto* label = new QLabel(QStringLiteral("Verfügbare &Sprachen:"), this);
    label->setBuddy(lbLanguages);
    btnEdit = MakeDialogButton(this, QStringLiteral("&Bearbeiten"), QStringLiteral("btnEdit"));
    btnEdit->setDefault(true);
    btnDefault =
        MakeDialogButton(this, QStringLiteral("&Zurücksetzen"), QStringLiteral("btnDefault"));
    btnClose = MakeDialogButton(this, QStringLiteral("Be&enden"), QStringLiteral("btnClose"));

    auto* side = new QVBoxLayout;
    side->addWidget(btnEdit);
    side->addWidget(btnDefault);
    side->addStretch();
    side->addWidget(btnClose);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(lbLanguages, 1, 0);
    layout->addLayout(side, 1, 1);

    // Rows are added in catalogue order and the list is left unsorted: row n stands for
    // m_catalogue[n]. Both button handlers index the catalogue by row, so sorting or filtering the
    // list would make them act on the wrong language.
    for (const TJexCatalogueEntry& entry : m_catalogue)
        lbLanguages->addItem(entry.Name);
    m_map.BuildExtensionList(m_catalogue);

    connect(lbLanguages, &QListWidget::itemDoubleClicked, this, &TfrmSelectLanguage::btnEditClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmSelectLanguage::btnEditClick);
    connect(btnDefault, &QPushButton::clicked, this, &TfrmSelectLanguage::btnDefaultClick);
    // Esc rejects the dialog as well.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSelectLanguage::~TfrmSelectLanguage() = default;

QString TfrmSelectLanguage::MultiHtmlRefusal()
{
    return QStringLiteral(
        "Beim Erweiterten HTML-Highlighter kann nichts direkt geändert werden!\r\nSie können den "
        "erweiterten Highlighter beeinflussen, in dem Sie \r\nden Highlighter für die Sprache "
        "HTML, CSS, Javascript oder \r\nMS VBScript verändern!");
}

void TfrmSelectLanguage::btnEditClick()
{
    const int row = lbLanguages->currentRow();
    // currentRow() is -1 while nothing is selected.
    if (row < 0 || row >= m_catalogue.size())
        return;
    TJexHighlighter* highlighter = m_catalogue[row].Highlighter;
    if (highlighter->ComponentName() == MultiHtmlComponentName()) {
        JexMessageDlg(MultiHtmlRefusal(), mtInformation, mbOK);
        return;
    }
    TfrmLanguageOptions dialog(m_context, this);
    dialog.SetSelectedHighlighter(*highlighter);
    UserPrompts().ExecDialog(dialog);
}

void TfrmSelectLanguage::btnDefaultClick()
{
    const int row = lbLanguages->currentRow();
    if (row < 0 || row >= m_catalogue.size())
        return;
    const QString question =
        QStringLiteral("Sollen die Einstellungen des Syntax-Highlighter für\r\n %1 wirklich "
                       "zurückgesetzt werden ?")
            .arg(m_catalogue[row].Name);
    // No, Cancel and closing the question without a Yes all leave the highlighter untouched.
    if (JexMessageDlg(question, mtConfirmation, mbYes | mbNo | mbCancel) != idYes)
        return;
    // Without the file the highlighter stays as it is.
    if (!QFileInfo::exists(m_defaultsFile))
        return;
    const TIniFile ini(m_defaultsFile);
    LoadHighlighterConfig(ini, *m_catalogue[row].Highlighter);
    // The callback is optional; an empty std::function would throw when called.
    if (m_context.HighlighterChanged)
        m_context.HighlighterChanged();
}

void TfrmSelectLanguage::FormClose()
{
    // done() can run again on the same dialog, and FormClose is public; the flag keeps a later
    // call from rewriting the filters.
    if (m_closed)
        return;
    m_closed = true;
    m_map.UpdateFilters(m_catalogue);
}

// QDialog's accept() and reject() both end here, so Esc, the close button and the window's close
// box share this path. The filters are written first, so they are up to date when exec() returns
// or finished() is emitted.
void TfrmSelectLanguage::done(int result)
{
    FormClose();
    QDialog::done(result);
}
