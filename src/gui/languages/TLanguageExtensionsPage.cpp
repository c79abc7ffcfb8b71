// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/languages/TLanguageExtensionsPage.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/languages/TJexExtensionMap.h"
#include "core/shell/uJexShell.h"
#include "gui/util/IUserPrompts.h"
#include "gui/util/uDialogWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Patterns compare without case, as in the map.
bool ContainsPattern(const QStringList& list, const QString& pattern)
{
    // Needs a linear scan, which is enough for lists of this size, and it lets "*.PAS" count as
    // present when the list holds "*.pas".
    return list.contains(pattern, Qt::CaseInsensitive);
}

void RemovePattern(QStringList& list, const QString& pattern)
{
    // Takes out every spelling of the pattern, so no second entry that differs only in case stays
    // behind.
    list.removeIf([&](const QString& p) { return p.compare(pattern, Qt::CaseInsensitive) == 0; });
}

void AddPattern(QStringList& list, const QString& pattern)
{
    // Keeps the spelling that is already in the list: adding "*.PAS" to a list with "*.pas"
    // changes nothing.
    if (!ContainsPattern(list, pattern))
        list << pattern;
}

void SortPatterns(QStringList& list)
{
    // The case-sensitive comparison only breaks ties, so two spellings of one pattern still get a
    // fixed order instead of an arbitrary one.
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

void FillList(QListWidget* list, const QStringList& patterns)
{
    // Clearing and refilling would emit currentRowChanged, which ends in EnableDirection and would
    // switch the move buttons although the user touched neither list.
    const QSignalBlocker blocker(list);
    const int row = list->currentRow();
    list->clear();
    list->addItems(patterns);
    // The selection stays at its row number so that several entries can be moved one after the
    // other. If the last of five rows (row 4) goes, four rows remain and min(4, 3) selects row 3.
    // Without an earlier selection none is made.
    if (row >= 0 && list->count() > 0)
        list->setCurrentRow(std::min(row, list->count() - 1));
}
} // namespace

TLanguageExtensionsPage::TLanguageExtensionsPage(TJexExtensionMap& map, QWidget* parent)
    : QWidget(parent), m_map(map)
{
    setObjectName(QStringLiteral("tsExtensions"));

    lbAssigned = new QListWidget(this);
    lbAssigned->setObjectName(QStringLiteral("lbAssigned"));
    auto* assignedLabel = new QLabel(QStringLiteral("&Zugeordnete Erweiterungen:"), this);
    assignedLabel->setBuddy(lbAssigned);
    lbAll = new QListWidget(this);
    lbAll->setObjectName(QStringLiteral("lbAll"));
    auto* allLabel = new QLabel(QStringLiteral("Alle &Dateierweiterungen:"), this);
    allLabel->setBuddy(lbAll);

    btnAddOne = MakeDialogButton(this, QStringLiteral("<"), QStringLiteral("btnAddOne"));
    btnRemoveOne = MakeDialogButton(this, QStringLiteral(">"), QStringLiteral("btnRemoveOne"));
    btnAddAll = MakeDialogButton(this, QStringLiteral("<<"), QStringLiteral("btnAddAll"));
    btnRemoveAll = MakeDialogButton(this, QStringLiteral(">>"), QStringLiteral("btnRemoveAll"));
    btnNew = MakeDialogButton(this, QStringLiteral("&Neu"), QStringLiteral("btnNew"));
    btnReset = MakeDialogButton(this, QStringLiteral("Zurück&setzen"), QStringLiteral("btnReset"));
    btnRegister =
        MakeDialogButton(this, QStringLiteral("&Registrieren"), QStringLiteral("btnRegister"));
    btnUnregister =
        MakeDialogButton(this, QStringLiteral("&Deregistrieren"), QStringLiteral("btnUnregister"));

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    // No move is possible until a list is clicked or gets a current row; EnableDirection then
    // enables one pair of buttons.
    for (QPushButton* button : {btnAddOne, btnRemoveOne, btnAddAll, btnRemoveAll}) {
        button->setEnabled(false);
        moves->addWidget(button);
    }
    moves->addStretch();
    auto* bottom = new QHBoxLayout;
    for (QPushButton* button : {btnNew, btnReset, btnRegister, btnUnregister})
        bottom->addWidget(button);
    bottom->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(assignedLabel, 0, 0);
    layout->addWidget(allLabel, 0, 2);
    layout->addWidget(lbAssigned, 1, 0);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(lbAll, 1, 2);
    layout->addLayout(bottom, 2, 0, 1, 3);

    // Both signals are needed: a press on the row that is already current emits no
    // currentRowChanged, and moving with the arrow keys emits no itemPressed.
    connect(lbAll, &QListWidget::itemPressed, this, [this] { EnableDirection(true); });
    connect(lbAll, &QListWidget::currentRowChanged, this, [this] { EnableDirection(true); });
    connect(lbAssigned, &QListWidget::itemPressed, this, [this] { EnableDirection(false); });
    connect(lbAssigned, &QListWidget::currentRowChanged, this, [this] { EnableDirection(false); });
    connect(lbAll, &QListWidget::itemDoubleClicked, this, &TLanguageExtensionsPage::btnAddOneClick);
    connect(lbAssigned, &QListWidget::itemDoubleClicked, this,
            &TLanguageExtensionsPage::btnRemoveOneClick);
    connect(btnAddOne, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnAddOneClick);
    connect(btnRemoveOne, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnRemoveOneClick);
    connect(btnAddAll, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnAddAllClick);
    connect(btnRemoveAll, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnRemoveAllClick);
    connect(btnNew, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnNewClick);
    connect(btnReset, &QPushButton::clicked, this, &TLanguageExtensionsPage::btnResetClick);
    // The lambdas pass the direction explicitly. Connected directly, the slot would get the
    // button's checked state as its argument, which is false for both buttons.
    connect(btnRegister, &QPushButton::clicked, this, [this] { btnRegisterClick(false); });
    connect(btnUnregister, &QPushButton::clicked, this, [this] { btnRegisterClick(true); });
}

