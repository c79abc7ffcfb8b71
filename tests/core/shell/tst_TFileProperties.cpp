// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/TFileProperties.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Compares the permission and size texts with fixed expected strings. Each _data slot fills a
// table whose rows Qt Test feeds to the slot of the same name. Permissions are set on a real file
// in a temporary folder and read back through QFileInfo, while sizes are passed as plain numbers.
class tst_TFileProperties : public QObject
{
    Q_OBJECT

private slots:
    void PermissionText_data();
    void PermissionText();
    void SizeText_data();
    void SizeText();
};

void tst_TFileProperties::PermissionText_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("text");
    using P = QFileDevice;
    QTest::newRow("script 755") << int(P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup |
                                       P::ExeGroup | P::ReadOther | P::ExeOther)
                                << "-rwxr-xr-x";
    QTest::newRow("private 600") << int(P::ReadOwner | P::WriteOwner) << "-rw-------";
    QTest::newRow("read-only for all 444")
        << int(P::ReadOwner | P::ReadGroup | P::ReadOther) << "-r--r--r--";
}

void tst_TFileProperties::PermissionText()
{
    QFETCH(int, permissions);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("f"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::setPermissions(name, QFileDevice::Permissions(permissions)));
    QCOMPARE(TFileProperties::PermissionText(QFileInfo(name)), text);
    // The folder supplies the 'd' case. Just the first character is compared, since the rest
    // depends on the mode the temporary folder got.
    QCOMPARE(TFileProperties::PermissionText(QFileInfo(dir.path())).at(0), QLatin1Char('d'));
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_TFileProperties::SizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0 Bytes";
    QTest::newRow("one") << qint64(1) << "1 Byte";
    QTest::newRow("thousands with points") << qint64(1234567) << "1.234.567 Bytes";
    // 5000000000 lies above 2^32 (4294967296), so a cut to 32 bits would show 705.032.704 instead.
    QTest::newRow("beyond 4 GiB") << qint64(5000000000LL) << "5.000.000.000 Bytes";
}

void tst_TFileProperties::SizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(TFileProperties::SizeText(bytes), text);
}

QTEST_MAIN(tst_TFileProperties)
#include "tst_TFileProperties.moc"
