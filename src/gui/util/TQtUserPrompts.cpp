// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/util/TQtUserPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPointer>

namespace {
// Answers the program's prompts with Qt's standard dialogs and translates between its own
// constants and Qt's. MessageDlg takes the box from CreateMessageBox, which uses IconOf and
// ButtonRow, runs it, and maps the pressed button back through ModalResultOf. The input, colour
// and font prompts write to the caller's argument only after a confirmation. Each call blocks
// until its dialog is closed, apart from Beep.
QMessageBox::Icon IconOf(TMsgDlgType kind)
{
    switch (kind) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

QList<QMessageBox::StandardButton> ButtonRow(TJexMsgButtons row)
{
    switch (row) {
    case TJexMsgButtons::OK:
        return {QMessageBox::Ok};
    case TJexMsgButtons::OKCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case TJexMsgButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case TJexMsgButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case TJexMsgButtons::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case TJexMsgButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    // A value outside the enumeration still gets an OK button, so the row is never empty and
    // CreateMessageBox can take its first().
    return {QMessageBox::Ok};
}
} // namespace

QWidget* TQtUserPrompts::DialogParent()
{
    // This is null while no window of the application is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> TQtUserPrompts::CreateMessageBox(const QString& message,
                                                              TMsgDlgType kind, int buttons,
                                                              bool withTitle, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(JexMessageDlgCaption(kind, withTitle));
    box->setIcon(IconOf(kind));
    box->setTextFormat(Qt::PlainText);
    QString text = message;
    // The pairs must go first: "a\r\nb\rc" becomes three lines, whereas replacing each "\r" first
    // would put an empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setText(text);
    const QList<QMessageBox::StandardButton> row = ButtonRow(JexMessageDlgButtons(buttons));
    QMessageBox::StandardButtons set;
    for (QMessageBox::StandardButton b : row)
        set |= b;
    box->setStandardButtons(set);
    // The default comes from the list, since the combined flags in `set` no longer know which
    // button was first.
    box->setDefaultButton(row.first());
    return box;
}

int TQtUserPrompts::ModalResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return idOK;
    case QMessageBox::Cancel:
        return idCancel;
    case QMessageBox::Abort:
        return idAbort;
    case QMessageBox::Retry:
        return idRetry;
    case QMessageBox::Ignore:
        return idIgnore;
    case QMessageBox::Yes:
        return idYes;
    case QMessageBox::No:
        return idNo;
    default:
        // NoButton and the standard buttons that ButtonRow does not use count as cancelled.
        return idCancel;
    }
}

int TQtUserPrompts::MessageDlg(const QString& message, TMsgDlgType kind, int buttons,
                               bool withTitle)
{
    std::unique_ptr<QMessageBox> box =
        CreateMessageBox(message, kind, buttons, withTitle, DialogParent());
    // The parent may go away while the box runs; the guard keeps us from deleting twice.
    QPointer<QMessageBox> guard(box.get());
    box->exec();
    if (!guard) {
        // The box was deleted along with its parent, so the unique_ptr has to give up its dangling
        // pointer before it goes out of scope.
        box.release();
        return idCancel;
    }
    QAbstractButton* clicked = box->clickedButton();
    // Without a clicked button the escape button gives the answer, and idCancel when there is none
    // either.
    if (!clicked)
        clicked = box->escapeButton();
    return clicked ? ModalResultOf(box->standardButton(clicked)) : idCancel;
}

bool TQtUserPrompts::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(DialogParent(), caption, prompt, QLineEdit::Normal, value, &ok);
    // `ok` has to decide, not the text: an empty input that was confirmed is a valid answer and
    // replaces `value`.
    if (ok)
        value = text;
    return ok;
}

QStringList TQtUserPrompts::GetOpenFileNames(const QString& caption, const QString& folder,
                                             const QString& filters, QString* selectedFilter)
{
    return QFileDialog::getOpenFileNames(DialogParent(), caption, folder, filters, selectedFilter);
}

QString TQtUserPrompts::GetSaveFileName(const QString& caption, const QString& folder,
                                        const QString& filters, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(DialogParent(), caption, folder, filters, selectedFilter);
}

bool TQtUserPrompts::SelectColor(QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, DialogParent());
    // getColor reports a cancelled dialog by an invalid colour.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool TQtUserPrompts::SelectFont(QFont& font)
{
    bool ok = false;
    // A cancelled getFont returns the font it was given, so only `ok` tells the two cases apart.
    const QFont chosen = QFontDialog::getFont(&ok, font, DialogParent());
    if (ok)
        font = chosen;
    return ok;
}

void TQtUserPrompts::Beep()
{
    QApplication::beep();
}

int TQtUserPrompts::ExecDialog(QDialog& dialog)
{
    // The dialog object outlives exec(), which lets RunDialog read its Data() after it was
    // accepted.
    return dialog.exec();
}
