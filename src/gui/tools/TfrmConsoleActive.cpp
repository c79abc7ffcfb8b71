// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TfrmConsoleActive.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

// Shows a modal notice and reports through Closed() when the user dismisses it, leaving it to the
// receiver to end the wait.
TfrmConsoleActive::TfrmConsoleActive(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmConsoleActive"));
    setWindowTitle(QStringLiteral("Bitte warten..."));
    auto* active = new QLabel(QStringLiteral("Konsolen-Anwendung ist aktiv."), this);
    QFont large = active->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    active->setFont(large);
    active->setStyleSheet(QStringLiteral("color: blue"));
    auto* hint =
        new QLabel(QStringLiteral("Zum Weiterarbeiten bitte Konsolen-Anwendung beenden."), this);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(active, 0, Qt::AlignHCenter);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    setModal(true);
}

void TfrmConsoleActive::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so the receiver is told while the dialog still
    // exists in its open state.
    emit Closed();
    QDialog::closeEvent(event);
}

void TfrmConsoleActive::reject()
{
    // Escape calls reject() without a close event, so the signal has to be sent from here as well.
    emit Closed();
    QDialog::reject();
}
