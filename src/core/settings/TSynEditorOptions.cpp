// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/TSynEditorOptions.h"

// Registers the set type behind the edit control's switches and hands out the shared description
// that turns such a set into names and back. The registration runs once, on the first call; later
// calls return the same object, so its reference can be kept. Settings code passes it along with a
// set's bits when it reads or writes the set by name.
const TJexSetType& SynEditorOptionsType()
{
    // The names follow the enumerators of TSynEditorOption one for one, from eoAltSetsColumnMode
    // at 0 to eoHighlightCurrentLine at 26; change both lists together.
    static const TJexSetType& type = TJexSetTypes::Register(
        {QStringLiteral("TSynEditorOptions"),
         {QStringLiteral("eoAltSetsColumnMode"),    QStringLiteral("eoAutoIndent"),
          QStringLiteral("eoAutoSizeMaxLineWidth"), QStringLiteral("eoDisableScrollArrows"),
          QStringLiteral("eoDragDropEditing"),      QStringLiteral("eoDropFiles"),
          QStringLiteral("eoEnhanceHomeKey"),       QStringLiteral("eoGroupUndo"),
          QStringLiteral("eoHalfPageScroll"),       QStringLiteral("eoHideShowScrollbars"),
          QStringLiteral("eoKeepCaretX"),           QStringLiteral("eoNoCaret"),
          QStringLiteral("eoNoSelection"),          QStringLiteral("eoRightMouseMovesCursor"),
          QStringLiteral("eoScrollByOneLess"),      QStringLiteral("eoScrollHintFollows"),
          QStringLiteral("eoScrollPastEof"),        QStringLiteral("eoScrollPastEol"),
          QStringLiteral("eoShowScrollHint"),       QStringLiteral("eoShowSpecialChars"),
          QStringLiteral("eoSmartTabDelete"),       QStringLiteral("eoSmartTabs"),
          QStringLiteral("eoSpecialLineDefaultFg"), QStringLiteral("eoTabIndent"),
          QStringLiteral("eoTabsToSpaces"),         QStringLiteral("eoTrimTrailingSpaces"),
          QStringLiteral("eoHighlightCurrentLine")}});
    return type;
}
