// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QtGlobal>

// A field that takes one key with its shift state: the key pressed while it has the focus
// replaces its value, shown the way the menus write it. Pressing a modifier alone changes
// nothing; Tab without Ctrl or Alt moves on to the next field. The value is a shortcut word
// (uShortCuts.h), 0 for none.
class THotKeyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    quint16 ShortCut() const { return m_shortCut; }
    void SetShortCut(quint16 shortCut);

signals:
    void ShortCutChanged();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    quint16 m_shortCut = 0;
};
