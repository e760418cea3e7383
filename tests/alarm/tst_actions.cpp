// The five alarm actions and the message step, against platform services that record what
// they were asked to do in one log.

#include "alarm/AlarmActions.h"
#include "alarm/AlarmSettings.h"
#include "common/ProductInfo.h"
#include "support/FakeLauncher.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakePower.h"
#include "support/FakeSounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

// The actions over recording services; the message window is the log's "message ..." entries.
struct ActionRig
{
    // Every run starts with a message, so each expected log ends with its "message Wake up" entry.
    ActionRig() { settings.setAlarmMessage(QStringLiteral("Wake up")); }

    // All four fakes and the message callback append to this one list, so a comparison checks both
    // which services ran and in what order.
    QStringList log;
    AlarmSettings settings;
    FakeLauncher launcher{log};
    FakeSounds sounds{log};
    FakeMediaPlayer mediaPlayer{log};
    FakePower power{log};
    // The actions take references to the members above, which C++ initialises in declaration
    // order, so this member has to stay last.
    AlarmActions actions{settings, launcher,
                         sounds,   mediaPlayer,
                         power,    [this](const QString &text) { log << QStringLiteral("message ") + text; }};
};

} // namespace

class AlarmActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void eachActionUsesItsService_data();
    void eachActionUsesItsService();
    void emptyMessageShowsNothing_data();
    void emptyMessageShowsNothing();
    void noActionDoesNothing();
    void mediaStartsAgainFromTheBeginning();
    void switchingTheAlarmOffSilencesTheMedia();
    void messageIsTheEditedOneNotTheDisplayedCopy();

    void browserRefusesWhatIsNotAWebAddress_data();
    void browserRefusesWhatIsNotAWebAddress();
    void refusalSentence();

private:
    QTemporaryDir m_dir;
    QString m_program; // an executable file
};

