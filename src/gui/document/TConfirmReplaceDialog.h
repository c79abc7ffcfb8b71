// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/uSynEditSearchReplace.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;

// "Ersetzen bestätigen": asks whether to replace one occurrence, placed beside it so that the
// occurrence stays visible. "&Ja", "&Nein" and "Ja a&lle" close with their results; every
// other way out (Esc, the close box, "&Abbrechen") counts as cancel.
class TConfirmReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultReplace = 10;
    static constexpr int ResultSkip = 11;
    static constexpr int ResultReplaceAll = 12;

    explicit TConfirmReplaceDialog(QWidget* parent = nullptr);

    // Sets the question for `searchText` and moves the dialog beside the occurrence. All in
    // screen pixels: the document window's client rectangle, the occurrence's left edge and
    // the top and bottom of its line.
    void PrepareShow(const QRect& editorRect, int x, int lineTop, int lineBottom,
                     const QString& searchText);
    // Where a dialog of `size` goes: centred on an editor no wider than itself, else at x
    // (kept inside the editor's right edge); above the line when the line's bottom lies in
    // the editor's lowest third, else below it; 4 pixels away from the line.
    static QPoint Placement(const QRect& editorRect, int x, int lineTop, int lineBottom,
                            QSize size);
    // The answer a dialog result stands for.
    static TSynReplaceAction ReplaceActionFor(int result);

    QLabel* imgQuestion = nullptr;
    QLabel* lblConfirmation = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnSkip = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnReplaceAll = nullptr;
};
