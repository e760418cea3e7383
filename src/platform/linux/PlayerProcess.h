#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

namespace zac {

// Plays sounds through the sound player program (zac-play, see platform/SoundPlay.h), one run of
// it per sound: readied a few seconds ahead with the file open, told to play at the sound's
// moment, gone when the sound ends or is stopped. Nothing of a sound stays in the clock.
class PlayerProcess final : public QObject
{
    Q_OBJECT
public:
    explicit PlayerProcess(QString program, QObject *parent = nullptr);
    ~PlayerProcess() override;

    // Starts a player that opens `path` and waits for play(path). One that waits for that file
    // already is kept; one that waits for another is ended. A sound that plays goes on.
    void ready(const QString &path);
    // Plays `path` from its start, cutting the sound that plays: at once when a player waits for
    // it, else through a new player, which sounds once it has opened the file.
    void play(const QString &path);
    // Ends the sound that plays; a player that waits for its moment goes on waiting.
    void stop();
    bool isPlaying() const;

signals:
    // A sound that was to play does not: the player is missing or stopped, there is no sound
    // output, or the file cannot be played.
    void failed(const QString &reason);

private:
    struct Run
    {
        QPointer<QProcess> process;
        QString path;
        QByteArray output;
        bool over = false; // ended or failed
    };

    void start(Run &run, const QString &path);
    void onOutput(QProcess *process);
    void onFinished(QProcess *process);
    void fail(QProcess *process, const QString &reason);
    Run *runOf(QProcess *process);
    static void end(Run &run);

    QString m_program;
    Run m_waiting; // readied, its file open
    Run m_playing;
    // Why the player readied for m_failedPath could not play it: a play of that file fails at once.
    QString m_failedPath;
    QString m_failure;
    QString m_lastWarning;
};

} // namespace zac
