// The program's sounds as it plays them: each by a run of the sound player program (zac-play) into
// the desktop session's sound server (a null sink), readied ahead, gone once the sound has ended or
// been stopped, so nothing of a sound stays in the clock. A sound that cannot be played rings the
// bell instead, whether the file, the player or the sound output is missing.
#include "platform/Platform.h"
#include "platform/ToneWav.h"
#include "platform/linux/PlayedSound.h"
#include "support/SinkListener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace zac;

namespace {

const QString player = QStringLiteral(ZAC_APP_DIR "/zac-play");

// The streams the sound server plays or holds ready (a listener's recording is not one of them).
QString serverStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    return QString::fromLocal8Bit(pactl.readAllStandardOutput()).trimmed();
}

// The sound players this process has started that still run.
int runningPlayers()
{
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (comm) state ppid ...
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (text.contains("(zac-play)") && fields.size() > 1 && fields.at(1) == self.toLatin1() &&
            fields.at(0) != "Z") {
            ++count;
        }
    }
    return count;
}

// Whether a library of that name is mapped into this process.
bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class SoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void playFilePlaysToTheEnd();
    void playFileRefusesWhatCannotBePlayed_data();
    void playFileRefusesWhatCannotBePlayed();
    void newSoundCutsThePrevious();
    void beepSoundsEveryTime();
    void readiedSoundStartsAtOnce();
    void stopEndsTheSoundNotTheReadied();
    void beepRingsTheBellWithoutItsSound_data();
    void beepRingsTheBellWithoutItsSound();
    void beepRingsTheBellWhenThePlayerFails();
    void missingPlayerRingsTheBell();
    void mediaPlaysAndStops();
    void nativePlatformBeepsTheGivenSound();

private:
    QString wav(const QString &name, int durationMs, double frequencyHz = 880);

    QTemporaryDir m_dir;
    int m_bells = 0;
    Bell m_bell = [this] { ++m_bells; };
};

void SoundsTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("no sound server: this test runs inside tests/desktop-session.sh, which starts PulseAudio with a null "
              "sink");
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(player).isExecutable(), qPrintable(player));
}

void SoundsTest::init()
{
    m_bells = 0;
}

QString SoundsTest::wav(const QString &name, int durationMs, double frequencyHz)
{
    const QString path = m_dir.filePath(name);
    if (!QFile::exists(path))
        writeToneWav(path, durationMs, frequencyHz);
    return path;
}

void SoundsTest::playFilePlaysToTheEnd()
{
    PlayedSounds sounds(player, QString(), m_bell);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(sounds.playFile(wav(QStringLiteral("tone.wav"), 400)));
    QVERIFY(sounds.isPlaying());
    // The tone's own pitch (880 Hz) reaches the sound server.
    QVERIFY2(sink.hears(880, 10000), qPrintable(sink.summary()));
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    // Played at the rate of the device, not dropped at once; and the player is gone with its sound.
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 0, 5000);
    QCOMPARE(m_bells, 0);
    // The media framework lives in the player, never here.
    QVERIFY(!mapped("libQt6Multimedia"));
}

void SoundsTest::playFileRefusesWhatCannotBePlayed_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a wav") << literalBytes("ID3\x03\0\0\0\0\0\0 an mp3 named .wav");
}

void SoundsTest::playFileRefusesWhatCannotBePlayed()
{
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.wav").arg(QTest::currentDataTag()));
    if (!contents.isEmpty())
        QVERIFY(writeFile(path, contents));
    PlayedSounds sounds(player, QString(), m_bell);
    sounds.prepareFile(path);
    QVERIFY(!sounds.playFile(path));
    QVERIFY(!sounds.isPlaying());
    QCOMPARE(runningPlayers(), 0);
}

void SoundsTest::newSoundCutsThePrevious()
{
    PlayedSounds sounds(player, QString(), m_bell);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    QVERIFY(sounds.playFile(wav(QStringLiteral("long.wav"), 8000, 440)));
    QVERIFY2(sink.hears(440, 10000), qPrintable(sink.summary()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(sounds.playFile(wav(QStringLiteral("short.wav"), 300)));
    QVERIFY2(sink.hears(880, 10000), qPrintable(sink.summary()));
    // Had the long sound gone on, something would still play for about seven seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 6000);
    QVERIFY(clock.elapsed() < 6000);
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 0, 5000);
}

void SoundsTest::beepSoundsEveryTime()
{
    // A beep after one that has played out sounds again: a snoozed beep alarm comes back audible.
    PlayedSounds sounds(player, wav(QStringLiteral("beep.wav"), 300), m_bell);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    for (int round = 1; round <= 3; ++round) {
        if (round == 2)
            sounds.prepare(); // readied as the ticker readies it, or not
        sounds.beep();
        QVERIFY2(sink.hears(880, 10000), qPrintable(QStringLiteral("beep %1: %2").arg(round).arg(sink.summary())));
        QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    }
    QCOMPARE(m_bells, 0);
}

void SoundsTest::readiedSoundStartsAtOnce()
{
    PlayedSounds sounds(player, QString(), m_bell);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    const QString chime = wav(QStringLiteral("ready.wav"), 500, 660);
    sounds.prepareFile(chime);
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 1, 5000);
    QVERIFY(!sounds.isPlaying());
    // The player has opened the file and its stream waits in the sound server: nothing sounds yet,
    // for as long as a sound started then would take to be heard.
    QTRY_VERIFY_WITH_TIMEOUT(!serverStreams().isEmpty(), 10000);
    QVERIFY(sink.listensFor(300));
    QVERIFY2(!sink.hears(660, 0), qPrintable(sink.summary()));
    sink.forget();
    const qint64 asked = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(sounds.playFile(chime));
    QVERIFY2(sink.hears(660, 10000), qPrintable(sink.summary()));
    // The same player plays it: no second one started.
    QCOMPARE(runningPlayers(), 1);
    qInfo("heard %lld ms after it was asked for", *sink.onsetMs() - asked);
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 0, 10000);
}

