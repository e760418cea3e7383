#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/PlayableWavKinds.h"
#include "platform/ToneWav.h"
#include "platform/linux/QtMediaPlayer.h"
#include "support/SinkListener.h"

using namespace zac;

Q_DECLARE_METATYPE(zac::WavShape)

// Plays a real wav through Qt Multimedia into the desktop session's null sink. The position
// follows the sound device's clock, so it only advances while the server takes samples.
class QtMediaPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToTheEnd();
    void samplesReachTheSoundServer();
    void openingAgainStartsFromTheBeginning();
    void stopEndsPlaying();
    void unplayableFileDoesNotPlay();
    void everyKindOfWavPlays_data();
    void everyKindOfWavPlays();

private:
    QTemporaryDir m_dir;
    QString m_tone;
};

void QtMediaPlayerTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || QMediaDevices::defaultAudioOutput().isNull())
        QFAIL("no sound server: this test runs inside tests/desktop-session.sh, which starts PulseAudio with a null "
              "sink");
    QVERIFY(m_dir.isValid());
    m_tone = m_dir.filePath(QStringLiteral("alarm tone.wav"));
    QVERIFY(writeToneWav(m_tone, 1500, 440));
}

void QtMediaPlayerTest::playsToTheEnd()
{
    QtMediaPlayer player;
    QVERIFY(!player.isPlaying());
    player.openAndPlay(m_tone);
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 500, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 15000);
}

void QtMediaPlayerTest::samplesReachTheSoundServer()
{
    // Listen to what the null sink plays (its monitor source) while the tone plays.
    SinkListener sink;
    if (!sink.isListening())
        QFAIL("parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
    QtMediaPlayer player;
    player.openAndPlay(m_tone);
    QVERIFY2(sink.hears(440, 10000), qPrintable(sink.summary()));
}

void QtMediaPlayerTest::openingAgainStartsFromTheBeginning()
{
    QtMediaPlayer player;
    player.openAndPlay(m_tone);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 800, 10000);
    player.openAndPlay(m_tone);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() < 500, 5000);
    QVERIFY(player.isPlaying());
    // ... and goes on playing from there, to the end.
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 600, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 15000);
}

void QtMediaPlayerTest::stopEndsPlaying()
{
    QtMediaPlayer player;
    player.openAndPlay(m_tone);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 200, 10000);
    player.stop();
    QVERIFY(!player.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(player.position(), qint64(0), 5000);
    player.stop(); // stopping a stopped player is harmless
    QVERIFY(!player.isPlaying());
}

void QtMediaPlayerTest::unplayableFileDoesNotPlay()
{
    const QString text = m_dir.filePath(QStringLiteral("notes.wav"));
    QVERIFY(writeFile(text, "not a sound at all\r\n"));
    QtMediaPlayer player;
    int failures = 0;
    player.setFailureHandler([&] { ++failures; });
    player.openAndPlay(m_dir.filePath(QStringLiteral("missing.mp3")));
    QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 10000);
    QVERIFY(!player.isPlaying());
    player.openAndPlay(text);
    QTRY_COMPARE_WITH_TIMEOUT(failures, 2, 10000);
    QVERIFY(!player.isPlaying());
    // The player is still usable afterwards, and late reports of the failed file leave the
    // next one playing.
    player.openAndPlay(m_tone);
    // A sanitizer build beside other tests can take many seconds to bring a fresh pipeline up.
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 300, 30000);
    QVERIFY(player.isPlaying());
    QCOMPARE(failures, 2);
}

void QtMediaPlayerTest::everyKindOfWavPlays_data()
{
    QTest::addColumn<WavShape>("shape");
    for (const auto &[name, shape] : playableKinds(1000))
        QTest::newRow(name) << shape;
}

void QtMediaPlayerTest::everyKindOfWavPlays()
{
    // What WavProbe accepts, the player must really decode: the position advances, no failure.
    QFETCH(WavShape, shape);
    const QString path = m_dir.filePath(QStringLiteral("kind-%1.wav").arg(QTest::currentDataTag()));
    QVERIFY(writeFile(path, makeWav(shape)));
    QtMediaPlayer player;
    bool failed = false;
    player.setFailureHandler([&] { failed = true; });
    player.openAndPlay(path);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > 300 || failed, 10000);
    QVERIFY(!failed);
}

QTEST_MAIN(QtMediaPlayerTest)
#include "tst_mediaplayer.moc"
