// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/document/TConfirmReplaceDialog.h"

#include "gui/util/uDialogWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

// Asks about one found occurrence and turns the way the dialog closed into an answer for the
// search. The constructor builds the widgets and fixes the dialog's size. PrepareShow must run
// before each showing: it fills in the question and passes the fixed size to Placement, which
// works out the position from plain numbers alone. The buttons close the dialog with the result
// codes, and ReplaceActionFor translates whatever code comes back.
TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Ersetzen bestätigen"));
    SetFixedDialogBorder(this);

    imgQuestion = new QLabel(this);
    imgQuestion->setObjectName(QStringLiteral("imgQuestion"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    imgQuestion->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    imgQuestion->setAlignment(Qt::AlignTop);
    lblConfirmation = new QLabel(this);
    lblConfirmation->setObjectName(QStringLiteral("lblConfirmation"));
    lblConfirmation->setWordWrap(true);
    lblConfirmation->setMinimumSize(261, 44);
    lblConfirmation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The question quotes the search text, which may look like markup ("<b>"). Plain text shows it
    // literally.
    lblConfirmation->setTextFormat(Qt::PlainText);

    btnReplace = MakeDialogButton(this, QStringLiteral("&Ja"), QStringLiteral("btnReplace"));
    btnReplace->setDefault(true);
    btnSkip = MakeDialogButton(this, QStringLiteral("&Nein"), QStringLiteral("btnSkip"));
    btnCancel = MakeDialogButton(this, QStringLiteral("&Abbrechen"), QStringLiteral("btnCancel"));
    btnReplaceAll =
        MakeDialogButton(this, QStringLiteral("Ja a&lle"), QStringLiteral("btnReplaceAll"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(imgQuestion, 0, 0);
    layout->addWidget(lblConfirmation, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReplace);
    buttons->addWidget(btnSkip);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnReplaceAll);
    layout->addLayout(buttons, 1, 0, 1, 2);
    // A fixed size, at least 328 by 98, is known before the dialog is first shown. PrepareShow
    // relies on that when it passes size() to Placement.
    setFixedSize(sizeHint().expandedTo(QSize(328, 98)));

    connect(btnReplace, &QPushButton::clicked, this, [this] { done(ResultReplace); });
    connect(btnSkip, &QPushButton::clicked, this, [this] { done(ResultSkip); });
    // reject() closes with QDialog::Rejected (0), the same as Esc, so ReplaceActionFor needs no
    // code of its own for it.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { done(ResultReplaceAll); });
}

void TConfirmReplaceDialog::PrepareShow(const QRect& editorRect, int x, int lineTop, int lineBottom,
                                        const QString& searchText)
{
    lblConfirmation->setText(
        QStringLiteral("Dieses Auftreten von \"%1\" ersetzen ?").arg(searchText));
    move(Placement(editorRect, x, lineTop, lineBottom, size()));
}

QPoint TConfirmReplaceDialog::Placement(const QRect& editorRect, int x, int lineTop, int lineBottom,
                                        QSize size)
{
    const int w = size.width();
    const int h = size.height();
    int left = 0;
    if (editorRect.width() <= w) {
        // Half of the excess goes to each side: a dialog 328 wide over an editor 200 wide at 100
        // starts at 100 - 64 = 36.
        left = editorRect.left() - (w - editorRect.width()) / 2;
    } else {
        left = x;
        // Left plus width, because QRect::right() is one pixel less. With an editor from 0 to 800,
        // x 600 and a width of 328, 928 is too far and left becomes 472.
        const int right = editorRect.left() + editorRect.width();
        if (left + w > right)
            left = right - w;
    }
    const int twoThirds = static_cast<int>(std::lround(editorRect.height() * 2 / 3.0));
    // With the editor's top at 0 and a height of 300 the limit is 200. A line from 190 to 210 puts
    // a dialog 98 high at 190 - 98 - 4 = 88; a line ending at exactly 200 still puts it below, at
    // 204.
    const int top = lineBottom > editorRect.top() + twoThirds ? lineTop - h - 4 : lineBottom + 4;
    return {left, top};
}

TSynReplaceAction TConfirmReplaceDialog::ReplaceActionFor(int result)
{
    switch (result) {
    case ResultReplace:
        return raReplace;
    case ResultSkip:
        return raSkip;
    case ResultReplaceAll:
        return raReplaceAll;
    // Takes in QDialog::Rejected and any other code, so an unexpected result replaces nothing.
    default:
        return raCancel;
    }
}
