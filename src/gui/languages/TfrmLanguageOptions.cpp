// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TfrmLanguageOptions.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"
#include "core/languages/uLangList.h"
#include "core/settings/TJexAppOptions.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "core/settings/uJexSettings.h"
#include "core/util/TJexStringList.h"
#include "editor/document/TSynEdit.h"
#include "editor/settings/uSynEditOptions.h"
#include "gui/languages/TLanguageExtensionsPage.h"
#include "gui/languages/TfrmEditTemplates.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/TJexColorBox.h"
#include "gui/util/uDialogWidgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Each caption serves as the entry in the page selector, as the key in m_pages and as the argument
// of ShowPage. They have to differ from each other, and a page can only be found by its exact
// caption.
const QString kPageHighlighting = QStringLiteral("Syntax-Highlighting");
const QString kPageTemplates = QStringLiteral("Code-Vorlagen");
const QString kPageKeyReplace = QStringLiteral("Auto-Ersetzen");
const QString kPageExtensions = QStringLiteral("Dateierweiterungen");
const QString kPageSpellGeneral = QStringLiteral("Rechtschreibung - Allgemein");
const QString kPageSpellAttributes = QStringLiteral("Rechtschreibung - Attribute");
// Qt separates the filters with ";;" and takes the file patterns from the parentheses.
const QString kWordListFilter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)");

// Returns the widget with its own type, so that it can be created, named and stored in a member in
// one expression.
template <class T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, const QString& name)
{
    return Named(new QCheckBox(caption, parent), name);
}

// Splitting an empty text would give one blank line, so an empty editor is turned into an empty
// list. "a\nb" gives two lines.
QStringList EditorLines(const TSynEdit& editor)
{
    const QString text = editor.Text();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Only the test trims; the lines that stay keep their spaces. "foo", a line of blanks and " bar"
// give "foo" and " bar".
QStringList NonBlankLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line);
    return lines;
}
} // namespace

