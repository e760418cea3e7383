#include "platform/LocalSocket.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// Code that runs while the process may have no file descriptor left. The sanitizers check a member
// call by probing memory through a pipe, which such a process cannot open: those calls are left out
// of that check.
#if defined(__clang__) || defined(__GNUC__)
#define ZAC_OUT_OF_DESCRIPTORS __attribute__((no_sanitize("vptr")))
#else
#define ZAC_OUT_OF_DESCRIPTORS
#endif

namespace zac {

namespace {

constexpr int backlog = 32;
constexpr qsizetype readChunk = 64 * 1024;

// The address of path; false when the path does not fit (sun_path is about a hundred bytes).
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    if (deadline.isForever()) {
        return -1;
    }
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

// Waits for events on fd until deadline; false when it passed first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    while (true) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

void closeDescriptor(int fd)
{
    while (::close(fd) != 0 && errno == EINTR) {
    }
}

} // namespace

// One peer of the server: its socket, what it sent short of a line end, and the answers it has
// not read yet.
class LocalConnection final : public QObject
{
public:
    LocalConnection(int fd, QObject *parent)
        : QObject(parent), m_fd(fd), m_reader(fd, QSocketNotifier::Read, this),
          m_writer(fd, QSocketNotifier::Write, this)
    {
        m_writer.setEnabled(false);
    }
    ~LocalConnection() override { shut(); }

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    void shut()
    {
        if (m_fd < 0) {
            return;
        }
        m_reader.setEnabled(false);
        m_writer.setEnabled(false);
        closeDescriptor(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier m_reader;
    QSocketNotifier m_writer;
    QByteArray m_in;
    QByteArray m_out;
    bool m_peerDone = false;   // the peer wrote its last byte
    bool m_busy = false;       // its lines are being answered (the handler may run an event loop)
    bool m_discarding = false; // its overlong line was answered: the rest is thrown away
    qsizetype m_discarded = 0;
};

class LocalSocketServer::Private
{
public:
    Private(LocalSocketServer *q, LineHandler handler) : q(q), handler(std::move(handler)) {}

    void accept()
    {
        while (true) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    pauseAccepting();
                }
                return;
            }
            auto *connection = new LocalConnection(fd, q);
            connections.push_back(connection);
            QObject::connect(&connection->m_reader, &QSocketNotifier::activated, q,
                             [this, connection] { read(connection); });
            QObject::connect(&connection->m_writer, &QSocketNotifier::activated, q,
                             [this, connection] { flush(connection); });
        }
    }

    // Out of descriptors or memory: the peer stays waiting, and the listener would report it again
    // at once. Try again in a second rather than spin.
    ZAC_OUT_OF_DESCRIPTORS void pauseAccepting()
    {
        if (notifier) {
            notifier->setEnabled(false);
            QTimer::singleShot(1000, q, [this] { resumeAccepting(); });
        }
    }
    ZAC_OUT_OF_DESCRIPTORS void resumeAccepting()
    {
        if (notifier) {
            notifier->setEnabled(true);
        }
    }

    void read(LocalConnection *connection)
    {
        if (!connection->isOpen() || connection->m_busy) {
            return;
        }
        char chunk[readChunk];
        while (true) {
            const ssize_t got = ::recv(connection->fd(), chunk, sizeof chunk, MSG_DONTWAIT);
            if (got > 0 && connection->m_discarding) {
                connection->m_discarded += got;
                if (connection->m_discarded > maxDiscardBytes) {
                    drop(connection);
                    return;
                }
                continue;
            }
            if (got > 0) {
                connection->m_in.append(chunk, got);
                // A line longer than allowed ends the connection before more of it is kept.
                const qsizetype end = connection->m_in.indexOf('\n');
                if ((end < 0 ? connection->m_in.size() : end) > maxLineBytes) {
                    refuseOverlong(connection);
                    return;
                }
                if (end >= 0) {
                    break; // answer what is complete before taking more
                }
                continue;
            }
            if (got == 0) {
                connection->m_peerDone = true;
                connection->m_reader.setEnabled(false);
                if (connection->m_discarding) {
                    if (connection->m_out.isEmpty()) {
                        drop(connection);
                    }
                    return;
                }
                break;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                drop(connection);
                return;
            }
            break;
        }
        if (!connection->m_discarding) {
            answer(connection);
        }
    }

    // The peer's line grew past maxLineBytes: it gets the overlong handler's answer, if any, and
    // what it still sends is thrown away until it stops; without an answer it is ended at once.
    void refuseOverlong(LocalConnection *connection)
    {
        QPointer<LocalConnection> alive(connection);
        const QByteArray reply = overlongHandler ? overlongHandler(connection->m_in.left(maxLineBytes)) : QByteArray();
        if (!alive || !alive->isOpen()) {
            return;
        }
        if (reply.isEmpty()) {
            drop(connection);
            return;
        }
        connection->m_in.clear();
        connection->m_in.squeeze();
        connection->m_discarding = true;
        if (!connection->m_peerDone) {
            connection->m_reader.setEnabled(true); // to throw away what still comes
        }
        connection->m_out += reply;
        flush(connection);
    }

