// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// The single-instance hand-over between two starts of the program.
//
// A lock file decides which process is the primary one of an instance group; the primary
// listens on a local socket that only the same user may connect to. A later start finds the
// lock taken and sends its argument list, its working directory and its activation token to
// the primary, which raises ArgumentsReceived on the thread that owns this object.
//
// Typical start:
//     TJexInstance instance(TJexInstance::DefaultKey());
//     if (!instance.TryBecomePrimary() && instance.SendToPrimary(arguments))
//         return 0; // the primary has the arguments
//     connect(&instance, &TJexInstance::ArgumentsReceived, ...);
//
// Wire format (all numbers big-endian): magic, protocol version (quint16), payload length
// (quint32), then the payload: token, working directory, argument count (quint32) and the
// arguments, each string as QDataStream writes a QString. The primary answers one byte.
class TJexInstance : public QObject
{
    Q_OBJECT

public:
    // Largest payload and argument count the primary accepts; larger messages are dropped.
    static constexpr qint64 MaxPayloadBytes = 1024 * 1024;
    static constexpr quint32 MaxArguments = 10000;

    // `key` names the instance group; it is reduced to characters that are safe in a file
    // name. The lock and socket files live in $XDG_RUNTIME_DIR, else the temporary folder.
    explicit TJexInstance(const QString& key, QObject* parent = nullptr);
    ~TJexInstance() override;

    // The group of the current user on the current display. When JEXEDITOR_HOME is set, a
    // hash of it joins the key, so that separate application folders (and tests) never meet.
    static QString DefaultKey();

    // The OneInstance value of section Main of the settings file; false when the file or the
    // value cannot be read.
    static bool IsOnlyOneInstanceAllowed(const QString& settingsFile);

    // The arguments that name existing files, in order, each with one leading and one trailing
    // double quote removed. Relative names are taken relative to `workingDirectory` when it is
    // not empty (the sender's folder, not ours) and returned as absolute paths.
    static QStringList FilesToOpen(const QStringList& arguments,
                                   const QString& workingDirectory = QString());

    // True when this process now holds the group's lock (a lock left by a dead process is
    // taken over) and listens for hand-overs. Also true when the lock cannot be created at
    // all: then nobody can be primary, and every start goes on alone (see ErrorString()).
    // False when another live process holds the lock.
    bool TryBecomePrimary();
    bool IsPrimary() const { return m_isPrimary; }
    bool IsListening() const;

    // Sends the arguments (unchanged, in order), this process's working directory and
    // $XDG_ACTIVATION_TOKEN (else $DESKTOP_STARTUP_ID) to the primary. Retries the connection
    // while the primary may still be starting; true once the primary has confirmed that it
    // took the message within `timeoutMs`. Blocks the calling thread.
    bool SendToPrimary(const QStringList& arguments, int timeoutMs = 5000);

    // How long the primary waits for a started message to arrive completely.
    void SetReceiveTimeout(int ms) { m_receiveTimeoutMs = ms; }

    const QString& LockFileName() const { return m_lockFileName; }
    const QString& SocketName() const { return m_socketName; }
    // Why the last TryBecomePrimary or SendToPrimary did not fully succeed; else empty.
    const QString& ErrorString() const { return m_errorString; }

signals:
    // One complete, well-formed message from a later start.
    void ArgumentsReceived(const QStringList& arguments, const QString& activationToken,
                           const QString& workingDirectory);

private:
    void OnNewConnection();

    QString m_socketName;
    QString m_lockFileName;
    QString m_errorString;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_isPrimary = false;
    int m_receiveTimeoutMs = 5000;
};
