// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexCommand.h"

#include "editor/document/TSynEdit.h"
#include "gui/document/TFrmEditor.h"

bool CommandEnabledFor(TCommandEnabling rule, const TFrmEditor* activeEditor)
{
    if (rule == TCommandEnabling::Always)
        return true;
    if (!activeEditor)
        return false;
    const TSynEdit* syn = activeEditor->SynEditor;
    switch (rule) {
    case TCommandEnabling::Selection:
        return syn->SelAvail();
    // A document that was never saved can always be saved (through Save As).
    case TCommandEnabling::Savable:
        return syn->Modified() || activeEditor->FileName().isEmpty();
    case TCommandEnabling::CanRedo:
        return syn->CanRedo();
    default:
        return true;
    }
}
