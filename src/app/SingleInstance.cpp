#include "app/SingleInstance.h"

#include "platform/LocalSocket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "zac.app.instance")

constexpr char activateMessage[] = "activate";
constexpr char commandPrefix[] = "command ";
static_assert(sizeof commandPrefix - 1 == 8, "SingleInstance::maxCommandBytes counts the prefix");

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
                qCWarning(lcInstance, "Could not listen on %s (%s): a later start cannot bring this clock forward",
                          qPrintable(m_serverName), qPrintable(m_server->errorString()));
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
    m_server = new LocalSocketServer([this](const QByteArray &line) { return answer(line); }, this);
    m_server->setOverlongHandler([this](const QByteArray &start) {
        return start.startsWith(commandPrefix) && !m_overlongAnswer.isEmpty() ? m_overlongAnswer.toBase64() + '\n'
                                                                              : QByteArray();
    });
    // We hold the lock, so a socket file left behind belongs to a clock that crashed: listen()
    // replaces it.
    return m_server->listen(m_serverName);
}

QByteArray SingleInstance::answer(const QByteArray &line)
{
    if (line == activateMessage) {
        emit activationRequested();
    } else if (line.startsWith(commandPrefix)) {
        const QByteArray command = QByteArray::fromBase64(line.mid(qsizetype(sizeof commandPrefix) - 1).trimmed());
        const QByteArray reply = m_handler ? m_handler(command) : QByteArray();
        return reply.toBase64() + '\n';
    }
    return {};
}

std::optional<QByteArray> SingleInstance::sendCommand(const QString &configFolder, const QByteArray &command,
                                                      int waitMs)
{
    LocalSocketClient socket;
    if (!socket.connectTo(socketPath(configFolder), QDeadlineTimer(qMin(waitMs, 1000)))) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(waitMs);
    if (!socket.write(commandPrefix + command.toBase64() + '\n', deadline)) {
        // The clock may have ended the connection with an answer (a command too long for it).
        const std::optional<QByteArray> line = socket.readLine(QDeadlineTimer(qMin(waitMs, 1000)));
        return line ? std::optional(QByteArray::fromBase64(line->trimmed())) : std::nullopt;
    }
    const std::optional<QByteArray> line = socket.readLine(deadline);
    if (!line) {
        return std::nullopt;
    }
    return QByteArray::fromBase64(line->trimmed());
}

bool SingleInstance::askRunningClock(int waitMs, Greeting greeting)
{
    LocalSocketClient socket;
    if (!socket.connectTo(m_serverName, QDeadlineTimer(qMin(waitMs, 1000)))) {
        return false;
    }
    if (greeting == Greeting::Activate) {
        return socket.write(QByteArray(activateMessage) + '\n', QDeadlineTimer(1000));
    }
    return true;
}

} // namespace zac
