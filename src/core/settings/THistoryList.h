// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TIniFile;

// A most-recently-used list of strings that a menu shows as numbered entries and that stores
// itself in a section of a settings file.
//
// The list holds the entries and computes what a menu shows of them; it never touches a widget.
// A menu adaptor in the GUI turns Captions() into menu items after a separator (the separator is
// shown also when the list is empty, nothing at all while !Visible()), rebuilds them whenever
// OnChanged fires, keeps the first FixedItemCount() items of its menu for itself, and passes the
// caption of a chosen item to AutoItemClick().
//
// Entries compare ignoring letter case unless CaseSensitive() is set (file names on a
// case-sensitive file system); an entry keeps the spelling it was added with.
class THistoryList
{
public:
    // The limits of MaxLength(): one accelerator per entry, 1..9, 0 and A..Z.
    static constexpr int MinMaxLength = 1;
    static constexpr int MaxMaxLength = 36;

    THistoryList() = default;
    THistoryList(const THistoryList&) = delete;
    THistoryList& operator=(const THistoryList&) = delete;

    // Raised whenever the shown entries must be rebuilt: entries added, moved, deleted, cleared
    // or loaded, and a change of MaxLength (when it dropped entries), Visible, Enabled or
    // ShowHotKeyNumber. AddObject() does not raise it; call Changed() after a batch.
    std::function<void()> OnChanged;
    // Raised by AutoItemClick() with the entry as stored.
    std::function<void(const QString& entry)> OnAutoItemClick;

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // index must lie in 0..Count()-1.
    const QString& Strings(int index) const { return m_entries.at(index).Text; }
    const QVariant& Objects(int index) const { return m_entries.at(index).Object; }
    QStringList Entries() const;
    // The index of the entry equal to the text (ignoring case unless CaseSensitive()), or -1.
    int IndexOf(const QString& text) const;

    // The most-recently-used rule: an equal entry (IndexOf) is removed first; the text
    // then goes to the front (to the end with ReverseAddOrder), and the entry at the other end
    // falls out when the list is longer than MaxLength(). An empty text is not added (it could
    // neither be shown nor stored); the result says whether the text was added.
    bool AddString(const QString& text);
    // Appends text and payload as they are: no look-up of equal entries, no length limit, no
    // OnChanged (for filling the list in a batch, followed by Changed()).
    void AddObject(const QString& text, const QVariant& object = QVariant());
    // index outside the list is ignored.
    void Delete(int index);
    void Clear();
    // Raises OnChanged.
    void Changed();

    int MaxLength() const { return m_maxLength; }
    // Values outside MinMaxLength..MaxMaxLength are ignored. Shrinking deletes entries from the
    // end until the list fits.
    void SetMaxLength(int value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool ShowHotKeyNumber() const { return m_showHotKeyNumber; }
    void SetShowHotKeyNumber(bool value);
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool value) { m_caseSensitive = value; }
    bool ReverseAddOrder() const { return m_reverseAddOrder; }
    void SetReverseAddOrder(bool value) { m_reverseAddOrder = value; }
    // Kept for settings that name it; there is no registry, the list is always stored in the
    // INI file.
    bool UseRegistry() const { return m_useRegistry; }
    void SetUseRegistry(bool value) { m_useRegistry = value; }
    bool ClearIniSection() const { return m_clearIniSection; }
    void SetClearIniSection(bool value) { m_clearIniSection = value; }
    // The number of leading items of the adaptor's menu that do not belong to the list; the
    // adaptor records it when it is attached to a menu.
    int FixedItemCount() const { return m_fixedItemCount; }
    void SetFixedItemCount(int value) { m_fixedItemCount = value < 0 ? 0 : value; }

    // The menu captions in list order. With ShowHotKeyNumber: "&1 entry" .. "&9 entry",
    // "&0 entry" for the tenth, then "&A entry" .. "&Z entry"; without, the entry itself.
    // Every "&" of an entry is doubled, so that it shows as itself and not as an accelerator.
    QStringList Captions() const;
    // The captions of a pop-up menu: "&1 entry", "&2 entry", ... (the number is i + 1).
    QStringList PopupCaptions() const;
    // The entry (as stored) that a caption of Captions() or PopupCaptions() stands for, or
    // nothing when the caption does not lead back to an entry.
    std::optional<QString> FindByCaption(const QString& caption) const;
    // Raises OnAutoItemClick with the entry the caption stands for; false (and nothing raised)
    // when there is no such entry or no handler.
    bool AutoItemClick(const QString& caption) const;

    // Writes Count and the keys "History0", "History1", ... in list order to the section,
    // erasing the section first when ClearIniSection() is set. Without that, keys from a longer
    // list stay behind; loading ignores them.
    void SaveToIni(TIniFile& ini, const QString& section) const;
    // Replaces the entries by the ones stored in the section, in stored order: empty entries
    // are skipped, keys beyond Count are ignored, and at most MaxLength() entries are taken
    // (a missing, broken or negative Count gives an empty list). Raises OnChanged.
    void LoadFromIni(const TIniFile& ini, const QString& section);

private:
    struct Entry
    {
        QString Text;
        QVariant Object;
    };

    QString Caption(int index) const;
    QString PopupCaption(int index) const;
    void DeleteAt(int index) { m_entries.erase(m_entries.begin() + index); }

    std::vector<Entry> m_entries;
    int m_maxLength = 10;
    int m_fixedItemCount = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_showHotKeyNumber = true;
    bool m_reverseAddOrder = false;
    bool m_caseSensitive = false;
    bool m_useRegistry = true;
    bool m_clearIniSection = false;
};
