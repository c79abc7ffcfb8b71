// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/uJexCodecs.h"

#include <QStringDecoder>

#include <iconv.h>

namespace {
// 0x80..0x9F of Windows-1252; the unassigned bytes keep their C1 control code point.
constexpr char16_t kHigh1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

// Decodes the bytes only to learn whether an error occurs. Stateless makes a sequence cut off at
// the end count as an error instead of being kept for a next call. The result has to be assigned
// to a QString, because decode() returns a proxy that does its work on conversion; before that,
// hasError() would have nothing to report.
bool uJexCodecs::IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString uJexCodecs::DecodeWindows1252(const QByteArray& bytes)
{
    // Each byte gives exactly one QChar, so the loop fills the whole uninitialized buffer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // A plain char may be signed; the cast keeps 0x80 at 128, so that it reaches table entry 0
        // (U+20AC).
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh1252[b - 0x80]) : QChar(b);
    }
    return text;
}

bool uJexCodecs::EncodeWindows1252(const QString& text, QByteArray& out)
{
    out.clear();
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // These characters have the same number as their byte. 0x80 to 0x9F must go through the
        // table: U+20AC is entry 0 and becomes 0x80, U+0081 is entry 1 and becomes 0x81, while
        // U+0080 is not listed and fails.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32 && found < 0; ++i)
            if (kHigh1252[i] == u)
                found = i;
        if (found < 0)
            return false;
        out.append(static_cast<char>(0x80 + found));
    }
    return true;
}

QString uJexCodecs::DecodeUtf8OrWindows1252(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (!decoder.hasError())
        return text;
    // The fallback takes the original bytes, so a leading EF BB BF is kept there as three
    // characters.
    return DecodeWindows1252(bytes);
}

QString uJexCodecs::DecodeCp850(const QByteArray& bytes)
{
    // Naming the byte order keeps iconv from writing a BOM, for which the buffer has no room.
    iconv_t cd = iconv_open("UTF-16LE", "CP850");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString result;
    result.resize(bytes.size());
    // iconv wants a non-const pointer but only reads the input; it advances in and out and counts
    // inLeft and outLeft down.
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(result.data());
    size_t outLeft = result.size() * sizeof(QChar);
    // CP850 maps every byte to one BMP character, so the output has the input's length.
    const size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1))
        return QString::fromLatin1(bytes);
    // outLeft is the unused part of the buffer in bytes, hence the division by the size of a
    // QChar.
    result.truncate(result.size() - static_cast<int>(outLeft / sizeof(QChar)));
    return result;
}
