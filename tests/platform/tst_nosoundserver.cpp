// Sound with no sound server at all: the address of the server names a socket nobody listens
// on, set before Qt Multimedia starts. The beep falls back to the windowing system's bell, a
// media file does not play and says so or ends, and nothing blocks the event loop.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/ToneWav.h"
#include "platform/linux/QtMediaPlayer.h"
#include "platform/linux/QtSounds.h"

using namespace zac;

class NoSoundServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
        writeToneWav(m_tone, 300);
    }

    void noOutputDevice() { QVERIFY(QMediaDevices::defaultAudioOutput().isNull()); }

    void beepRingsTheBell()
    {
        int bells = 0;
        QtSounds sounds(m_tone, [&bells] { ++bells; });
        sounds.beep();
        QTRY_COMPARE_WITH_TIMEOUT(bells, 1, 10000);
        QVERIFY(!sounds.isPlaying());
    }

    // A media alarm or a reminder's sound with nowhere to go: the player reports the failure or
    // stops by itself, and the event loop keeps turning meanwhile (a timer fires on time).
    void mediaFileEndsWithoutBlocking()
    {
        QtMediaPlayer player;
        bool failed = false;
        player.setFailureHandler([&failed] { failed = true; });
        player.openAndPlay(m_tone);
        int beats = 0;
        QTimer heart;
        connect(&heart, &QTimer::timeout, [&beats] { ++beats; });
        heart.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(failed || !player.isPlaying(), 15000);
        QTest::qWait(300);
        QVERIFY2(beats >= 2, "the event loop stood still");
        player.stop();
        QVERIFY(!player.isPlaying());
    }

private:
    QTemporaryDir m_dir;
    QString m_tone;
};

int main(int argc, char *argv[])
{
    // No server: a socket path that does not exist, and no server started on demand.
    QTemporaryDir runtime;
    qputenv("PULSE_SERVER", QByteArray("unix:") + runtime.path().toLocal8Bit() + "/no-server");
    qputenv("PULSE_RUNTIME_PATH", runtime.path().toLocal8Bit());
    const QString config = runtime.filePath(QStringLiteral("client.conf"));
    QFile conf(config);
    if (!conf.open(QIODevice::WriteOnly) || conf.write("autospawn = no\n") < 0) {
        return 1;
    }
    conf.close();
    qputenv("PULSE_CLIENTCONFIG", config.toLocal8Bit());
    QApplication app(argc, argv);
    NoSoundServerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosoundserver.moc"
