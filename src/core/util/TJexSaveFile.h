// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// Writes a file atomically: the data goes to a temporary file beside the target, which replaces
// the target only on Commit(). A symbolic link is written through; an existing file keeps its
// permissions. Without a commit the old file stays untouched.
//
// The file is written unbuffered: with Qt's write buffer, a failure of the last flush (disk
// full, file-size limit) goes unnoticed and the commit replaces the old file with a truncated
// one.
class TJexSaveFile
{
public:
    explicit TJexSaveFile(const QString& fileName) : m_file(fileName) {}

    // Opens the temporary file; with createFolder, a missing folder is made first.
    bool Open(bool createFolder = false);
    // Writes everything, retrying short writes; false with ErrorString() on failure.
    bool Write(const char* data, qint64 length);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    bool SetPermissions(QFileDevice::Permissions permissions);
    bool Commit();
    void Cancel() { m_file.cancelWriting(); }
    QString ErrorString() const { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

// The whole data written atomically (a missing folder is made); false with the system's error
// text.
bool SaveFileAtomically(const QString& fileName, const QByteArray& data, QString& error);
