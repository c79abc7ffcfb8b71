// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexInstance.h"

#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One hand-over as the primary signalled it. Record fills it from a brace list, so the order of
// the fields must stay arguments, token, working directory; swapping the two strings would still
// compile.
struct TReceived
{
    QStringList Arguments;
    QString Token;
    QString WorkingDirectory;
};

// Header of a hand-over message: magic "JEXI", protocol version, payload length.
QByteArray Header(quint32 magic, quint16 version, quint32 length)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, so the magic goes out as the bytes 4A
    // 45 58 49, followed by two bytes of version and four of length: ten bytes in all.
    out << magic << version << length;
    return bytes;
}

// The count is passed apart from the strings, so that a case can announce a number that does not
// match what follows, such as 3 with a single string.
QByteArray Payload(const QStringList& strings, quint32 count)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the encoding of the strings the same whichever Qt release runs
    // the test.
    out.setVersion(QDataStream::Qt_6_0);
    // A null QString is written as the length FFFFFFFF without data, so a payload without
    // arguments has 4 + 4 + 4 = 12 bytes.
    out << QString() << QString() << count;
    for (const QString& s : strings)
        out << s;
    return bytes;
}

// Puts a correct header before the payload, so that a message built here can only be refused for
// what its payload holds. Bytes appended to the result lie outside the announced length.
QByteArray Message(const QByteArray& payload)
{
    return Header(0x4A455849, 1, quint32(payload.size())) + payload;
}

} // namespace

// Each test of the hand-over makes a TJexInstance under a fresh key and reaches it from outside,
// either with the helper program through RunClient or with a bare QLocalSocket that sends handmade
// bytes. Record copies what the primary signals into a vector, which the tests poll because
// delivery needs the event loop of this process. The helper is expected to exit with 0 when a
// primary took its arguments and with 3 when none was left.
class tst_TJexInstance : public QObject
{
    Q_OBJECT

private:
    // The process id keeps test programs running side by side apart, the counter the tests within
    // one run: process 4711 gets tst-4711-1, then tst-4711-2. A repeated key could meet the lock
    // of another test.
    QString NewKey()
    {
        return QStringLiteral("tst-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_keys);
    }

    // Runs the helper program as a later start of group `key`; returns its exit code.
    int RunClient(const QString& key, const QStringList& arguments,
                  const QString& workingDirectory = QString(), const QString& token = QString())
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JEX_INSTANCE_KEY"), key);
        // Tokens inherited from the desktop session are taken out, so the helper sees the one
        // given here or none. The rows without a token rely on that.
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (token.isEmpty())
            env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        else
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
        process.setProcessEnvironment(env);
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(QStringLiteral(JEX_INSTANCE_CLIENT), arguments);
        // Negative results stand for failures of the run itself: -1 not started, -2 crashed, -3
        // still running after 20 seconds.
        if (!process.waitForStarted(10000))
            return -1;
        // The primary lives in this process: keep its event loop turning meanwhile.
        const QDeadlineTimer deadline(20000);
        // QProcess::waitForFinished would not do here: it blocks this thread, so the primary could
        // not answer the helper that is being waited for.
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(10);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            return -3;
        }
        if (const QByteArray err = process.readAllStandardError(); !err.isEmpty())
            qWarning("client: %s", err.constData());
        // The exit code means something only after a normal exit, so a crash is sorted out first.
        if (process.exitStatus() != QProcess::NormalExit)
            return -2;
        return process.exitCode();
    }

    // Connects the primary's signal to `received`, one entry per message.
    static void Record(TJexInstance& primary, std::vector<TReceived>& received)
    {
        // The vector is captured by reference, so it must exist for as long as messages can
        // arrive.
        QObject::connect(&primary, &TJexInstance::ArgumentsReceived,
                         [&received](const QStringList& arguments, const QString& token,
                                     const QString& workingDirectory) {
                             received.push_back({arguments, token, workingDirectory});
                         });
    }

    int m_keys = 0;

