// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/util/IUserPrompts.h"

#include "gui/util/TQtUserPrompts.h"

namespace {
// Keeps the one prompt implementation that the message helpers call through UserPrompts(). While
// none is installed, a Qt object answers, built on the first such call and then kept until the
// program ends.
IUserPrompts* g_installed = nullptr;
}

IUserPrompts& UserPrompts()
{
    if (g_installed)
        return *g_installed;
    static TQtUserPrompts qtPrompts;
    return qtPrompts;
}

void SetUserPrompts(IUserPrompts* prompts)
{
    g_installed = prompts;
}

int JexMessageDlg(const QString& message, TMsgDlgType kind, int buttons, int helpContext,
                  bool withTitle)
{
    Q_UNUSED(helpContext);
    return UserPrompts().MessageDlg(message, kind, buttons, withTitle);
}

void NichtDa()
{
    JexMessageDlg(NichtDaText(), mtInformation, mbOK);
}
