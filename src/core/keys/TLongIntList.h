// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// A growable list of 32-bit integers. Its capacity grows by a block of 1024 entries whenever an
// addition would fill it, so collecting many numbers one by one reallocates seldom. The options
// dialog collects the command numbers of the keystrokes deleted while it is open in one.
class TLongIntList
{
public:
    static constexpr int GrowBy = 1024;

    // Appends the value and returns its index.
    int Add(qint32 value)
    {
        if (m_items.size() + 1 >= m_items.capacity())
            m_items.reserve(m_items.capacity() + GrowBy);
        m_items.append(value);
        return int(m_items.size()) - 1;
    }
    qint32 Items(int index) const { return m_items.at(index); }
    int Count() const { return int(m_items.size()); }
    int Capacity() const { return int(m_items.capacity()); }
    void Clear() { m_items.clear(); }
    // The values in order, as the main window's synchronisation takes them.
    const QList<int>& List() const { return m_items; }

private:
    QList<int> m_items;
};
