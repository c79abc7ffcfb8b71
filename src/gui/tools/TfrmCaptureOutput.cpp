// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tools/TfrmCaptureOutput.h"

#include "gui/tools/TJexProcess.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The view is updated at least this far apart, and at least four times as far apart as the
// last update took, so that a flood of output leaves most of the time to the user.
constexpr qint64 kMinViewIntervalMs = 30;

// `count` is the number of lines the view leaves out, not the number the process has discarded;
// UpdateView() passes the total minus MaxViewLines, so 10500 lines received give 500 here.
QString DroppedNote(qint64 count)
{
    return QStringLiteral("... ältere Ausgabe verworfen (%1 Zeilen) ...").arg(count);
}
} // namespace

// Builds the window and wires it to the process. The process signals only mark that something
// changed and ask for an update; UpdateView() later fetches the lines from the process itself, so
// many signals can share one repaint.
TfrmCaptureOutput::TfrmCaptureOutput(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCaptureOutput"));
    setWindowTitle(QStringLiteral("Ausgabe abfangen:"));

    memCommands = new QPlainTextEdit(this);
    memCommands->setObjectName(QStringLiteral("memCommands"));
    memCommands->setReadOnly(true);
    memCommands->setLineWrapMode(QPlainTextEdit::NoWrap);
    memCommands->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memCommands->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memCommands->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With undo on, the document would keep the text that UpdateView() cuts out, and the line
    // limit would not bound its memory.
    memCommands->setUndoRedoEnabled(false);

    lblCommand = new QLabel(QStringLiteral("&Eingabe:"), this);
    edCommand = new QLineEdit(this);
    edCommand->setObjectName(QStringLiteral("edCommand"));
    lblCommand->setBuddy(edCommand);

    btnSendEditText = new QPushButton(QStringLiteral("Eingabe&text senden"), this);
    btnSendEditText->setObjectName(QStringLiteral("btnSendEditText"));
    // Return in the input line presses the default button and so sends the text. The other two
    // buttons give up auto-default so that they don't take Return over when they get the focus.
    btnSendEditText->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("&Schließen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    // Nothing can be stopped yet; StartRun() enables it through UpdateButtons().
    btnCancel->setEnabled(false);

    auto* input = new QHBoxLayout;
    input->addWidget(lblCommand);
    input->addWidget(edCommand, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSendEditText);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memCommands, 1);
    layout->addLayout(input);
    layout->addLayout(buttons);
    setFixedSize(720, 480);

    connect(btnSendEditText, &QPushButton::clicked, this, &TfrmCaptureOutput::btnSendEditTextClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmCaptureOutput::btnCloseClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCaptureOutput::btnCancelClick);

    m_process = new TJexProcess(this);
    // A complete line supersedes the unfinished one, so the stored prompt is dropped here; the
    // copy already in the view goes with the next UpdateView().
    connect(m_process, &TJexProcess::NewLines, this, [this](const QStringList&, bool) {
        m_partial.clear();
        ScheduleViewUpdate();
    });
    // Each report replaces the stored text rather than adding to it.
    connect(m_process, &TJexProcess::PartialLine, this, [this](const QString& text, bool) {
        m_partial = text;
        ScheduleViewUpdate();
    });
    connect(m_process, &TJexProcess::Terminated, this, &TfrmCaptureOutput::ToolTerminated);

    m_viewTimer.setSingleShot(true);
    connect(&m_viewTimer, &QTimer::timeout, this, &TfrmCaptureOutput::UpdateView);
    m_sinceUpdate.start();
}

TfrmCaptureOutput::~TfrmCaptureOutput()
{
    // No report of the program may reach a window being destroyed.
    m_process->disconnect(this);
    // Covers a window destroyed before ToolTerminated() ran; if the script is already gone, the
    // remove merely fails.
    if (!ScriptFileName.isEmpty())
        QFile::remove(ScriptFileName);
}

// ToolData must be filled in before the call, since the caption and the character conversion are
// taken from it. All view counters are reset before the start so that lines of this run are
// counted from zero.
bool TfrmCaptureOutput::StartRun(const QString& program, const QStringList& arguments,
                                 const QString& workingDirectory)
{
    setWindowTitle(QStringLiteral("Ausgabe abfangen: ") + ToolData.MenuEntry);
    memCommands->clear();
    edCommand->clear();
    m_partial.clear();
    m_partialInView = false;
    m_noteInView = false;
    m_shownTotal = 0;
    m_viewInterval = 0;
    m_startError.clear();
    ToolEnded = false;
    Closing = false;
    UpdateButtons(true);
    m_process->SetDosChars(ToolData.Options.Contains(ChangeDosChars));
    if (m_process->Start(program, arguments, workingDirectory)) {
        edCommand->setFocus();
        return true;
    }
    // The message goes into the view, and ToolTerminated() then ends the run as it would any
    // other: end lines, script removed, ToolEnded set, input and stop buttons off.
    m_startError = m_process->ErrorText();
    memCommands->appendPlainText(
        QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden: %2")
            .arg(program, m_startError));
    ToolTerminated();
    return false;
}

// Returns what is visible, so the note about dropped lines, an unfinished line and the end lines
// are included.
QStringList TfrmCaptureOutput::ViewLines() const
{
    // Splitting an empty text would give a list with one empty string instead of an empty list.
    if (memCommands->document()->isEmpty())
        return {};
    return memCommands->toPlainText().split(QLatin1Char('\n'));
}

