#pragma once

#include "platform/LocalSocket.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zac {

// One clock per user at a time. Two clocks would fire every alarm twice and overwrite each
// other's files, and the usual way to get a second one is harmless: the autostart entry has
// started the clock, then the user starts it again from the menu.
//
// The first program to claim the config folder holds a lock file there and listens on a local
// socket; a later start finds the lock taken, asks the first program to come forward and ends.
// A lock left by a program that crashed names a process that no longer runs, and is taken over.
//
// Where no session bus runs, the same socket carries the command line's commands: one line each
// way, the command and its answer (what they hold is the command handler's business).
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    // configFolder: the folder whose files the clock owns (the user's config folder).
    explicit SingleInstance(const QString &configFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,       // this program is the clock; it listens for later starts
        AlreadyRuns, // another clock runs and was asked to come forward: end this program
    };
    // What a later start says to the running clock.
    enum class Greeting {
        Activate, // come forward
        None,     // nothing: a clock started for a command stays in the tray
    };
    // waitMs: how long to keep trying to reach a clock that holds the lock but is not yet
    // listening (it may be starting up at this very moment).
    Claim claim(int waitMs = 3000, Greeting greeting = Greeting::Activate);

    // Answers the commands that come over the socket. Until one is set, a command gets an empty
    // answer: the clock is still starting.
    using CommandHandler = std::function<QByteArray(const QByteArray &command)>;
    void setCommandHandler(CommandHandler handler) { m_handler = std::move(handler); }
    // The answer to a command too long for the socket (LocalSocketServer::maxLineBytes, the
    // command in base64); without one such a command ends its connection unanswered.
    void setOverlongAnswer(QByteArray answer) { m_overlongAnswer = std::move(answer); }
    // The longest command the socket carries: its line is "command " and the command in base64.
    static constexpr qsizetype maxCommandBytes = (LocalSocketServer::maxLineBytes - 8) / 4 * 3;

    // Sends one command to the clock that owns configFolder and returns its answer; no value when
    // no clock answered within waitMs.
    static std::optional<QByteArray> sendCommand(const QString &configFolder, const QByteArray &command, int waitMs);

    QString lockPath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }

signals:
    // A later start asked this clock to show itself.
    void activationRequested();

private:
    bool listen();
    bool askRunningClock(int waitMs, Greeting greeting);
    QByteArray answer(const QByteArray &line);

    QString m_lockPath;
    QString m_serverName;
    QLockFile m_lock;
    LocalSocketServer *m_server = nullptr;
    CommandHandler m_handler;
    QByteArray m_overlongAnswer;
};

} // namespace zac
