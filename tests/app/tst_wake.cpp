// Waking the computer for an alarm in the running program (windows offscreen, platform fakes, the
// fake clock): the preference on the Preferences page, and a night's sleep across an alarm, the
// wake a minute before it, and the alarm ringing at its second.
#include "alarm/MessageWindow.h"
#include "alarm/Snooze.h"
#include "app/Application.h"
#include "app/NextRings.h"
#include "options/OptionsWindow.h"
#include "options/PreferencesPage.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/ReminderList.h"
#include "support/AppRig.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

using namespace zac;
using zac::test::AppRig;
using zac::test::topLevel;

namespace {

struct Rig : AppRig
{
    Rig() : AppRig(QTime(22, 0)) {}

    // The alarm at `time`, set as a user sets it.
    void setAlarm(const QTime &time)
    {
        auto *options = app->optionsWindow();
        options->showOptions();
        options->findChild<QTimeEdit *>("text2")->setTime(time);
        options->findChild<QLineEdit *>("Text1")->setText("Wake up");
        options->ok();
    }
    QCheckBox *check(const char *name) const
    {
        return app->optionsWindow()->preferencesPage()->findChild<QCheckBox *>(QLatin1String(name));
    }
    QLabel *reason() const
    {
        return app->optionsWindow()->preferencesPage()->findChild<QLabel *>(QStringLiteral("lblWakeReason"));
    }
    void advanceTo(const QTime &time)
    {
        while (clock.now().time() != time) {
            clock.advance(1);
            ticker.process();
        }
    }
    int beeps() const { return int(fakes->log.count(QStringLiteral("beep"))); }
};

} // namespace

class WakeTest : public QObject
{
    Q_OBJECT

private slots:
    // Off by default; ticked, it holds sleep back and is kept in the registry store; the reminders'
    // box follows it.
    void preferenceOnThePage()
    {
        Rig rig;
        QCheckBox *alarms = rig.check("chkWakeForAlarms");
        QCheckBox *reminders = rig.check("chkWakeForReminders");
        QVERIFY(alarms && reminders);
        QCOMPARE(alarms->text(), QStringLiteral("Wake the computer from sleep for alarms"));
        QVERIFY(!alarms->isChecked());
        QVERIFY(alarms->isEnabled());
        QVERIFY(!reminders->isEnabled());
        QVERIFY(!rig.reason()->isVisibleTo(alarms->parentWidget()));
        QVERIFY(!rig.fakes->sleepWatcher->sleepHeld);
        QVERIFY(rig.fakes->wakeAlarm->checks > 0); // the page asked whether the machine can

        alarms->click();
        QVERIFY(rig.app->preferences().wakeForAlarms());
        QVERIFY(rig.fakes->sleepWatcher->sleepHeld);
        QVERIFY(reminders->isEnabled());
        reminders->click();
        QVERIFY(rig.app->preferences().wakeForReminders());

        // Read back by the next start.
        Preferences again(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(rig.config.path())));
        again.load();
        QVERIFY(again.wakeForAlarms());
        QVERIFY(again.wakeForReminders());

