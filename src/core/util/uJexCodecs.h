// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Byte-level text codecs the program needs beyond Qt's own: Windows-1252 with every byte
// round-tripping (the five unassigned bytes map to U+0081, U+008D, U+008F, U+0090, U+009D) and
// the DOS code page 850 of console output.
namespace uJexCodecs {
bool IsValidUtf8(const QByteArray& bytes);
QString DecodeWindows1252(const QByteArray& bytes);
// Encodes into Windows-1252; returns false (and leaves `out` partly filled) when a character
// has no byte in that code page.
bool EncodeWindows1252(const QString& text, QByteArray& out);
// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), otherwise Windows-1252.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);
QString DecodeCp850(const QByteArray& bytes);
} // namespace uJexCodecs
