// zac-play: plays one sound file for the clock, told when by a line on its standard input, in the
// form platform/SoundPlay.h describes. The clock runs it so that the media framework stays out of
// its own process and nothing of a sound (threads, libraries, a stream open in the sound server)
// outlives it.
#include "platform/SoundPlay.h"
#include "platform/linux/QtMediaPlayer.h"
#include "platform/linux/WavProbe.h"
#include "platform/play/ServerPlayback.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace {

using zac::SoundPlay::Event;

void answer(Event event, const QString &reason = {})
{
    const QByteArray line = zac::SoundPlay::encode(event, reason);
    // Unbuffered: the clock reads each line as it comes.
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.constData() + done, size_t(line.size() - done));
        if (n <= 0) {
            return;
        }
        done += n;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zac::SoundPlay::programName));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments.at(1) != QLatin1String("--")) {
        answer(Event::Failed, QStringLiteral("usage: zac-play -- file"));
        return 2;
    }
    const QString file = arguments.at(2);
    if (!QFile::exists(file)) {
        answer(Event::Failed, QStringLiteral("no file %1").arg(file));
        return 1;
    }
    // A wav file (the beep, the chime, most media alarms) goes straight to the sound server: it
    // starts within milliseconds of "play" and needs no media framework. Other files are decoded
    // by the framework.
    if (const auto layout = zac::WavProbe::layout(file); layout && zac::ServerPlayback::takes(*layout)) {
        zac::ServerPlayback playback(file, *layout, answer);
        return playback.run();
    }
    // With no output device nothing would be heard, and nothing would say so.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        answer(Event::Failed, QStringLiteral("no sound output (is the sound server running?)"));
        return 1;
    }

    zac::QtMediaPlayer player;
    bool playing = false;
    player.setFailureHandler([&] {
        answer(Event::Failed, QStringLiteral("%1 cannot be played").arg(file));
        QCoreApplication::exit(1);
    });
    player.setEndHandler([&] {
        answer(Event::Ended);
        QCoreApplication::exit(0);
    });
    player.open(file);

    // Told nothing for a minute, the player is not needed: the clock readies it seconds ahead.
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &app, [] { QCoreApplication::exit(0); });
    idle.start(zac::SoundPlay::idleLimitMs);

    // A file whose end the framework does not report still ends the player: once it has stopped
    // for two looks in a row it has played out, or given up.
    int stoppedLooks = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        stoppedLooks = player.isPlaying() ? 0 : stoppedLooks + 1;
        if (stoppedLooks >= 2) {
            answer(Event::Ended);
            QCoreApplication::exit(0);
        }
    });

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::exit(0); // the clock is gone, or closed the line: silence
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, qsizetype(n));
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "play" && !playing) {
                playing = true;
                idle.stop();
                player.play();
                answer(Event::Playing);
                watch.start(1000);
            } else if (line == "stop") {
                QCoreApplication::exit(0);
                input.setEnabled(false);
                return;
            }
        }
    });
    return QCoreApplication::exec();
}
