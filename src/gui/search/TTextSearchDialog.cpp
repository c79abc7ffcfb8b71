// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/search/TTextSearchDialog.h"

#include "core/search/TSynEditRegexSearch.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/uDialogWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Builds the find dialog and the replace dialog derived from it, and moves a TSearchDialogData
// into and out of their controls. SetData fills the controls before the dialog is shown. A
// confirming button goes through CloseChecked, which keeps the dialog open on a bad regular
// expression, and then through done, where FormCloseQuery moves the typed text to the top of its
// history. Data should therefore be read after closing, when the combo boxes hold the new order.
// The text grid, option column and button row are kept as members so that the replace dialog can
// insert its own controls.
QComboBox* MakeTextCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // The history is kept by the dialog's own rule, and a typed text is never completed
    // into a history entry behind the user's back.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMinimumWidth(260);
    // The width follows the minimum of 30 characters set below and not the longest entry, so a
    // long text in the history cannot stretch the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(30);
    return combo;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, const QString& name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TTextSearchDialog::TTextSearchDialog(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(QStringLiteral("Suche Text"));
    SetFixedDialogBorder(this);

    cbSearchText = MakeTextCombo(this, QStringLiteral("cbSearchText"));
    lblSearchText = new QLabel(QStringLiteral("&Suche nach:"), this);
    lblSearchText->setBuddy(cbSearchText);
    // Row 0 holds the search text; the replace dialog adds its own text as row 1.
    m_texts = new QGridLayout;
    m_texts->addWidget(lblSearchText, 0, 0);
    m_texts->addWidget(cbSearchText, 0, 1);
    m_texts->setColumnStretch(1, 1);

    gbSearchOptions = new QGroupBox(QStringLiteral("Optionen"), this);
    gbSearchOptions->setObjectName(QStringLiteral("gbSearchOptions"));
    cbSearchCaseSensitive = MakeCheckBox(gbSearchOptions, QStringLiteral("&Groß-/Kleinschreibung"),
                                         QStringLiteral("cbSearchCaseSensitive"));
    cbSearchWholeWords = MakeCheckBox(gbSearchOptions, QStringLiteral("&Nur ganze Wörter"),
                                      QStringLiteral("cbSearchWholeWords"));
    cbSearchFromCursor = MakeCheckBox(gbSearchOptions, QStringLiteral("Suche ab &Cursor"),
                                      QStringLiteral("cbSearchFromCursor"));
    cbSearchSelectedOnly = MakeCheckBox(gbSearchOptions, QStringLiteral("Nur im &markierten Text"),
                                        QStringLiteral("cbSearchSelectedOnly"));
    m_options = new QVBoxLayout(gbSearchOptions);
    m_options->addWidget(cbSearchCaseSensitive);
    m_options->addWidget(cbSearchWholeWords);
    m_options->addWidget(cbSearchFromCursor);
    m_options->addWidget(cbSearchSelectedOnly);
    // The stretch must stay the last item of this column, because the replace dialog inserts its
    // check box just before it.
    m_options->addStretch();

    rgSearchDirection = new QGroupBox(QStringLiteral("R&ichtung: "), this);
    rgSearchDirection->setObjectName(QStringLiteral("rgSearchDirection"));
    rbForward = new QRadioButton(QStringLiteral("&Vorwärts"), rgSearchDirection);
    rbForward->setObjectName(QStringLiteral("rbForward"));
    rbBackward = new QRadioButton(QStringLiteral("Rück&wärts"), rgSearchDirection);
    rbBackward->setObjectName(QStringLiteral("rbBackward"));
    // Both buttons share one parent and so exclude each other. Checking one here ensures that a
    // direction is chosen even before SetData.
    rbForward->setChecked(true);
    auto* direction = new QVBoxLayout(rgSearchDirection);
    direction->addWidget(rbForward);
    direction->addWidget(rbBackward);
    direction->addStretch();

    cbRegularExpression = MakeCheckBox(this, QStringLiteral("&Regulärer Ausdruck"),
                                       QStringLiteral("cbRegularExpression"));

    btnOK = MakeDialogButton(this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    m_buttons->addWidget(btnOK);
    m_buttons->addWidget(btnCancel);

    auto* groups = new QHBoxLayout;
    groups->addWidget(gbSearchOptions, 3);
    groups->addWidget(rgSearchDirection, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_texts);
    layout->addLayout(groups);
    layout->addWidget(cbRegularExpression);
    layout->addLayout(m_buttons);
    // Ties the dialog to the size its layout asks for, so it also grows by the row and the
    // controls the replace dialog adds later.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK does not accept directly, so that the pattern is checked before the dialog closes. Cancel
    // skips the check, and a bad pattern never prevents leaving.
    connect(btnOK, &QPushButton::clicked, this, [this] { CloseChecked(Accepted); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    cbSearchText->setFocus();
}

void TTextSearchDialog::SetData(const TSearchDialogData& data)
{
    SetItems(cbSearchText, data.SearchTextHistory, data.SearchText);
    cbSearchCaseSensitive->setChecked(data.SearchCaseSensitive);
    cbSearchWholeWords->setChecked(data.SearchWholeWords);
    cbSearchFromCursor->setChecked(data.SearchFromCursor);
    cbSearchSelectedOnly->setChecked(data.SearchInSelection);
    (data.SearchBackwards ? rbBackward : rbForward)->setChecked(true);
    cbRegularExpression->setChecked(data.SearchUseRegex);
    // No control shows this limit. It is kept so that Data can shorten the histories and hand the
    // same value back.
    m_historyItemsCount = data.HistoryItemsCount;
    // Typing at once replaces the proposed text. This has to follow SetItems, which sets the edit
    // text anew.
    cbSearchText->lineEdit()->selectAll();
}

TSearchDialogData TTextSearchDialog::Data() const
{
    TSearchDialogData data;
    data.SearchText = cbSearchText->currentText();
    // The history is read back from the combo box, whose items FormCloseQuery has reordered if the
    // dialog was confirmed, and is then cut to the limit given in SetData.
    data.SearchTextHistory = LimitedHistory(Items(cbSearchText), m_historyItemsCount);
    data.SearchCaseSensitive = cbSearchCaseSensitive->isChecked();
    data.SearchWholeWords = cbSearchWholeWords->isChecked();
    data.SearchFromCursor = cbSearchFromCursor->isChecked();
    data.SearchInSelection = cbSearchSelectedOnly->isChecked();
    data.SearchBackwards = rbBackward->isChecked();
    data.SearchUseRegex = cbRegularExpression->isChecked();
    data.HistoryItemsCount = m_historyItemsCount;
    return data;
}

void TTextSearchDialog::done(int result)
{
    // Runs before the base class closes the dialog, so the histories are already up to date when
    // the caller gets the result.
    FormCloseQuery(result);
    TJexDataDialog::done(result);
}

void TTextSearchDialog::FormCloseQuery(int result)
{
    // Tests for "not cancelled" instead of Accepted, so that the replace dialog's ResultAll also
    // puts the search text into the history.
    if (result != Rejected)
        PutTextToTop(cbSearchText);
}

void TTextSearchDialog::CloseChecked(int result)
{
    // Plain text needs no check; only a regular expression can be malformed. The trial engine is
    // used for this check alone and is dropped afterwards.
    if (cbRegularExpression->isChecked()) {
        TSynEditRegexSearch engine;
        engine.SetPattern(cbSearchText->currentText());
        const TSynSearchError error = engine.Prepare();
        if (error.Failed()) {
            JexMessageDlg(RegexErrorMessage(error), mtError, mbOK);
            cbSearchText->setFocus();
            // Puts the caret where the pattern failed: an offset of 4 places it after the fourth
            // character, and a negative offset is raised to 0, the start of the text.
            cbSearchText->lineEdit()->setCursorPosition(
                static_cast<int>(qMax<qsizetype>(0, error.Offset)));
            // Returns without calling done, so the dialog stays open with the text as typed and
            // the history untouched.
            return;
        }
    }
    done(result);
}

void TTextSearchDialog::PutTextToTop(QComboBox* combo)
{
    const QString text = combo->currentText();
    // An empty text is not worth a history entry; the list stays as it is.
    if (text.isEmpty())
        return;
    // Works on a copy, because SetItems clears the combo box before filling it again. The typed
    // text was also copied first and is put back at the end.
    QStringList items = Items(combo);
    PutToHistoryTop(items, text);
    SetItems(combo, items, text);
}

QStringList TTextSearchDialog::Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

void TTextSearchDialog::SetItems(QComboBox* combo, const QStringList& items, const QString& text)
{
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty combo box makes the first one current. Without this reset a history
    // entry would count as chosen although the text shown is another.
    combo->setCurrentIndex(-1);
    // Must come last, since filling the box and changing the index both alter the edit text. With
    // the history "foo", "bar" and the text "baz", the field shows "baz" and the list still has
    // two entries.
    combo->setEditText(text);
}

// ---- TTextReplaceDialog ---------------------------------------------------------------------

TTextReplaceDialog::TTextReplaceDialog(QWidget* parent) : TTextSearchDialog(parent)
{
    // The base constructor has already run and set its own name and title; these replace them.
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Text ersetzen"));

    cbReplaceText = MakeTextCombo(this, QStringLiteral("cbReplaceText"));
    lblReplaceText = new QLabel(QStringLiteral("&Ersetzen durch:"), this);
    lblReplaceText->setBuddy(cbReplaceText);
    m_texts->addWidget(lblReplaceText, 1, 0);
    m_texts->addWidget(cbReplaceText, 1, 1);

    cbPromptReplace = MakeCheckBox(gbSearchOptions, QStringLiteral("Mit &Bestätigung"),
                                   QStringLiteral("cbPromptReplace"));
    // The base leaves four check boxes and a stretch, five items in all, so the new box goes in at
    // index 4, below the other boxes and above the stretch.
    m_options->insertWidget(m_options->count() - 1, cbPromptReplace);

    btnReplaceAll =
        MakeDialogButton(this, QStringLiteral("Alles &ersetzen"), QStringLiteral("btnReplaceAll"));
    // Placed by looking up the cancel button and not by a fixed index, which gives the order OK,
    // replace all, cancel.
    m_buttons->insertWidget(m_buttons->indexOf(btnCancel), btnReplaceAll);
    // Takes the same pattern check as OK, but closes with its own result, by which the caller
    // tells replacing everything from replacing singly.
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { CloseChecked(ResultAll); });
    // The replace field is created after all controls of the base, so by default Tab would reach
    // it only after them. This puts it right after the search field.
    setTabOrder(cbSearchText, cbReplaceText);
}

void TTextReplaceDialog::SetData(const TSearchDialogData& data)
{
    // The base fills the shared controls and also stores the history limit, which Data below
    // applies to the replace history too.
    TTextSearchDialog::SetData(data);
    SetItems(cbReplaceText, data.ReplaceTextHistory, data.ReplaceText);
    cbPromptReplace->setChecked(data.PromptForReplace);
}

TSearchDialogData TTextReplaceDialog::Data() const
{
    // Starts from the base's result, so only the three values of the replace controls are added
    // here.
    TSearchDialogData data = TTextSearchDialog::Data();
    data.ReplaceText = cbReplaceText->currentText();
    data.ReplaceTextHistory = LimitedHistory(Items(cbReplaceText), m_historyItemsCount);
    data.PromptForReplace = cbPromptReplace->isChecked();
    return data;
}

void TTextReplaceDialog::FormCloseQuery(int result)
{
    TTextSearchDialog::FormCloseQuery(result);
    if (result == Accepted)
        PutTextToTop(cbReplaceText);
}