// Builds the pages and sets up what does not depend on a language. The contents come with
// SetSelectedHighlighter. The pointers in the context may be null, and each use checks for that.
TfrmLanguageOptions::TfrmLanguageOptions(const TLanguageDialogContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmLanguageOptions"));
    setWindowTitle(QStringLiteral("Sprachspezifische Einstellungen"));
    SetFixedDialogBorder(this);

    lbPageSelector = Named(new QListWidget(this), QStringLiteral("lbPageSelector"));
    // The selector sorts its captions, so its rows do not match the order of the stacked pages.
    // Pages are therefore looked up by caption, not by row.
    lbPageSelector->setSortingEnabled(true);
    lbPageSelector->setMaximumWidth(190);
    lblPageCaption = Named(new QLabel(this), QStringLiteral("lblPageCaption"));
    lblPageCaption->setAutoFillBackground(true);
    lblPageCaption->setBackgroundRole(QPalette::Highlight);
    lblPageCaption->setForegroundRole(QPalette::HighlightedText);
    lblPageCaption->setMargin(4);
    QFont captionFont = lblPageCaption->font();
    captionFont.setBold(true);
    lblPageCaption->setFont(captionFont);
    pcPages = Named(new QStackedWidget(this), QStringLiteral("pcPages"));

    AddPage(kPageHighlighting, MakeHighlightingPage());
    AddPage(kPageTemplates, MakeTemplatesPage());
    AddPage(kPageKeyReplace, MakeKeyReplacePage());
    // Without the select-language dialog's map there is nothing to assign extensions in.
    if (m_context.ExtensionMap) {
        ExtensionsPage = new TLanguageExtensionsPage(*m_context.ExtensionMap, this);
        AddPage(kPageExtensions, ExtensionsPage);
    }
    AddPage(kPageSpellGeneral, MakeSpellGeneralPage());
    AddPage(kPageSpellAttributes, MakeSpellAttributesPage());
    // Connected only after all pages are in place, so that adding the entries does not switch
    // pages. The click signal covers a click on the current entry, the row signal covers the
    // keyboard.
    connect(lbPageSelector, &QListWidget::itemClicked, this,
            &TfrmLanguageOptions::lbPageSelectorClick);
    connect(lbPageSelector, &QListWidget::currentRowChanged, this,
            &TfrmLanguageOptions::lbPageSelectorClick);

    btnOK = MakeDialogButton(this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmLanguageOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLanguageOptions::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(lblPageCaption);
    right->addWidget(pcPages, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(lbPageSelector);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    // The sample editors take the documents' options, in a small font.
    TSynEditorOptionsContainer options;
    // This is a copy, so the smaller font and the hidden line numbers below do not reach the
    // documents' own options. Without options in the context the defaults are used.
    if (m_context.EditorOptions)
        options = *m_context.EditorOptions;
    options.Font.Size = 8;
    options.Gutter.ShowLineNumbers = false;
    // Both editors are created by the page builders above, so this loop cannot move in front of
    // them.
    for (TSynEdit* editor : {SynEdDemo, edtCode}) {
        editor->SetEditorOptions(options);
        editor->setMarginWidth(kLineNumberMargin, 10);
    }
    // A negative result means that no key is bound to the command, and 0 that the entry has no
    // shortcut. In both cases the label keeps its "---".
    const int keystroke = options.Keystrokes.FindCommand(ecAutoCompletion);
    if (keystroke >= 0 && options.Keystrokes.Items(keystroke).ShortCut != 0) {
        const TSynEditKeyStroke& key = options.Keystrokes.Items(keystroke);
        QString text = ShortCutToText(key.ShortCut);
        // A command may need two strokes in a row; they are shown one after the other with a comma
        // between them.
        if (key.ShortCut2 != 0)
            text += QStringLiteral(", ") + ShortCutToText(key.ShortCut2);
        lblShortcut->setText(text);
    }
    // Shown for information only; the field is read-only and Data does not read it.
    if (m_context.AppOptions)
        edtGeneralAttribs->setText(m_context.AppOptions->CheckAttributes);

    ShowPage(kPageHighlighting);
}

TfrmLanguageOptions::~TfrmLanguageOptions() = default;

// Enters the page under its caption in the map, the stack and the selector together.
// lbPageSelectorClick relies on each selector entry having its page in the map.
void TfrmLanguageOptions::AddPage(const QString& caption, QWidget* page)
{
    m_pages.insert(caption, page);
    pcPages->addWidget(page);
    lbPageSelector->addItem(caption);
}

QWidget* TfrmLanguageOptions::MakeHighlightingPage()
{
    auto* page = new QWidget(this);
    lbElements = Named(new QListWidget(page), QStringLiteral("lbElements"));
    auto* elementsLabel = new QLabel(QStringLiteral("vorhandene Sprach&elemente:"), page);
    elementsLabel->setBuddy(lbElements);
    cbBold = MakeCheckBox(page, QStringLiteral("&Fett"), QStringLiteral("cbBold"));
    cbItalic = MakeCheckBox(page, QStringLiteral("&Kursiv"), QStringLiteral("cbItalic"));
    cbUnderline =
        MakeCheckBox(page, QStringLiteral("&Unterstrichen"), QStringLiteral("cbUnderline"));
    cbStrikeOut =
        MakeCheckBox(page, QStringLiteral("&Durchgestrichen"), QStringLiteral("cbStrikeOut"));
    cbxForeground = Named(new TJexColorBox(page), QStringLiteral("cbxForeground"));
    cbxForeground->SetCustomCaption(QStringLiteral("Farbe auswählen:"));
    cbxBackground = Named(new TJexColorBox(page), QStringLiteral("cbxBackground"));
    cbxBackground->SetCustomCaption(QStringLiteral("Custom"));
    auto* foregroundLabel = new QLabel(QStringLiteral("&Vordergrundfarbe:"), page);
    foregroundLabel->setBuddy(cbxForeground);
    auto* backgroundLabel = new QLabel(QStringLiteral("&Hintergrundfarbe:"), page);
    backgroundLabel->setBuddy(cbxBackground);
    SynEdDemo = Named(new TSynEdit(page), QStringLiteral("SynEdDemo"));
    // The user can look at the sample but not type in it. SetSelectedHighlighter lifts this
    // briefly to put in the text.
    SynEdDemo->SetReadOnly(true);

    connect(lbElements, &QListWidget::currentRowChanged, this,
            &TfrmLanguageOptions::lbElementsClick);
    // The clicked signal comes from the user only, unlike toggled. lbElementsClick can thus set
    // the boxes for another element without cbChangeClick writing a half-updated style back to the
    // highlighter.
    for (QCheckBox* box : {cbBold, cbItalic, cbUnderline, cbStrikeOut})
        connect(box, &QCheckBox::clicked, this, &TfrmLanguageOptions::cbChangeClick);
    for (TJexColorBox* box : {cbxForeground, cbxBackground})
        connect(box, &TJexColorBox::ColorChanged, this, &TfrmLanguageOptions::cbxColorChange);

    auto* style = new QVBoxLayout;
    for (QCheckBox* box : {cbBold, cbItalic, cbUnderline, cbStrikeOut})
        style->addWidget(box);
    style->addWidget(foregroundLabel);
    style->addWidget(cbxForeground);
    style->addWidget(backgroundLabel);
    style->addWidget(cbxBackground);
    style->addStretch();
    auto* elements = new QVBoxLayout;
    elements->addWidget(elementsLabel);
    elements->addWidget(lbElements);
    auto* top = new QHBoxLayout;
    top->addLayout(elements, 1);
    top->addLayout(style);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(SynEdDemo, 1);
    return page;
}

QWidget* TfrmLanguageOptions::MakeTemplatesPage()
{
    auto* page = new QWidget(this);
    lvTemplate = Named(new QTreeWidget(page), QStringLiteral("lvTemplate"));
    lvTemplate->setRootIsDecorated(false);
    lvTemplate->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Bezeichnung")});
    edtCode = Named(new TSynEdit(page), QStringLiteral("edtCode"));
    auto* codeLabel = new QLabel(
        QStringLiteral("&Code:   (Cursor-Endposition nach Einfügen mit | setzen)"), page);
    codeLabel->setBuddy(edtCode);
    // The dashes stand for "no shortcut" until the constructor finds one among the keystrokes.
    lblShortcut = Named(new QLabel(QStringLiteral("---"), page), QStringLiteral("lblShortcut"));
    btnAddTemplate =
        MakeDialogButton(page, QStringLiteral("&Hinzufügen"), QStringLiteral("btnAddTemplate"));
    btnEditTemplate =
        MakeDialogButton(page, QStringLiteral("&Bearbeiten"), QStringLiteral("btnEditTemplate"));
    btnDelTemplate =
        MakeDialogButton(page, QStringLiteral("&Löschen"), QStringLiteral("btnDelTemplate"));
    // The signal also delivers the previous item. It is not needed, because m_currentTemplate
    // already tells which template the editor text belongs to.
    connect(lvTemplate, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { lvTemplateChange(current); });
    connect(btnAddTemplate, &QPushButton::clicked, this, &TfrmLanguageOptions::btnAddTemplateClick);
    connect(btnEditTemplate, &QPushButton::clicked, this,
            &TfrmLanguageOptions::btnEditTemplateClick);
    connect(btnDelTemplate, &QPushButton::clicked, this, &TfrmLanguageOptions::btnDelTemplateClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAddTemplate);
    buttons->addWidget(btnEditTemplate);
    buttons->addWidget(btnDelTemplate);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(lvTemplate, 1);
    top->addLayout(buttons);
    auto* shortcut = new QHBoxLayout;
    shortcut->addWidget(new QLabel(QStringLiteral("Aufrufen mit:"), page));
    shortcut->addWidget(lblShortcut);
    shortcut->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(codeLabel);
    layout->addWidget(edtCode, 1);
    layout->addLayout(shortcut);
    return page;
}

QWidget* TfrmLanguageOptions::MakeKeyReplacePage()
{
    auto* page = new QWidget(this);
    cbAutoReplaceOnlyInFile =
        MakeCheckBox(page, QStringLiteral("Auto-Ersetzen nur vor Speichern des Dokuments"),
                     QStringLiteral("cbAutoReplaceOnlyInFile"));
    // The table starts without rows; the first empty one is added at the end of this method,
    // before the buttons are updated.
    gridStrings = Named(new QTableWidget(0, 2, page), QStringLiteral("gridStrings"));
    gridStrings->setHorizontalHeaderLabels(
        {QStringLiteral("Taste"), QStringLiteral("Ersetzen durch")});
    gridStrings->horizontalHeader()->setStretchLastSection(true);
    gridStrings->verticalHeader()->hide();
    btnAddRow = MakeDialogButton(page, QStringLiteral("Hi&nzufügen"), QStringLiteral("btnAddRow"));
    btnDeleteRow =
        MakeDialogButton(page, QStringLiteral("Zeile &löschen"), QStringLiteral("btnDeleteRow"));
    btnResetGrid =
        MakeDialogButton(page, QStringLiteral("&Zurücksetzen"), QStringLiteral("btnResetGrid"));
    lblKeyReplaceHint = Named(
        new QLabel(QStringLiteral("Hinweis: Code-Vorlagen können mit ##Complete eingefügt werden"),
                   page),
        QStringLiteral("lblKeyReplaceHint"));
    connect(btnAddRow, &QPushButton::clicked, this, &TfrmLanguageOptions::btnAddRowClick);
    connect(btnDeleteRow, &QPushButton::clicked, this, &TfrmLanguageOptions::btnDeleteRowClick);
    connect(btnResetGrid, &QPushButton::clicked, this, &TfrmLanguageOptions::btnResetGridClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAddRow);
    buttons->addWidget(btnDeleteRow);
    buttons->addWidget(btnResetGrid);
    buttons->addStretch();
    auto* grid = new QHBoxLayout;
    grid->addWidget(gridStrings, 1);
    grid->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cbAutoReplaceOnlyInFile);
    layout->addLayout(grid, 1);
    layout->addWidget(lblKeyReplaceHint);
    AppendGridRow(QString(), QString());
    UpdateGridButtons();
    return page;
}

QWidget* TfrmLanguageOptions::MakeSpellGeneralPage()
{
    auto* page = new QWidget(this);
    cbReverseAutoReplace =
        MakeCheckBox(page, QStringLiteral("Auto-Ersetzen vor Nachschlagen rückgängig machen"),
                     QStringLiteral("cbReverseAutoReplace"));
    memoIgnoreWords = Named(new QPlainTextEdit(page), QStringLiteral("memoIgnoreWords"));
    auto* wordsLabel =
        new QLabel(QStringLiteral("Folgende &Wörter bei Rechtschreibprüfung ignorieren:"), page);
    wordsLabel->setBuddy(memoIgnoreWords);
    btnLoadIgnoreWords =
        MakeDialogButton(page, QStringLiteral("&Laden"), QStringLiteral("btnLoadIgnoreWords"));
    btnSaveIgnoreWords =
        MakeDialogButton(page, QStringLiteral("&Speichern"), QStringLiteral("btnSaveIgnoreWords"));
    btnDeleteIgnoreWords = MakeDialogButton(page, QStringLiteral("Wörter &löschen"),
                                            QStringLiteral("btnDeleteIgnoreWords"));
    connect(btnLoadIgnoreWords, &QPushButton::clicked, this,
            &TfrmLanguageOptions::btnLoadIgnoreWordsClick);
    connect(btnSaveIgnoreWords, &QPushButton::clicked, this,
            &TfrmLanguageOptions::btnSaveIgnoreWordsClick);
    connect(btnDeleteIgnoreWords, &QPushButton::clicked, this,
            &TfrmLanguageOptions::btnDeleteIgnoreWordsClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnLoadIgnoreWords);
    buttons->addWidget(btnSaveIgnoreWords);
    buttons->addWidget(btnDeleteIgnoreWords);
    buttons->addStretch();
    auto* words = new QHBoxLayout;
    words->addWidget(memoIgnoreWords, 1);
    words->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cbReverseAutoReplace);
    layout->addWidget(wordsLabel);
    layout->addLayout(words, 1);
    return page;
}

