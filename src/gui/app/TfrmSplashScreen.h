// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The window shown while the program starts: frameless, on top of other windows, centred on
// the primary screen, client area 355 x 130. It shows itself when created; the start sequence
// owns it and deletes it at the main window's first show. Both operations repaint at once,
// because the start runs without an event loop. As soon as any dialog or message box shows,
// the splash steps aside for good, so that nothing of the start hides behind it.
class TfrmSplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplashScreen(QWidget* parent = nullptr);

    // Sets the progress bar (0..100, clamped) and repaints.
    void ShowNextStep(int position);
    // Replaces the information line and repaints.
    void SetInfoText(const QString& text);
    // Hides the window for the rest of the start.
    void StepAside();
    bool SteppedAside() const { return m_steppedAside; }

    QLabel* Image = nullptr;
    QLabel* lblLogo = nullptr;
    QLabel* lblInfo = nullptr;
    QProgressBar* ProgressBar = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_steppedAside = false;
};
