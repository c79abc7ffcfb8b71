// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

// The growing buffer an exporter writes its lines into, with room kept in front for the head of
// the document, which is known only after the lines (the styles and characters they use).
//
// Appending is inline: a bounds check and a copy, no call into Qt per piece, which is most of the
// export's work at some ten million pieces for 50 MiB. Growing doubles the capacity; for big
// buffers the C library moves pages instead of copying bytes. The append calls have QByteArray's
// names, so that the writers' helpers take either.
class TJexOutputBuffer
{
public:
    // `headRoom`: bytes kept free in front; `expected`: a guess of the size appended.
    TJexOutputBuffer(qsizetype headRoom, qsizetype expected);

    void append(const char* data, qsizetype length)
    {
        if (length > m_end - m_write)
            Grow(length);
        // Most pieces are a few bytes, for which a call of memcpy costs more than the copy.
        if (length <= 16) {
            for (qsizetype i = 0; i < length; ++i)
                m_write[i] = data[i];
        } else {
            std::memcpy(m_write, data, static_cast<size_t>(length));
        }
        m_write += length;
    }
    void append(QByteArrayView text) { append(text.data(), text.size()); }
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }
    void append(const char* text) { append(text, static_cast<qsizetype>(std::strlen(text))); }
    void append(char c)
    {
        if (m_write == m_end)
            Grow(1);
        *m_write++ = c;
    }
    qsizetype size() const { return m_write - m_start; }

    // The document: `head`, what was appended, `tail`. The head takes the room in front when it
    // fits, so that the appended bytes are not copied; the buffer is empty afterwards.
    QByteArray Finish(QByteArrayView head, QByteArrayView tail);

private:
    void Grow(qsizetype length);

    QByteArray m_data;
    qsizetype m_room = 0;
    char* m_start = nullptr;
    char* m_write = nullptr;
    char* m_end = nullptr;
};
