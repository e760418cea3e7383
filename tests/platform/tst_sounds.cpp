#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Platform.h"
#include "platform/SinkListener.h"
#include "platform/ToneWav.h"
#include "platform/linux/QtSounds.h"

using namespace zac;

// Plays real wav files into the desktop session's sound server (a null sink). A sound that the
// server takes in is reported playing and, once all its samples are taken, no longer playing;
// without a server that takes samples it would stay "playing" for ever.
class QtSoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playFilePlaysToTheEnd();
    void playFileRefusesWhatCannotBePlayed_data();
    void playFileRefusesWhatCannotBePlayed();
    void newSoundCutsThePrevious();
    void beepPlaysTheBundledSound();
    void beepRingsTheBellWithoutItsSound_data();
    void beepRingsTheBellWithoutItsSound();
    void beepRingsTheBellWhenThePlayerFails();
    void nativePlatformBeepsTheGivenSound();

private:
    QString wav(const QString &name, int durationMs);

    QTemporaryDir m_dir;
    int m_bells = 0;
};

void QtSoundsTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || QMediaDevices::defaultAudioOutput().isNull())
        QFAIL("no sound server: this test runs inside tests/desktop-session.sh, which starts PulseAudio with a null "
              "sink");
    QVERIFY(m_dir.isValid());
}

QString QtSoundsTest::wav(const QString &name, int durationMs)
{
    const QString path = m_dir.filePath(name);
    if (!QFile::exists(path))
        writeToneWav(path, durationMs);
    return path;
}

void QtSoundsTest::playFilePlaysToTheEnd()
{
    QtSounds sounds(QString(), [this] { ++m_bells; });
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(sounds.playFile(wav(QStringLiteral("tone.wav"), 400)));
    QTRY_VERIFY_WITH_TIMEOUT(sounds.isPlaying(), 10000);
    // The tone's own pitch (880 Hz) reaches the sound server.
    QVERIFY2(sink.hears(880, 10000), qPrintable(sink.summary()));
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    // Played at the rate of the device, not dropped at once.
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
}

void QtSoundsTest::playFileRefusesWhatCannotBePlayed_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a wav") << literalBytes("ID3\x03\0\0\0\0\0\0 an mp3 named .wav");
}

void QtSoundsTest::playFileRefusesWhatCannotBePlayed()
{
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.wav").arg(QTest::currentDataTag()));
    if (!contents.isEmpty())
        QVERIFY(writeFile(path, contents));
    QtSounds sounds(QString(), [this] { ++m_bells; });
    QVERIFY(!sounds.playFile(path));
    QVERIFY(!sounds.isPlaying());
}

void QtSoundsTest::newSoundCutsThePrevious()
{
    QtSounds sounds(QString(), [this] { ++m_bells; });
    QVERIFY(sounds.playFile(wav(QStringLiteral("long.wav"), 8000)));
    QTRY_VERIFY_WITH_TIMEOUT(sounds.isPlaying(), 10000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(sounds.playFile(wav(QStringLiteral("short.wav"), 200)));
    // Had the long sound gone on, something would still play for about eight seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 6000);
    QVERIFY(clock.elapsed() < 6000);
}

void QtSoundsTest::beepPlaysTheBundledSound()
{
    m_bells = 0;
    QtSounds sounds(wav(QStringLiteral("beep.wav"), 300), [this] { ++m_bells; });
    sounds.beep();
    QTRY_VERIFY_WITH_TIMEOUT(sounds.isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    QCOMPARE(m_bells, 0);
    // A second beep plays again (the effect is not left stuck after the first).
    sounds.beep();
    QTRY_VERIFY_WITH_TIMEOUT(sounds.isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    QCOMPARE(m_bells, 0);
}

void QtSoundsTest::beepRingsTheBellWithoutItsSound_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::newRow("missing sound") << QByteArray();
    QTest::newRow("broken sound") << literalBytes("RIFF\x04\0\0\0WAVE");
}

void QtSoundsTest::beepRingsTheBellWithoutItsSound()
{
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath(QStringLiteral("beep-%1.wav").arg(QTest::currentDataTag()));
    if (!contents.isEmpty())
        QVERIFY(writeFile(path, contents));
    m_bells = 0;
    QtSounds sounds(path, [this] { ++m_bells; });
    sounds.beep();
    QCOMPARE(m_bells, 1);
    QVERIFY(!sounds.isPlaying());
    sounds.beep();
    QCOMPARE(m_bells, 2);
}

void QtSoundsTest::beepRingsTheBellWhenThePlayerFails()
{
    // A wav that looks right but that the player gives up on once it tries: far too many channels.
    WavShape shape;
    shape.channels = 65535;
    shape.sampleRate = 1000;
    shape.durationMs = 2;
    const QString path = m_dir.filePath(QStringLiteral("too-many-channels.wav"));
    QVERIFY(writeFile(path, makeWav(shape)));
    m_bells = 0;
    QtSounds sounds(path, [this] { ++m_bells; });
    sounds.beep();
    QCOMPARE(m_bells, 0); // the player has not tried yet
    QTRY_COMPARE_WITH_TIMEOUT(m_bells, 1, 10000);
    QVERIFY(!sounds.isPlaying());
    // A file that fails is no reason to ring for the next good sound.
    QVERIFY(sounds.playFile(wav(QStringLiteral("tone.wav"), 400)));
    QTRY_VERIFY_WITH_TIMEOUT(sounds.isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isPlaying(), 15000);
    QCOMPARE(m_bells, 1);
}

void QtSoundsTest::nativePlatformBeepsTheGivenSound()
{
    // The program's sounds come from the sound module beside its executable.
    Platform platform = Platform::createNative(wav(QStringLiteral("beep.wav"), 300), QStringLiteral(ZAC_APP_DIR));
    QVERIFY(platform.launcher && platform.mediaPlayer && platform.power && platform.trayIcon && platform.windowDrag &&
            platform.fileChooser);
    SinkListener sink;
    QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    platform.sounds->beep();
    QVERIFY2(sink.hears(880, 10000), qPrintable(sink.summary()));
}

QTEST_MAIN(QtSoundsTest)
#include "tst_sounds.moc"
