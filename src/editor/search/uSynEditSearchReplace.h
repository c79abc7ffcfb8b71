// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/TSynEditSearchCustom.h"
#include "core/search/TSynSearchOptions.h"
#include "editor/search/TSynSearchReplaceResult.h"
#include "editor/util/TSynEditDocument.h"

#include <QString>

#include <functional>

// The answer to "replace this occurrence?".
enum TSynReplaceAction
{
    raCancel,
    raSkip,
    raReplace,
    raReplaceAll
};

// Asked before each prompted replacement; line and column (from 1, in characters) give the
// occurrence's start. The occurrence is selected and scrolled into view when it is asked.
using TSynReplaceTextEvent = std::function<TSynReplaceAction(
    const QString& search, const QString& replace, int line, int column)>;

// Told now and then how far a run has come through its scope: `done` of `total` bytes. It
// must not change the document or let the user do so (no event processing).
using TSynSearchProgressEvent = std::function<void(long done, long total)>;

// The edit control's search and replace (TSynEdit::SearchReplace), on the control's document.
// Returns the number of occurrences visited, or the engine's error for a pattern it rejects.
//
// The engine is given `search` and `options` and searches line by line, so no occurrence
// spans a line break; an empty search text finds nothing. Scope: the selection with
// ssoSelectedOnly when there is one (whole lines in line mode, the column range of each line
// in column mode); otherwise from the caret to the end (from the start to the caret with
// ssoBackwards), or the whole document with ssoEntireScope. With ssoBackwards the occurrences
// are visited from the end of the scope towards its start.
//
// A visited occurrence is counted and selected, scrolled into view, the caret behind it
// (before it backwards). Without ssoReplace and ssoReplaceAll the search stops at the first
// one. With either, each occurrence is replaced; with ssoPrompt, `onReplaceText` is asked first
// (no handler counts as cancel): cancel ends the run, skip leaves it, replace all replaces it
// and the rest without asking. Without ssoReplaceAll (and no replace-all answer) the run ends
// after the first occurrence. A replaced occurrence leaves no selection, the caret behind the
// new text (before it backwards).
//
// Counts include skipped occurrences and the one at which the user cancelled.
// An unprompted replace-all run is one undo step, and so is the rest of a run after a
// replace-all answer; it selects nothing on the way: only the caret is placed at the end, behind
// the last replacement (before the first one in the document when searching backwards).
// Other replacements are one undo step each.
//
// A read-only document is searched only: the first occurrence is selected and the run ends
// with 1. A pure search from the caret passes over an empty occurrence at the caret itself
// (such as "^"), so that a repeated search moves on. A pattern the engine rejects ends the run
// before anything changed; its error goes back to the caller, with a count of 0.
//
// `onProgress` is called between blocks of a few megabytes (not on every line), so that a
// caller can show how far a long run has come.
TSynSearchReplaceResult SearchReplace(const TSynEditDocument& document, const QString& search,
                                      const QString& replace, TSynSearchOptions options,
                                      TSynEditSearchCustom& engine,
                                      const TSynReplaceTextEvent& onReplaceText = {},
                                      const TSynSearchProgressEvent& onProgress = {});