void TfrmCaptureOutput::btnSendEditTextClick()
{
    if (!m_process->IsRunning())
        return;
    m_process->SendLine(edCommand->text());
    edCommand->clear();
    edCommand->setFocus();
}

void TfrmCaptureOutput::btnCloseClick()
{
    // Once the window has closed, another Escape or click must not call the callbacks again;
    // StartRun() clears the flag for the next run.
    if (Closing)
        return;
    if (!ToolEnded)
        m_process->StopAndWait();
    // ToolEnded is tested again because it is ToolTerminated() that sets it, possibly during the
    // wait above. The result file is handed over before the captured output.
    if (ToolEnded && !OutputFileName.isEmpty() && OnAfterTool)
        OnAfterTool();
    if (ToolData.Options.Contains(StoreOutput) && OnStoreOutput) {
        // The process's own lines are preferred since it keeps more than the view. Without any, as
        // when the program printed nothing or did not start, the view's text is stored, including
        // the start error and the end lines.
        QStringList lines = m_process->Lines();
        if (lines.isEmpty())
            lines = ViewLines();
        OnStoreOutput(lines);
    }
    Closing = true;
    done(QDialog::Accepted);
}

// Only requests the stop; the window stays open and the buttons change when ToolTerminated() runs.
void TfrmCaptureOutput::btnCancelClick()
{
    m_process->Stop();
}

void TfrmCaptureOutput::reject()
{
    btnCloseClick();
}

void TfrmCaptureOutput::UpdateButtons(bool running)
{
    btnCancel->setEnabled(running);
    btnSendEditText->setEnabled(running);
    // "Schließen" stays usable during the run: it stops the program and closes.
    btnClose->setEnabled(true);
}

void TfrmCaptureOutput::ScheduleViewUpdate()
{
    // A pending update will pick up this change too, and restarting the timer on every report
    // could postpone the repaint for as long as output keeps coming.
    if (m_viewTimer.isActive())
        return;
    // Waits for the rest of the interval: with 200 ms required and 150 ms gone it is 50 ms, with
    // 500 ms gone it is 0, which still runs from the event loop and not inside the signal handler.
    m_viewTimer.start(int(std::max<qint64>(0, m_viewInterval - m_sinceUpdate.elapsed())));
}

void TfrmCaptureOutput::UpdateView()
{
    // ToolTerminated() calls this directly while a timer may be pending. A later pass with an
    // unfinished line still marked as shown would remove the last block, which by then is the end
    // text.
    m_viewTimer.stop();
    QElapsedTimer cost;
    cost.start();
    QTextDocument* document = memCommands->document();
    QTextCursor cursor(document);
    if (m_partialInView) {
        // The prompt shown last goes; its complete line, or a longer prompt, follows.
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        // Takes the line break before the prompt along, or an empty line would stay behind.
        if (cursor.blockNumber() > 0)
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_partialInView = false;
    }
    const qint64 total = m_process->TotalLines();
    const qint64 fresh = total - m_shownTotal;
    if (fresh > 0) {
        const qint64 hidden = total - MaxViewLines; // older lines the view no longer shows
        // When the new lines alone fill the view, nothing shown now survives, so the text is
        // replaced in one go instead of being appended and cut.
        if (hidden > 0 && fresh >= MaxViewLines) {
            memCommands->setPlainText(DroppedNote(hidden) + QLatin1Char('\n') +
                                      m_process->LastLines(MaxViewLines).join(QLatin1Char('\n')));
            m_noteInView = true;
        } else {
            const QString text = m_process->LastLines(fresh).join(QLatin1Char('\n'));
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(document->isEmpty() ? text : QLatin1Char('\n') + text);
            if (hidden > 0) {
                // The note first, then the last MaxViewLines lines.
                QTextCursor top(document);
                if (m_noteInView) {
                    top.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                    top.insertText(DroppedNote(hidden));
                } else {
                    top.insertText(DroppedNote(hidden) + QLatin1Char('\n'));
                    m_noteInView = true;
                }
                // The note takes one block and is not counted. With 9900 lines shown and 600 new
                // ones there are 10501 blocks, so the excess is 500 and blocks 1 to 500 go.
                const int excess = document->blockCount() - 1 - MaxViewLines;
                if (excess > 0) {
                    QTextCursor cut(document->findBlockByNumber(1));
                    cut.setPosition(document->findBlockByNumber(1 + excess).position(),
                                    QTextCursor::KeepAnchor);
                    cut.removeSelectedText();
                }
            }
        }
        m_shownTotal = total;
    }
    if (!m_partial.isEmpty()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(document->isEmpty() ? m_partial : QLatin1Char('\n') + m_partial);
        m_partialInView = true;
    }
    memCommands->verticalScrollBar()->setValue(memCommands->verticalScrollBar()->maximum());
    memCommands->horizontalScrollBar()->setValue(0);
    if (m_process->IsRunning())
        edCommand->setFocus();
    m_viewInterval = std::max<qint64>(kMinViewIntervalMs, 4 * cost.elapsed());
    m_sinceUpdate.restart();
}

void TfrmCaptureOutput::ToolTerminated()
{
    // Must come before the end lines, so that output still waiting for the timer appears above
    // them.
    UpdateView();
    memCommands->appendPlainText(EndRule());
    memCommands->appendPlainText(EndText());
    if (!ScriptFileName.isEmpty())
        QFile::remove(ScriptFileName);
    ToolEnded = true;
    UpdateButtons(false);
}
