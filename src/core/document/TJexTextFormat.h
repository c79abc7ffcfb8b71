// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The line-break format of a document; the numbers are stored in settings and sessions.
enum TSynEditFileFormat
{
    sffDos = 0,  // CR LF
    sffUnix = 1, // LF
    sffMac = 2   // CR
};

// The byte encoding of a document's file. UTF-16 files always carry their BOM.
enum class TJexEncoding
{
    Utf8,
    Utf8Bom,
    Utf16LE,
    Utf16BE,
    Windows1252
};

// How a document's text is stored in its file: found when loading, kept for saving.
struct TJexTextFormat
{
    TSynEditFileFormat LineBreaks = sffDos;
    TJexEncoding Encoding = TJexEncoding::Utf8;
    // Set for files that hold NUL bytes (binary data): their line breaks are handed over and
    // written back exactly as they are, so that such a file survives a load and save unchanged.
    bool KeepLineBreaks = false;

    bool operator==(const TJexTextFormat&) const = default;
};

// The bytes of one line break: "\r\n", "\n" or "\r" (in the file's 8-bit form).
QByteArray LineBreakBytes(TSynEditFileFormat format);
// The name shown to the user: "UTF-8", "UTF-8 mit BOM", "UTF-16 LE", "UTF-16 BE", "Windows-1252".
QString EncodingDisplayName(TJexEncoding encoding);
