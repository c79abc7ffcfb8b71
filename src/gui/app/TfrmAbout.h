// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box ("Info"): program icon, product name, version, legal notice, the components the
// program is built with, and OK. Created for one showing and destroyed afterwards.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Shows the box modally and frees it.
    static void ShowAbout(QWidget* parent);
    // Four numbers joined by points: the application's version when it has that form, else
    // the version the program was built as.
    static QString VersionText();

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
};
