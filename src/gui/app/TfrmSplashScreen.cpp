// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmSplashScreen.h"

#include "core/util/uJexMessages.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

// Builds a small start-up window from an icon, a title, an information line and a progress bar,
// and paints it before the constructor returns. From then on the start code pushes progress and
// text into it, and each push updates the child widget first and then repaints synchronously.
// Meanwhile an application-wide event filter watches for dialogs being shown. The first one sets
// m_steppedAside, which hides the window and stops further repaints, while later values are still
// stored in the widgets.
TfrmSplashScreen::TfrmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setFixedSize(355, 130);

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_FileIcon);
    Image->setPixmap(icon.pixmap(48, 48));
    Image->setAlignment(Qt::AlignCenter);

    lblLogo = new QLabel(JexApplicationTitle(), this);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    QFont logoFont(QStringLiteral("Arial"));
    logoFont.setPixelSize(21);
    logoFont.setBold(true);
    lblLogo->setFont(logoFont);
    lblLogo->setAlignment(Qt::AlignCenter);
    lblLogo->setWordWrap(true);
    QPalette logoPalette = lblLogo->palette();
    logoPalette.setColor(QPalette::WindowText, QColor(Qt::gray));
    lblLogo->setPalette(logoPalette);

    lblInfo = new QLabel(QStringLiteral("Bitte warten. Programm wird geladen."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Image, 0, 0, 2, 1);
    layout->addWidget(lblLogo, 0, 1);
    layout->addWidget(lblInfo, 1, 1);
    layout->addWidget(ProgressBar, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // size() is already 355 x 130 here because of setFixedSize. With an available area of 1920 x
    // 1040 at the origin, the centre is (959, 519) and the window moves to (782, 455).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    repaint();
    // Any dialog of the start (a missing file, an error report) must not open under it.
    qApp->installEventFilter(this);
}

bool TfrmSplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Once the splash is hidden, isVisible() fails, so later dialogs skip the checks.
    if (event->type() == QEvent::Show && watched != this && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && (widget->isModal() || qobject_cast<QDialog*>(widget)))
            StepAside();
    }
    // The base class returns false, so the dialog still receives its show event.
    return QWidget::eventFilter(watched, event);
}

void TfrmSplashScreen::StepAside()
{
    m_steppedAside = true;
    hide();
}

void TfrmSplashScreen::ShowNextStep(int position)
{
    // Out-of-range positions are clamped: 120 becomes 100, -5 becomes 0.
    ProgressBar->setValue(qBound(0, position, 100));
    if (!m_steppedAside)
        repaint();
}

void TfrmSplashScreen::SetInfoText(const QString& text)
{
    lblInfo->setText(text);
    if (!m_steppedAside)
        repaint();
}
