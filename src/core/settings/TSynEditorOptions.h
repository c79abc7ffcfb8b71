// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/util/TJexSet.h"

// The edit control's behaviour switches, in the order their names are stored.
enum TSynEditorOption
{
    eoAltSetsColumnMode,
    eoAutoIndent,
    eoAutoSizeMaxLineWidth,
    eoDisableScrollArrows,
    eoDragDropEditing,
    eoDropFiles,
    eoEnhanceHomeKey,
    eoGroupUndo,
    eoHalfPageScroll,
    eoHideShowScrollbars,
    eoKeepCaretX,
    eoNoCaret,
    eoNoSelection,
    eoRightMouseMovesCursor,
    eoScrollByOneLess,
    eoScrollHintFollows,
    eoScrollPastEof,
    eoScrollPastEol,
    eoShowScrollHint,
    eoShowSpecialChars,
    eoSmartTabDelete,
    eoSmartTabs,
    eoSpecialLineDefaultFg,
    eoTabIndent,
    eoTabsToSpaces,
    eoTrimTrailingSpaces,
    eoHighlightCurrentLine
};
using TSynEditorOptions = TJexSet<TSynEditorOption>;

const TJexSetType& SynEditorOptionsType();

// The switches a new editor starts with.
inline constexpr TSynEditorOptions kDefaultSynEditorOptions{
    eoAltSetsColumnMode, eoAutoIndent,     eoDragDropEditing, eoDropFiles,    eoKeepCaretX,
    eoScrollPastEol,     eoShowScrollHint, eoSmartTabs,       eoTabsToSpaces, eoTrimTrailingSpaces};