void SoundsTest::stopEndsTheSoundNotTheReadied()
{
    PlayedMedia media(player, m_bell);
    const QString song = wav(QStringLiteral("song.wav"), 8000, 440);
    const QString next = wav(QStringLiteral("next.wav"), 400, 660);
    media.openAndPlay(song);
    QVERIFY(media.isPlaying());
    media.prepare(next);
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 2, 5000);
    // Stop ends what plays; the player readied for the next alarm waits on.
    media.stop();
    QVERIFY(!media.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 1, 3000);
    media.openAndPlay(next);
    QTRY_VERIFY_WITH_TIMEOUT(!media.isPlaying(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 0, 5000);
    QCOMPARE(m_bells, 0);
}

void SoundsTest::beepRingsTheBellWithoutItsSound_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::newRow("missing sound") << QByteArray();
    QTest::newRow("broken sound") << literalBytes("RIFF\x04\0\0\0WAVE");
}

void SoundsTest::beepRingsTheBellWithoutItsSound()
{
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath(QStringLiteral("beep-%1.wav").arg(QTest::currentDataTag()));
    if (!contents.isEmpty())
        QVERIFY(writeFile(path, contents));
    PlayedSounds sounds(player, path, m_bell);
    sounds.prepare();
    sounds.beep();
    QCOMPARE(m_bells, 1);
    QVERIFY(!sounds.isPlaying());
    sounds.beep();
    QCOMPARE(m_bells, 2);
}

void SoundsTest::beepRingsTheBellWhenThePlayerFails()
{
    // A wav that looks right but that the player gives up on once it tries: far too many channels.
    WavShape shape;
    shape.channels = 65535;
    shape.sampleRate = 1000;
    shape.durationMs = 2;
    const QString path = m_dir.filePath(QStringLiteral("too-many-channels.wav"));
    QVERIFY(writeFile(path, makeWav(shape)));
    PlayedSounds sounds(player, path, m_bell);
    sounds.beep();
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 5000);
    // Readied ahead, it fails the same.
    sounds.prepare();
    sounds.beep();
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 2, 10000);
    // A file that fails is no reason to ring for the next good sound.
    QVERIFY(sounds.playFile(wav(QStringLiteral("tone.wav"), 400)));
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    QCOMPARE(m_bells, 2);
}

void SoundsTest::missingPlayerRingsTheBell()
{
    const QString missing = m_dir.filePath(QStringLiteral("no-player/zac-play"));
    PlayedSounds sounds(missing, wav(QStringLiteral("beep.wav"), 300), m_bell);
    sounds.prepare();
    sounds.beep();
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 1, 5000);
    QVERIFY(!sounds.isPlaying());
    QVERIFY(sounds.playFile(wav(QStringLiteral("tone.wav"), 400)));
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 2, 5000);
    PlayedMedia media(missing, m_bell);
    media.prepare(wav(QStringLiteral("song.wav"), 8000, 440));
    media.openAndPlay(wav(QStringLiteral("song.wav"), 8000, 440));
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 3, 5000);
    QVERIFY(!media.isPlaying());
}

void SoundsTest::mediaPlaysAndStops()
{
    PlayedMedia media(player, m_bell);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    const QString song = wav(QStringLiteral("song.wav"), 8000, 440);
    media.prepare(song);
    media.openAndPlay(song);
    QVERIFY(media.isPlaying());
    QVERIFY2(sink.hears(440, 10000), qPrintable(sink.summary()));
    media.stop();
    QVERIFY(!media.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(runningPlayers(), 0, 3000);
    // The player is gone and its stream with it; what the sink brings after that is silence.
    QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), QString(), 3000);
    sink.forget();
    QVERIFY(sink.listensFor(300));
    QVERIFY2(!sink.hears(440, 0), "still heard after the stop");
    QCOMPARE(m_bells, 0);
}

void SoundsTest::nativePlatformBeepsTheGivenSound()
{
    // The program's sounds come from the sound player beside its executable.
    Platform platform = Platform::createNative(wav(QStringLiteral("beep.wav"), 300), QStringLiteral(ZAC_APP_DIR));
    QVERIFY(platform.launcher && platform.mediaPlayer && platform.power && platform.trayIcon && platform.windowDrag &&
            platform.fileChooser);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    platform.sounds->beep();
    QVERIFY2(sink.hears(880, 10000), qPrintable(sink.summary()));
}

QTEST_MAIN(SoundsTest)
#include "tst_sounds.moc"
