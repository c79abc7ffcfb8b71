// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/util/TJexColorBox.h"

#include "core/languages/uColorNames.h"
#include "gui/util/IUserPrompts.h"

#include <QPainter>
#include <QPixmap>

namespace {
// Keeps a combo box whose entry 0 opens the colour dialog, followed by the named colours and at
// most one custom entry. m_shownIndex holds the entry whose colour counts, because the box's own
// current index moves to entry 0 when the user picks that. Choose handles the user's pick and
// SetColor a colour from code; both keep m_shownIndex and the current index in step.
const int kOtherIndex = 0;
const int kCustomRole = Qt::UserRole + 1;

QIcon Swatch(TColor color, const QPalette& palette)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    const QColor paint = ColorToQColor(color, palette);
    if (paint.isValid())
        painter.setBrush(paint);
    // With the one-pixel pen a 15 by 11 rectangle covers 16 by 12 pixels, the whole pixmap. A
    // colour without a valid QColor gets a diagonal line instead of a filling.
    painter.drawRect(0, 0, 15, 11);
    if (!paint.isValid())
        painter.drawLine(0, 11, 15, 0);
    return QIcon(pixmap);
}
} // namespace

TJexColorBox::TJexColorBox(QWidget* parent) : QComboBox(parent)
{
    addItem(QStringLiteral(" [Andere...]"));
    for (const TColorName& entry : ColorNames())
        addItem(Swatch(entry.Color, palette()), entry.Name, QVariant(entry.Color));
    setMaxVisibleItems(16);
    m_shownIndex = 1;
    setCurrentIndex(m_shownIndex);
    // activated fires for user picks only, so the setCurrentIndex calls in this class do not come
    // back into Choose.
    connect(this, &QComboBox::activated, this, &TJexColorBox::Choose);
}

TColor TJexColorBox::Color() const
{
    return m_shownIndex > kOtherIndex ? itemData(m_shownIndex).toInt() : clNone;
}

void TJexColorBox::SetColor(TColor color)
{
    const int named = ColorNameIndex(color);
    if (named >= 0) {
        // Entry 0 shifts the table by one: the colour at table index 0 is entry 1.
        m_shownIndex = named + 1;
        setCurrentIndex(m_shownIndex);
    } else {
        SetCustomColor(color);
    }
}

void TJexColorBox::Choose(int index)
{
    if (m_choosing || index < 0)
        return;
    if (index != kOtherIndex) {
        m_shownIndex = index;
        setCurrentIndex(index);
        emit ColorChanged();
        return;
    }
    // The dialog may run its own event loop, so calls of Choose that arrive meanwhile are ignored.
    m_choosing = true;
    QColor color = ColorToQColor(Color(), palette());
    if (!color.isValid())
        color = Qt::black;
    const bool chosen = UserPrompts().SelectColor(color);
    m_choosing = false;
    if (!chosen) {
        setCurrentIndex(m_shownIndex);
        return;
    }
    // A picked colour that is in the table selects its named entry and not the custom one.
    SetColor(QColorToColor(color));
    emit ColorChanged();
}

int TJexColorBox::CustomIndex() const
{
    for (int i = count() - 1; i > kOtherIndex; --i)
        if (itemData(i, kCustomRole).toBool())
            return i;
    return -1;
}

void TJexColorBox::SetCustomColor(TColor color)
{
    int index = CustomIndex();
    if (index < 0) {
        addItem(m_customCaption);
        index = count() - 1;
        setItemData(index, true, kCustomRole);
    }
    setItemData(index, QVariant(color));
    setItemIcon(index, Swatch(color, palette()));
    m_shownIndex = index;
    setCurrentIndex(index);
}
