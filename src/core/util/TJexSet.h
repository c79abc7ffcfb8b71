// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>
#include <vector>

// A set of enumeration members, stored as one bit per member ordinal. The enumerations used with
// it count from 0 in declaration order, which is also the order their member names are written
// in the settings file.
template <typename E> class TJexSet
{
public:
    constexpr TJexSet() = default;
    constexpr TJexSet(std::initializer_list<E> members)
    {
        for (E m : members)
            m_bits |= Bit(m);
    }

    static constexpr TJexSet FromBits(quint64 bits)
    {
        TJexSet s;
        s.m_bits = bits;
        return s;
    }

    constexpr quint64 Bits() const { return m_bits; }
    quint64& BitsRef() { return m_bits; }
    constexpr bool Contains(E m) const { return (m_bits & Bit(m)) != 0; }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    void Include(E m) { m_bits |= Bit(m); }
    void Exclude(E m) { m_bits &= ~Bit(m); }
    void Set(E m, bool on) { on ? Include(m) : Exclude(m); }

    constexpr TJexSet operator+(TJexSet o) const { return FromBits(m_bits | o.m_bits); }
    constexpr TJexSet operator-(TJexSet o) const { return FromBits(m_bits & ~o.m_bits); }
    constexpr bool operator==(const TJexSet&) const = default;

private:
    static constexpr quint64 Bit(E m) { return quint64(1) << static_cast<int>(m); }
    quint64 m_bits = 0;
};

// The type information of one set type: its name and its member names in declaration order.
struct TJexSetType
{
    QString Name;
    QStringList Members;
};

// Raised when a set text names a member that its set type does not have, or a set property is
// looked up under a name that the component does not publish.
class EJexSetError : public std::runtime_error
{
public:
    explicit EJexSetError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    QString Message() const { return m_message; }

private:
    QString m_message;
};

// The set types registered so far, so that they can be found by name. A set type registers
// itself when it is first used; the settings layer knows the list of the program's types and
// registers them all before it looks one up (FindSetType in core/settings/uSetTypes.h).
namespace TJexSetTypes {
// Registers a type; returns it for static initialisation. Types live for the whole run.
const TJexSetType& Register(const TJexSetType& type);
// The registered type with that name (compared ignoring case), or nullptr.
const TJexSetType* Find(const QString& name);
QStringList Names();
} // namespace TJexSetTypes

// Writes a set as its member names in declaration order, separated by commas, without blanks
// or brackets ("ssoMatchCase,ssoEntireScope"); the empty set is the empty text.
QString SetToString(const TJexSetType& type, quint64 bits);
// Reads a set text back. An optional opening bracket and blanks are allowed, members are
// separated by commas or blanks, a closing bracket ends the list. A name that the type does
// not have (compared ignoring case) throws EJexSetError.
quint64 StringToSet(const TJexSetType& type, const QString& text);

// The named set properties of one component (an options record, a search state, ...), so that
// they can be written and read by property name at run time. The pointers must outlive the list.
class TJexSetProperties
{
public:
    void Add(const QString& name, const TJexSetType& type, quint64* bits)
    {
        m_entries.push_back({name, &type, bits});
    }
    template <typename E> void Add(const QString& name, const TJexSetType& type, TJexSet<E>& set)
    {
        Add(name, type, &set.BitsRef());
    }

    struct Entry
    {
        QString Name;
        const TJexSetType* Type;
        quint64* Bits;
    };
    // The property with that name (ignoring case); throws EJexSetError when there is none.
    const Entry& Property(const QString& name) const;

private:
    std::vector<Entry> m_entries;
};
