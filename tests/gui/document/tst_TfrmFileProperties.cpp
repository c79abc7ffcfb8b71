// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/document/TfrmFileProperties.h"
#include "util/TScriptedPrompts.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks the file properties dialog with real files in temporary folders. TFileProperties::Of()
// collects the data for a name, SetData() puts it into the labels, and the tests read those
// labels. The last test goes through ShowFileProperties() instead, with scripted prompts that
// answer the dialog.
class tst_TfrmFileProperties : public QObject
{
    Q_OBJECT

private slots:
    void ShowsTheFileInGerman();
    void MissingFileSaysSo();
    void ShowGoesThroughThePrompts();
};

void tst_TfrmFileProperties::ShowsTheFileInGerman()
{
    QTemporaryDir dir;
    // The ampersand and the spaces must reach the label unchanged.
    const QString name = dir.filePath(QStringLiteral("Tom & Jerry.txt"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1234 bytes appear as "1.234 Bytes", with the German thousands separator.
        file.write(QByteArray(1234, 'x'));
    }
    // Sets the rights explicitly, so the expected "-rw-r--r--" does not depend on the defaults of
    // the account running the test.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QDateTime modified(QDate(2024, 2, 29), QTime(13, 5, 9));
    {
        // The time can only be set on an open file. This comes after the writing, which would
        // change the time again, and needs the owner's write right kept above.
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    auto dialog = std::make_unique<TfrmFileProperties>();
    dialog->SetData(TFileProperties::Of(name));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Eigenschaften"));
    QCOMPARE(dialog->lblName->text(), QStringLiteral("Tom & Jerry.txt"));
    QCOMPARE(dialog->lblFolder->text(), QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(dialog->lblSize->text(), QStringLiteral("1.234 Bytes"));
    QCOMPARE(dialog->lblModified->text(), QStringLiteral("29.02.2024 13:05:09"));
    // The times of creation and last reading depend on the file system, so the test only asks for
    // some text.
    QVERIFY(!dialog->lblCreated->text().isEmpty());
    QVERIFY(!dialog->lblLastRead->text().isEmpty());
    QCOMPARE(dialog->lblOwner->text(), QFileInfo(name).owner());
    QCOMPARE(dialog->lblGroup->text(), QFileInfo(name).group());
    QCOMPARE(dialog->lblPermissions->text(), QStringLiteral("-rw-r--r--"));

    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
    QVERIFY(ok);
    dialog->show();
    ok->click();
    // The dialog was only shown, without a modal loop, so the result comes from the click alone.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void tst_TfrmFileProperties::MissingFileSaysSo()
{
    QTemporaryDir dir;
    TfrmFileProperties dialog;
    // The file is never created. Its name is still shown, and the size label carries the message.
    dialog.SetData(TFileProperties::Of(dir.filePath(QStringLiteral("gone.txt"))));
    QCOMPARE(dialog.lblName->text(), QStringLiteral("gone.txt"));
    QCOMPARE(dialog.lblSize->text(), QStringLiteral("Die Datei ist nicht vorhanden."));
    QCOMPARE(dialog.lblPermissions->text(), QStringLiteral("unbekannt"));
}

void tst_TfrmFileProperties::ShowGoesThroughThePrompts()
{
    // Without a file manager on the session bus the program's own dialog is shown, through
    // the prompts, which answer it like a message box.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.txt"));
    TScriptedPrompts prompts;
    TScriptedPrompts::TInstall install(prompts);
    QStringList shown;
    // The label is read inside the answer, while the dialog is still there. The returned number is
    // the dialog's result.
    prompts.DialogAnswers << [&shown](QDialog& dialog) {
        shown << static_cast<TfrmFileProperties&>(dialog).lblName->text();
        return int(QDialog::Accepted);
    };
    TfrmFileProperties::ShowFileProperties(nullptr, name);
    QCOMPARE(shown, QStringList{"a.txt"});
    QCOMPARE(prompts.Asked().size(), 1);
    QCOMPARE(prompts.Asked().first().Caption, QStringLiteral("Eigenschaften"));
}

QTEST_MAIN(tst_TfrmFileProperties)
#include "tst_TfrmFileProperties.moc"
