// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document/TSynEdit.h"

#include <QPalette>
#include <QTest>

#include <memory>

// An edit control shown (offscreen in the tests) at 600 x 400 pixels and exposed, so that it
// lays out, paints and takes keys. Null when the window system never exposed it. A palette,
// when given, is set before the control is shown.
inline std::unique_ptr<TSynEdit> ShownEditor(const QByteArray& text = QByteArray(),
                                             const QPalette* palette = nullptr)
{
    auto editor = std::make_unique<TSynEdit>();
    if (palette)
        editor->setPalette(*palette);
    editor->resize(600, 400);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    if (!text.isEmpty())
        editor->SetTextUtf8(text);
    return editor;
}
