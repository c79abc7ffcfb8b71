// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uEditorCommands.h"

#include <array>

namespace {

struct TIdent
{
    int Command;
    const char* Name;
};

// The order is the one lists show; do not sort it.
constexpr std::array kIdents{
    TIdent{ecNone, "ecNone"},
    TIdent{ecLeft, "ecLeft"},
    TIdent{ecRight, "ecRight"},
    TIdent{ecUp, "ecUp"},
    TIdent{ecDown, "ecDown"},
    TIdent{ecWordLeft, "ecWordLeft"},
    TIdent{ecWordRight, "ecWordRight"},
    TIdent{ecLineStart, "ecLineStart"},
    TIdent{ecLineEnd, "ecLineEnd"},
    TIdent{ecPageUp, "ecPageUp"},
    TIdent{ecPageDown, "ecPageDown"},
    TIdent{ecPageLeft, "ecPageLeft"},
    TIdent{ecPageRight, "ecPageRight"},
    TIdent{ecPageTop, "ecPageTop"},
    TIdent{ecPageBottom, "ecPageBottom"},
    TIdent{ecEditorTop, "ecEditorTop"},
    TIdent{ecEditorBottom, "ecEditorBottom"},
    TIdent{ecGotoXY, "ecGotoXY"},
    TIdent{ecSelLeft, "ecSelLeft"},
    TIdent{ecSelRight, "ecSelRight"},
    TIdent{ecSelUp, "ecSelUp"},
    TIdent{ecSelDown, "ecSelDown"},
    TIdent{ecSelWordLeft, "ecSelWordLeft"},
    TIdent{ecSelWordRight, "ecSelWordRight"},
    TIdent{ecSelLineStart, "ecSelLineStart"},
    TIdent{ecSelLineEnd, "ecSelLineEnd"},
    TIdent{ecSelPageUp, "ecSelPageUp"},
    TIdent{ecSelPageDown, "ecSelPageDown"},
    TIdent{ecSelPageLeft, "ecSelPageLeft"},
    TIdent{ecSelPageRight, "ecSelPageRight"},
    TIdent{ecSelPageTop, "ecSelPageTop"},
    TIdent{ecSelPageBottom, "ecSelPageBottom"},
    TIdent{ecSelEditorTop, "ecSelEditorTop"},
    TIdent{ecSelEditorBottom, "ecSelEditorBottom"},
    TIdent{ecSelGotoXY, "ecSelGotoXY"},
    TIdent{ecSelectAll, "ecSelectAll"},
    TIdent{ecDeleteLastChar, "ecDeleteLastChar"},
    TIdent{ecDeleteChar, "ecDeleteChar"},
    TIdent{ecDeleteWord, "ecDeleteWord"},
    TIdent{ecDeleteLastWord, "ecDeleteLastWord"},
    TIdent{ecDeleteBOL, "ecDeleteBOL"},
    TIdent{ecDeleteEOL, "ecDeleteEOL"},
    TIdent{ecDeleteLine, "ecDeleteLine"},
    TIdent{ecClearAll, "ecClearAll"},
    TIdent{ecLineBreak, "ecLineBreak"},
    TIdent{ecInsertLine, "ecInsertLine"},
    TIdent{ecChar, "ecChar"},
    TIdent{ecImeStr, "ecImeStr"},
    TIdent{ecUndo, "ecUndo"},
    TIdent{ecRedo, "ecRedo"},
    TIdent{ecCut, "ecCut"},
    TIdent{ecCopy, "ecCopy"},
    TIdent{ecPaste, "ecPaste"},
    TIdent{ecScrollUp, "ecScrollUp"},
    TIdent{ecScrollDown, "ecScrollDown"},
    TIdent{ecScrollLeft, "ecScrollLeft"},
    TIdent{ecScrollRight, "ecScrollRight"},
    TIdent{ecInsertMode, "ecInsertMode"},
    TIdent{ecOverwriteMode, "ecOverwriteMode"},
    TIdent{ecToggleMode, "ecToggleMode"},
    TIdent{ecBlockIndent, "ecBlockIndent"},
    TIdent{ecBlockUnindent, "ecBlockUnindent"},
    TIdent{ecTab, "ecTab"},
    TIdent{ecShiftTab, "ecShiftTab"},
    TIdent{ecMatchBracket, "ecMatchBracket"},
    TIdent{ecNormalSelect, "ecNormalSelect"},
    TIdent{ecColumnSelect, "ecColumnSelect"},
    TIdent{ecLineSelect, "ecLineSelect"},
    TIdent{ecAutoCompletion, "ecAutoCompletion"},
    TIdent{ecUserFirst, "ecUserFirst"},
    TIdent{ecContextHelp, "ecContextHelp"},
    TIdent{ecGotoMarker0, "ecGotoMarker0"},
    TIdent{ecGotoMarker1, "ecGotoMarker1"},
    TIdent{ecGotoMarker2, "ecGotoMarker2"},
    TIdent{ecGotoMarker3, "ecGotoMarker3"},
    TIdent{ecGotoMarker4, "ecGotoMarker4"},
    TIdent{ecGotoMarker5, "ecGotoMarker5"},
    TIdent{ecGotoMarker6, "ecGotoMarker6"},
    TIdent{ecGotoMarker7, "ecGotoMarker7"},
    TIdent{ecGotoMarker8, "ecGotoMarker8"},
    TIdent{ecGotoMarker9, "ecGotoMarker9"},
    TIdent{ecSetMarker0, "ecSetMarker0"},
    TIdent{ecSetMarker1, "ecSetMarker1"},
    TIdent{ecSetMarker2, "ecSetMarker2"},
    TIdent{ecSetMarker3, "ecSetMarker3"},
    TIdent{ecSetMarker4, "ecSetMarker4"},
    TIdent{ecSetMarker5, "ecSetMarker5"},
    TIdent{ecSetMarker6, "ecSetMarker6"},
    TIdent{ecSetMarker7, "ecSetMarker7"},
    TIdent{ecSetMarker8, "ecSetMarker8"},
    TIdent{ecSetMarker9, "ecSetMarker9"},
    TIdent{ecUpperCase, "ecUpperCase"},
    TIdent{ecLowerCase, "ecLowerCase"},
    TIdent{ecToggleCase, "ecToggleCase"},
    TIdent{ecTitleCase, "ecTitleCase"},
    TIdent{ecUpperCaseBlock, "ecUpperCaseBlock"},
    TIdent{ecLowerCaseBlock, "ecLowerCaseBlock"},
    TIdent{ecToggleCaseBlock, "ecToggleCaseBlock"},
    TIdent{ecString, "ecString"},
};

} // namespace

bool EditorCommandToIdent(int command, QString& ident)
{
    for (const TIdent& entry : kIdents) {
        if (entry.Command == command) {
            ident = QString::fromLatin1(entry.Name);
            return true;
        }
    }
    return false;
}

bool IdentToEditorCommand(const QString& ident, int& command)
{
    for (const TIdent& entry : kIdents) {
        if (ident.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) {
            command = entry.Command;
            return true;
        }
    }
    return false;
}

QList<QPair<QString, int>> EditorCommandIdents()
{
    QList<QPair<QString, int>> result;
    result.reserve(int(kIdents.size()));
    for (const TIdent& entry : kIdents)
        result.append({QString::fromLatin1(entry.Name), entry.Command});
    return result;
}
