// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/TJexTextFormat.h"

// Maps the line-break format and the encoding of a document to the bytes and the display name that
// stand for them.
QByteArray LineBreakBytes(TSynEditFileFormat format)
{
    switch (format) {
    case sffUnix:
        return QByteArrayLiteral("\n");
    case sffMac:
        return QByteArrayLiteral("\r");
    case sffDos:
        break;
    }
    return QByteArrayLiteral("\r\n");
}

QString EncodingDisplayName(TJexEncoding encoding)
{
    switch (encoding) {
    case TJexEncoding::Utf8:
        break;
    case TJexEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 mit BOM");
    case TJexEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TJexEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case TJexEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    }
    // Utf8 leaves the switch to end here, as would a value outside the enum.
    return QStringLiteral("UTF-8");
}
