// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ICommandHost;
class TFrmEditor;

// Starts the configured tools on the active document: through the desktop, in a terminal while
// the editor waits, or in the capture window; shows result files and captured output in the
// output window.
class TToolRunner
{
public:
    explicit TToolRunner(ICommandHost& host) : m_host(host) {}
    virtual ~TToolRunner() = default;

    // Runs the tool listed under `caption` at `position` of the tools list (the position names
    // its settings section, ToolData_<position>) on `editor`'s file.
    virtual void ExecuteTool(const QString& caption, int position, TFrmEditor* editor);

protected:
    ICommandHost& m_host;
};
