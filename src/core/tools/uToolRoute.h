// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tools/TJexToolData.h"

#include <QString>
#include <QStringList>

// How a tool is started.
enum class TToolRoute
{
    Desktop,  // a document: opened by the desktop with its associated program
    Detached, // an executable program: started detached with the split arguments
    Console,  // a shell script in a terminal; the editor waits for it
    Capture,  // a shell script in the capture window
};

// The route for a tool: with no result file, no file to run before and no options (or only
// GotoActiveDir) the program is handed over (Detached when `programIsExecutable`, else
// Desktop); every other tool runs through the script, in the capture window when CatchOutput
// is set, else in a terminal. `outputFileName` is the expanded, trimmed result file.
TToolRoute ChooseToolRoute(const TJexToolData& tool, const QString& outputFileName,
                           bool programIsExecutable);

// The text of the script a scripted tool runs in. The script never holds a file name or a
// parameter: it is started as
//   /bin/sh <script> <status file> <file run before> <program> <argument>...
// runs the file run before when given (an executable directly, anything else with /bin/sh),
// then the program with its arguments ("$@"), then, with `waitForKey`, waits for Enter; when
// the status file is not empty it writes the program's exit code there last.
QString ToolScriptText(bool waitForKey);

// The arguments after "/bin/sh <script>", in the order the script expects them.
QStringList ToolScriptArguments(const QString& statusFile, const QString& startBefore,
                                const QString& program, const QStringList& arguments);

// The terminal that runs console tools: $TERMINAL, else x-terminal-emulator, else xterm, the
// first of them found on PATH (or given as an executable path); empty when there is none.
QString FindTerminal();