QWidget* TfrmLanguageOptions::MakeSpellAttributesPage()
{
    auto* page = new QWidget(this);
    rbGeneralAttribs = Named(
        new QRadioButton(QStringLiteral("allgemeine Einstellung für Attribute verwenden:"), page),
        QStringLiteral("rbGeneralAttribs"));
    // Checked before the signals are connected, so the attribute list is disabled by hand below to
    // match this start state.
    rbGeneralAttribs->setChecked(true);
    edtGeneralAttribs = Named(new QLineEdit(page), QStringLiteral("edtGeneralAttribs"));
    edtGeneralAttribs->setReadOnly(true);
    rbSpecialAttribs =
        Named(new QRadioButton(QStringLiteral("nur die folgenden Attribute überprüfen:"), page),
              QStringLiteral("rbSpecialAttribs"));
    lbCheckAttribs = Named(new QListWidget(page), QStringLiteral("lbCheckAttribs"));
    lbCheckAttribs->setEnabled(false);
    // Switching toggles both buttons, so the slot runs twice. That does no harm, as it only reads
    // the resulting state.
    for (QRadioButton* button : {rbGeneralAttribs, rbSpecialAttribs})
        connect(button, &QRadioButton::toggled, this, &TfrmLanguageOptions::rbAttribsClick);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rbGeneralAttribs);
    layout->addWidget(edtGeneralAttribs);
    layout->addWidget(rbSpecialAttribs);
    layout->addWidget(lbCheckAttribs, 1);
    return page;
}

