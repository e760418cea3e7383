// The sound module as the program loads it: not before the first sound, and a module that cannot
// be loaded leaves the program quiet but running (the beep becomes the display's bell).
#include "common/AppPaths.h"
#include "platform/linux/LoadedSound.h"
#include "platform/linux/SoundModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zac;

namespace {

bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class SoundModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void unusableModuleLeavesTheBell_data()
    {
        QTest::addColumn<QString>("content"); // null: no file at all
        QTest::newRow("missing") << QString();
        QTest::newRow("not a library") << QStringLiteral("RIFF....WAVE");
    }

    // Run first: nothing in this process has loaded the media framework yet.
    void unusableModuleLeavesTheBell()
    {
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(soundModuleName));
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toLatin1());
        }
        const auto module = std::make_shared<SoundModuleLoader>(path);
        int bells = 0;
        LoadedSounds sounds(module, QStringLiteral(ZAC_APP_DIR "/beep.wav"), [&bells] { ++bells; });
        LoadedMediaPlayer player(module);

        sounds.prepare();
        sounds.beep();
        sounds.beep();
        QCOMPARE(bells, 2);
        QVERIFY(!sounds.playFile(QStringLiteral(ZAC_APP_DIR "/notify.wav")));
        player.prepare();
        player.openAndPlay(QStringLiteral(ZAC_APP_DIR "/notify.wav"));
        QVERIFY(!player.isPlaying());
        player.stop();
        QVERIFY(!mapped("libQt6Multimedia"));
    }

    // The built module: nothing is loaded until a sound is readied; then the sounds and the
    // player share the one module.
    void moduleLoadsAtTheFirstSound()
    {
        const auto module = std::make_shared<SoundModuleLoader>(
            AppPaths::partFileFor(QStringLiteral(ZAC_APP_DIR), QLatin1String(soundModuleName)));
        int bells = 0;
        LoadedSounds sounds(module, QStringLiteral(ZAC_APP_DIR "/beep.wav"), [&bells] { ++bells; });
        LoadedMediaPlayer player(module);
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(!mapped("libQt6Multimedia"));

        sounds.prepare();
        QVERIFY(mapped("libQt6Multimedia"));
        QVERIFY(sounds.playFile(QStringLiteral(ZAC_APP_DIR "/notify.wav")));
        QVERIFY(!sounds.playFile(QStringLiteral(ZAC_APP_DIR "/no such sound.wav")));
        player.prepare();
        QCOMPARE(bells, 0);
    }
};

QTEST_MAIN(SoundModuleTest)
#include "tst_soundmodule.moc"
