// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/TJexSet.h"

#include <deque>

namespace {
// Keeps the list of known set types and turns sets into text and back. Register, Find and Names
// share the one list held in Registry, which only grows, so a pointer or reference to a type stays
// good. SetToString and StringToSet get their type from the caller and do not touch that list.
// Both use a member's position in Members as its bit number, so Members must follow the order of
// the enumeration.
std::deque<TJexSetType>& Registry()
{
    // A deque keeps references to registered types valid while others are added.
    static std::deque<TJexSetType> types;
    return types;
}
const TJexSetType* FindRegistered(const QString& name)
{
    for (const TJexSetType& t : Registry())
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
} // namespace

// The first registration of a name wins: a later one that differs only in case or in its members
// is not stored, and its caller gets the earlier type.
const TJexSetType& TJexSetTypes::Register(const TJexSetType& type)
{
    if (const TJexSetType* existing = FindRegistered(type.Name))
        return *existing;
    Registry().push_back(type);
    return Registry().back();
}

const TJexSetType* TJexSetTypes::Find(const QString& name)
{
    return FindRegistered(name);
}

QStringList TJexSetTypes::Names()
{
    QStringList names;
    for (const TJexSetType& t : Registry())
        names << t.Name;
    return names;
}

QString SetToString(const TJexSetType& type, quint64 bits)
{
    QStringList names;
    // A quint64 has bits 0 to 63. Set bits beyond the last member name are left out of the text.
    for (int i = 0; i < type.Members.size() && i < 64; ++i)
        if (bits & (quint64(1) << i))
            names << type.Members.at(i);
    return names.join(QLatin1Char(','));
}

quint64 StringToSet(const TJexSetType& type, const QString& text)
{
    QString rest = text.trimmed();
    if (rest.startsWith(QLatin1Char('[')))
        rest.remove(0, 1);
    const int close = rest.indexOf(QLatin1Char(']'));
    if (close >= 0)
        rest.truncate(close);

    quint64 bits = 0;
    QStringList names;
    QString current;
    for (QChar c : rest) {
        if (c == QLatin1Char(',') || c.isSpace()) {
            if (!current.isEmpty())
                names << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        names << current;

    for (const QString& name : names) {
        int index = -1;
        for (int i = 0; i < type.Members.size() && index < 0; ++i)
            if (type.Members.at(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        // An index of 64 or more has no bit, so it is refused like an unknown name.
        if (index < 0 || index >= 64)
            throw EJexSetError(
                QStringLiteral("Ungültiger Wert \"%1\" für die Menge %2").arg(name, type.Name));
        // With members A, B, C the text "[c, a]" gives 4 | 1 = 5; a repeated name changes nothing.
        bits |= quint64(1) << index;
    }
    return bits;
}

// The reference points into m_entries, so a later Add may invalidate it.
const TJexSetProperties::Entry& TJexSetProperties::Property(const QString& name) const
{
    for (const Entry& e : m_entries)
        if (e.Name.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    throw EJexSetError(QStringLiteral("Unbekannte Mengen-Eigenschaft \"%1\"").arg(name));
}