// Gives the captions in the sorted order of the selector, not in the order in which the pages were
// added.
QStringList TfrmLanguageOptions::PageCaptions() const
{
    QStringList captions;
    for (int i = 0; i < lbPageSelector->count(); ++i)
        captions.append(lbPageSelector->item(i)->text());
    return captions;
}

// Reads the heading, which lbPageSelectorClick sets together with the visible page.
QString TfrmLanguageOptions::CurrentPage() const
{
    return lblPageCaption->text();
}

// A caption that is not in the selector leaves the current page in place, for example the
// extensions page when the context has no map.
void TfrmLanguageOptions::ShowPage(const QString& caption)
{
    const QList<QListWidgetItem*> items = lbPageSelector->findItems(caption, Qt::MatchExactly);
    if (items.isEmpty())
        return;
    lbPageSelector->setCurrentItem(items.first());
    // Called directly because setCurrentItem emits nothing when the item is already current.
    lbPageSelectorClick();
}

void TfrmLanguageOptions::lbPageSelectorClick()
{
    const QListWidgetItem* item = lbPageSelector->currentItem();
    if (!item)
        return;
    // Page and heading change together here, so CurrentPage names the page that is visible.
    pcPages->setCurrentWidget(m_pages.value(item->text()));
    lblPageCaption->setText(item->text());
}

// Empty as long as no highlighter is set; btnOKClick then writes no options file.
QString TfrmLanguageOptions::LanguageShortName() const
{
    return m_highlighter ? GetLangShort(m_highlighter->LanguageName()) : QString();
}

