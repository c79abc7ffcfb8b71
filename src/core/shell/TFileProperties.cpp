// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/TFileProperties.h"

#include <QDir>
#include <QLocale>

namespace {
// Collects one file's properties as display texts: Of reads them through QFileInfo and formats
// size, times and rights with the three helpers. This text stands for a value that cannot be told,
// both for a missing file and for an invalid time.
const QString kUnknown = QStringLiteral("unbekannt");
}

TFileProperties TFileProperties::Of(const QString& fileName)
{
    TFileProperties p;
    const QFileInfo info(fileName);
    p.Name = info.fileName();
    p.Folder = QDir::toNativeSeparators(info.absolutePath());
    // QFileInfo follows links, so a link whose target is gone also ends here, with name and folder
    // already set.
    if (!info.exists()) {
        p.Size = QStringLiteral("Die Datei ist nicht vorhanden.");
        p.Created = p.Modified = p.LastRead = p.Owner = p.Group = p.Permissions = kUnknown;
        return p;
    }
    p.Size = SizeText(info.size());
    p.Created = DateText(info.birthTime());
    p.Modified = DateText(info.lastModified());
    p.LastRead = DateText(info.lastRead());
    // An owner id without a user name on this system shows as its number, such as 1000; the group
    // works alike.
    p.Owner = info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner();
    p.Group = info.group().isEmpty() ? QString::number(info.groupId()) : info.group();
    p.Permissions = PermissionText(info);
    return p;
}

QString TFileProperties::PermissionText(const QFileInfo& info)
{
    const QFileDevice::Permissions p = info.permissions();
    QString text;
    // The link test comes first, since isDir also holds for a link to a folder.
    text += info.isSymLink() ? QLatin1Char('l')
            : info.isDir()   ? QLatin1Char('d')
                             : QLatin1Char('-');
    const QFileDevice::Permission bits[9] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    const char letters[3] = {'r', 'w', 'x'};
    for (int i = 0; i < 9; ++i)
        text += (p & bits[i]) ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    return text;
}

QString TFileProperties::SizeText(qint64 bytes)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(bytes) +
           (bytes == 1 ? QStringLiteral(" Byte") : QStringLiteral(" Bytes"));
}

QString TFileProperties::DateText(const QDateTime& time)
{
    if (!time.isValid())
        return kUnknown;
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
