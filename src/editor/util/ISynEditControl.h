// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/highlight/TJexToken.h"
#include "core/settings/TSynEditorOptionsContainer.h"
#include "core/settings/uJexColors.h"
#include "editor/util/TBufferCoord.h"
#include "editor/util/TSynEditDocument.h"

#include <functional>

class QsciScintillaBase;
class TJexHighlighter;
class TSynEditCommandState;
class TSynEditOptionsHook;

// What the editor layer's helper units (commands, options) need of the edit control, so that
// they depend on this and on Scintilla, never on TSynEdit itself: TSynEdit implements it and
// hands itself over. Selection, caret and undo steps go straight to Control().
class ISynEditControl
{
public:
    virtual QsciScintillaBase& Control() const = 0;
    virtual TSynEditDocument Document() const = 0;
    virtual TSynEditCommandState& CommandState() = 0;
    virtual TSynEditOptionsHook& OptionsHook() const = 0;
    virtual const TSynEditorOptionsContainer& EditorOptions() const = 0;
    virtual TColor ActiveLineColor() const = 0;
    // The language the text is styled in (null: plain text), and its state at the start of a
    // line (lines from 0), styled up to there at once when needed.
    virtual const TJexHighlighter* Highlighter() const = 0;
    virtual TJexLineState LineStartState(long line) = 0;

    virtual int LineCount() const = 0;
    virtual long PositionOf(const TBufferCoord& pos, bool* beyondLineEnd = nullptr) const = 0;
    virtual TBufferCoord CoordOf(long position) const = 0;
    virtual TBufferCoord CaretXY() const = 0;
    virtual void SetCaretXY(const TBufferCoord& pos) = 0;
    virtual TBufferCoord FindMatchingBracket(const TBufferCoord& pos,
                                             const std::function<bool(long)>& skip = {}) const = 0;

    virtual bool ReadOnly() const = 0;
    virtual bool InsertMode() const = 0;
    virtual void SetInsertMode(bool insert) = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;

    virtual void SetBookMark(int n, const TBufferCoord& pos) = 0;
    virtual void ClearBookMark(int n) = 0;
    virtual bool GetBookMark(int n, TBufferCoord& pos) const = 0;
    virtual void GotoBookMark(int n) = 0;

protected:
    ~ISynEditControl() = default;
};
