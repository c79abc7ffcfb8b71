// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TSynEdit;

// The completion list: a popup at the caret of an edit control with two columns, the name and
// (in bold) the description of each item, six lines high. The word before the caret is what the
// list starts from; typing goes on into the editor and narrows the list to the items starting
// with the word (letter case ignored); Backspace widens it again. Up, Down, Page Up/Down, Home
// and End move in the list; Enter, Tab or a double click choose: the item's insert text
// replaces the word and AfterCodeCompletion is raised. Esc, a character that ends a word or
// nothing left to show close the list.
class TJexCompletionProposal : public QFrame
{
    Q_OBJECT

public:
    // Separates the two columns of a display text.
    static constexpr char16_t ColumnSeparator = u'\t';
    static constexpr int VisibleLines = 6;

    explicit TJexCompletionProposal(QWidget* parent = nullptr);

    void ClearList();
    // Display text: first column, ColumnSeparator, second column.
    void AddItem(const QString& displayText, const QString& insertText);
    int ItemCount() const;
    // The first column is as wide as this text.
    void SetColumnWidthText(const QString& text);
    const QString& ColumnWidthText() const { return m_columnWidthText; }

    void SetEditor(TSynEdit* editor);
    TSynEdit* Editor() const;

    // Opens the list below the caret of the editor. False (and nothing shown) without editor,
    // without items or when no item starts with the word before the caret.
    bool Execute();
    bool IsOpen() const { return isVisible(); }
    // What has been typed of the name so far (the word before the caret).
    const QString& CurrentString() const { return m_currentString; }
    // The insert texts of the items shown, in order, and of the selected one.
    QStringList ShownItems() const;
    QString SelectedItem() const;
    // Chooses the selected item, as Enter does.
    void Choose();
    void Cancel();

    QTreeWidget* List() const { return m_list; }

signals:
    // An item was chosen and its insert text put into the editor.
    void AfterCodeCompletion(const QString& value);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Handles a key for the list; false when the list has no use for it.
    bool HandleKey(QKeyEvent* e);
    // Shows the items that start with the current string and selects the best; false when
    // none does.
    bool Filter();
    void PlaceAtCaret();

    QTreeWidget* m_list = nullptr;
    QPointer<TSynEdit> m_editor;
    QString m_columnWidthText;
    QString m_currentString;
};
