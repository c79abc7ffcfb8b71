// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/TJexInstance.h"

#include "core/settings/TIniFile.h"
#include "core/util/uJexTools.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <exception>
#include <memory>

namespace {

constexpr quint32 Magic = 0x4A455849; // "JEXI"
constexpr quint16 ProtocolVersion = 1;
constexpr int HeaderBytes = 4 + 2 + 4;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
constexpr char AckByte = 0x06;
// Lock files younger than this may still be in the middle of being written by their owner.
constexpr qint64 FreshLockMs = 2000;
// Unix socket paths are short (108 bytes including the temporary name Qt binds first).
constexpr int MaxKeyLength = 48;

QString SanitizedKey(const QString& key)
{
    QString out;
    out.reserve(key.size());
    for (QChar c : key) {
        const bool safe = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                          (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
        out += safe ? c : QChar(u'_');
    }
    if (out.isEmpty() || out.startsWith(u'.'))
        out.prepend(QStringLiteral("jex"));
    if (out.size() > MaxKeyLength) {
        const QByteArray hash =
            QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        out = out.left(MaxKeyLength - 13) + u'-' + QString::fromLatin1(hash);
    }
    return out;
}

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QFileInfo info(runtime);
        if (info.isDir() && info.isWritable())
            return QDir::cleanPath(runtime);
    }
    return QDir::tempPath();
}

QByteArray EncodeMessage(const QString& token, const QString& workingDirectory,
                         const QStringList& arguments)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << token << workingDirectory << quint32(arguments.size());
        for (const QString& argument : arguments)
            out << argument;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << ProtocolVersion << quint32(payload.size());
    message += payload;
    return message;
}

// Reads one string as QDataStream writes a QString, refusing lengths beyond what is left, so
// that a forged length cannot make us allocate more than the capped message.
bool ReadString(QDataStream& in, QString& text)
{
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    if (bytes == 0xFFFFFFFFu) {
        text.clear();
        return true;
    }
    if (bytes % 2 != 0 || bytes > quint64(in.device()->bytesAvailable()))
        return false;
    QByteArray raw(qsizetype(bytes), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(bytes)) != int(bytes))
        return false;
    text.resize(qsizetype(bytes / 2));
    const auto* src = reinterpret_cast<const uchar*>(raw.constData());
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t((src[2 * i] << 8) | src[2 * i + 1]));
    return true;
}

bool DecodePayload(const QByteArray& payload, QStringList& arguments, QString& token,
                   QString& workingDirectory)
{
    QDataStream in(payload);
    in.setVersion(StreamVersion);
    quint32 count = 0;
    if (!ReadString(in, token) || !ReadString(in, workingDirectory))
        return false;
    in >> count;
    // Every string takes at least its four length bytes.
    if (in.status() != QDataStream::Ok || count > TJexInstance::MaxArguments ||
        quint64(count) * 4 > quint64(in.device()->bytesAvailable()))
        return false;
    arguments.clear();
    arguments.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        if (!ReadString(in, argument))
            return false;
        arguments.append(argument);
    }
    return in.atEnd();
}

// What the primary knows about one connection while its message arrives.
struct TIncoming
{
    QByteArray Buffer;
    qint64 Expected = -1; // whole message size, once the header is read
    bool Done = false;
};

} // namespace

TJexInstance::TJexInstance(const QString& key, QObject* parent) : QObject(parent)
{
    const QString base = RuntimeFolder() + u'/' + SanitizedKey(key);
    m_socketName = base + QStringLiteral(".sock");
    m_lockFileName = base + QStringLiteral(".lock");
}

TJexInstance::~TJexInstance()
{
    // Stop listening before the lock goes, so that the next primary never meets our socket.
    if (m_server)
        m_server->close();
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}

