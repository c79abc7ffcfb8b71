// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>

// What the file properties dialog shows of one file, as German texts.
struct TFileProperties
{
    QString Name;
    QString Folder;
    QString Size;
    QString Created;
    QString Modified;
    QString LastRead;
    QString Owner;
    QString Group;
    QString Permissions;

    // The file as it is now. For a missing file the size says so and the other values are
    // "unbekannt".
    static TFileProperties Of(const QString& fileName);

    // "-rwxr-xr-x": the type letter (d folder, l link, - other) and read, write and execute
    // for owner, group and others.
    static QString PermissionText(const QFileInfo& info);
    // 1234567 becomes "1.234.567 Bytes".
    static QString SizeText(qint64 bytes);
    // "31.12.2026 23:59:58", or "unbekannt" for an invalid time.
    static QString DateText(const QDateTime& time);

    bool operator==(const TFileProperties&) const = default;
};
