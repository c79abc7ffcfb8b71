// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "Bitte warten...": shown while a tool runs in a terminal. Closing it stops the waiting (the
// terminal stays open).
class TfrmConsoleActive : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmConsoleActive(QWidget* parent = nullptr);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