QString TJexInstance::DefaultKey()
{
    QString key = QStringLiteral("jexeditor-%1").arg(::getuid());
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    if (!wayland.isEmpty())
        key += QStringLiteral("-w") + wayland;
    if (!x11.isEmpty())
        key += QStringLiteral("-x") + x11;
    const QString home = qEnvironmentVariable("JEXEDITOR_HOME");
    if (!home.isEmpty()) {
        const QString path = QDir::cleanPath(QDir(home).absolutePath());
        key +=
            u'-' +
            QString::fromLatin1(
                QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    }
    return key;
}

bool TJexInstance::IsOnlyOneInstanceAllowed(const QString& settingsFile)
{
    try {
        const QFileInfo info(settingsFile);
        if (!info.isFile())
            return false;
        TIniFile ini(settingsFile);
        if (!ini.ReadError().isEmpty())
            return false;
        return ini.ReadBool(QStringLiteral("Main"), QStringLiteral("OneInstance"), false);
    } catch (const std::exception&) {
        return false;
    }
}

QStringList TJexInstance::FilesToOpen(const QStringList& arguments, const QString& workingDirectory)
{
    QStringList files;
    for (const QString& argument : arguments) {
        QString name = WithoutQuotes(argument);
        if (name.isEmpty())
            continue;
        if (!workingDirectory.isEmpty() && QDir::isRelativePath(name))
            name = QDir(workingDirectory).absoluteFilePath(name);
        if (QFileInfo(name).isFile())
            files.append(name);
    }
    return files;
}

bool TJexInstance::TryBecomePrimary()
{
    m_errorString.clear();
    if (m_isPrimary)
        return true;
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_lockFileName);
        // Staleness by owner only: the lock is held for as long as the primary lives.
        m_lock->setStaleLockTime(0);
    }

    bool locked = m_lock->tryLock(0);
    if (!locked && m_lock->error() == QLockFile::LockFailedError) {
        // Qt already takes over a lock whose owner process is gone. A lock it cannot judge
        // (unreadable contents, written under another host name) is removed only when no live
        // process holds its native lock any more, which removeStaleLockFile checks.
        qint64 pid = 0;
        QString host, app;
        const QFileInfo info(m_lockFileName);
        const bool old = info.lastModified().msecsTo(QDateTime::currentDateTime()) > FreshLockMs;
        const bool unjudged = !m_lock->getLockInfo(&pid, &host, &app) ||
                              (!host.isEmpty() && host != QSysInfo::machineHostName());
        if (old && unjudged && m_lock->removeStaleLockFile())
            locked = m_lock->tryLock(0);
    }
    if (!locked) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return false;
        // Nobody can hold this lock; every start goes on alone rather than not at all.
        m_errorString =
            QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden.").arg(m_lockFileName);
        return true;
    }

    m_isPrimary = true;
    // A socket file left by a crashed primary would make listen() fail.
    QLocalServer::removeServer(m_socketName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &TJexInstance::OnNewConnection);
    if (!m_server->listen(m_socketName))
        m_errorString = m_server->errorString();
    return true;
}

bool TJexInstance::IsListening() const
{
    return m_server && m_server->isListening();
}

bool TJexInstance::SendToPrimary(const QStringList& arguments, int timeoutMs)
{
    m_errorString.clear();
    QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    const QByteArray message = EncodeMessage(token, QDir::currentPath(), arguments);
    if (message.size() - HeaderBytes > MaxPayloadBytes) {
        m_errorString = QStringLiteral("Die Argumentliste ist zu lang.");
        return false;
    }

    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The primary may hold the lock but not listen yet: it is still starting.
    for (;;) {
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 0))))
            break;
        if (deadline.hasExpired()) {
            m_errorString = socket.errorString();
            return false;
        }
        socket.abort();
        QThread::msleep(50);
    }

    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 0)))) {
            m_errorString = socket.errorString();
            return false;
        }
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 0)))) {
            m_errorString = socket.errorString();
            return false;
        }
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == AckByte;
}

void TJexInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto state = std::make_shared<TIncoming>();
        // Bounds what a fast sender can pile up in memory before the header is judged.
        socket->setReadBufferSize(64 * 1024);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto onReadyRead = [this, socket, state]() {
            if (state->Done) {
                socket->readAll();
                return;
            }
            const auto drop = [socket, state]() {
                state->Done = true;
                socket->abort();
                socket->deleteLater();
            };

            state->Buffer += socket->readAll();
            if (state->Expected < 0 && state->Buffer.size() >= HeaderBytes) {
                QDataStream header(state->Buffer.left(HeaderBytes));
                header.setVersion(StreamVersion);
                quint32 magic = 0, length = 0;
                quint16 version = 0;
                header >> magic >> version >> length;
                if (magic != Magic || version != ProtocolVersion || length > MaxPayloadBytes)
                    return drop();
                state->Expected = HeaderBytes + qint64(length);
            }
            if (state->Expected < 0 || state->Buffer.size() < state->Expected)
                return;
            // One connection carries one message; anything after it is not ours.
            if (state->Buffer.size() > state->Expected)
                return drop();

            QStringList arguments;
            QString token, workingDirectory;
            if (!DecodePayload(state->Buffer.mid(HeaderBytes), arguments, token, workingDirectory))
                return drop();
            state->Done = true;
            state->Buffer.clear();
            socket->write(&AckByte, 1);
            socket->flush();
            socket->disconnectFromServer();
            emit ArgumentsReceived(arguments, token, workingDirectory);
        };
        connect(socket, &QLocalSocket::readyRead, this, onReadyRead);
        // A client that connects and then stalls must not hold its connection for ever.
        QTimer::singleShot(m_receiveTimeoutMs, socket, [socket, state]() {
            if (state->Done)
                return;
            state->Done = true;
            socket->abort();
            socket->deleteLater();
        });
        // Bytes may have arrived before the connection was handed to us.
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, socket, onReadyRead);
    }
}
