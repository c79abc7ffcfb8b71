// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TWindowCommands.h"

#include "core/keys/uActionNames.h"
#include "gui/base/ICommandHost.h"
#include "gui/document/TFrmEditor.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace ActionName;

namespace {
// Builds the rows of the Window menu and carries them out on the document windows of the MDI area.
// Each row pairs a command id with its captions, an enabling rule and a lambda that captures the
// area pointer or this, so both must live as long as the rows can be executed. The handlers that
// work per document take the host's document list and reach each frame through the editor's parent
// widget, passing over an editor without one.
QMdiSubWindow* SubWindowOf(TFrmEditor* editor)
{
    return editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr;
}
} // namespace

QList<TJexCommand> TWindowCommands::Commands()
{
    const auto row = [](TJexCommandId id, const char* caption, const char* hint,
                        TCommandEnabling enabling, std::function<void()> execute) {
        TJexCommand c;
        c.Id = id;
        c.Caption = QString::fromUtf8(caption);
        c.Hint = QString::fromUtf8(hint);
        c.Menu = mnuWindow;
        c.Enabling = enabling;
        c.Execute = std::move(execute);
        return c;
    };
    using E = TCommandEnabling;
    QMdiArea* area = m_host.MdiArea();
    return {
        row(actWindowCascade, "Ü&berlappend", "Überlappend", E::Always,
            [area] { area->cascadeSubWindows(); }),
        // The product's captions and hints of the two tile commands are crossed; they stay so.
        row(actWindowTileHorizontal, "&Vertikal anordnen", "Horizontal anordnen", E::Always,
            [this] { TileWindows(true); }),
        row(actWindowTileVertical, "Hori&zontal anordnen", "Vertikal anordnen", E::Always,
            [this] { TileWindows(false); }),
        row(actWindowMinimizeAll, "&Alle verkleinern", "Alle verkleinern", E::Always,
            [this] {
                for (TFrmEditor* editor : m_host.Documents())
                    if (QMdiSubWindow* window = SubWindowOf(editor))
                        window->showMinimized();
            }),
        row(actWindowArrangeAll, "Alle an&ordnen", "Alle anordnen", E::Always,
            [area] { area->tileSubWindows(); }),
        row(actWindowCloseAll, "Alle Fenster &schließen",
            "Alle Fenster schließen|Alle Fenster schließen", E::Document,
            [this] { actWindowCloseAllExecute(); }),
    };
}

bool TWindowCommands::actWindowCloseAllExecute()
{
    const QList<TFrmEditor*> editors = m_host.Documents();
    // Closing changes the set of open windows, so the loop runs over its own list, from the last
    // document to the first. The first refusal ends it: windows closed before stay closed, the
    // rest stay open.
    for (auto it = editors.crbegin(); it != editors.crend(); ++it)
        if (QMdiSubWindow* window = SubWindowOf(*it); window && !window->close())
            return false;
    return true;
}

void TWindowCommands::TileWindows(bool horizontal)
{
    QList<QMdiSubWindow*> windows;
    // Minimized windows take no tile and do not count in n. When none is left, the method returns
    // before anything is divided by n.
    for (TFrmEditor* editor : m_host.Documents())
        if (QMdiSubWindow* window = SubWindowOf(editor); window && !window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect area = m_host.MdiArea()->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        if (horizontal) {
            // The division drops the remainder: a height of 500 and three windows give h = 166 and
            // tops at 0, 166 and 332, so two pixel rows stay free at the bottom.
            const int h = area.height() / n;
            window->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            window->setGeometry(i * w, 0, w, area.height());
        }
    }
}
