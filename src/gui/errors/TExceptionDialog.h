// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/errors/TExceptionReport.h"
#include "core/errors/TSimpleExceptionLog.h"

#include <QDialog>

#include <exception>
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The report on an unexpected error: the message, and on demand the details (exception class,
// stack list, system, the focused control's hierarchy). The details are built after the dialog
// has been drawn and then written to the error log; Ctrl+C anywhere copies the whole report.
//
// Entry points: HandleException (from TJexApplication::notify) shows one report at a time and
// sends a further error, while a report is open, to a plain message box through UserPrompts().
class TExceptionDialog : public QDialog
{
    Q_OBJECT

public:
    // Tag bits.
    static constexpr int TagWriteLog = 1;
    static constexpr int TagNoLabelScrollBar = 2;

    // Fills the message box, the exception lines and the focused controls (QApplication's focus
    // widget at this moment). The stack list is `data.StackList` as the caller captured it.
    explicit TExceptionDialog(const TExceptionReportData& data, QWidget* parent = nullptr);
    ~TExceptionDialog() override;

    int Tag() const { return m_tag; }
    void SetTag(int tag);

    // Shows or hides the details pane and sets the button caption ("<< &Details" shown,
    // "&Details >>" hidden). Hidden, the dialog's height is fixed.
    void SetDetailsVisible(bool visible);
    bool DetailsVisible() const { return m_detailsVisible; }
    // Builds report items 6 to 8 and writes the log (when the tag says so); runs once, queued
    // after the first show. Public so that a caller without an event loop can run it.
    void CreateDetails();
    bool DetailsCreated() const { return m_detailsCreated; }

    QString GetReportAsText() const;
    void CopyReportToClipboard() const;

    TSimpleExceptionLog& Log() { return m_log; }

    QPlainTextEdit* TextLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* DetailsBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    QPlainTextEdit* DetailsMemo = nullptr;

    // The report data as the dialog has gathered it so far.
    const TExceptionReportData& ReportData() const { return m_data; }

    // Reports an exception from an event handler: the dialog, or a plain message box while a
    // report is already open. Never throws. `e` is null for an exception that is no
    // std::exception; `className` names its type.
    static void HandleException(const std::exception* e, const QString& className);
    // Shows the report dialog modally and destroys it afterwards.
    static void ShowException(const std::exception* e, const QString& className);
    // The type of the exception being handled (inside a catch block), demangled.
    static QString CurrentExceptionClassName();
    static bool IsShowing();

protected:
    // Adds the stack list, the system block and the control hierarchy to the details.
    virtual void CreateDetailInfo();
    virtual void BeforeCreateDetails() {}
    virtual void AfterCreateDetails() {}

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AppendDetails(const QStringList& lines);
    void UpdateLabelScrollBar();
    int CollapsedHeight();

    TExceptionReportData m_data;
    TSimpleExceptionLog m_log;
    QLabel* m_icon = nullptr;
    int m_tag = TagWriteLog;
    bool m_detailsVisible = true;
    bool m_detailsCreated = false;
    bool m_detailsQueued = false;
    int m_collapsedHeight = 0;
    int m_expandedHeight = 0;
};
