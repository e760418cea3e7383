#include "platform/linux/PlayerProcess.h"

#include "platform/SoundPlay.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

// Warnings say why a sound was not heard; with QT_LOGGING_RULES="zac.sound.info=true" each sound
// also says when it was asked for, for a benchmark.
Q_LOGGING_CATEGORY(lcPlayer, "zac.sound", QtWarningMsg)

namespace zac {

namespace {

// How long a player told to stop may take before it is killed.
constexpr int stopGraceMs = 2000;

} // namespace

PlayerProcess::PlayerProcess(QString program, QObject *parent) : QObject(parent), m_program(std::move(program))
{
}

PlayerProcess::~PlayerProcess()
{
    // Gone with the clock: what plays or waits ends now.
    for (Run *run : {&m_waiting, &m_playing}) {
        if (QProcess *process = run->process) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void PlayerProcess::ready(const QString &path)
{
    if (m_waiting.process && m_waiting.path == path && !m_waiting.over) {
        return;
    }
    end(m_waiting);
    m_failedPath.clear();
    m_failure.clear();
    start(m_waiting, path);
}

void PlayerProcess::play(const QString &path)
{
    end(m_playing);
    if (!m_waiting.process && path == m_failedPath) {
        // Readied a moment ago, it could not play this file: the same again would only be late.
        m_failedPath.clear();
        emit failed(m_failure);
        return;
    }
    if (m_waiting.process && m_waiting.path == path && !m_waiting.over) {
        std::swap(m_waiting, m_playing);
    } else {
        start(m_playing, path);
    }
    if (m_playing.process) {
        m_playing.process->write("play\n");
        qCInfo(lcPlayer, "sound asked at %lld", QDateTime::currentMSecsSinceEpoch());
    }
}

void PlayerProcess::stop()
{
    end(m_playing);
}

bool PlayerProcess::isPlaying() const
{
    return m_playing.process && !m_playing.over;
}

void PlayerProcess::start(Run &run, const QString &path)
{
    run = Run{};
    run.path = path;
    auto *process = new QProcess(this);
    run.process = process;
    process->setProgram(m_program);
    // An argument list, never a shell: the file is one argument whatever its name holds.
    process->setArguments(SoundPlay::arguments(path));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] { onOutput(process); });
    connect(process, &QProcess::finished, this, [this, process] {
        onFinished(process);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail(process,
                 QStringLiteral("the sound player %1 could not be started: %2").arg(m_program, process->errorString()));
            process->deleteLater();
        }
    });
    process->start();
}

PlayerProcess::Run *PlayerProcess::runOf(QProcess *process)
{
    if (process && m_playing.process == process) {
        return &m_playing;
    }
    if (process && m_waiting.process == process) {
        return &m_waiting;
    }
    return nullptr;
}

void PlayerProcess::onOutput(QProcess *process)
{
    Run *run = runOf(process);
    if (!run) {
        return;
    }
    run->output += process->readAllStandardOutput();
    for (qsizetype end = run->output.indexOf('\n'); end >= 0; end = run->output.indexOf('\n')) {
        const SoundPlay::Answer answer = SoundPlay::decode(run->output.left(end));
        run->output.remove(0, end + 1);
        if (answer.event == SoundPlay::Event::Ended) {
            run->over = true;
        } else if (answer.event == SoundPlay::Event::Failed) {
            fail(process, answer.reason);
            return;
        }
    }
    // A player that writes lines without end is not a player.
    if (run->output.size() > 4096) {
        fail(process, QStringLiteral("the sound player %1 gave no answer").arg(m_program));
    }
}

void PlayerProcess::onFinished(QProcess *process)
{
    onOutput(process);
    Run *run = runOf(process);
    if (!run) {
        return;
    }
    const bool played = run == &m_playing;
    if (played && !run->over) {
        fail(process, QStringLiteral("the sound player %1 stopped").arg(m_program));
        return;
    }
    // A player that waited and was not needed ends quietly.
    run->over = true;
    run->process = nullptr;
}

void PlayerProcess::fail(QProcess *process, const QString &reason)
{
    Run *run = runOf(process);
    if (!run || run->over) {
        return;
    }
    run->over = true;
    run->process = nullptr;
    if (process->state() != QProcess::NotRunning) {
        process->kill();
    }
    if (reason != m_lastWarning) {
        m_lastWarning = reason;
        qCWarning(lcPlayer, "No sound: %s", qPrintable(reason));
    }
    if (run == &m_playing) {
        emit failed(reason);
    } else {
        m_failedPath = run->path;
        m_failure = reason;
    }
}

void PlayerProcess::end(Run &run)
{
    QProcess *process = run.process;
    run = Run{};
    if (!process) {
        return;
    }
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // The player ends at once at the end of its input; one that does not is killed.
    process->closeWriteChannel();
    QTimer::singleShot(stopGraceMs, process, [process] { process->kill(); });
}

} // namespace zac
