// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/uJexColors.h"

#include <QComboBox>

// A colour box: the entry " [Andere...]" first, then the named colours with a swatch each.
// Choosing " [Andere...]" asks for any colour (IUserPrompts::SelectColor) and shows it as one
// more entry under the box's custom caption; cancelling returns to the colour shown before.
// ColorChanged reports every colour the user picks, not colours set through SetColor.
class TJexColorBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TJexColorBox(QWidget* parent = nullptr);

    // The caption of an entry for a colour chosen through " [Andere...]" or set from outside
    // the table.
    void SetCustomCaption(const QString& caption) { m_customCaption = caption; }
    const QString& CustomCaption() const { return m_customCaption; }

    TColor Color() const;
    // Selects the colour's named entry, or the custom entry holding it.
    void SetColor(TColor color);

    // What choosing the entry at `index` does (also called by the box's own signal).
    void Choose(int index);

signals:
    void ColorChanged();

private:
    int CustomIndex() const;
    void SetCustomColor(TColor color);

    QString m_customCaption = QStringLiteral("Custom");
    int m_shownIndex = -1;
    bool m_choosing = false;
};