TLanguageExtensionsPage::~TLanguageExtensionsPage() = default;

// Keeps only a pointer to the highlighter, which therefore has to live as long as the page works
// with it. Whatever was moved for an earlier language without Apply is dropped here.
void TLanguageExtensionsPage::SetHighlighter(const TJexHighlighter& highlighter)
{
    m_highlighter = &highlighter;
    m_shortName = TJexExtensionMap::ShortNameOf(highlighter);
    m_removed.clear();
    const QString assigned = m_map.FindExtensionsForHighlighter(m_shortName);
    // Splitting an empty string would give a list with one empty pattern, so that case is caught
    // first. "*.pas;*.dpr" gives two entries.
    m_assigned = assigned.isEmpty() ? QStringList() : assigned.split(QLatin1Char(';'));
    m_other.clear();
    for (const QString& pattern : m_map.AllPatterns())
        if (!ContainsPattern(m_assigned, pattern))
            m_other << pattern;
    // Without these calls FillList would carry the row selected for the previous language over to
    // the new one.
    lbAssigned->clear();
    lbAll->clear();
    ShowLists();
}

// Writes the whole assigned list, including patterns that did not change. Patterns that merely
// stand in the other list are not written, so they keep their present language.
void TLanguageExtensionsPage::Apply()
{
    if (m_shortName.isEmpty())
        return;
    // No pattern is in both lists, because Assign and Unassign take it out of one when they enter
    // it in the other. The second loop therefore does not undo the first.
    for (const QString& pattern : m_removed)
        m_map.SetNil(pattern);
    for (const QString& pattern : m_assigned)
        m_map.Assign(pattern, m_shortName);
}

// Dropping the pattern from the removed list matters when it was taken away and then brought back:
// Apply would otherwise clear it first. The caller has to call ShowLists afterwards.
void TLanguageExtensionsPage::Assign(const QString& pattern)
{
    RemovePattern(m_other, pattern);
    RemovePattern(m_removed, pattern);
    AddPattern(m_assigned, pattern);
}

// The entry in the removed list is what makes Apply clear the pattern in the map; the move to the
// other list only changes what is shown.
void TLanguageExtensionsPage::Unassign(const QString& pattern)
{
    RemovePattern(m_assigned, pattern);
    AddPattern(m_other, pattern);
    AddPattern(m_removed, pattern);
}