// Loads everything the dialog shows for one language. Style and colour changes go straight into
// the given highlighter, which has to outlive the dialog, while templates and options are edited
// in the dialog's own copies until OK.
void TfrmLanguageOptions::SetSelectedHighlighter(TJexHighlighter& highlighter)
{
    m_highlighter = &highlighter;
    // Taken before any control can change the highlighter, since reject restores exactly this
    // state.
    BackupHighlighter(highlighter, m_backup);
    setWindowTitle(QStringLiteral("Sprachspezifische Einstellungen: ") +
                   highlighter.LanguageName());

    // Clearing and filling would otherwise report row changes and run lbElementsClick on a list
    // that is only partly built.
    lbElements->blockSignals(true);
    lbElements->clear();
    lbCheckAttribs->clear();
    // Both lists follow the order of the highlighter's attributes. The row in lbElements is later
    // used directly as the attribute index, so this list must not be sorted.
    for (const TSynHighlighterAttribute& attribute : highlighter.Attributes()) {
        lbElements->addItem(attribute.Name);
        auto* item = new QListWidgetItem(attribute.Name, lbCheckAttribs);
        // Without the flag the user could not tick the entry. Everything starts unticked; SetData
        // sets the ticks from the options file further down.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lbElements->blockSignals(false);
    if (lbElements->count() > 0)
        lbElements->setCurrentRow(0);
    // Brings the boxes and colours in line with the selected element; with an empty list it
    // returns at once.
    lbElementsClick();

    SynEdDemo->SetReadOnly(false);
    SynEdDemo->SetText(highlighter.SampleSource());
    SynEdDemo->SetReadOnly(true);
    SynEdDemo->SetHighlighter(&highlighter);
    edtCode->SetHighlighter(&highlighter);

    const QString shortName = LanguageShortName();
    // Without program options the name stays empty, and btnOKClick then does not save the
    // templates.
    m_templateFileName =
        m_context.AppOptions ? GetTemplateFileName(*m_context.AppOptions, shortName) : QString();
    m_templates = LoadTemplateFile(m_templateFileName);
    // -1 means that the editor text belongs to no template. It has to be set before the list is
    // rebuilt: if a modified text still pointed to index 2, a change of the current item would
    // make UpdateCode store it in the third template of the new language.
    m_currentTemplate = -1;
    lvTemplate->clear();
    // One tree item per template in the same order, so the item's index is also the index in
    // m_templates. Each method that adds or deletes templates has to keep both in step.
    for (const TCodeTemplate& item : std::as_const(m_templates))
        new QTreeWidgetItem(lvTemplate, {item.Name, item.Description});
    if (lvTemplate->topLevelItemCount() > 0)
        lvTemplate->setCurrentItem(lvTemplate->topLevelItem(0));

    // A language without an options file starts with empty options. If loading fails, what was
    // read up to then is thrown away as well, so that no partial data is shown.
    m_options.clear();
    const QString optionsFile =
        m_context.AppOptions ? GetLangOptionsFileName(*m_context.AppOptions, shortName) : QString();
    QString error;
    if (!optionsFile.isEmpty() && QFileInfo::exists(optionsFile) &&
        !m_options.LoadFromFile(optionsFile, error))
        m_options.clear();
    // Has to come after the attribute list is filled, because SetData ticks existing entries only.
    // m_options itself stays loaded, and btnOKClick writes the new values into it.
    SetData(ReadLanguageOptions(m_options));

    // The page is missing when the context has no extension map.
    if (ExtensionsPage)
        ExtensionsPage->SetHighlighter(highlighter);
}

// Collects the current state of the controls without changing them. Templates, highlighter and
// file extensions are not part of it.
TLanguageOptionsData TfrmLanguageOptions::Data() const
{
    TLanguageOptionsData data;
    for (int row = 0; row < gridStrings->rowCount(); ++row) {
        // The table returns null for a cell that has no item; such a cell counts as empty text.
        const QTableWidgetItem* key = gridStrings->item(row, 0);
        const QTableWidgetItem* value = gridStrings->item(row, 1);
        data.KeyReplace.append({key ? key->text() : QString(), value ? value->text() : QString()});
    }
    data.IgnoreWords = NonBlankLines(memoIgnoreWords->toPlainText());
    data.SpecialAttribs = rbSpecialAttribs->isChecked();
    // The ticks are collected even when the general setting is chosen, so they are still there
    // when the user switches back to the special one.
    for (int i = 0; i < lbCheckAttribs->count(); ++i)
        if (lbCheckAttribs->item(i)->checkState() == Qt::Checked)
            data.Attributes.append(lbCheckAttribs->item(i)->text());
    data.ReverseAutoReplace = cbReverseAutoReplace->isChecked();
    data.AutoReplaceOnlyInFile = cbAutoReplaceOnlyInFile->isChecked();
    return data;
}

// Fills the controls for the options file's values only. The attribute list needs its entries
// beforehand, since it is ticked here but not built.
void TfrmLanguageOptions::SetData(const TLanguageOptionsData& data)
{
    gridStrings->setRowCount(0);
    for (const TKeyReplaceRow& row : data.KeyReplace)
        AppendGridRow(row.Key, row.Value);
    // The grid always has a row to type into.
    if (gridStrings->rowCount() == 0)
        AppendGridRow(QString(), QString());
    // Needed because the number of rows decides whether a row may be deleted.
    UpdateGridButtons();

    memoIgnoreWords->setPlainText(data.IgnoreWords.join(QLatin1Char('\n')));
    cbReverseAutoReplace->setChecked(data.ReverseAutoReplace);
    cbAutoReplaceOnlyInFile->setChecked(data.AutoReplaceOnlyInFile);
    (data.SpecialAttribs ? rbSpecialAttribs : rbGeneralAttribs)->setChecked(true);
    // Called directly, because a radio button that was already checked emits no toggled signal,
    // and the list could keep the wrong enabled state.
    rbAttribsClick();
    // Goes through all entries, so ticks left from earlier data are removed too. Names match
    // without case.
    for (int i = 0; i < lbCheckAttribs->count(); ++i) {
        QListWidgetItem* item = lbCheckAttribs->item(i);
        const bool named = data.Attributes.contains(item->text(), Qt::CaseInsensitive);
        item->setCheckState(named ? Qt::Checked : Qt::Unchecked);
    }
}

// ---- Syntax-Highlighting -----------------------------------------------------------------

void TfrmLanguageOptions::lbElementsClick()
{
    const int index = lbElements->currentRow();
    // There is no current row while the list is empty, and the upper limit guards the access to
    // the attributes in the next step.
    if (!m_highlighter || index < 0 || index >= m_highlighter->Attributes().size())
        return;
    const TSynHighlighterAttribute& attribute = m_highlighter->Attributes()[index];
    // The style is a set of bits, one for each box. Bold and italic together tick the first two
    // boxes and clear the others.
    cbBold->setChecked(attribute.Style & TSynHighlighterAttribute::fsBold);
    cbItalic->setChecked(attribute.Style & TSynHighlighterAttribute::fsItalic);
    cbUnderline->setChecked(attribute.Style & TSynHighlighterAttribute::fsUnderline);
    cbStrikeOut->setChecked(attribute.Style & TSynHighlighterAttribute::fsStrikeOut);
    // No colour shows as what the text is drawn in then: the editor's font and background.
    const TSynEditorOptionsContainer& options = SynEdDemo->EditorOptions();
    cbxForeground->SetColor(attribute.Foreground == clNone ? options.Font.Color
                                                           : attribute.Foreground);
    cbxBackground->SetColor(attribute.Background == clNone ? options.Color : attribute.Background);
}

void TfrmLanguageOptions::cbChangeClick()
{
    const int index = lbElements->currentRow();
    if (!m_highlighter || index < 0)
        return;
    // The style is built anew from all four boxes, so a cleared box removes its bit without any
    // special handling.
    int style = 0;
    if (cbBold->isChecked())
        style |= TSynHighlighterAttribute::fsBold;
    if (cbItalic->isChecked())
        style |= TSynHighlighterAttribute::fsItalic;
    if (cbUnderline->isChecked())
        style |= TSynHighlighterAttribute::fsUnderline;
    if (cbStrikeOut->isChecked())
        style |= TSynHighlighterAttribute::fsStrikeOut;
    // Changes the highlighter itself, which makes the effect visible at once; Cancel takes it back
    // from the backup.
    m_highlighter->Attribute(index).Style = style;
    HighlighterChanged();
}

void TfrmLanguageOptions::cbxColorChange()
{
    const int index = lbElements->currentRow();
    if (!m_highlighter || index < 0)
        return;
    TSynHighlighterAttribute& attribute = m_highlighter->Attribute(index);
    attribute.Foreground = cbxForeground->Color();
    attribute.Background = cbxBackground->Color();
    HighlighterChanged();
}

// To be called after every change to the highlighter's attributes. The two sample editors are
// refreshed first, then the caller is told, if it gave a callback.
void TfrmLanguageOptions::HighlighterChanged()
{
    SynEdDemo->ApplyHighlighterStyles();
    edtCode->ApplyHighlighterStyles();
    if (m_context.HighlighterChanged)
        m_context.HighlighterChanged();
}

// ---- Code-Vorlagen -------------------------------------------------------------------------

void TfrmLanguageOptions::UpdateCode()
{
    // Stores the editor text only if it was changed and belongs to an existing template. The index
    // is checked at both ends, as it is -1 when nothing is selected.
    if (m_currentTemplate >= 0 && m_currentTemplate < m_templates.size() && edtCode->Modified()) {
        m_templates[m_currentTemplate].Body = EditorLines(*edtCode);
        // Marks the text as stored, so another call without further typing does nothing.
        edtCode->SetModified(false);
    }
}

// Expects -1 or a valid index; -1 empties the editor. Text not yet stored is lost here, which is
// why callers run UpdateCode first if they want to keep it.
void TfrmLanguageOptions::ShowTemplateCode(int index)
{
    m_currentTemplate = index;
    edtCode->SetText(index >= 0 ? m_templates[index].Body.join(QLatin1Char('\n')) : QString());
    // Putting in the text is not an edit by the user, and without the reset UpdateCode could take
    // it for one.
    edtCode->SetModified(false);
}

void TfrmLanguageOptions::lvTemplateChange(QTreeWidgetItem* current)
{
    // The order matters: m_currentTemplate still names the template being left. After an edit in
    // template 0 and a click on template 2, the text is stored under 0, and only then does the
    // index become 2.
    UpdateCode();
    ShowTemplateCode(current ? lvTemplate->indexOfTopLevelItem(current) : -1);
}

// Not const, because text still standing in the editor is stored first; otherwise the last edit
// would be missing from the result.
QList<TCodeTemplate> TfrmLanguageOptions::Templates()
{
    UpdateCode();
    return m_templates;
}

void TfrmLanguageOptions::btnAddTemplateClick()
{
    TfrmEditTemplates dialog(this);
    dialog.setWindowTitle(QStringLiteral("Code-Vorlage hinzufügen"));
    TCodeTemplate item;
    if (!RunDialog(dialog, item))
        return;
    // A new template starts without code; the dialog asks only for the name and description.
    item.Body.clear();
    UpdateCode();
    // The template has to be in the list before its tree item becomes current, because that change
    // makes ShowTemplateCode read its body. With two templates present the new item has index 2,
    // which exists only after this append.
    m_templates.append(item);
    auto* treeItem = new QTreeWidgetItem(lvTemplate, {item.Name, item.Description});
    lvTemplate->setCurrentItem(treeItem);
    // The new template is current and empty now, so the user can type its code right away.
    edtCode->setFocus();
}

void TfrmLanguageOptions::btnEditTemplateClick()
{
    QTreeWidgetItem* current = lvTemplate->currentItem();
    if (!current)
        return;
    const int index = lvTemplate->indexOfTopLevelItem(current);
    TfrmEditTemplates dialog(this);
    // The dialog works on a copy, so cancelling it leaves the template as it was.
    TCodeTemplate item = m_templates[index];
    if (!RunDialog(dialog, item))
        return;
    // Only the two edited texts are taken over. The body is left alone, as the code editor may
    // hold changes to it that are not stored yet.
    m_templates[index].Name = item.Name;
    m_templates[index].Description = item.Description;
    current->setText(0, item.Name);
    current->setText(1, item.Description);
}

void TfrmLanguageOptions::btnDelTemplateClick()
{
    QTreeWidgetItem* current = lvTemplate->currentItem();
    if (!current)
        return;
    const int index = lvTemplate->indexOfTopLevelItem(current);
    // The deleted body is not stored, and the item that becomes current shows its own. The
    // list stays quiet while the item goes: it would report the new current item by an index
    // that still counts the deleted one.
    m_currentTemplate = -1;
    // Removed from both the template list and the tree at the same index, which keeps the two
    // aligned.
    m_templates.removeAt(index);
    {
        const QSignalBlocker blocker(lvTemplate);
        delete lvTemplate->takeTopLevelItem(index);
    }
    // Asked for after the removal, so the index fits the shortened list: after template 1 is
    // deleted, the former template 2 is at 1 in both. When the last template is gone there is no
    // current item and the editor is emptied.
    QTreeWidgetItem* next = lvTemplate->currentItem();
    ShowTemplateCode(next ? lvTemplate->indexOfTopLevelItem(next) : -1);
}

// ---- Auto-Ersetzen -------------------------------------------------------------------------

void TfrmLanguageOptions::AppendGridRow(const QString& key, const QString& value)
{
    // The row count before the insertion is the index of the new last row.
    const int row = gridStrings->rowCount();
    gridStrings->insertRow(row);
    // A new row has no items of its own, so both cells get one, even for empty text.
    gridStrings->setItem(row, 0, new QTableWidgetItem(key));
    gridStrings->setItem(row, 1, new QTableWidgetItem(value));
}

void TfrmLanguageOptions::UpdateGridButtons()
{
    // The only remaining row cannot be deleted, so there is still one to type into.
    btnDeleteRow->setEnabled(gridStrings->rowCount() > 1);
}

void TfrmLanguageOptions::btnAddRowClick()
{
    AppendGridRow(QString(), QString());
    UpdateGridButtons();
}

void TfrmLanguageOptions::btnDeleteRowClick()
{
    // The current row is -1 when no cell is current; the button may be enabled even then, so this
    // is checked as well as the row count.
    const int row = gridStrings->currentRow();
    if (gridStrings->rowCount() > 1 && row >= 0)
        gridStrings->removeRow(row);
    UpdateGridButtons();
}

void TfrmLanguageOptions::btnResetGridClick()
{
    // Discards all rows in the dialog and leaves a single empty one. The options file keeps its
    // entries until OK.
    gridStrings->setRowCount(0);
    AppendGridRow(QString(), QString());
    UpdateGridButtons();
}

// ---- Rechtschreibung -----------------------------------------------------------------------

void TfrmLanguageOptions::btnLoadIgnoreWordsClick()
{
    const QStringList files = UserPrompts().GetOpenFileNames(QStringLiteral("Wörterliste laden"),
                                                             QString(), kWordListFilter, nullptr);
    // An empty list means that the file dialog was cancelled. If several files come back, only the
    // first is used.
    if (files.isEmpty())
        return;
    TIniStrings lines;
    QString error;
    // On failure the words already in the field stay as they are.
    if (!lines.LoadFromFile(files.first(), error)) {
        JexMessageDlg(
            QStringLiteral("Fehler beim Laden der Wörterdatei:\n%1: %2").arg(files.first(), error),
            mtError, mbOK);
        return;
    }
    // Replaces the present words; the file's lines are not added to them.
    memoIgnoreWords->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmLanguageOptions::btnSaveIgnoreWordsClick()
{
    const QString file = UserPrompts().GetSaveFileName(QStringLiteral("Wörterliste speichern"),
                                                       QString(), kWordListFilter, nullptr);
    if (file.isEmpty())
        return;
    TIniStrings lines;
    const QString text = memoIgnoreWords->toPlainText();
    // An empty field writes no lines at all, whereas splitting its text would write one blank
    // line. Other text is saved as typed, including blank lines, which Data leaves out.
    if (!text.isEmpty())
        lines.append(text.split(QLatin1Char('\n')));
    QString error;
    if (!lines.SaveToFile(file, error))
        JexMessageDlg(
            QStringLiteral("Fehler beim Speichern der Wörterdatei:\n%1: %2").arg(file, error),
            mtError, mbOK);
}

void TfrmLanguageOptions::btnDeleteIgnoreWordsClick()
{
    // Empties the field only; the language's options file follows with OK.
    memoIgnoreWords->clear();
}

void TfrmLanguageOptions::rbAttribsClick()
{
    // The ticks stay visible while the list is disabled, so the choice is not lost by switching.
    lbCheckAttribs->setEnabled(rbSpecialAttribs->isChecked());
}

// ---- OK and Cancel -------------------------------------------------------------------------

void TfrmLanguageOptions::btnOKClick()
{
    // The code of the current template may still exist only in the editor, and it has to reach
    // m_templates before they are saved.
    UpdateCode();
    const TLanguageOptionsData data = Data();
    // Shows the list as it is saved, now without its blank lines.
    memoIgnoreWords->setPlainText(data.IgnoreWords.join(QLatin1Char('\n')));
    // Writes into the options loaded for this language; nothing is on disk until the save below.
    WriteLanguageOptions(data, m_options);

    const QString shortName = LanguageShortName();
    QString error;
    if (m_context.AppOptions && !shortName.isEmpty()) {
        const QString optionsFile = GetLangOptionsFileName(*m_context.AppOptions, shortName);
        // A failed save is reported but does not end the method: the templates are still saved,
        // the extensions applied and the dialog closed.
        if (!m_options.SaveToFile(optionsFile, error))
            JexMessageDlg(QStringLiteral("Fehler beim Speichern der Datei \"%1\":\n%2")
                              .arg(optionsFile, error),
                          mtError, mbOK);
    }
    // The check for an empty name comes first, so no save is tried when there were no program
    // options to build the name from.
    if (!m_templateFileName.isEmpty() && !SaveTemplateFile(m_templateFileName, m_templates, error))
        JexMessageDlg(QStringLiteral("Fehler beim Speichern der Datei \"%1\":\n%2")
                          .arg(m_templateFileName, error),
                      mtError, mbOK);

    // Takes over the moved file extensions in the map; until here they existed only on that page.
    // Cancel leaves this step out.
    if (ExtensionsPage)
        ExtensionsPage->Apply();
    accept();
}

// QDialog also calls this for the Escape key and when the window is closed, so those ways out
// restore the highlighter just like the button. Templates and options need no undoing, as only OK
// writes them.
void TfrmLanguageOptions::reject()
{
    if (m_highlighter) {
        RestoreHighlighter(m_backup, *m_highlighter);
        // The controls are read again after the restore, so they show the original values, and
        // then the editors and the caller are told about the change back.
        lbElementsClick();
        HighlighterChanged();
    }
    QDialog::reject();
}
