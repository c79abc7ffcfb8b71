// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/uJexMessages.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// Every message box, input box and file, colour and font dialog of the program goes through
// this interface, so that tests can answer them from a script and see what was asked.
class QDialog;

class IUserPrompts
{
public:
    virtual ~IUserPrompts() = default;

    // A message box of `kind` with the button row chosen by JexMessageDlgButtons(buttons);
    // returns the pressed button as a TModalResult id (idYes ...). Closing the box without a
    // button counts as its escape button.
    virtual int MessageDlg(const QString& message, TMsgDlgType kind, int buttons,
                           bool withTitle = true) = 0;
    // True with the edited `value` when the user confirms; `value` is unchanged otherwise.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // The chosen files (empty when cancelled). `filters` uses ";;" between filters;
    // `selectedFilter` (may be null) selects the initial filter and receives the chosen one.
    virtual QStringList GetOpenFileNames(const QString& caption, const QString& folder,
                                         const QString& filters, QString* selectedFilter) = 0;
    // The chosen name, empty when cancelled.
    virtual QString GetSaveFileName(const QString& caption, const QString& folder,
                                    const QString& filters, QString* selectedFilter) = 0;
    // True with the chosen value when confirmed; the argument is unchanged otherwise.
    virtual bool SelectColor(QColor& color) = 0;
    virtual bool SelectFont(QFont& font) = 0;
    virtual void Beep() = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected). The dialog
    // stays the caller's; see TJexDataDialog for the pattern the program's dialogs follow.
    virtual int ExecDialog(QDialog& dialog) = 0;
};

// The process-wide implementation; the Qt one unless another was installed. Main thread only.
IUserPrompts& UserPrompts();
// Installs `prompts` (not owned; it must outlive its installation); null restores the Qt one.
void SetUserPrompts(IUserPrompts* prompts);

// The program's message box. The help context is accepted for the callers' sake and not used.
int JexMessageDlg(const QString& message, TMsgDlgType kind, int buttons, int helpContext = 0,
                  bool withTitle = true);
// Tells that a function is not available in this version (information box, OK).
void NichtDa();
