// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/TJexTextFormat.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Conversion between a text file's bytes and the edit control's form of the text: UTF-8 with LF
// line ends between lines. The break after the last line is not part of that text: reading
// drops it, writing adds it (also where the file had none), so "a\nb\n" is the text "a\nb" of
// two lines and "a\r\n\r\n" the text "a\n" of the lines "a" and "". An empty text is an
// empty file; a file of a single line break is therefore read as empty and written empty.
// Files are streamed in chunks, so that even a file of some hundred megabytes never exists
// twice in memory.
//
// Loading detects the encoding (UTF-8 BOM, UTF-16 LE/BE BOM, valid UTF-8, else Windows-1252)
// and the line-break format (only CR breaks: MAC; only LF: UNIX; both, neither: DOS). A file
// that holds a NUL byte is binary: KeepLineBreaks is set and its line breaks, the last one
// too, pass unchanged in both directions, so that it is written back byte for byte. Lone
// surrogates of a UTF-16 file are handed over in their three-byte form (ED A0 80 for U+D800)
// and written back as they were.

// Receives the converted text piece by piece; the concatenation of all pieces is the text. A
// piece never ends inside a character. Returning false cancels the operation.
using TTextSink = std::function<bool(const char* utf8, qsizetype length)>;

// The size of the pieces in which files are read and written.
inline constexpr qsizetype kTextFileChunkSize = 2 * 1024 * 1024;

// True when the bytes are well-formed UTF-8: no overlong forms, no encoded surrogates, nothing
// above U+10FFFF, no sequence cut off at the end.
bool IsValidUtf8Bytes(const char* data, qsizetype length);

// The format a file with these bytes is loaded with.
TJexTextFormat DetectTextFormat(const QByteArray& fileBytes);
// The file's bytes as UTF-8 with LF line ends; `format` receives the detected format.
QByteArray DecodeText(const QByteArray& fileBytes, TJexTextFormat& format);
// The bytes a file of the given format holds for the text (UTF-8, LF line ends). Unless
// KeepLineBreaks is set or the text is empty, a line break follows the last line. When a character
// has no form in the format's encoding (Windows-1252 cannot hold it, or the text is not UTF-8
// where UTF-16 is asked for), the result is the UTF-8 form instead and `*representable` is false.
QByteArray EncodeText(const QByteArray& utf8Lf, const TJexTextFormat& format,
                      bool* representable = nullptr);

// Reads the file in two passes: the first detects its format (stored in `format`, the size in
// `*fileSize` when given), the second hands the converted text to `sink`. Returns false with the
// system's error text when the file cannot be read, with "Abgebrochen" when the sink cancelled,
// and with an error when the file changed its size between the passes or is not a regular file
// (a device or pipe).
bool ReadTextFile(const QString& fileName, const TTextSink& sink, TJexTextFormat& format,
                  qint64* fileSize, QString& error, qsizetype chunkSize = kTextFileChunkSize);
// The same, collecting the whole converted text in `utf8Lf`.
bool ReadTextFile(const QString& fileName, QByteArray& utf8Lf, TJexTextFormat& format,
                  QString& error);

// Writes the text (UTF-8, LF line ends) atomically in the given format, as EncodeText describes.
// A symbolic link is written through and an existing file keeps its permissions. When the
// encoding cannot hold the text, the file is written as UTF-8, `format.Encoding` becomes Utf8
// and `*fellBackToUtf8` true. On failure the old file stays as it was and `error` holds the
// system's error text.
bool WriteTextFile(const QString& fileName, const char* utf8Lf, qsizetype length,
                   TJexTextFormat& format, QString& error, bool* fellBackToUtf8 = nullptr,
                   qsizetype chunkSize = kTextFileChunkSize);
