// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/document/TfrmFileProperties.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kUnknown = QStringLiteral("unbekannt");

TfrmFileProperties::TShowHook& ShowHook()
{
    static TfrmFileProperties::TShowHook hook;
    return hook;
}

QLabel* AddRow(QFormLayout* form, QWidget* parent, const QString& caption, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, label);
    return label;
}

} // namespace

QString TfrmFileProperties::PermissionText(const QFileInfo& info)
{
    const QFileDevice::Permissions p = info.permissions();
    QString text;
    text += info.isSymLink() ? QLatin1Char('l')
            : info.isDir()   ? QLatin1Char('d')
                             : QLatin1Char('-');
    const QFileDevice::Permission bits[9] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    const char letters[3] = {'r', 'w', 'x'};
    for (int i = 0; i < 9; ++i)
        text += (p & bits[i]) ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    return text;
}

QString TfrmFileProperties::SizeText(qint64 bytes)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(bytes) +
           (bytes == 1 ? QStringLiteral(" Byte") : QStringLiteral(" Bytes"));
}

QString TfrmFileProperties::DateText(const QDateTime& time)
{
    if (!time.isValid())
        return kUnknown;
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

TfrmFileProperties::TfrmFileProperties(const QString& fileName, QWidget* parent) : QDialog(parent)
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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const QFileInfo info(fileName);
    lblName->setText(info.fileName());
    lblFolder->setText(QDir::toNativeSeparators(info.absolutePath()));
    if (!info.exists()) {
        lblSize->setText(QStringLiteral("Die Datei ist nicht vorhanden."));
        for (QLabel* label :
             {lblCreated, lblModified, lblLastRead, lblOwner, lblGroup, lblPermissions})
            label->setText(kUnknown);
        return;
    }
    lblSize->setText(SizeText(info.size()));
    lblCreated->setText(DateText(info.birthTime()));
    lblModified->setText(DateText(info.lastModified()));
    lblLastRead->setText(DateText(info.lastRead()));
    lblOwner->setText(info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner());
    lblGroup->setText(info.group().isEmpty() ? QString::number(info.groupId()) : info.group());
    lblPermissions->setText(PermissionText(info));
}

TfrmFileProperties* TfrmFileProperties::CreateDialog(QWidget* parent, const QString& fileName)
{
    return new TfrmFileProperties(fileName, parent);
}

bool TfrmFileProperties::ShowWithFileManager(const QString& fileName, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded);
    call << QStringList{uri} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void TfrmFileProperties::SetShowHook(TShowHook hook)
{
    ShowHook() = std::move(hook);
}

void TfrmFileProperties::ShowFileProperties(QWidget* parent, const QString& fileName)
{
    if (ShowHook()) {
        TfrmFileProperties dialog(fileName, parent);
        ShowHook()(&dialog);
        return;
    }
    if (ShowWithFileManager(fileName))
        return;
    TfrmFileProperties dialog(fileName, parent);
    dialog.exec();
}
