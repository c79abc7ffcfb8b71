// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/THistoryList.h"

#include <QString>
#include <QVariant>

#include <functional>

// A history list together with the place it is stored: one THistoryList, the settings file and
// the section. The menu adaptor and the click handler attach to HistoryList() (OnChanged,
// OnAutoItemClick, Captions()).
//
// Storage always goes to the INI file; UseRegistry is kept only as a setting.
class TJexHistoryList
{
public:
    TJexHistoryList() = default;
    TJexHistoryList(const TJexHistoryList&) = delete;
    TJexHistoryList& operator=(const TJexHistoryList&) = delete;

    // The settings of the program's two lists; IniFileName is left to the caller.
    // File history: 15 entries, hot-key numbers, newest first, section "History", section kept,
    // file names compared with case.
    void ConfigureAsFileHistory();
    // Tools list: 15 entries, no hot-key numbers, newest last, section "Tools", section erased
    // before it is written, names compared ignoring case.
    void ConfigureAsToolsList();

    THistoryList& HistoryList() { return m_list; }
    const THistoryList& HistoryList() const { return m_list; }

    // Raised after AddString() added a text, with that text.
    std::function<void(const QString& fileName)> OnAddFile;

    int MaxEntries() const { return m_list.MaxLength(); }
    void SetMaxEntries(int value) { m_list.SetMaxLength(value); }
    bool Visible() const { return m_list.Visible(); }
    void SetVisible(bool value) { m_list.SetVisible(value); }
    bool ShowHotKeyNumber() const { return m_list.ShowHotKeyNumber(); }
    void SetShowHotKeyNumber(bool value) { m_list.SetShowHotKeyNumber(value); }
    bool ReverseAddOrder() const { return m_list.ReverseAddOrder(); }
    void SetReverseAddOrder(bool value) { m_list.SetReverseAddOrder(value); }
    bool Enabled() const { return m_list.Enabled(); }
    void SetEnabled(bool value) { m_list.SetEnabled(value); }
    bool UseRegistry() const { return m_list.UseRegistry(); }
    void SetUseRegistry(bool value) { m_list.SetUseRegistry(value); }
    bool ClearIniSection() const { return m_list.ClearIniSection(); }
    void SetClearIniSection(bool value) { m_list.SetClearIniSection(value); }

    // Both stored trimmed of blanks.
    const QString& IniFileName() const { return m_iniFileName; }
    void SetIniFileName(const QString& value) { m_iniFileName = value.trimmed(); }
    const QString& IniSection() const { return m_iniSection; }
    void SetIniSection(const QString& value) { m_iniSection = value.trimmed(); }

    // Empties the list (the payloads go with it); raises OnChanged.
    void RemoveAll();
    // THistoryList::AddString(), then OnAddFile when the text was added.
    bool AddString(const QString& text);
    // THistoryList::AddObject(): appended as it is, no OnChanged.
    void AddObject(const QString& text, const QVariant& object = QVariant());

    // Save() and Load() do nothing and succeed while IniFileName or IniSection is empty.
    // They open the settings file for this one pass. False, with ErrorString() set to the
    // system's error text, when the file could not be read or written; the list (Load) and the
    // file (Save) are then left as they were.
    bool Save();
    bool Load();
    // Set IniFileName and IniSection, then Save() / Load().
    bool SaveToIni(const QString& fileName, const QString& section);
    bool LoadFromIni(const QString& fileName, const QString& section);
    // Why the last Save() or Load() failed; empty after a success.
    const QString& ErrorString() const { return m_errorString; }

private:
    THistoryList m_list;
    QString m_iniFileName;
    QString m_iniSection;
    QString m_errorString;
};