        // Off: sleep goes unheld and the wake is cleared.
        alarms->click();
        QVERIFY(!rig.fakes->sleepWatcher->sleepHeld);
        QVERIFY(!rig.fakes->wakeAlarm->moment);
        QCOMPARE(rig.fakes->wakeAlarm->requests.last(), 0);
        QVERIFY(!reminders->isEnabled());
    }

    // Where the machine cannot be woken, the choice is disabled and says why.
    void unavailableSaysWhy()
    {
        Rig rig;
        rig.fakes->wakeAlarm->reason = QStringLiteral("The wake helper (zac-wake) is not installed.");
        QCheckBox *alarms = rig.check("chkWakeForAlarms");
        QTRY_VERIFY(!alarms->isEnabled());
        QVERIFY(rig.reason()->isVisibleTo(alarms->parentWidget()));
        QCOMPARE(rig.reason()->text(), rig.fakes->wakeAlarm->reason);
        QVERIFY(!rig.check("chkWakeForReminders")->isVisibleTo(alarms->parentWidget()));
        // Installed later: the next look finds it.
        rig.fakes->wakeAlarm->reason.clear();
        rig.fakes->wakeAlarm->check();
        QVERIFY(alarms->isEnabled());
        QVERIFY(!rig.reason()->isVisibleTo(alarms->parentWidget()));
    }

    // A night's sleep across the alarm: the machine is set to wake a minute before it, wakes, and
    // the alarm rings at its second, as if the machine had stayed awake.
    void sleepAcrossAnAlarm()
    {
        Rig rig;
        rig.setAlarm(QTime(7, 0));
        rig.check("chkWakeForAlarms")->click();
        QVERIFY(rig.fakes->sleepWatcher->sleepHeld);

        rig.fakes->sleepWatcher->sleep();
        const QDateTime wake(rig.clock.now().date().addDays(1), QTime(6, 59), rig.clock.now().timeZone());
        QCOMPARE(rig.fakes->wakeAlarm->moment, std::optional<qint64>(wake.toSecsSinceEpoch()));
        QVERIFY(!rig.fakes->sleepWatcher->sleepHeld); // the sleep goes on

        // Asleep until the wake alarm's moment.
        rig.clock.suspend(rig.clock.now().secsTo(wake));
        rig.fakes->sleepWatcher->wake();
        rig.ticker.process();
        QVERIFY(rig.fakes->sleepWatcher->sleepHeld);
        QVERIFY(rig.fakes->sleepWatcher->idleBlocked);
        QCOMPARE(rig.beeps(), 0);

        rig.advanceTo(QTime(6, 59, 59));
        QCOMPARE(rig.beeps(), 0);
        rig.advanceTo(QTime(7, 0));
        QCOMPARE(rig.beeps(), 1);
        MessageWindow *message = topLevel<MessageWindow>("frmMessage");
        QVERIFY(message && message->isVisible());
        QVERIFY(rig.fakes->sleepWatcher->idleBlocked);
        // Nothing was missed.
        QVERIFY(!rig.app->missedWindow()->isVisible());

        // Answered: idle sleep may come again.
        QTest::mouseClick(message->findChild<QWidget *>("Image4"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!rig.app->snooze().isRinging());
        QVERIFY(!rig.fakes->sleepWatcher->idleBlocked);
    }

    // A sleep the wake alarm does not answer in time still goes on.
    void unansweredWakeLetsTheSleepGoOn()
    {
        Rig rig;
        rig.setAlarm(QTime(7, 0));
        rig.check("chkWakeForAlarms")->click();
        rig.fakes->wakeAlarm->silent = true;
        rig.fakes->sleepWatcher->sleep();
        QVERIFY(rig.fakes->sleepWatcher->sleepHeld);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.fakes->sleepWatcher->sleepHeld, 1000);
    }
    // The next reminder due after a moment, from a list that also holds an unreadable date and
    // reminders already past: the wake asks it every ticked second.
    void nextReminderRing()
    {
        ReminderList list;
        list.append(QList<Reminder>{{"9:00:00 AM", "3/14/2027", "later"},
                                    {"7:00:00 AM", "not a date", "never"},
                                    {"8:00:00 AM", "3/14/2027", "next"},
                                    {"6:00:00 AM", "3/14/2027", "past"}});
        const auto at = [](int hour, int minute) { return QDateTime(QDate(2027, 3, 14), QTime(hour, minute)); };
        QCOMPARE(NextRings::reminder(list, at(6, 30)), at(8, 0));
        QCOMPARE(NextRings::reminder(list, at(8, 0)), at(9, 0)); // after, not at
        QVERIFY(!NextRings::reminder(list, at(9, 0)).isValid());
        QVERIFY(!NextRings::reminder(ReminderList(), at(6, 30)).isValid());
    }
};

QTEST_MAIN(WakeTest)
#include "tst_wake.moc"
