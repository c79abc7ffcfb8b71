// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/uSynEditBookmarks.h"

#include "editor/document/TSynEdit.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
// The columns live beside the markers: Scintilla moves a marker with its line but knows
// nothing of a column.
const char* const kColumnsProperty = "jexBookmarkColumns";

QList<int> Columns(const TSynEdit& editor)
{
    QList<int> columns = editor.property(kColumnsProperty).value<QList<int>>();
    columns.resize(kBookmarkCount, 1);
    return columns;
}

bool ValidNumber(int n)
{
    return n >= 0 && n < kBookmarkCount;
}

int GlyphHeight(const TSynEdit& editor)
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

int BookmarkGlyphWidth(const TSynEdit& editor)
{
    return qMax(8, GlyphHeight(editor) * 4 / 5);
}

void DefineBookmarkGlyphs(TSynEdit& editor)
{
    const int height = GlyphHeight(editor);
    const int width = BookmarkGlyphWidth(editor);
    // Character markers are clipped by this QScintilla version; images are not.
    for (int n = 0; n < kBookmarkCount; ++n)
        editor.SendScintilla(QsciScintillaBase::SCI_MARKERDEFINERGBAIMAGE,
                             static_cast<unsigned long>(n), DrawGlyph(n, width, height));
}

void SetEditorBookMark(TSynEdit& editor, int n, const TBufferCoord& pos)
{
    if (!ValidNumber(n))
        return;
    const int line = qBound(1, pos.Line, editor.LineCount()) - 1;
    editor.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, n);
    editor.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(line),
                         static_cast<long>(n));
    QList<int> columns = Columns(editor);
    columns[n] = qMax(1, pos.Char);
    editor.setProperty(kColumnsProperty, QVariant::fromValue(columns));
}

void ClearEditorBookMark(TSynEdit& editor, int n)
{
    if (ValidNumber(n))
        editor.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, n);
}

bool GetEditorBookMark(const TSynEdit& editor, int n, TBufferCoord& pos)
{
    if (!ValidNumber(n))
        return false;
    const long line =
        editor.SendScintilla(QsciScintillaBase::SCI_MARKERNEXT, 0UL, static_cast<long>(1 << n));
    if (line < 0)
        return false;
    pos = TBufferCoord{Columns(editor).at(n), static_cast<int>(line) + 1};
    return true;
}
