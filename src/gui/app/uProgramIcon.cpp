// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/uProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// Every coordinate is a fraction of the edge length, so one drawing serves all sizes. At 32 pixels
// the sheet runs from x 5.12 to 27.52.
QPixmap DrawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(0.16 * s, 0.06 * s);
    sheet.lineTo(0.64 * s, 0.06 * s);
    sheet.lineTo(0.86 * s, 0.28 * s);
    sheet.lineTo(0.86 * s, 0.94 * s);
    sheet.lineTo(0.16 * s, 0.94 * s);
    sheet.closeSubpath();
    // The outline grows with the icon but never gets thinner than one pixel: 256 gives 8, while 16
    // would give 0.5 and is raised to 1.
    p.setPen(QPen(QColor(0x2b, 0x4a, 0x7a), qMax(1.0, s / 32)));
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    p.drawPath(sheet);
    // The path stays open: the brush fills the whole triangle, but the pen draws only the two fold
    // edges. The slanted edge is already there from the sheet.
    QPainterPath corner;
    corner.moveTo(0.64 * s, 0.06 * s);
    corner.lineTo(0.64 * s, 0.28 * s);
    corner.lineTo(0.86 * s, 0.28 * s);
    p.setBrush(QColor(0xc9, 0xd6, 0xe8));
    p.drawPath(corner);
    // The letter.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, int(0.56 * s)));
    p.setFont(font);
    p.setPen(QColor(0xd3, 0x4a, 0x1e));
    p.drawText(QRectF(0.16 * s, 0.26 * s, 0.70 * s, 0.66 * s), Qt::AlignCenter,
               QStringLiteral("J"));
    return pixmap;
}
} // namespace

QIcon JexProgramIcon()
{
    // Built on the first call and shared afterwards. A QPixmap needs the application object, so
    // that call must come after it exists.
    static const QIcon icon = [] {
        QIcon result;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            result.addPixmap(DrawIcon(size));
        return result;
    }();
    return icon;
}
