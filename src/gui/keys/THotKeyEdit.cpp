// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/keys/THotKeyEdit.h"

#include "core/keys/uShortCuts.h"

#include <QKeyEvent>

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // The field shows its key, never a caret or a context menu for editing text.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void THotKeyEdit::SetShortCut(quint16 shortCut)
{
    const bool changed = shortCut != m_shortCut;
    m_shortCut = shortCut;
    setText(ShortCutToText(shortCut));
    if (changed)
        emit ShortCutChanged();
}

bool THotKeyEdit::event(QEvent* e)
{
    // Keys such as Ctrl+C or Alt+F4 are the field's value, not the dialog's shortcuts.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        e->ignore();
        return;
    }
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        e->accept();
        return;
    default:
        break;
    }
    e->accept();
    if (const quint16 shortCut = ShortCutFromKey(key, modifiers))
        SetShortCut(shortCut);
}
