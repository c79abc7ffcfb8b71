// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/uSynEditAutoComplete.h"

#include "core/languages/TJexAutoComplete.h"
#include "editor/document/TSynEdit.h"

// Finds the word by 0-based string index, selects it by 1-based coordinates, and places the caret
// by byte position once the expansion is in.
bool ExecuteAutoCompletion(TSynEdit& editor, const TJexAutoComplete& engine)
{
    if (editor.ReadOnly() || engine.IsEmpty())
        return false;
    const TBufferCoord caret = editor.CaretXY();
    const QString line = editor.LineText(caret.Line);
    const qsizetype caretIndex = caret.Char - 1;
    if (caretIndex > line.size())
        return false;
    const qsizetype start = TJexAutoComplete::WordStart(line, caretIndex);
    const QString word = line.mid(start, caretIndex - start);
    const qsizetype index = engine.FindTemplate(word);
    if (index < 0)
        return false;
    const TJexTemplateExpansion expansion =
        TJexAutoComplete::Expand(engine.Templates()[index].Body, start);
    const TBufferCoord wordStart{static_cast<int>(start) + 1, caret.Line};
    // Taken before the replacement; text ahead of the word does not change, so the position still
    // holds afterwards.
    const long startPos = editor.PositionOf(wordStart);
    editor.SetBlock(wordStart, caret);
    editor.SetSelText(expansion.Text);
    // CaretOffset counts QChars but positions count UTF-8 bytes: with "é" before the caret mark
    // and startPos 10, the caret goes to 12, not 11.
    const long caretPos =
        startPos + static_cast<long>(expansion.Text.left(expansion.CaretOffset).toUtf8().size());
    editor.SetCaretXY(editor.CoordOf(caretPos));
    return true;
}
