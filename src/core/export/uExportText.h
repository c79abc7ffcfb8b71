// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>

#include <charconv>

// Small pieces the exporters' writers share: numbers and colours without a temporary string (into
// the head's QByteArray or the body's TJexOutputBuffer), and one UTF-8 character read from a run
// of text.

// `TOut`: QByteArray or TJexOutputBuffer.
template <typename TOut> void AppendNumber(TOut& out, int value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

// "#rrggbb"
template <typename TOut> void AppendHexColor(TOut& out, const QColor& color)
{
    static const char kHex[] = "0123456789abcdef";
    const int parts[] = {color.red(), color.green(), color.blue()};
    out.append('#');
    for (const int part : parts) {
        out.append(kHex[part >> 4]);
        out.append(kHex[part & 15]);
    }
}

// The character that starts at text[at] (a byte >= 0x80): its code point and its length in bytes,
// or length 0 when the bytes there are no well-formed UTF-8 (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, beyond U+10FFFF).
struct TUtf8Char
{
    char32_t CodePoint = 0;
    int Length = 0;
};

inline TUtf8Char ReadUtf8Char(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return {cp, length};
}
