// The alarm's actions through the real services of this platform: a program really started,
// a media file really played into the sound server.
#include "alarm/AlarmActions.h"
#include "alarm/AlarmSettings.h"
#include "common/AppPaths.h"
#include "platform/ArgRecord.h"
#include "platform/ToneWav.h"
#include "platform/linux/LinuxLauncher.h"
#include "platform/linux/LinuxPower.h"
#include "platform/linux/PlayedSound.h"
#include "support/FakeLoginService.h"
#include "support/FakePower.h"
#include "support/FakeSounds.h"
#include "support/SinkListener.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

class TestAlarmReal : public QObject
{
    Q_OBJECT

    QStringList m_messages;

    AlarmActions actions(AlarmSettings &settings, Launcher &launcher, MediaPlayer &player, Power *power = nullptr)
    {
        return AlarmActions(settings, launcher, m_sounds, player, power ? *power : m_power,
                            [this](const QString &text) { m_messages << text; });
    }
    static QString soundPlayer()
    {
        return AppPaths::partFileFor(QStringLiteral(ZAC_APP_DIR), QStringLiteral("zac-play"));
    }
    // Whether a library of that name is mapped into this process.
    static bool mapped(const char *library)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }

    QStringList m_log;
    FakeSounds m_sounds{m_log};
    FakePower m_power{m_log};

private slots:
    void init() { m_messages.clear(); }

    // The command line is split into arguments without a shell: quotes group, and nothing in
    // the arguments is run. The program starts in its own folder.
    void programActionStartsTheProgram()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("record");
        const QString recorder = QStringLiteral(ZAC_ARGRECORDER);
        AlarmSettings settings;
        settings.setAction(AlarmAction::Program);
        settings.setAlarmMessage("Backup time");
        settings.setActionFile(
            QStringLiteral("\"%1\"  %2 one \"two words\" $(touch %3/hacked);echo").arg(recorder, out, dir.path()));
        LinuxLauncher launcher;
        PlayedMedia player(soundPlayer());
        actions(settings, launcher, player).run();

        QTRY_VERIFY_WITH_TIMEOUT(readArgRecord(out).has_value(), 10000);
        const ArgRecord record = *readArgRecord(out);
        QCOMPARE(record.arguments, (QStringList{"one", "two words", "$(touch", dir.path() + "/hacked);echo"}));
        QCOMPARE(record.workingDir, QFileInfo(recorder).absolutePath());
        QVERIFY(!QFile::exists(dir.filePath("hacked")));
        QCOMPARE(m_messages, QStringList{"Backup time"});
    }

    void mediaActionPlaysIntoTheSoundServer()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
            QFAIL("no sound server: this test runs inside tests/desktop-session.sh");
        }
        QTemporaryDir dir;
        const QString wav = dir.filePath("wake up.wav");
        QVERIFY(writeToneWav(wav, 3000, 660));
        AlarmSettings settings;
        settings.setAction(AlarmAction::Media);
        settings.setSoundFile(wav);
        LinuxLauncher launcher;
        // The player the program uses: the media framework lives in the sound player program,
        // never in the clock.
        PlayedMedia player(soundPlayer());
        SinkListener sink;
        QVERIFY2(sink.isListening(), "parec (pulseaudio-utils) is not installed: scripts/setup.sh --test installs it");
        actions(settings, launcher, player).run();
        QVERIFY2(sink.hears(660, 10000), qPrintable(sink.summary()));
        QVERIFY(player.isPlaying());
        QVERIFY(m_messages.isEmpty()); // no message set, no window
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(!mapped("libQt6Multimedia"));
    }

    // The shutdown alarm asks the login manager to power off, letting it ask the user, and the
    // message still shows. The manager here is a stand-in on a private bus.
    void shutdownActionReachesTheLoginManager()
    {
        FakeLoginService login;
        if (!login.startBus()) {
            QFAIL("dbus-daemon is not installed: scripts/setup.sh --test installs it");
        }
        QVERIFY(login.registerService());
        QTemporaryDir dir;
        LinuxPower power(login.clientConnection(), QStringLiteral(ZAC_ARGRECORDER),
                         {dir.filePath("fallback"), QStringLiteral("poweroff")});
        AlarmSettings settings;
        settings.setAction(AlarmAction::Shutdown);
        settings.setAlarmMessage("Good night");
        LinuxLauncher launcher;
        PlayedMedia player(soundPlayer());
        actions(settings, launcher, player, &power).run();

        QTRY_COMPARE_WITH_TIMEOUT(login.calls.size(), 1, 10000);
        QVERIFY(login.calls.first().interactive);
        QVERIFY(login.calls.first().authorizationAllowed);
        QCOMPARE(m_messages, QStringList{"Good night"});
        QTRY_COMPARE_WITH_TIMEOUT(power.outcome(), LinuxPower::Outcome::Accepted, 10000);
        QVERIFY(!QFile::exists(dir.filePath("fallback")));
    }
};

QTEST_MAIN(TestAlarmReal)
#include "tst_real.moc"
