// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/macros/uJexMacroFiles.h"

#include "core/macros/TSynMacro.h"
#include "core/util/TJexSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Reads and writes macro files and turns each failure into one German message that names the file.
// Loading checks size, read errors, encoding and macro text in that order, then parses into a
// separate macro, so the caller's object changes only after the last check has passed. Saving
// turns the macro into UTF-8 bytes and leaves the writing to SaveFileAtomically.
const QString kMacroExtension = QStringLiteral(".macro");

QString FileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Makrodatei \"%1\" kann nicht gelesen werden:\r\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString MacroFileName(const QString& folder, const QString& macroName)
{
    return QDir(folder).filePath(macroName + kMacroExtension);
}

bool LoadMacroFile(const QString& path, TSynMacro& macro, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = FileMessage(path, file.errorString());
        return false;
    }
    // Checked before the read, so that an oversized file is turned away without being loaded into
    // memory.
    if (file.size() > kMaxMacroFileSize) {
        error = FileMessage(path, QStringLiteral("Die Datei ist größer als %1 MB.")
                                      .arg(kMaxMacroFileSize / (1024 * 1024)));
        return false;
    }
    // Read one byte beyond the limit: a file that grows while it is read is caught as well.
    const QByteArray bytes = file.read(kMaxMacroFileSize + 1);
    // A failed read returns fewer bytes or none, so the error has to be asked for; otherwise a
    // cut-off macro could pass as a complete one.
    if (file.error() != QFileDevice::NoError) {
        error = FileMessage(path, file.errorString());
        return false;
    }
    if (bytes.size() > kMaxMacroFileSize) {
        error = FileMessage(path, QStringLiteral("Die Datei ist größer als %1 MB.")
                                      .arg(kMaxMacroFileSize / (1024 * 1024)));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // NUL is valid UTF-8 and the decoder does not report it, hence the separate test. hasError()
    // counts only after the conversion to QString above has run.
    if (bytes.contains('\0') || decoder.hasError()) {
        error = FileMessage(path, QStringLiteral("Die Datei ist keine UTF-8-Textdatei."));
        return false;
    }
    const QStringList problems = CheckMacroText(text, macro.Commands());
    if (!problems.isEmpty()) {
        error = FileMessage(path, problems.join(QStringLiteral("\r\n")));
        return false;
    }
    TSynMacro loaded(macro.Commands());
    loaded.ReadString(text);
    QString name = QFileInfo(path).fileName();
    // The comparison ignores case, so "Sort.MACRO" gives the name "Sort" just as "Sort.macro"
    // does.
    if (name.endsWith(kMacroExtension, Qt::CaseInsensitive))
        name.chop(kMacroExtension.size());
    loaded.SetName(name);
    macro = std::move(loaded);
    return true;
}

bool SaveMacroFile(const QString& path, const TSynMacro& macro, QString& error)
{
    QString reason;
    if (!SaveFileAtomically(path, (macro.GetAsString() + QStringLiteral("\r\n")).toUtf8(),
                            reason)) {
        error = QStringLiteral("Die Makrodatei \"%1\" kann nicht gespeichert werden:\r\n%2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return true;
}
