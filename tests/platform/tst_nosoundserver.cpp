// Sound with no sound server at all: the address of the server names a socket nobody listens
// on, set before any sound plays (the sound player inherits it). The beep falls back to the
// windowing system's bell, a media file that cannot sound rings it too, and nothing blocks the
// event loop meanwhile.
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/ToneWav.h"
#include "platform/linux/PlayedSound.h"

using namespace zac;

namespace {

const QString player = QStringLiteral(ZAC_APP_DIR "/zac-play");

} // namespace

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

    void beepRingsTheBell()
    {
        int bells = 0;
        PlayedSounds sounds(player, m_tone, [&bells] { ++bells; });
        sounds.prepare();
        sounds.beep();
        QTRY_COMPARE_WITH_TIMEOUT(bells, 1, 15000);
        QVERIFY(!sounds.isPlaying());
        // Not readied, the same.
        sounds.beep();
        QTRY_COMPARE_WITH_TIMEOUT(bells, 2, 15000);
    }

    // A media alarm with nowhere to go: the player reports the failure, the bell rings, and the
    // event loop keeps turning meanwhile (a timer fires on time).
    void mediaFileRingsTheBellWithoutBlocking()
    {
        int bells = 0;
        PlayedMedia media(player, [&bells] { ++bells; });
        int beats = 0;
        QTimer heart;
        connect(&heart, &QTimer::timeout, [&beats] { ++beats; });
        heart.start(100);
        media.openAndPlay(m_tone);
        QTRY_COMPARE_WITH_TIMEOUT(bells, 1, 15000);
        QVERIFY(!media.isPlaying());
        QTRY_VERIFY2_WITH_TIMEOUT(beats >= 2, "the event loop stood still", 5000);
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
