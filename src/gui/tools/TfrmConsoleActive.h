// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "Bitte warten...": shown while a tool runs in a terminal. Its close box (or Escape) stops the
// waiting, so that a terminal closed before its script ended cannot hold the editor for good;
// the terminal itself is left alone.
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