private slots:
    void handsOverArgumentsUnchanged_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("token");
        QTest::newRow("two files, one with blanks, in order")
            << QStringList{QStringLiteral("/tmp/zweite datei.txt"), QStringLiteral("/tmp/a.txt")}
            << QStringLiteral("token-42");
        QTest::newRow("no arguments: only raise the primary") << QStringList{} << QString();
        QTest::newRow("quotes, newline, empty, switch, non-ASCII")
            << QStringList{QStringLiteral("\"C:\\x y\""), QStringLiteral("zwei\nZeilen"), QString(),
                           QStringLiteral("-EMBEDDING"), QStringLiteral("Grüße €.txt")}
            << QString();
        // In the encoding of Payload these names take about 328,000 bytes: a four-digit one has 31
        // characters, which is 62 bytes plus 4 for its length.
        QStringList many;
        for (int i = 0; i < 5000; ++i)
            many << QStringLiteral("/ein/langer/Pfad/Datei %1.txt").arg(i);
        QTest::newRow("5000 arguments, more than one read") << many << QString();
    }

    void handsOverArgumentsUnchanged()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, token);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString key = NewKey();
        TJexInstance primary(key);
        // The primary must hold the lock and listen before the helper starts; otherwise the helper
        // would find no primary and not return 0.
        QVERIFY(primary.TryBecomePrimary());
        QVERIFY2(primary.IsListening(), qPrintable(primary.ErrorString()));
        std::vector<TReceived> received;
        Record(primary, received);

        QCOMPARE(RunClient(key, arguments, folder.path(), token), 0);
        // The helper may have exited before the signal is delivered here, hence the polling.
        QTRY_COMPARE(received.size(), size_t(1));
        // QString treats null and empty as equal, so the empty argument in the data compares equal
        // in whichever form it arrives.
        QCOMPARE(received[0].Arguments, arguments);
        QCOMPARE(received[0].Token, token);
        // Both sides are resolved first, since the temporary folder may be reached through a
        // symbolic link and the helper may report the real path.
        QCOMPARE(QFileInfo(received[0].WorkingDirectory).canonicalFilePath(),
                 QFileInfo(folder.path()).canonicalFilePath());

        // A second hand-over to the same primary works just as well.
        QCOMPARE(RunClient(key, {QStringLiteral("x")}), 0);
        QTRY_COMPARE(received.size(), size_t(2));
        QCOMPARE(received[1].Arguments, QStringList{QStringLiteral("x")});
    }

    void newStartBecomesPrimaryOnceThePrimaryIsGone()
    {
        const QString key = NewKey();
        {
            TJexInstance primary(key);
            QVERIFY(primary.TryBecomePrimary());
            QVERIFY(primary.IsPrimary());
        }
        // The end of the inner block destroyed the primary, which must have removed its lock file.
        // The temporary object only works out the file name for the same key; it does not try to
        // become primary.
        QVERIFY(!QFile::exists(TJexInstance(key).LockFileName()));
        QCOMPARE(RunClient(key, {QStringLiteral("a.txt")}), 3);
    }

    void lockOfAKilledPrimaryDoesNotBlock()
    {
        const QString key = NewKey();
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JEX_INSTANCE_KEY"), key);
        env.insert(QStringLiteral("JEX_INSTANCE_MODE"), QStringLiteral("hold"));
        holder.setProcessEnvironment(env);
        holder.start(QStringLiteral(JEX_INSTANCE_CLIENT), QStringList{});
        // The helper prints its line once it is primary. Going on earlier could let `blocked` take
        // the lock first.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("primary"));

        TJexInstance blocked(key);
        QVERIFY(!blocked.TryBecomePrimary());

        // A lock whose owner cannot be read from it (written half, or on another host name)
        // still holds while its owner lives, and no longer once it is dead.
        {
            QFile lock(blocked.LockFileName());
            QVERIFY(lock.open(QIODevice::ReadWrite | QIODevice::Truncate));
            lock.write("unlesbar");
            lock.flush();
            // Setting the time back by a minute keeps the file from looking freshly written when
            // the next attempt judges it.
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(!blocked.TryBecomePrimary());

        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        // A killed process runs no destructors, so lock and socket file stay behind. Without these
        // two checks the takeover below could succeed merely because nothing was in its way.
        QVERIFY(QFile::exists(blocked.LockFileName()));
        QVERIFY(QFile::exists(blocked.SocketName()));

        TJexInstance primary(key);
        QVERIFY(primary.TryBecomePrimary());
        QVERIFY2(primary.IsListening(), qPrintable(primary.ErrorString()));
        std::vector<TReceived> received;
        Record(primary, received);
        QCOMPARE(RunClient(key, {QStringLiteral("b.txt")}), 0);
        QTRY_COMPARE(received.size(), size_t(1));
        QCOMPARE(received[0].Arguments, QStringList{QStringLiteral("b.txt")});
    }

    void dropsMalformedInputAndKeepsServing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noise(4096, '\0');
        // A fixed formula gives the same bytes in every run. They begin 13, 151, 38, 176, which is
        // not the magic.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise;
        // Eight bytes are announced and eight follow, so only the magic is wrong.
        QTest::newRow("wrong magic") << Header(0x12345678, 1, 8) + QByteArray(8, 'x');
        QTest::newRow("unknown version") << Header(0x4A455849, 99, 0);
        // Over two billion bytes are announced and none follow: the primary has to refuse on the
        // header alone instead of waiting for them.
        QTest::newRow("payload length beyond the cap") << Header(0x4A455849, 1, 0x7FFFFFFF);
        QTest::newRow("argument count beyond the cap") << Message(Payload({}, 0xFFFFFFF0u));
        QTest::newRow("more arguments announced than sent")
            << Message(Payload({QStringLiteral("a")}, 3));
        // The length says 7FFFFFF0 bytes while only four remain.
        QTest::newRow("string longer than the message")
            << Message(Payload({}, 1) + QByteArray::fromHex("7FFFFFF000000000"));
        // The three announced bytes are all there, but a string consists of two-byte units, so 3
        // cannot be a length.
        QTest::newRow("odd string length")
            << Message(Payload({}, 1) + QByteArray::fromHex("00000003414243"));
        QTest::newRow("bytes after the message")
            << Message(Payload({QStringLiteral("a")}, 1)) + "trailing";
    }

    void dropsMalformedInputAndKeepsServing()
    {
        QFETCH(QByteArray, bytes);
        const QString key = NewKey();
        TJexInstance primary(key);
        QVERIFY(primary.TryBecomePrimary());
        std::vector<TReceived> received;
        Record(primary, received);

        QLocalSocket socket;
        socket.connectToServer(primary.SocketName());
        QTRY_COMPARE(socket.state(), QLocalSocket::ConnectedState);
        socket.write(bytes);
        // The test does not close the socket itself, so reaching this state means that the primary
        // hung up.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 10000);
        QVERIFY(!socket.bytesAvailable()); // no acknowledgement
        QVERIFY(received.empty());

        // The refused connection must not have harmed the primary: an ordinary start is still
        // served.
        QCOMPARE(RunClient(key, {QStringLiteral("gut.txt")}), 0);
        QTRY_COMPARE(received.size(), size_t(1));
        QCOMPARE(received[0].Arguments, QStringList{QStringLiteral("gut.txt")});
    }

    void dropsAClientThatSendsNothing()
    {
        TJexInstance primary(NewKey());
        // Shortens the wait to 200 ms, far below the 5 seconds granted to the checks further down.
        primary.SetReceiveTimeout(200);
        QVERIFY(primary.TryBecomePrimary());
        QLocalSocket silent, halfway;
        silent.connectToServer(primary.SocketName());
        halfway.connectToServer(primary.SocketName());
        QTRY_COMPARE(halfway.state(), QLocalSocket::ConnectedState);
        // A header that promises 100 bytes and then stops must not keep the connection open
        // either.
        halfway.write(Header(0x4A455849, 1, 100));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(halfway.state(), QLocalSocket::UnconnectedState, 5000);
    }

    void sendFailsWithoutPrimary()
    {
        // Nobody listens under this fresh key, so sending has to give up and leave a reason in
        // ErrorString.
        TJexInstance lonely(NewKey());
        QVERIFY(!lonely.SendToPrimary({QStringLiteral("a")}, 200));
        QVERIFY(!lonely.ErrorString().isEmpty());
    }

    void keySanitisedIntoOneFileName()
    {
        TJexInstance instance(QStringLiteral("../a/b:c d") + QString(200, u'x'));
        const QFileInfo lock(instance.LockFileName());
        // The key contains "../" and further slashes. One that survived would move the lock into
        // another folder, away from the socket.
        QVERIFY(!lock.fileName().contains(u'/'));
        QCOMPARE(lock.absolutePath(), QFileInfo(instance.SocketName()).absolutePath());
        QVERIFY(lock.fileName().size() < 64);
        QVERIFY(TJexInstance::DefaultKey().startsWith(QStringLiteral("jexeditor-")));
    }

    void isOnlyOneInstanceAllowed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("set") << QByteArray("[Main]\nOneInstance=1\n") << true;
        QTest::newRow("cleared") << QByteArray("[Main]\nOneInstance=0\n") << false;
        QTest::newRow("missing key") << QByteArray("[Main]\nOther=1\n") << false;
        QTest::newRow("other section") << QByteArray("[Editor]\nOneInstance=1\n") << false;
        QTest::newRow("not a number") << QByteArray("[Main]\nOneInstance=ja\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }

    void isOnlyOneInstanceAllowed()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("jexeditor.ini"));
        // The null array marks the row without a file; an empty but existing file would be a
        // different case.
        if (!content.isNull()) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(TJexInstance::IsOnlyOneInstanceAllowed(name), expected);
        // A folder where the file should be is a failure to read, not a crash.
        QVERIFY(!TJexInstance::IsOnlyOneInstanceAllowed(folder.path()));
    }

    void filesToOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("relativeToSender");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("existing files in order")
            << QStringList{"@/b.txt", "@/mit blank.txt"} << false
            << QStringList{"@/b.txt", "@/mit blank.txt"};
        QTest::newRow("quotes removed") << QStringList{"\"@/mit blank.txt\"", "\"@/b.txt"} << false
                                        << QStringList{"@/mit blank.txt", "@/b.txt"};
        // "@" alone becomes the temporary folder, which exists but is no file.
        QTest::newRow("missing files, folders, switches and empty skipped")
            << QStringList{"@/fehlt.txt", "@", "-EMBEDDING", "/REGSERVER", "", "\"\"", "@/b.txt"}
            << false << QStringList{"@/b.txt"};
        QTest::newRow("relative names from the sender's folder")
            << QStringList{"b.txt", "\"mit blank.txt\"", "fehlt.txt"} << true
            << QStringList{"@/b.txt", "@/mit blank.txt"};
    }

    void filesToOpen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, relativeToSender);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        for (const char* name : {"b.txt", "mit blank.txt"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // "@" stands for the temporary folder, whose path is not yet known when the rows are
        // built. QFETCH hands out copies, so they may be changed in place.
        for (QString& argument : arguments)
            argument.replace(u'@', folder.path());
        for (QString& name : expected)
            name.replace(u'@', folder.path());
        QCOMPARE(TJexInstance::FilesToOpen(arguments, relativeToSender ? folder.path() : QString()),
                 expected);
    }
};

// Sockets and processes need only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_TJexInstance)
#include "tst_TJexInstance.moc"
