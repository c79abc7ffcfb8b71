// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TJexHistoryList.h"

#include "core/settings/TIniFile.h"

// Ties a history list to one section of a settings file. Both configure methods set the list's
// behaviour and the section but no file name, so Save() and Load() do nothing until one is given.
// Each of these opens its own TIniFile for the call, stops on a read error and leaves the reason
// in m_errorString.
void TJexHistoryList::ConfigureAsFileHistory()
{
    SetMaxEntries(15);
    SetShowHotKeyNumber(true);
    SetReverseAddOrder(false);
    SetUseRegistry(false);
    SetIniSection(QStringLiteral("History"));
    SetClearIniSection(false);
    m_list.SetCaseSensitive(true);
}

void TJexHistoryList::ConfigureAsToolsList()
{
    SetMaxEntries(15);
    SetShowHotKeyNumber(false);
    SetReverseAddOrder(true);
    SetUseRegistry(false);
    SetIniSection(QStringLiteral("Tools"));
    SetClearIniSection(true);
    m_list.SetCaseSensitive(false);
}

void TJexHistoryList::RemoveAll()
{
    m_list.Clear();
}

bool TJexHistoryList::AddString(const QString& text)
{
    if (!m_list.AddString(text))
        return false;
    // An unset std::function throws when called, so the callback stays optional.
    if (OnAddFile)
        OnAddFile(text);
    return true;
}

void TJexHistoryList::AddObject(const QString& text, const QVariant& object)
{
    m_list.AddObject(text, object);
}

bool TJexHistoryList::Save()
{
    m_errorString.clear();
    if (m_iniFileName.isEmpty() || m_iniSection.isEmpty())
        return true;
    TIniFile ini(m_iniFileName);
    // Rewriting a file that could not be read would replace every other setting in it.
    if (!ini.ReadError().isEmpty()) {
        m_errorString = ini.ReadError();
        return false;
    }
    m_list.SaveToIni(ini, m_iniSection);
    // Called here rather than left to the destructor, which could not return a failure to the
    // caller.
    if (!ini.UpdateFile()) {
        m_errorString = ini.ErrorString();
        return false;
    }
    return true;
}

bool TJexHistoryList::Load()
{
    m_errorString.clear();
    if (m_iniFileName.isEmpty() || m_iniSection.isEmpty())
        return true;
    // Const allows only the reading methods, so loading leaves no change to write back.
    const TIniFile ini(m_iniFileName);
    if (!ini.ReadError().isEmpty()) {
        m_errorString = ini.ReadError();
        return false;
    }
    m_list.LoadFromIni(ini, m_iniSection);
    return true;
}

bool TJexHistoryList::SaveToIni(const QString& fileName, const QString& section)
{
    // The file name and section stay set afterwards, even on failure, so a later plain Save() or
    // Load() uses them too.
    SetIniFileName(fileName);
    SetIniSection(section);
    return Save();
}

bool TJexHistoryList::LoadFromIni(const QString& fileName, const QString& section)
{
    SetIniFileName(fileName);
    SetIniSection(section);
    return Load();
}
