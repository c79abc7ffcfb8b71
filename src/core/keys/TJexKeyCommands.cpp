// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uActionNames.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <iterator>

namespace {

// Two commands with one number would make a key or a macro step run the wrong one.
constexpr bool CommandNumbersAreUnique()
{
    const auto& all = ActionName::All;
    // Compares each pair once, at build time. Number 0 is exempt, because entries without a
    // command number share it; the constructor leaves those out of the table as well.
    for (std::size_t i = 0; i < std::size(all); ++i)
        for (std::size_t j = i + 1; j < std::size(all); ++j)
            if (all[i].Number != 0 && all[i].Number == all[j].Number)
                return false;
    return true;
}
static_assert(CommandNumbersAreUnique(), "two commands in uActionNames.h share a number");

} // namespace

// Fills the table in the order of ActionName::All behind the completion command, and sets the
// counter from which plug-in numbers are drawn.
TJexKeyCommands::TJexKeyCommands() : m_nextPluginCommand(ecPluginFirst)
{
    // The order is part of the contract: key lists and the keystroke editor show it as is.
    AddEntry(ecCompletionProposal, QStringLiteral("ecCompletionProposal"));
    for (const TJexCommandId& id : ActionName::All)
        if (id.Number != 0)
            AddEntry(id.Number, QString::fromLatin1(id.Name));
}

TJexKeyCommands& TJexKeyCommands::Instance()
{
    // Built on the first call and kept until the program ends; entries added through the reference
    // are seen by all later callers.
    static TJexKeyCommands instance;
    return instance;
}

void TJexKeyCommands::AddEntry(int command, const QString& name)
{
    // Appending leaves the positions that FindCommand returned earlier valid. Nothing is checked
    // here: an entry whose number is already present is stored and listed, but lookups stop at the
    // earlier one.
    m_entries.append({name, command});
}

int TJexKeyCommands::FindCommand(int command) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_entries[i].second == command)
            return i;
    }
    return -1;
}

int TJexKeyCommands::FindCommandForName(const QString& name) const
{
    for (const auto& entry : m_entries) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return -1;
}

QString TJexKeyCommands::FindCommandName(int command) const
{
    const int index = FindCommand(command);
    // The empty string stands for "not found"; GetKeystrokeInfo relies on that for its fallback.
    return index < 0 ? QString() : m_entries[index].first;
}

void TJexKeyCommands::GetCommands(QList<QPair<QString, int>>& commands) const
{
    // The caller's list is not cleared, so entries it already holds stay in front.
    commands.append(m_entries);
}

QString TJexKeyCommands::GetKeystrokeInfo(int command) const
{
    // The number alone decides which names apply: from ecUserFirst up the edit control is not
    // asked, and below it the table is not.
    if (command >= ecUserFirst) {
        const QString name = FindCommandName(command);
        return name.isEmpty() ? QStringLiteral("User Command") : name;
    }
    QString ident;
    if (EditorCommandToIdent(command, ident))
        return ident;
    return QString::number(command);
}

int TJexKeyCommands::NewPluginCommand()
{
    // Only reserves a number: the first call gives ecPluginFirst, the second one more. Until
    // AddEntry is called for it, lookups do not find it. The counter belongs to the table, so two
    // tables hand out the same numbers.
    return m_nextPluginCommand++;
}

void TJexKeyCommands::AddSynEntry(TSynEditKeyStrokes& keyStrokes, int command, quint8 virtualKey,
                                  quint16 shiftState)
{
    // The collection stores commands in 16 bits, so a number must not exceed 65535 to arrive
    // unchanged.
    keyStrokes.Add(quint16(command), MakeShortCut(virtualKey, shiftState));
}

bool TJexKeyCommands::AddApplicationDefaults(TSynEditKeyStrokes& keyStrokes)
{
    try {
        // Comes first so that the key insert-line held is released before the bindings below,
        // which throw on a key in use. A collection without the command skips the move.
        const int insertLine = keyStrokes.FindCommand(ecInsertLine);
        if (insertLine >= 0)
            keyStrokes.SetShortCuts(insertLine, MakeShortCut('I', scCtrl), 0);
        AddSynEntry(keyStrokes, ecCompletionProposal, VK_SPACE, scCtrl);
        AddSynEntry(keyStrokes, ecAutoCompletion, 'J', scCtrl);
        using namespace ActionName;
        // The order decides what survives a conflict: if Ctrl+P is taken, new, open and save are
        // bound, while go-to-line and the search commands are not.
        AddSynEntry(keyStrokes, actFileNew.Number, 'N', scCtrl);
        AddSynEntry(keyStrokes, actFileOpen.Number, 'O', scCtrl);
        AddSynEntry(keyStrokes, actFileSave.Number, 'S', scCtrl);
        AddSynEntry(keyStrokes, actFilePrint.Number, 'P', scCtrl);
        AddSynEntry(keyStrokes, actGotoLine.Number, 'G', scCtrl);
        AddSynEntry(keyStrokes, actFindText.Number, 'F', scCtrl);
        AddSynEntry(keyStrokes, actReplaceText.Number, 'R', scCtrl);
        AddSynEntry(keyStrokes, actFindNext.Number, VK_F3, 0);
        AddSynEntry(keyStrokes, actFindPrev.Number, VK_F3, scAlt);
    } catch (const ESynKeyError&) {
        return false;
    }
    return true;
}
