// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys/uEditorCommands.h"

#include <iterator>

namespace {

// Turns edit-control command numbers into names and back, and tells which commands change the
// text, by walking one constant table from the top, so the first matching entry decides.
struct TIdent
{
    int Command;
    const char* Name;
    bool ChangesText;
};

#define JEX_EDITOR_COMMAND_IDENT(ident, number, changesText) TIdent{ident, #ident, changesText},
// The row's `number` is dropped here: the constant `ident` supplies the value and #ident its
// spelling, so name, number and flag all come from one row of JEX_EDITOR_COMMANDS.
constexpr TIdent kIdents[] = {JEX_EDITOR_COMMANDS(JEX_EDITOR_COMMAND_IDENT)};
#undef JEX_EDITOR_COMMAND_IDENT

} // namespace

bool EditorCommandToIdent(int command, QString& ident)
{
    for (const TIdent& entry : kIdents) {
        if (entry.Command == command) {
            ident = QString::fromLatin1(entry.Name);
            return true;
        }
    }
    // `ident` is written only on a match, so here it still holds the caller's text.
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
    result.reserve(int(std::size(kIdents)));
    for (const TIdent& entry : kIdents)
        result.append({QString::fromLatin1(entry.Name), entry.Command});
    return result;
}

bool EditorCommandChangesText(int command)
{
    for (const TIdent& entry : kIdents)
        if (entry.Command == command)
            return entry.ChangesText;
    return false;
}
