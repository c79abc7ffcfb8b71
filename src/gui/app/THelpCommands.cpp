// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/THelpCommands.h"

#include "core/keys/uActionNames.h"
#include "gui/app/ICommandHost.h"
#include "gui/app/TfrmAbout.h"

QList<TJexCommand> THelpCommands::Commands()
{
    TJexCommand about;
    about.Name = ActionName::actHelpAbout;
    about.Caption = QStringLiteral("&Info...");
    about.Menu = QStringLiteral("&Hilfe");
    about.Execute = [this] { TfrmAbout::ShowAbout(m_host.HostWindow()); };
    return {about};
}