    void answer(LocalConnection *connection)
    {
        QPointer<LocalConnection> alive(connection);
        // The handler may run an event loop of its own (a message box): the same peer is not
        // read again until its lines so far are answered.
        connection->m_busy = true;
        connection->m_reader.setEnabled(false);
        qsizetype end;
        while (alive && alive->isOpen() && (end = alive->m_in.indexOf('\n')) >= 0) {
            const QByteArray line = alive->m_in.left(end);
            alive->m_in.remove(0, end + 1);
            const QByteArray reply = handler ? handler(line) : QByteArray();
            if (alive && alive->isOpen() && !reply.isEmpty()) {
                alive->m_out += reply;
                flush(alive);
            }
        }
        if (!alive) {
            return;
        }
        connection->m_busy = false;
        if (!connection->isOpen()) {
            return;
        }
        if (connection->m_in.size() > maxLineBytes) {
            refuseOverlong(connection);
        } else if (connection->m_peerDone) {
            if (connection->m_out.isEmpty()) {
                drop(connection); // said all it had to say and has all its answers
            }
        } else {
            connection->m_reader.setEnabled(true);
        }
    }

    void flush(LocalConnection *connection)
    {
        while (connection->isOpen() && !connection->m_out.isEmpty()) {
            const ssize_t sent = ::send(connection->fd(), connection->m_out.constData(),
                                        size_t(connection->m_out.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0) {
                connection->m_out.remove(0, sent);
                continue;
            }
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (connection->m_out.size() > maxPendingAnswerBytes) {
                    drop(connection); // a peer that asks and never reads
                    return;
                }
                connection->m_writer.setEnabled(true);
                return;
            }
            drop(connection); // the peer is gone
            return;
        }
        if (connection->isOpen()) {
            connection->m_writer.setEnabled(false);
            if (connection->m_peerDone && !connection->m_busy) {
                drop(connection);
            }
        }
    }

    void drop(LocalConnection *connection)
    {
        connection->shut();
        std::erase(connections, connection);
        connection->deleteLater();
    }

    void closeAll()
    {
        for (LocalConnection *connection : connections) {
            connection->shut();
            connection->deleteLater();
        }
        connections.clear();
        if (listener >= 0) {
            delete notifier;
            notifier = nullptr;
            closeDescriptor(listener);
            listener = -1;
            ::unlink(QFile::encodeName(path).constData());
        }
    }

    LocalSocketServer *q;
    LineHandler handler;
    LineHandler overlongHandler;
    int listener = -1;
    QString path;
    QSocketNotifier *notifier = nullptr;
    std::vector<LocalConnection *> connections;
};

LocalSocketServer::LocalSocketServer(LineHandler handler, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, std::move(handler)))
{
}

LocalSocketServer::~LocalSocketServer()
{
    close();
}

void LocalSocketServer::setOverlongHandler(LineHandler handler)
{
    d->overlongHandler = std::move(handler);
}

bool LocalSocketServer::listen(const QString &path)
{
    close();
    sockaddr_un address;
    if (!addressOf(path, address)) {
        m_error = QStringLiteral("the path is too long for a local socket");
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::unlink(address.sun_path);
    // Owner-only before anyone can connect: a socket takes connections only once it listens.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, backlog) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        closeDescriptor(fd);
        ::unlink(address.sun_path);
        return false;
    }
    d->listener = fd;
    d->path = path;
    d->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] { d->accept(); });
    m_error.clear();
    return true;
}

void LocalSocketServer::close()
{
    d->closeAll();
}

bool LocalSocketServer::isListening() const
{
    return d->listener >= 0;
}

int LocalSocketServer::connectionCount() const
{
    return int(d->connections.size());
}

LocalSocketClient::~LocalSocketClient()
{
    close();
}

bool LocalSocketClient::connectTo(const QString &path, QDeadlineTimer deadline)
{
    close();
    sockaddr_un address;
    if (!addressOf(path, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    while (true) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            m_fd = fd;
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN && !deadline.hasExpired()) {
            // The server's queue of connections is full: it is busy, or starting. Ask again shortly.
            ::poll(nullptr, 0, qMin(20, remainingMs(deadline)));
            continue;
        }
        if (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
                m_fd = fd;
                return true;
            }
        }
        closeDescriptor(fd);
        return false;
    }
}

bool LocalSocketClient::write(const QByteArray &bytes, QDeadlineTimer deadline)
{
    qsizetype done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        const ssize_t sent =
            ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent > 0) {
            done += sent;
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(m_fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return m_fd >= 0;
}

std::optional<QByteArray> LocalSocketClient::readLine(QDeadlineTimer deadline)
{
    char chunk[readChunk];
    while (m_fd >= 0) {
        if (const qsizetype end = m_buffer.indexOf('\n'); end >= 0) {
            QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return line;
        }
        if (m_buffer.size() > maxAnswerBytes) {
            return std::nullopt;
        }
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0) {
            m_buffer.append(chunk, got);
        } else if (got == 0) {
            return std::nullopt; // the server ended the connection before the line did
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(m_fd, POLLIN, deadline)) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void LocalSocketClient::close()
{
    if (m_fd >= 0) {
        closeDescriptor(m_fd);
        m_fd = -1;
    }
    m_buffer.clear();
}

} // namespace zac
