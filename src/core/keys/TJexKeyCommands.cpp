// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/TJexKeyCommands.h"

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <iterator>

namespace {

struct TEntry
{
    int Command;
    const char* Name;
};

// The order is part of the contract: key lists and the keystroke editor show it as is.
constexpr TEntry kEntries[] = {
    {ecCompletionProposal, "ecCompletionProposal"},
    {1500, "actFileNew"},
    {1501, "actFileOpen"},
    {1502, "actFileSave"},
    {1503, "actFilePrint"},
    {1504, "actFileClose"},
    {1505, "actFileExport"},
    {1506, "actFileExit"},
    {1507, "actFileReload"},
    {1508, "actFileProperties"},
    {1509, "actFilePrinterSetup"},
    {1510, "actFilePageSetup"},
    {1511, "actFilePrintPreview"},
    {1517, "actFileFormatDOS"},
    {1518, "actFileFormatUNIX"},
    {1519, "actFileFormatMAC"},
    {1512, "actFileDeleteHistory"},
    {1513, "actFileSaveAs"},
    {1520, "actFindText"},
    {1521, "actReplaceText"},
    {1522, "actFindNext"},
    {1523, "actFindPrev"},
    {1524, "actGotoLine"},
    {1540, "actWindowCascade"},
    {1541, "actWindowTileHorizontal"},
    {1542, "actWindowTileVertical"},
    {1543, "actWindowMinimizeAll"},
    {1544, "actWindowArrangeAll"},
    {1545, "actWindowCloseAll"},
    {1560, "actExtrasOptions"},
    {1561, "actExtrasConfigTools"},
    {1562, "actExtrasConfigLanguages"},
    {1580, "actShowSpecialChars"},
    {1581, "actShowExplorer"},
    {1582, "actShowDosPrompt"},
    {1583, "actShowExplorerInFolder"},
    {1584, "actShowStandardApplication"},
    {1588, "actShowAutoSpellCheck"},
    {1585, "actShowStatusBar"},
    {1586, "actShowWindowBar"},
    {1587, "actShowOutputWindow"},
    {1600, "actEditInsertDate"},
    {1601, "actEditInsertTime"},
    {1602, "actEditInsertFile"},
    {1603, "actEditDeleteEmptyLines"},
    {1604, "actEditMakeLowercase"},
    {1605, "actEditMakeUppercase"},
    {1606, "actEditSortAZ"},
    {1607, "actEditSortZA"},
    {1608, "actEditRemoveLineBreaks"},
    {1609, "actEditWrapLongLines"},
    {1610, "actEditReformatBlock"},
    {1612, "actSpellCheck"},
    {1900, "actPauseMacro"},
    {1901, "actStopMacro"},
    {1902, "actEditMacro"},
    {1903, "actLoadMacro"},
    {1904, "actSaveMacro"},
    {1700, "actHelpAbout"},
};

} // namespace

TJexKeyCommands::TJexKeyCommands() : m_nextPluginCommand(ecPluginFirst)
{
    m_entries.reserve(int(std::size(kEntries)) + 2);
    for (const TEntry& entry : kEntries)
        AddEntry(entry.Command, QString::fromLatin1(entry.Name));
}

TJexKeyCommands& TJexKeyCommands::Instance()
{
    static TJexKeyCommands instance;
    return instance;
}

void TJexKeyCommands::AddEntry(int command, const QString& name)
{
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
    return index < 0 ? QString() : m_entries[index].first;
}

void TJexKeyCommands::GetCommands(QList<QPair<QString, int>>& commands) const
{
    commands.append(m_entries);
}

QString TJexKeyCommands::GetKeystrokeInfo(int command) const
{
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
    return m_nextPluginCommand++;
}

void TJexKeyCommands::AddSynEntry(TSynEditKeyStrokes& keyStrokes, int command, quint8 virtualKey,
                                  quint16 shiftState)
{
    keyStrokes.Add(quint16(command), MakeShortCut(virtualKey, shiftState));
}

bool TJexKeyCommands::AddApplicationDefaults(TSynEditKeyStrokes& keyStrokes)
{
    try {
        const int insertLine = keyStrokes.FindCommand(ecInsertLine);
        if (insertLine >= 0)
            keyStrokes.SetShortCuts(insertLine, MakeShortCut('I', scCtrl), 0);
        AddSynEntry(keyStrokes, ecCompletionProposal, VK_SPACE, scCtrl);
        AddSynEntry(keyStrokes, ecAutoCompletion, 'J', scCtrl);
        AddSynEntry(keyStrokes, 1500, 'N', scCtrl);  // actFileNew
        AddSynEntry(keyStrokes, 1501, 'O', scCtrl);  // actFileOpen
        AddSynEntry(keyStrokes, 1502, 'S', scCtrl);  // actFileSave
        AddSynEntry(keyStrokes, 1503, 'P', scCtrl);  // actFilePrint
        AddSynEntry(keyStrokes, 1524, 'G', scCtrl);  // actGotoLine
        AddSynEntry(keyStrokes, 1520, 'F', scCtrl);  // actFindText
        AddSynEntry(keyStrokes, 1521, 'R', scCtrl);  // actReplaceText
        AddSynEntry(keyStrokes, 1522, VK_F3, 0);     // actFindNext
        AddSynEntry(keyStrokes, 1523, VK_F3, scAlt); // actFindPrev
    } catch (const ESynKeyError&) {
        return false;
    }
    return true;
}
