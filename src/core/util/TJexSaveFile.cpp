// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/util/TJexSaveFile.h"

#include <QDir>
#include <QFileInfo>

// Wraps QSaveFile so that a target changes only when its new content is complete. The order is
// Open, Write, Commit, and SaveFileAtomically runs it as one call that stops at the first failure.
bool TJexSaveFile::Open(bool createFolder)
{
    // The result is not needed here: without the folder, the open below fails and gives the
    // reason.
    if (createFolder)
        QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TJexSaveFile::Write(const char* data, qint64 length)
{
    // A short write carries no error text; the next attempt fails with the reason.
    while (length > 0) {
        const qint64 written = m_file.write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

bool TJexSaveFile::SetPermissions(QFileDevice::Permissions permissions)
{
    return m_file.setPermissions(permissions);
}

bool TJexSaveFile::Commit()
{
    return m_file.commit();
}

bool SaveFileAtomically(const QString& fileName, const QByteArray& data, QString& error)
{
    TJexSaveFile file(fileName);
    if (!file.Open(true) || !file.Write(data)) {
        error = file.ErrorString();
        // The error text is fetched first, so cancelling cannot affect it.
        file.Cancel();
        return false;
    }
    if (!file.Commit()) {
        error = file.ErrorString();
        return false;
    }
    return true;
}
