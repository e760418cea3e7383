#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zac {

// A stream socket on this machine, named by a path in the file system, that carries lines: a
// request line in, an answer line out. The clock listens on one so that a later start and the
// command line can reach it without a session bus.
//
// The server never waits for a peer: a peer that connects and says nothing, stops in the middle
// of a line or does not read its answers costs a few bytes and a file descriptor, never the
// event loop. A line longer than maxLineBytes ends that peer's connection: when the overlong
// handler has an answer for it, that answer goes out first and what the peer still sends is read
// and thrown away (up to maxDiscardBytes), so a peer that writes its whole line before it reads
// still gets the answer.
class LocalSocketServer final : public QObject
{
    Q_OBJECT
public:
    // The longest line the server takes, without its line end; a command is a few hundred bytes.
    static constexpr qsizetype maxLineBytes = 1024 * 1024;
    // Answers not yet read by their peer beyond this end its connection.
    static constexpr qsizetype maxPendingAnswerBytes = 16 * 1024 * 1024;
    // What is thrown away of an overlong line after its answer before the connection ends.
    static constexpr qsizetype maxDiscardBytes = 64 * 1024 * 1024;

    // Gets each line a peer sends, without its line end, and returns what goes back to that peer
    // (written as it is: the caller ends its lines); nothing goes back for an empty result.
    using LineHandler = std::function<QByteArray(const QByteArray &line)>;

    explicit LocalSocketServer(LineHandler handler, QObject *parent = nullptr);
    ~LocalSocketServer() override;

    // Gets the first maxLineBytes of a line that is longer than that and returns the answer for
    // its peer, or nothing to end the connection without one.
    void setOverlongHandler(LineHandler handler);

    // Listens at path, which only this user may connect to. A file already at path is removed
    // first: the caller knows that no one listens there any more. On failure, errorString() says
    // why.
    bool listen(const QString &path);
    // Stops listening, ends every connection and removes the socket file.
    void close();

    bool isListening() const;
    QString errorString() const { return m_error; }
    // Connections open at the moment.
    int connectionCount() const;

private:
    class Private;
    std::unique_ptr<Private> d;
    QString m_error;
};

// The other end: connects to a LocalSocketServer's path and exchanges lines with it, waiting at
// most as long as each call allows (it is for the command line and for a start that ends at once,
// never for the clock's own event loop).
class LocalSocketClient final
{
public:
    // The longest answer line read, without its line end.
    static constexpr qsizetype maxAnswerBytes = 64 * 1024 * 1024;

    LocalSocketClient() = default;
    ~LocalSocketClient();
    LocalSocketClient(const LocalSocketClient &) = delete;
    LocalSocketClient &operator=(const LocalSocketClient &) = delete;

    // False when no one listens at path (no file, or a file left by a program that is gone), or
    // when the server does not take the connection before deadline.
    bool connectTo(const QString &path, QDeadlineTimer deadline);
    // Writes all of bytes; false when the peer is gone or does not read them before deadline.
    bool write(const QByteArray &bytes, QDeadlineTimer deadline);
    // The next line, without its line end; no value when the connection ends first, the line is
    // longer than maxAnswerBytes or deadline passes.
    std::optional<QByteArray> readLine(QDeadlineTimer deadline);
    void close();

    bool isConnected() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QByteArray m_buffer;
};

} // namespace zac
