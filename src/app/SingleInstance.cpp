#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "zac.app.instance")

constexpr char activateMessage[] = "activate\n";
constexpr char commandPrefix[] = "command ";

QString socketPath(const QString &configFolder)
{
    // One socket per config folder, in the user's own runtime folder (or the temp folder).
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    const QByteArray key =
        QCryptographicHash::hash(QDir(configFolder).absolutePath().toUtf8(), QCryptographicHash::Sha256).toHex();
    return dir + QStringLiteral("/zorvane-alarm-clock-") + QString::fromLatin1(key.left(16)) +
           QStringLiteral(".socket");
}

} // namespace

SingleInstance::SingleInstance(const QString &configFolder, QObject *parent)
    : QObject(parent), m_lockPath(configFolder + QStringLiteral("/instance.lock")),
      m_serverName(socketPath(configFolder)), m_lock(m_lockPath)
{
    QDir().mkpath(configFolder);
    // Age alone never makes a lock stale: a clock may run for months. A lock is taken over only
    // when the process it names is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_server) {
        m_server->close();
    }
}

SingleInstance::Claim SingleInstance::claim(int waitMs, Greeting greeting)
{
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        if (m_lock.tryLock(0)) {
            if (!listen()) {
                qCWarning(lcInstance, "Could not listen on %s: a later start cannot bring this clock forward",
                          qPrintable(m_serverName));
            }
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            // The folder cannot hold a lock at all (read-only, full): run rather than not at all.
            qCWarning(lcInstance, "Cannot use the lock file %s; running without it", qPrintable(m_lockPath));
            return Claim::First;
        }
        if (askRunningClock(int(qMax<qint64>(0, deadline.remainingTime())), greeting)) {
            return Claim::AlreadyRuns;
        }
        if (deadline.hasExpired()) {
            // A clock holds the lock but does not answer: it is hung or still starting. Either
            // way a second clock would double its alarms.
            qCWarning(lcInstance, "Another clock holds %s but did not answer", qPrintable(m_lockPath));
            return Claim::AlreadyRuns;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left behind belongs to a clock that crashed.
    QLocalServer::removeServer(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
    return m_server->listen(m_serverName);
}

void SingleInstance::answer(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine();
        if (line == activateMessage) {
            emit activationRequested();
        } else if (line.startsWith(commandPrefix)) {
            const QByteArray command = QByteArray::fromBase64(line.mid(qsizetype(sizeof commandPrefix) - 1).trimmed());
            const QByteArray reply = m_handler ? m_handler(command) : QByteArray();
            socket->write(reply.toBase64() + '\n');
        }
    }
}

std::optional<QByteArray> SingleInstance::sendCommand(const QString &configFolder, const QByteArray &command,
                                                      int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(configFolder));
    if (!socket.waitForConnected(qMin(waitMs, 1000))) {
        return std::nullopt;
    }
    socket.write(commandPrefix + command.toBase64() + '\n');
    const QDeadlineTimer deadline(waitMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            return std::nullopt;
        }
    }
    return QByteArray::fromBase64(socket.readLine().trimmed());
}

bool SingleInstance::askRunningClock(int waitMs, Greeting greeting)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(qMin(waitMs, 1000))) {
        return false;
    }
    bool sent = true;
    if (greeting == Greeting::Activate) {
        socket.write(activateMessage);
        sent = socket.waitForBytesWritten(1000);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(500);
    }
    return sent;
}

} // namespace zac
