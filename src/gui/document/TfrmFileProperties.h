// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/TFileProperties.h"
#include "gui/util/TJexDataDialog.h"

class QLabel;

// The properties of a file: the desktop's own properties window when the file manager offers
// one over D-Bus, else this dialog ("Eigenschaften"), which shows name, folder, size, the three
// dates, owner, group and permissions.
class TfrmFileProperties : public TJexDataDialog<TFileProperties>
{
    Q_OBJECT

public:
    explicit TfrmFileProperties(QWidget* parent = nullptr);

    void SetData(const TFileProperties& data) override;
    TFileProperties Data() const override { return m_data; }

    // Asks the file manager to show its properties window, waiting a short time for an answer;
    // when that fails shows this dialog modally.
    static void ShowFileProperties(QWidget* parent, const QString& fileName);
    // True when the file manager accepted the request to show the file's properties.
    static bool ShowWithFileManager(const QString& fileName, int timeoutMs = 1500);

    QLabel* lblName = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* lblCreated = nullptr;
    QLabel* lblModified = nullptr;
    QLabel* lblLastRead = nullptr;
    QLabel* lblOwner = nullptr;
    QLabel* lblGroup = nullptr;
    QLabel* lblPermissions = nullptr;

private:
    TFileProperties m_data;
};
