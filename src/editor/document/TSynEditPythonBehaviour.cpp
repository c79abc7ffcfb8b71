// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/TSynEditPythonBehaviour.h"

#include "core/highlight/TJexHighlighter.h"
#include "core/keys/TSynCommandEvent.h"
#include "core/keys/uEditorCommands.h"
#include "editor/document/TSynEdit.h"

// Hooks one editor's processed commands and, after a line break, reads the line above the caret to
// decide whether the new line gets four more spaces; as the editor's child it is destroyed with
// it.
TSynEditPythonBehaviour::TSynEditPythonBehaviour(TSynEdit* editor)
    : QObject(editor), m_editor(editor)
{
    connect(editor, &TSynEdit::CommandProcessed, this, [this](const TSynCommandEvent& event) {
        if (event.Command == ecLineBreak)
            AfterLineBreak();
    });
}

void TSynEditPythonBehaviour::AfterLineBreak()
{
    const TJexHighlighter* h = m_editor->Highlighter();
    if (!h || h->ComponentName() != QLatin1String("SynPythonSyn1") || m_editor->ReadOnly())
        return;
    const int line = m_editor->CaretY();
    if (line < 2)
        return;
    const QString above = m_editor->LineText(line - 1);
    qsizetype end = above.size();
    while (end > 0 && (above[end - 1] == QLatin1Char(' ') || above[end - 1] == QLatin1Char('\t')))
        --end;
    // A blank line leaves end at 0, so nothing is indexed. With auto-indent, "  if x:" gives end 7
    // and moves the caret from column 3 to 7.
    if (end > 0 && above[end - 1] == QLatin1Char(':'))
        m_editor->SetSelText(QStringLiteral("    "));
}
