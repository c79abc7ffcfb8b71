// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/document/TfrmFileProperties.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Shows a file's properties, in the file manager's own window if it answers and otherwise in a
// modal dialog. ShowFileProperties first sends a D-Bus request through ShowWithFileManager, and
// only when that returns false does it read the properties and run the dialog. The constructor
// builds a form with one label per property through AddRow, and SetData later fills those labels.
QLabel* AddRow(QFormLayout* form, QWidget* parent, const QString& caption, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Selectable text lets the user copy a value such as the folder with the mouse, although a
    // label cannot be edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, label);
    return label;
}
} // namespace

TfrmFileProperties::TfrmFileProperties(QWidget* parent) : TJexDataDialog(parent)
{
    setObjectName(QStringLiteral("frmFileProperties"));
    setWindowTitle(QStringLiteral("Eigenschaften"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* form = new QFormLayout;
    lblName = AddRow(form, this, QStringLiteral("Name:"), QStringLiteral("lblName"));
    lblFolder = AddRow(form, this, QStringLiteral("Ordner:"), QStringLiteral("lblFolder"));
    lblSize = AddRow(form, this, QStringLiteral("Größe:"), QStringLiteral("lblSize"));
    lblCreated = AddRow(form, this, QStringLiteral("Erstellt:"), QStringLiteral("lblCreated"));
    lblModified = AddRow(form, this, QStringLiteral("Geändert:"), QStringLiteral("lblModified"));
    lblLastRead =
        AddRow(form, this, QStringLiteral("Letzter Zugriff:"), QStringLiteral("lblLastRead"));
    lblOwner = AddRow(form, this, QStringLiteral("Besitzer:"), QStringLiteral("lblOwner"));
    lblGroup = AddRow(form, this, QStringLiteral("Gruppe:"), QStringLiteral("lblGroup"));
    lblPermissions =
        AddRow(form, this, QStringLiteral("Rechte:"), QStringLiteral("lblPermissions"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    // OK is the sole button, as nothing here can be changed; Escape and the window's close box
    // still end the dialog through QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TfrmFileProperties::SetData(const TFileProperties& data)
{
    // The copy is what Data() returns; the labels are never read back.
    m_data = data;
    lblName->setText(data.Name);
    lblFolder->setText(data.Folder);
    lblSize->setText(data.Size);
    lblCreated->setText(data.Created);
    lblModified->setText(data.Modified);
    lblLastRead->setText(data.LastRead);
    lblOwner->setText(data.Owner);
    lblGroup->setText(data.Group);
    lblPermissions->setText(data.Permissions);
}

bool TfrmFileProperties::ShowWithFileManager(const QString& fileName, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nobody to ask, so the caller falls back at once instead of
    // waiting for the timeout.
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded);
    call << QStringList{uri} << QString();
    // Blocks the calling thread for at most timeoutMs without handling window events. A missing
    // service, a refusal or a timeout comes back as an error message, which is not a ReplyMessage
    // and so gives false.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void TfrmFileProperties::ShowFileProperties(QWidget* parent, const QString& fileName)
{
    if (ShowWithFileManager(fileName))
        return;
    TfrmFileProperties dialog(parent);
    TFileProperties data = TFileProperties::Of(fileName);
    RunDialog(dialog, data);
}
