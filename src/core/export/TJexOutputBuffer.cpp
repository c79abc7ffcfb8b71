// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/TJexOutputBuffer.h"

#include <algorithm>

// Keeps one byte array with free room in front, and pointers into it for the start of the text,
// the write position and the end. Growing and finishing must both set these pointers anew.
TJexOutputBuffer::TJexOutputBuffer(qsizetype headRoom, qsizetype expected)
    : m_data(headRoom + std::max<qsizetype>(expected, 256), Qt::Uninitialized), m_room(headRoom)
{
    m_start = m_data.data() + m_room;
    m_write = m_start;
    m_end = m_data.data() + m_data.size();
}

void TJexOutputBuffer::Grow(qsizetype length)
{
    // Measured from the array's front, head room included, since resizing may move the bytes and
    // leave the old pointers dangling.
    const qsizetype used = m_write - m_data.data();
    m_data.resize(std::max(2 * m_data.size(), used + length));
    m_start = m_data.data() + m_room;
    m_write = m_data.data() + used;
    m_end = m_data.data() + m_data.size();
}

QByteArray TJexOutputBuffer::Finish(QByteArrayView head, QByteArrayView tail)
{
    // Goes first, as it may grow the buffer and move m_start.
    append(tail);
    QByteArray document;
    if (head.size() <= m_room) {
        char* const begin = m_start - head.size();
        std::memcpy(begin, head.data(), static_cast<size_t>(head.size()));
        m_data.resize(m_write - m_data.data());
        // Dropping the front of a byte array moves its start; the bytes stay where they are.
        m_data.remove(0, begin - m_data.data());
        document = std::move(m_data);
    } else {
        document.reserve(head.size() + size());
        document.append(head).append(m_start, size());
    }
    m_data = QByteArray(m_room, Qt::Uninitialized);
    m_start = m_data.data() + m_room;
    m_write = m_start;
    m_end = m_start;
    return document;
}
