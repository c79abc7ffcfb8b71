// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/uSynEditBookmarks.h"

#include <Qsci/qsciscintillabase.h>

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
// Draws each bookmark number in white on a rounded blue box and hands the image to Scintilla as
// the marker of that number. The size follows the text height, and the width is derived from the
// height in one place, so a margin sized by BookmarkGlyphWidth fits the images.
int GlyphHeight(const QsciScintillaBase& editor)
{
    const int lineHeight =
        static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT));
    // One pixel free above and below keeps glyphs of neighbouring lines apart.
    return qMax(8, lineHeight - 2);
}

QImage DrawGlyph(int n, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline wholly inside the image.
    const QRectF box(0.5, 0.5, width - 1.0, height - 1.0);
    painter.setPen(QColor(0x1F, 0x3F, 0x7F));
    painter.setBrush(QColor(0x2F, 0x64, 0xB4));
    const qreal radius = qMin(width, height) / 4.0;
    painter.drawRoundedRect(box, radius, radius);
    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(6, height * 3 / 4));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(n));
    return image;
}
} // namespace

int BookmarkGlyphWidth(const QsciScintillaBase& editor)
{
    // A text height of 20 gives a glyph 18 high and 18 * 4 / 5 = 14 wide.
    return qMax(8, GlyphHeight(editor) * 4 / 5);
}

void DefineBookmarkGlyphs(QsciScintillaBase& editor)
{
    const int height = GlyphHeight(editor);
    const int width = BookmarkGlyphWidth(editor);
    // Character markers are clipped by this QScintilla version; images are not.
    for (int n = 0; n < kBookmarkCount; ++n)
        editor.SendScintilla(QsciScintillaBase::SCI_MARKERDEFINERGBAIMAGE,
                             static_cast<unsigned long>(n), DrawGlyph(n, width, height));
}
