// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QWidget>

// A small square filled with a colour and outlined by a dotted rectangle.
class TColorSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    // As the settings keep it, so that a system colour stays one.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor m_color = clBlack;
};
