// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFileInfo>

#include <functional>

class QLabel;

// The properties of a file: the desktop's own properties window when the file manager offers
// one over D-Bus, else this dialog ("Eigenschaften"), which shows name, folder, size, the three
// dates, owner, group and permissions.
class TfrmFileProperties : public QDialog
{
    Q_OBJECT

public:
    // Fills the labels from the file as it is now. The file need not exist: the labels then
    // say so instead of showing values.
    explicit TfrmFileProperties(const QString& fileName, QWidget* parent = nullptr);

    // Asks the file manager to show its properties window, waiting a short time for an answer;
    // when that fails shows this dialog modally.
    static void ShowFileProperties(QWidget* parent, const QString& fileName);
    // True when the file manager accepted the request to show the file's properties.
    static bool ShowWithFileManager(const QString& fileName, int timeoutMs = 1500);
    // For tests: when set, ShowFileProperties asks no file manager and, instead of a modal
    // loop, hands the dialog to the hook and destroys it when the hook returns.
    using TShowHook = std::function<void(TfrmFileProperties*)>;
    static void SetShowHook(TShowHook hook);
    // The dialog for one file, not yet shown; the caller owns it.
    static TfrmFileProperties* CreateDialog(QWidget* parent, const QString& fileName);

    // "-rwxr-xr-x": the type letter (d folder, l link, - other) and read, write and execute
    // for owner, group and others.
    static QString PermissionText(const QFileInfo& info);
    // 1234567 becomes "1.234.567 Bytes".
    static QString SizeText(qint64 bytes);
    // "31.12.2026 23:59:58", or "unbekannt" for an invalid time.
    static QString DateText(const QDateTime& time);

    QLabel* lblName = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* lblCreated = nullptr;
    QLabel* lblModified = nullptr;
    QLabel* lblLastRead = nullptr;
    QLabel* lblOwner = nullptr;
    QLabel* lblGroup = nullptr;
    QLabel* lblPermissions = nullptr;
};
