// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/base/TJexCommand.h"

#include <QList>
#include <QString>

#include <functional>

class ICommandHost;

// The Edit menu: undo and redo, the clipboard, inserting the date, the time or a file, the line
// commands and the block commands that rewrite the selected text. The editor commands are
// reported by the edit control; the block commands replace the selection as one undoable step
// and are reported by the main window.
class TEditCommands
{
public:
    // A selection longer than this asks before its line breaks are removed.
    static constexpr long LongLineQuestionBytes = 8L << 20;

    explicit TEditCommands(ICommandHost& host) : m_host(host) {}

    QList<TJexCommand> Commands();

    // Puts the text of the file in place of the active document's selection; a file that
    // cannot be read is reported in a warning and leaves the document as it was.
    void DoInsertFile(const QString& fileName);

private:
    void EditCommand(int command);
    void UndoRedo(int command);
    void InsertText(const QString& text);
    void InsertFile();
    using TTransform = std::function<QString(QString text, const QString& lineBreak)>;
    // Replaces the selection by `transform` of it. The new text is complete before the
    // document changes, so a failure leaves the document untouched. `status` is shown in the
    // status bar meanwhile.
    void TransformSelection(const QString& status, const TTransform& transform);
    // Remove line breaks, after a question when the one line it makes would be very long.
    void RemoveLineBreaks();
    int RightEdge() const;

    ICommandHost& m_host;
};
