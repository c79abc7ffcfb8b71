// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/THistoryList.h"

#include "core/settings/TIniFile.h"
#include "core/settings/uJexIniTools.h"
#include "core/util/uJexTools.h"

namespace {

// Keeps a list of recent texts and turns it into menu captions and back. The entries live in one
// vector, whose order is also that of the captions and of the stored keys. Methods that alter what
// a menu shows end in Changed(), which runs the handler; AddObject leaves that to its caller. A
// chosen caption comes back through AutoItemClick, where FindByCaption maps it to the stored text.
// Captions double each "&" on the way out, and RemoveAccelerators undoes that on the way back.
const QString KeyCount = QStringLiteral("Count");
const QString KeyPrefix = QStringLiteral("History");

QString EscapeAmpersands(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&&"));
    return result;
}

// Undoes the menu convention: "&&" is a literal "&", a single "&" marks the accelerator.
QString RemoveAccelerators(const QString& caption)
{
    QString result;
    result.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            result += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            result += QLatin1Char('&');
            // Skipping the second "&" of a pair keeps it from being taken for an accelerator mark:
            // "&1 A&&B" gives "1 A&B".
            ++i;
        }
    }
    return result;
}

} // namespace

QStringList THistoryList::Entries() const
{
    QStringList list;
    list.reserve(Count());
    for (const Entry& e : m_entries)
        list << e.Text;
    return list;
}

int THistoryList::IndexOf(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_entries[i].Text.compare(text, m_caseSensitive ? Qt::CaseSensitive
                                                            : Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool THistoryList::AddString(const QString& text)
{
    if (text.isEmpty())
        return false;
    const int existing = IndexOf(text);
    // Removing the old copy first keeps a full list from losing another entry: with a limit of 3,
    // adding "a" to c, b, a gives a, c, b, and adding "d" then gives d, a, c.
    if (existing >= 0)
        DeleteAt(existing);
    if (m_reverseAddOrder) {
        m_entries.push_back(Entry{text, QVariant()});
        if (Count() > m_maxLength)
            DeleteAt(0);
    } else {
        m_entries.insert(m_entries.begin(), Entry{text, QVariant()});
        if (Count() > m_maxLength)
            DeleteAt(Count() - 1);
    }
    Changed();
    return true;
}

void THistoryList::AddObject(const QString& text, const QVariant& object)
{
    m_entries.push_back(Entry{text, object});
}

void THistoryList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    DeleteAt(index);
    Changed();
}

void THistoryList::Clear()
{
    m_entries.clear();
    Changed();
}

void THistoryList::Changed()
{
    if (OnChanged)
        OnChanged();
}

void THistoryList::SetMaxLength(int value)
{
    if (value < MinMaxLength || value > MaxMaxLength)
        return;
    m_maxLength = value;
    if (Count() > value) {
        m_entries.resize(value);
        Changed();
    }
}

void THistoryList::SetVisible(bool value)
{
    // An unchanged value returns early, so that the menu is not rebuilt for nothing.
    if (m_visible == value)
        return;
    m_visible = value;
    Changed();
}

void THistoryList::SetEnabled(bool value)
{
    if (m_enabled == value)
        return;
    m_enabled = value;
    Changed();
}

void THistoryList::SetShowHotKeyNumber(bool value)
{
    if (m_showHotKeyNumber == value)
        return;
    m_showHotKeyNumber = value;
    Changed();
}

// The accelerator follows from the index: 0 gives "1", 9 gives 10 % 10 = "0", 10 gives character
// code 65, "A", and 35 gives 90, "Z". The index must be valid, as it is not checked here.
QString THistoryList::Caption(int index) const
{
    const QString entry = EscapeAmpersands(m_entries[index].Text);
    if (!m_showHotKeyNumber)
        return entry;
    // The entry is filled in last, so that a "%1" within it is not taken for a place marker.
    if (index <= 9)
        return QStringLiteral("&%1 %2").arg((index + 1) % 10).arg(entry);
    // Entries beyond Z exist only when AddObject() outgrew the limit; they get no accelerator.
    if (index < MaxMaxLength)
        return QLatin1Char('&') + QChar(index + 55) + QLatin1Char(' ') + entry;
    return entry;
}

QStringList THistoryList::Captions() const
{
    QStringList captions;
    captions.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        captions << Caption(i);
    return captions;
}

// The numbers go on past 9, as in "&10 name", and ShowHotKeyNumber has no effect here.
QString THistoryList::PopupCaption(int index) const
{
    return QStringLiteral("&%1 %2").arg(index + 1).arg(EscapeAmpersands(m_entries[index].Text));
}

QStringList THistoryList::PopupCaptions() const
{
    QStringList captions;
    captions.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        captions << PopupCaption(i);
    return captions;
}

std::optional<QString> THistoryList::FindByCaption(const QString& caption) const
{
    // A caption as this list made it names its entry even where the text rule below is
    // ambiguous (entries with leading blanks, entries beyond the accelerators).
    for (int i = 0; i < Count(); ++i)
        if (Caption(i) == caption || PopupCaption(i) == caption)
            return m_entries[i].Text;

    // This still finds an entry that has moved since the caption was made: "&3 Foo" becomes "3
    // Foo" and then "Foo", whatever its position is now.
    QString text = RemoveAccelerators(caption);
    if (m_showHotKeyNumber)
        text = text.mid(1).trimmed();
    const int index = IndexOf(text);
    if (index < 0)
        return std::nullopt;
    return m_entries[index].Text;
}

bool THistoryList::AutoItemClick(const QString& caption) const
{
    if (!OnAutoItemClick)
        return false;
    const std::optional<QString> entry = FindByCaption(caption);
    if (!entry)
        return false;
    // The entry is a copy, so it stays valid when the handler changes the list, for instance with
    // AddString.
    OnAutoItemClick(*entry);
    return true;
}

void THistoryList::SaveToIni(TIniFile& ini, const QString& section) const
{
    if (m_clearIniSection)
        ini.EraseSection(section);
    // From here on only the TIniFile in memory changes; payloads are not stored.
    ini.WriteInteger(section, KeyCount, Count());
    for (int i = 0; i < Count(); ++i)
        ini.WriteString(section, KeyPrefix + QString::number(i), m_entries[i].Text);
}

void THistoryList::LoadFromIni(const TIniFile& ini, const QString& section)
{
    m_entries.clear();
    const int count = ini.ReadInteger(section, KeyCount, 0);
    const int last = IniLastNumberedKey(&ini, section, KeyPrefix, count);
    // The limit counts the entries taken, not the keys read: with a limit of 2 and an empty
    // History0, both History1 and History2 are taken if `last` reaches that far.
    for (int i = 0; i <= last && Count() < m_maxLength; ++i) {
        const QString text = ini.ReadString(section, KeyPrefix + QString::number(i), QString());
        if (!text.isEmpty())
            m_entries.push_back(Entry{text, QVariant()});
    }
    Changed();
}
