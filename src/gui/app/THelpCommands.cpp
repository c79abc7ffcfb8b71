// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/THelpCommands.h"

#include "core/keys/uActionNames.h"
#include "gui/app/TfrmAbout.h"
#include "gui/base/ICommandHost.h"

// Builds the single Help row, which opens the about dialog on the host window; Execute captures
// this, so the object must outlive it.
QList<TJexCommand> THelpCommands::Commands()
{
    TJexCommand about;
    about.Id = ActionName::actHelpAbout;
    about.Caption = QStringLiteral("&Info...");
    about.Menu = mnuHelp;
    about.Execute = [this] { TfrmAbout::ShowAbout(m_host.HostWindow()); };
    return {about};
}
