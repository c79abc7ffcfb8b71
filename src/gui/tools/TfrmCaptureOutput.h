// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tools/TJexToolData.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TJexProcess;

// The capture window of a tool run: the program's output as it comes (a prompt without line
// end shown after a short silence, then replaced by its complete line), a line of input sent
// to the program, "&Abbrechen" to stop it and "&Schließen" (also the close box and Escape),
// which stops a program still running and closes. The view shows the last MaxViewLines lines
// and says when older ones are not shown (the process keeps more of them, TJexProcess::MaxLines,
// for the output window); while a program floods it, it is updated only so often that most of
// the time is left to the user.
class TfrmCaptureOutput : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxViewLines = 10000;

    static QString EndRule() { return QString(48, QLatin1Char('=')); }
    static QString EndText() { return QStringLiteral("Ende der abgefangenen Ausgabe!"); }

    explicit TfrmCaptureOutput(QWidget* parent = nullptr);
    ~TfrmCaptureOutput() override;

    QPlainTextEdit* memCommands = nullptr;
    QLabel* lblCommand = nullptr;
    QLineEdit* edCommand = nullptr;
    QPushButton* btnSendEditText = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnCancel = nullptr;

    // The state of the run.
    TJexToolData ToolData;
    QString OutputFileName; // the expanded result file; empty for none
    QString ScriptFileName; // removed when the run ends
    bool ToolEnded = false;
    bool Closing = false;

    // Called by "Schließen": the result file is to be shown; the captured output is to be
    // kept (StoreOutput).
    std::function<void()> OnAfterTool;
    std::function<void(const QStringList&)> OnStoreOutput;

    // Clears the window, sets the caption from the tool's menu entry and starts the program.
    // A program that cannot start ends the run at once with the message in the view; false then.
    bool StartRun(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory);
    QString StartError() const { return m_startError; }
    TJexProcess& Process() { return *m_process; }

    // The lines of the output view.
    QStringList ViewLines() const;

    void btnSendEditTextClick();
    void btnCloseClick();
    void btnCancelClick();

public slots:
    // The close box and Escape do what "Schließen" does.
    void reject() override;

private:
    void UpdateButtons(bool running);
    void ScheduleViewUpdate();
    void UpdateView();
    void ToolTerminated();

    TJexProcess* m_process = nullptr;
    QString m_startError;
    QString m_partial; // the line without line end shown last, or empty
    bool m_partialInView = false;
    bool m_noteInView = false; // the first line says that older output was dropped
    qint64 m_shownTotal = 0;   // complete lines received so far that the view shows
    QTimer m_viewTimer;
    qint64 m_viewInterval = 0; // the least time between two updates of the view
    QElapsedTimer m_sinceUpdate;
};
