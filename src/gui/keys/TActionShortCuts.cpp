// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/keys/TActionShortCuts.h"

#include "core/keys/TSynEditKeyStrokes.h"
#include "core/keys/uEditorCommands.h"
#include "core/keys/uShortCuts.h"

#include <QAction>

#include <algorithm>

namespace {
// The action shortcut of a shortcut word; empty for 0 and for words without a Qt key.
QKeySequence KeyOf(quint16 shortCut)
{
    const QKeyCombination key = ShortCutToKeyCombination(shortCut);
    return key.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(key);
}

// The key of the first keystroke of the command; empty when it has none.
QKeySequence FirstKeyOf(const TSynEditKeyStrokes& keys, int command)
{
    const int index = keys.FindCommand(command);
    return index < 0 ? QKeySequence() : KeyOf(keys.Items(index).ShortCut);
}

// The shortcut word of a row's own key; 0 when Qt's key has none.
quint16 ShortCutOf(const QKeySequence& key)
{
    return key.isEmpty() ? 0 : KeyCombinationToShortCut(key[0]);
}
} // namespace

void TActionShortCuts::Synchronize(const QList<int>* removedCommands)
{
    // A full synchronisation replaces whatever a recording had put aside.
    m_cleared.clear();
    if (removedCommands)
        for (int command : *removedCommands)
            if (command >= ecUserFirst)
                if (QAction* action = ActionOfCommand(command))
                    action->setShortcut(QKeySequence());

    Build();

    for (QAction* action : m_actions) {
        const auto row = m_rows.constFind(action);
        if (row == m_rows.constEnd())
            continue;
        switch (row->Keys) {
        case TCommandKeys::Own:
            break;
        case TCommandKeys::Fixed:
            action->setShortcut(row->Shortcut);
            break;
        case TCommandKeys::Standard: {
            // Unchanged while the list leaves the standard key unbound.
            const int index = m_keystrokes.FindShortcut(ShortCutOf(row->StandardKey));
            if (index < 0)
                break;
            action->setShortcut(m_keystrokes.Items(index).Command == row->EditorCommand
                                    ? row->StandardKey
                                    : FirstKeyOf(m_keystrokes, row->EditorCommand));
            break;
        }
        case TCommandKeys::Editor:
            action->setShortcut(FirstKeyOf(m_keystrokes, row->EditorCommand));
            break;
        }
    }
}

void TActionShortCuts::Build()
{
    // Back from a recording or playback: every action gets the keys it had before.
    for (auto it = m_cleared.cbegin(); it != m_cleared.cend(); ++it)
        if (m_actions.contains(it.key()))
            it.key()->setShortcuts(it.value());
    m_cleared.clear();

    for (int i = 0; i < m_keystrokes.Count(); ++i) {
        const TSynEditKeyStroke& k = m_keystrokes.Items(i);
        if (k.Command < ecUserFirst)
            continue;
        if (QAction* action = ActionOfCommand(k.Command))
            action->setShortcut(KeyOf(k.ShortCut));
    }
}

void TActionShortCuts::Clear(const QList<TJexCommandId>& kept)
{
    for (QAction* action : m_actions) {
        const auto row = m_rows.constFind(action);
        if (row != m_rows.constEnd() &&
            std::any_of(kept.begin(), kept.end(), [&row](const TJexCommandId& id) {
                return qstrcmp(id.Name, row->Id.Name) == 0;
            }))
            continue;
        if (action->shortcuts().isEmpty())
            continue;
        if (!m_cleared.contains(action))
            m_cleared.insert(action, action->shortcuts());
        action->setShortcut(QKeySequence());
    }
}
