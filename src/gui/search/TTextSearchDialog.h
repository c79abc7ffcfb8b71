// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSearchDialogData.h"
#include "gui/util/TJexDataDialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// "Suche Text": the search text with its history, the options and the direction. Closing with
// anything but "&Abbrechen" puts the search text at the top of its history; a regular
// expression the engine rejects keeps the dialog open with the caret where the pattern fails.
// The history handed back holds at most HistoryItemsCount entries.
class TTextSearchDialog : public TJexDataDialog<TSearchDialogData>
{
    Q_OBJECT

public:
    explicit TTextSearchDialog(QWidget* parent = nullptr);

    void SetData(const TSearchDialogData& data) override;
    TSearchDialogData Data() const override;

    // Updates the histories for the way the dialog closes, then closes it.
    void done(int result) override;

    QLabel* lblSearchText = nullptr;
    QComboBox* cbSearchText = nullptr;
    QGroupBox* gbSearchOptions = nullptr;
    QCheckBox* cbSearchCaseSensitive = nullptr;
    QCheckBox* cbSearchWholeWords = nullptr;
    QCheckBox* cbSearchFromCursor = nullptr;
    QCheckBox* cbSearchSelectedOnly = nullptr;
    QGroupBox* rgSearchDirection = nullptr;
    QRadioButton* rbForward = nullptr;
    QRadioButton* rbBackward = nullptr;
    QCheckBox* cbRegularExpression = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // The history rule of closing: the search text goes to the top unless cancelled.
    virtual void FormCloseQuery(int result);
    // Closes with `result` unless the search text is a regular expression the engine rejects:
    // then the error is shown and the dialog stays open for the correction.
    void CloseChecked(int result);
    // Puts the combo box's text at the top of its items (an entry equal ignoring case goes).
    static void PutTextToTop(QComboBox* combo);
    static QStringList Items(const QComboBox* combo);
    static void SetItems(QComboBox* combo, const QStringList& items, const QString& text);

    QGridLayout* m_texts = nullptr;
    QVBoxLayout* m_options = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    int m_historyItemsCount = 10;
};

// "Text ersetzen": the find dialog with the replacement text and its history, the prompt box
// and "Alles &ersetzen", which closes with ResultAll. The replacement goes to the top of its
// history only when the dialog closes with OK.
class TTextReplaceDialog : public TTextSearchDialog
{
    Q_OBJECT

public:
    static constexpr int ResultAll = 2;

    explicit TTextReplaceDialog(QWidget* parent = nullptr);

    void SetData(const TSearchDialogData& data) override;
    TSearchDialogData Data() const override;

    QLabel* lblReplaceText = nullptr;
    QComboBox* cbReplaceText = nullptr;
    QCheckBox* cbPromptReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;

protected:
    void FormCloseQuery(int result) override;
};
