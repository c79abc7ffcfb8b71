// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/print/TColorSwatch.h"

#include <QPainter>

// Shows one colour as a filled square in a dotted frame. SetColor stores the value unresolved and
// requests a repaint; painting resolves it against the palette.
TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void TColorSwatch::SetColor(TColor color)
{
    m_color = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(3, 3, -3, -3), ColorToQColor(m_color, palette()));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
