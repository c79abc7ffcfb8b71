// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TfrmAbout.h"

#include "gui/util/IUserPrompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

namespace {

// Pads "1.5" to "1.5.0.0"; anything that is not one to four numbers gives an empty text.
QString FourPartVersion(const QString& text)
{
    // One number and up to three more, each after a point: "2" and "1.5.0" match, "1.5-beta" and
    // "1.2.3.4.5" do not. The text is trimmed both for the match and for the split, so blanks
    // around it do no harm.
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+){0,3}$"));
    if (!form.match(text.trimmed()).hasMatch())
        return QString();
    QStringList parts = text.trimmed().split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    return parts.join(QLatin1Char('.'));
}

} // namespace

QString TfrmAbout::VersionText()
{
    const QString fromApp = FourPartVersion(QCoreApplication::applicationVersion());
    if (!fromApp.isEmpty())
        return fromApp;
    const QString built = FourPartVersion(QStringLiteral(JEX_VERSION));
    return built.isEmpty() ? QStringLiteral("0.0.0.0") : built;
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // An application without a window icon would leave the label empty, so the style's file icon
    // takes its place.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_FileIcon);
    ProgramIcon->setPixmap(icon.pixmap(48, 48));
    ProgramIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    ProductName = new QLabel(QStringLiteral("Jex Editor"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont bigFont = ProductName->font();
    bigFont.setBold(true);
    bigFont.setPointSizeF(bigFont.pointSizeF() * 1.5);
    ProductName->setFont(bigFont);

    Version = new QLabel(QStringLiteral("Version ") + VersionText(), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Copyright = new QLabel(QStringLiteral("Lizenz: GPL-3.0-or-later"), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));

    Comments = new QLabel(
        QStringLiteral("Dieses Programm ist freie Software. Es wurde erstellt mit Qt %1, "
                       "QScintilla als Editor-Komponente und Hunspell für die "
                       "Rechtschreibprüfung. Vielen Dank an alle, die an diesen "
                       "Projekten mitarbeiten.")
            .arg(QString::fromLatin1(qVersion())),
        this);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // The accept role makes a click emit accepted of the button box, which the connection below
    // turns into closing the dialog.
    OKButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The icon spans the four text rows beside it and the buttons span both columns; the stretch
    // gives extra width to the texts.
    layout->addWidget(ProgramIcon, 0, 0, 4, 1);
    layout->addWidget(ProductName, 0, 1);
    layout->addWidget(Version, 1, 1);
    layout->addWidget(Copyright, 2, 1);
    layout->addWidget(Comments, 3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // The wrapped text adapts its height to its width. The minimum must be set before adjustSize
    // takes the dialog's size from the layout.
    Comments->setMinimumWidth(300);

    // The size has to be settled first, because the frame to be centred is built from size(). The
    // centre is that of the primary screen's available area, not of the parent; without a screen
    // the position is left as it is.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmAbout::ShowAbout(QWidget* parent)
{
    // The dialog lives on the stack and is gone when this method returns, so no pointer to it may
    // be kept after ExecDialog.
    TfrmAbout dialog(parent);
    UserPrompts().ExecDialog(dialog);
}