// Sorts the string lists themselves, so AssignedPatterns and OtherPatterns return the order seen
// on screen.
void TLanguageExtensionsPage::ShowLists()
{
    SortPatterns(m_assigned);
    SortPatterns(m_other);
    FillList(lbAssigned, m_assigned);
    FillList(lbAll, m_other);
}

// The two pairs are set opposite to each other, so only one direction can be used at a time.
void TLanguageExtensionsPage::EnableDirection(bool fromAll)
{
    btnAddOne->setEnabled(fromAll);
    btnAddAll->setEnabled(fromAll);
    btnRemoveOne->setEnabled(!fromAll);
    btnRemoveAll->setEnabled(!fromAll);
}

void TLanguageExtensionsPage::btnAddOneClick()
{
    const QListWidgetItem* item = lbAll->currentItem();
    if (!item)
        return;
    // The text is copied out before ShowLists, which deletes the item.
    Assign(item->text());
    ShowLists();
}

void TLanguageExtensionsPage::btnRemoveOneClick()
{
    const QListWidgetItem* item = lbAssigned->currentItem();
    if (!item)
        return;
    Unassign(item->text());
    ShowLists();
}

void TLanguageExtensionsPage::btnAddAllClick()
{
    // Runs over a copy, since Assign removes each pattern from m_other during the loop.
    for (const QString& pattern : QStringList(m_other))
        Assign(pattern);
    ShowLists();
}

void TLanguageExtensionsPage::btnRemoveAllClick()
{
    // A copy again, because Unassign shortens m_assigned.
    for (const QString& pattern : QStringList(m_assigned))
        Unassign(pattern);
    ShowLists();
}

void TLanguageExtensionsPage::btnNewClick()
{
    QString pattern;
    if (!UserPrompts().InputQuery(QStringLiteral("Neue Dateierweíterung"),
                                  QStringLiteral("Bitte geben Sie die gewünschte Erweiterung an:"),
                                  pattern))
        return;
    pattern = pattern.trimmed();
    // A blank answer would make the bare pattern "*.", which no file name has.
    if (pattern.isEmpty() || m_shortName.isEmpty())
        return;
    // Two steps complete the pattern: "pas" becomes "*pas" and then "*.pas", while ".pas" only
    // gets the star and "*pas" only the dot.
    if (!pattern.startsWith(QLatin1Char('*')))
        pattern.prepend(QLatin1Char('*'));
    if (pattern.size() < 2 || pattern[1] != QLatin1Char('.'))
        pattern.insert(1, QLatin1Char('.'));
    // A pattern the language already owns keeps its confirmed assignment; any other one is
    // entered unconfirmed, so that cancelling the dialog leaves it to no language.
    if (m_map.Value(pattern) != m_shortName + TJexExtensionMap::EndMark())
        m_map.AddUnconfirmed(pattern, m_shortName);
    Assign(pattern);
    ShowLists();
}

void TLanguageExtensionsPage::btnResetClick()
{
    if (!m_highlighter)
        return;
    const QStringList defaults = TJexExtensionMap::DefaultPatterns(*m_highlighter);
    // With "*.pas" and "*.foo" assigned and the defaults "*.pas" and "*.dpr", this loop takes away
    // "*.foo" and the next one adds "*.dpr". The copy is needed because the list shrinks
    // meanwhile.
    for (const QString& pattern : QStringList(m_assigned))
        if (!ContainsPattern(defaults, pattern))
            Unassign(pattern);
    for (const QString& pattern : defaults)
        Assign(pattern);
    ShowLists();
}

void TLanguageExtensionsPage::btnRegisterClick(bool unregister)
{
    // Uses the list as it stands in the dialog, joined like "*.pas;*.dpr", whether or not Apply
    // has run.
    const bool ok =
        RegisterFileExts(unregister, m_assigned.join(QLatin1Char(';')), JexShellEditVerb());
    QString text;
    if (unregister)
        text =
            ok ? QStringLiteral("Die Registrierung der Dateitypen wurde entfernt.")
               : QStringLiteral("Die Registrierung der Dateitypen konnte nicht entfernt werden.");
    else
        text = ok ? QStringLiteral("Die Dateitypen sind registriert.")
                  : QStringLiteral("Die Dateitypen konnten nicht registriert werden.");
    JexMessageDlg(text, mtInformation, mbOK);
}
