// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tools/uToolRoute.h"

#include <QFileInfo>
#include <QStandardPaths>

// Picks the way an external tool is started and supplies the pieces of a scripted start.
// ChooseToolRoute either hands the program over or picks a script route; for the script,
// ToolScriptText gives the shell text and ToolScriptArguments the values it reads as $1, $2 and
// the rest. Those two must agree on the order, so a change to one needs the same change in the
// other. FindTerminal searches afresh on each call, and nothing here starts a process itself.
TToolRoute ChooseToolRoute(const TJexToolData& tool, const QString& outputFileName,
                           bool programIsExecutable)
{
    // The options are compared as a whole set: GotoActiveDir with WaitForKey (1 + 8 = 9) already
    // needs the script.
    const bool handOver =
        outputFileName.isEmpty() && tool.StartBefore.trimmed().isEmpty() &&
        (tool.Options.IsEmpty() || tool.Options == TJexToolOptions{GotoActiveDir});
    if (handOver)
        return programIsExecutable ? TToolRoute::Detached : TToolRoute::Desktop;
    return tool.Options.Contains(CatchOutput) ? TToolRoute::Capture : TToolRoute::Console;
}

QString ToolScriptText(bool waitForKey)
{
    // $1 and $2 are saved before "shift 2" drops them, which leaves "$@" as the program and its
    // arguments, each still one word. The exit code is taken directly after the program, since the
    // next command would overwrite $?.
    QString text = QStringLiteral("#!/bin/sh\n"
                                  "jex_status=$1\n"
                                  "jex_before=$2\n"
                                  "shift 2\n"
                                  "if [ -n \"$jex_before\" ]; then\n"
                                  "  if [ -x \"$jex_before\" ] && [ ! -d \"$jex_before\" ]; then\n"
                                  "    \"$jex_before\"\n"
                                  "  else\n"
                                  "    /bin/sh \"$jex_before\"\n"
                                  "  fi\n"
                                  "fi\n"
                                  "\"$@\"\n"
                                  "jex_rc=$?\n");
    if (waitForKey)
        text += QStringLiteral("printf 'Weiter mit der Eingabetaste...'\n"
                               "read _\n");
    text += QStringLiteral("if [ -n \"$jex_status\" ]; then\n"
                           "  printf '%s\\n' \"$jex_rc\" > \"$jex_status\"\n"
                           "fi\n"
                           "exit $jex_rc\n");
    return text;
}

QStringList ToolScriptArguments(const QString& statusFile, const QString& startBefore,
                                const QString& program, const QStringList& arguments)
{
    // A blank StartBefore becomes an empty argument, not a missing one, so the program stays
    // third.
    QStringList result{statusFile, startBefore.trimmed(), program};
    result << arguments;
    return result;
}

QString FindTerminal()
{
    const QString fromEnv = qEnvironmentVariable("TERMINAL").trimmed();
    QStringList candidates;
    if (!fromEnv.isEmpty())
        candidates << fromEnv;
    candidates << QStringLiteral("x-terminal-emulator") << QStringLiteral("xterm");
    for (const QString& candidate : candidates) {
        // A name with a slash is checked as a path; if it is no executable file, the next
        // candidate is tried.
        if (candidate.contains(QLatin1Char('/'))) {
            const QFileInfo info(candidate);
            if (info.isFile() && info.isExecutable())
                return info.absoluteFilePath();
            continue;
        }
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
