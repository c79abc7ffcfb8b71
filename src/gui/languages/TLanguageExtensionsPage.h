// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;
class TJexExtensionMap;
class TJexHighlighter;

// The page "Dateierweiterungen" of the language options dialog: the patterns of the extension
// map that belong to one language and those that belong to none or to another, moved between
// the two lists, new patterns, the reset to the language's built-in patterns, and the
// registration of the assigned extensions with the desktop. The map belongs to the
// select-language dialog, which outlives this page.
//
// Both lists are sorted without regard to case. Nothing reaches the map before Apply, except a
// pattern entered with "&Neu": it goes in at once, unconfirmed, so that a cancelled dialog
// leaves it to no language.
class TLanguageExtensionsPage : public QWidget
{
    Q_OBJECT

public:
    TLanguageExtensionsPage(TJexExtensionMap& map, QWidget* parent = nullptr);
    ~TLanguageExtensionsPage() override;

    // Fills both lists for the highlighter's language.
    void SetHighlighter(const TJexHighlighter& highlighter);
    // The dialog was confirmed: removed patterns belong to no language any more, the assigned
    // ones to this language.
    void Apply();

    // "<": the selected pattern of the other list becomes assigned.
    void btnAddOneClick();
    // ">": the selected assigned pattern goes back to the other list.
    void btnRemoveOneClick();
    void btnAddAllClick();
    void btnRemoveAllClick();
    // Asks for a pattern; "pas", ".pas" and "*.pas" all give "*.pas". A cancelled or blank
    // answer does nothing.
    void btnNewClick();
    // The assigned list becomes the patterns of the language's built-in filter; the patterns
    // that were assigned and are not among them go back to the other list.
    void btnResetClick();
    // Registers (or unregisters) the assigned extensions for the desktop and tells the result.
    void btnRegisterClick(bool unregister);

    // The patterns of the lists as shown, and those taken away from the language.
    QStringList AssignedPatterns() const { return m_assigned; }
    QStringList OtherPatterns() const { return m_other; }
    QStringList RemovedPatterns() const { return m_removed; }

    QListWidget* lbAssigned = nullptr; // "&Zugeordnete Erweiterungen:"
    QListWidget* lbAll = nullptr;      // "Alle &Dateierweiterungen:"
    QPushButton* btnAddOne = nullptr;
    QPushButton* btnRemoveOne = nullptr;
    QPushButton* btnAddAll = nullptr;
    QPushButton* btnRemoveAll = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnRegister = nullptr;
    QPushButton* btnUnregister = nullptr;

private:
    void Assign(const QString& pattern);
    void Unassign(const QString& pattern);
    void ShowLists();
    // A click into a list enables the buttons that move away from it.
    void EnableDirection(bool fromAll);

    TJexExtensionMap& m_map;
    const TJexHighlighter* m_highlighter = nullptr;
    QString m_shortName;
    QStringList m_assigned;
    QStringList m_other;
    QStringList m_removed;
};