// Makes a real owner-executable file, so the Program action has something to start.
void AlarmActionsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_program = m_dir.filePath(QStringLiteral("alarm-tool"));
    QFile file(m_program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Each row holds the full expected log: the service entry first, then the message.
void AlarmActionsTest::eachActionUsesItsService_data()
{
    QTest::addColumn<AlarmAction>("action");
    QTest::addColumn<QStringList>("expectedLog");

    QTest::newRow("beep") << AlarmAction::Beep << QStringList{"beep", "message Wake up"};
    // Media always stops the player before opening the file.
    QTest::newRow("media") << AlarmAction::Media
                           << QStringList{"stop", "openAndPlay /music/wake.mp3", "message Wake up"};
    QTest::newRow("browser, the maker's site")
        << AlarmAction::Browser << QStringList{"openUrl " + ProductInfo::webSite(), "message Wake up"};
    // The action file is split into program and arguments, and the quoted "a b" stays one argument
    // (arguments are joined by '|' in the log). The working folder is the program's own folder,
    // and the window is shown without being activated.
    QTest::newRow("program")
        << AlarmAction::Program
        << QStringList{QStringLiteral("start %1 [--quiet|a b] in %2 NormalNoActivate").arg(m_program, m_dir.path()),
                       "message Wake up"};
    QTest::newRow("shutdown") << AlarmAction::Shutdown << QStringList{"requestPowerOff", "message Wake up"};
}

void AlarmActionsTest::eachActionUsesItsService()
{
    QFETCH(AlarmAction, action);
    QFETCH(QStringList, expectedLog);

    ActionRig rig;
    rig.settings.setSoundFile(QStringLiteral("/music/wake.mp3"));
    rig.settings.setActionFile(m_program + QStringLiteral(R"( --quiet "a b")"));
    rig.settings.setAction(action);
    rig.actions.run();
    QCOMPARE(rig.log, expectedLog);
}

// Each row names the service entry that must appear even though no message entry does.
void AlarmActionsTest::emptyMessageShowsNothing_data()
{
    QTest::addColumn<AlarmAction>("action");
    QTest::addColumn<QString>("service");

    QTest::newRow("beep") << AlarmAction::Beep << "beep";
    QTest::newRow("media") << AlarmAction::Media << "openAndPlay /music/wake.mp3";
    QTest::newRow("browser") << AlarmAction::Browser << QString("openUrl " + ProductInfo::webSite());
    QTest::newRow("shutdown") << AlarmAction::Shutdown << "requestPowerOff";
}

void AlarmActionsTest::emptyMessageShowsNothing()
{
    QFETCH(AlarmAction, action);
    QFETCH(QString, service);

    ActionRig rig;
    rig.settings.setAlarmMessage(QString());
    rig.settings.setSoundFile(QStringLiteral("/music/wake.mp3"));
    rig.settings.setAction(action);
    rig.actions.run();
    // On failure the whole log is printed, joined by "; ".
    QVERIFY2(rig.log.contains(service), qPrintable(rig.log.join(QLatin1String("; "))));
    for (const QString &entry : std::as_const(rig.log)) {
        QVERIFY2(!entry.startsWith(QLatin1String("message")), qPrintable(entry));
    }
}

void AlarmActionsTest::noActionDoesNothing()
{
    // An alarm with no action does nothing at all, message included.
    ActionRig rig;
    rig.settings.setAction(AlarmAction::None);
    rig.actions.run();
    QCOMPARE(rig.log, QStringList());
}

// A second run of a playing media alarm stops it and plays the file again, rather than leaving it
// playing.
void AlarmActionsTest::mediaStartsAgainFromTheBeginning()
{
    ActionRig rig;
    rig.settings.setAlarmMessage(QString());
    rig.settings.setSoundFile(QStringLiteral("/music/a.wav"));
    rig.settings.setAction(AlarmAction::Media);
    rig.actions.run();
    QVERIFY(rig.mediaPlayer.isPlaying());
    rig.actions.run();
    QCOMPARE(rig.log, (QStringList{"stop", "openAndPlay /music/a.wav", "stop", "openAndPlay /music/a.wav"}));
}

// The alarm switch changes only the model; the alarm itself silences a media alarm that plays,
// and switching on again does not start it again.
void AlarmActionsTest::switchingTheAlarmOffSilencesTheMedia()
{
    ActionRig rig;
    rig.settings.setAlarmMessage(QString());
    rig.settings.setSoundFile(QStringLiteral("/music/a.wav"));
    rig.settings.setAction(AlarmAction::Media);
    rig.actions.run();
    QVERIFY(rig.mediaPlayer.isPlaying());
    // Only the settings change here, yet the player stops, so the actions react to the alarm
    // switch in the settings.
    rig.settings.setAlarmEnabled(false);
    QVERIFY(!rig.mediaPlayer.isPlaying());
    rig.settings.setAlarmEnabled(true);
    QVERIFY(!rig.mediaPlayer.isPlaying());
    QCOMPARE(rig.log, (QStringList{"stop", "openAndPlay /music/a.wav", "stop"}));
}

// The alarm message is shown, not the displayed copy, and its line break is kept.
void AlarmActionsTest::messageIsTheEditedOneNotTheDisplayedCopy()
{
    ActionRig rig;
    rig.settings.setDisplayedMessage(QStringLiteral("Old message"));
    rig.settings.setAlarmMessage(QStringLiteral("New message\nsecond line"));
    rig.settings.setAction(AlarmAction::Beep);
    rig.actions.run();
    QCOMPARE(rig.log, (QStringList{"beep", "message New message\nsecond line"}));
}

// Anything other than an http or https address is refused, including file, javascript and mailto
// addresses and an empty one.
void AlarmActionsTest::browserRefusesWhatIsNotAWebAddress_data()
{
    QTest::addColumn<QString>("webAddress");
    QTest::addColumn<QString>("message");

    QTest::newRow("program path") << "/usr/bin/xterm"
                                  << "Wake up";
    QTest::newRow("windows program") << R"(C:\Windows\notepad.exe)"
                                     << "Wake up";
    QTest::newRow("program with arguments") << "/bin/sh -c reboot"
                                            << "Wake up";
    QTest::newRow("file url") << "file:///etc/passwd"
                              << "Wake up";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "Wake up";
    QTest::newRow("mail is not a page") << "mailto:a@b.org"
                                        << "Wake up";
    QTest::newRow("empty address") << ""
                                   << "Wake up";
    // The reason is shown even without an alarm message.
    QTest::newRow("program path, no message") << "/usr/bin/xterm"
                                              << "";
}

void AlarmActionsTest::browserRefusesWhatIsNotAWebAddress()
{
    QFETCH(QString, webAddress);
    QFETCH(QString, message);

    ActionRig rig;
    rig.settings.setAlarmMessage(message);
    rig.settings.setWebAddress(webAddress);
    rig.settings.setAction(AlarmAction::Browser);
    rig.actions.run();

    const QString reason = AlarmActions::refusedWebAddressText(webAddress);
    // The shown text is the reason alone when there is no message, otherwise the message, a blank
    // line, then the reason.
    const QString shown = message.isEmpty() ? reason : message + QStringLiteral("\n\n") + reason;
    // Nothing is opened or started: the message window is all that happens.
    QCOMPARE(rig.log, QStringList{QStringLiteral("message ") + shown});
}

// The sentence quotes short addresses whole; for the one-megabyte address it quotes only the first
// 60 characters, followed by "...".
void AlarmActionsTest::refusalSentence()
{
    QCOMPARE(AlarmActions::refusedWebAddressText(QStringLiteral("/usr/bin/xterm")),
             QStringLiteral("The alarm's web address \"/usr/bin/xterm\" was not opened: only web addresses (http or "
                            "https) can be opened."));
    // An address from a file may be megabytes long: the sentence quotes its start only.
    const QString huge = QStringLiteral("file:///") + QString(1024 * 1024, QLatin1Char('a'));
    QCOMPARE(AlarmActions::refusedWebAddressText(huge),
             QStringLiteral("The alarm's web address \"%1...\" was not opened: only web addresses (http or "
                            "https) can be opened.")
                 .arg(huge.left(60)));
}

// No widgets are needed, because the message window is only the log's callback.
QTEST_GUILESS_MAIN(AlarmActionsTest)
#include "tst_actions.moc"
