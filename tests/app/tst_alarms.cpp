// The alarms of the running program: each alarm rings on its own check with its own action, two
// due in the same second both ring, a removed alarm rings no more, and what is committed is kept.

#include "alarm/AlarmCheck.h"
#include "alarm/AlarmStore.h"
#include "app/Alarms.h"
#include "app/NextAlarm.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"
#include "registry/SqliteRegistryStore.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace zac;

namespace {

// 5 January 2026 is a Monday, so a "Weekends" alarm is not due on the test day; theNextRingIsShown
// relies on this.
const QDate monday(2026, 1, 5);

// The clock starts ten seconds before 07:00, so tick(15) passes 07:00:00. Members are built in
// declaration order. fakes comes first because alarms takes references into fakes.platform, and
// moving it lower would hand Alarms unbuilt objects.
struct Rig
{
    // The store's file lies in the given folder, so a second Rig on the same folder reads what the
    // first one wrote.
    explicit Rig(const QString &folder)
        : clock(monday, QTime(6, 59, 50)), ticker(clock),
          store(std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(folder))),
          alarms(Alarms::Services{ticker, *fakes.platform.launcher, *fakes.platform.sounds, *fakes.platform.mediaPlayer,
                                  *fakes.platform.power, [this](const QString &text) { messages << text; }},
                 store)
    {
        QObject::connect(&alarms, &Alarms::problem, [](const QString &text) { qWarning("%s", qPrintable(text)); });
        // Each ring is recorded as "id time". The first alarm has id 1 and the first added one id
        // 2, giving for example "2 07:00:00".
        QObject::connect(&alarms, &Alarms::fired, [this](AlarmSettings *alarm) {
            rang << QStringLiteral("%1 %2").arg(alarms.list().idOf(alarm)).arg(clock.now().time().toString());
        });
    }
    // Time moves one second at a time, and the ticker processes each second, so no second is
    // skipped.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }

    FakePlatform fakes;
    test::FakeClock clock;
    SecondTicker ticker;
    std::shared_ptr<RegistryBackend> store;
    Alarms alarms;
    QStringList messages;
    QStringList rang;
};

void set(AlarmSettings &alarm, const QTime &time, const QString &frequency, const QString &message,
         AlarmAction action = AlarmAction::Beep)
{
    alarm.setAlarmTime(AlarmTime(time));
    alarm.setFrequency(frequency);
    alarm.setAlarmMessage(message);
    alarm.setAction(action);
}

} // namespace

class AlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void twoInTheSameSecondBothRing()
    {
        QTemporaryDir dir;
        Rig rig(dir.path());
        const quint32 second = rig.alarms.list().add();
        set(rig.alarms.first(), QTime(7, 0), "Once", "first");
        set(*rig.alarms.list().find(second), QTime(7, 0), "Every 10 Minute", "second", AlarmAction::Program);
        rig.alarms.list().find(second)->setActionFile("/bin/true");
        // The ticker is processed once at 06:59:50, before any time passes.
        rig.ticker.process();
        // Fifteen seconds from 06:59:50 reach 07:00:05; both alarms due at 07:00:00 must ring in
        // that second.
        rig.tick(15);
        QCOMPARE(rig.rang.size(), 2);
        QVERIFY(rig.rang.contains("1 07:00:00"));
        QVERIFY(rig.rang.contains("2 07:00:00"));
        // Each alarm delivers its message through the message sink, so two rings give two entries.
        QCOMPARE(rig.messages.size(), 2);
        QVERIFY(rig.fakes.log.join('\n').contains("beep"));
        QVERIFY(rig.fakes.log.join('\n').contains("/bin/true"));
        // Each keeps its own grid: the repeating one moved on, the other stays.
        QCOMPARE(rig.alarms.list().find(second)->alarmTime(), AlarmTime(QTime(7, 10)));
        QCOMPARE(rig.alarms.first().alarmTime(), AlarmTime(QTime(7, 0)));
    }

    void anAlarmSwitchedOffOrRemovedRingsNoMore()
    {
        QTemporaryDir dir;
        Rig rig(dir.path());
        const quint32 second = rig.alarms.list().add();
        const quint32 third = rig.alarms.list().add();
        set(rig.alarms.first(), QTime(7, 0), "Once", "first");
        set(*rig.alarms.list().find(second), QTime(7, 0), "Once", "second");
        set(*rig.alarms.list().find(third), QTime(7, 0), "Once", "third");
        rig.alarms.list().find(second)->setActive(false);
        // remove returns true for an id that exists.
        QVERIFY(rig.alarms.list().remove(third));
        rig.ticker.process();
        rig.tick(15);
        // Of the three alarms, the one switched off and the one removed stay silent; only id 1
        // rings.
        QCOMPARE(rig.rang, QStringList{"1 07:00:00"});
        rig.alarms.list().setCheckOn(false);
        // With the master switch off, a full day of 86400 ticks passes 07:00 again without a ring.
        rig.tick(24 * 60 * 60);
        QCOMPARE(rig.rang.size(), 1);
    }

    // A gap while the program was away moves each repeating alarm on along its own grid.
    void catchUpKeepsEachGrid()
    {
        QTemporaryDir dir;
        Rig rig(dir.path());
        const quint32 second = rig.alarms.list().add();
        set(rig.alarms.first(), QTime(6, 0), "Every 50 Minute", "a");
        set(*rig.alarms.list().find(second), QTime(6, 5), "Every 20 Minute", "b");
        // The gap runs from 05:00 to 08:00 UTC. Every 50 minutes from 6:00 goes 6:50, 7:40, 8:30,
        // the first slot after 8:00. Every 20 minutes from 6:05 goes …, 7:45, 8:05.
        rig.alarms.catchUp(TickerGap{QDateTime(monday, QTime(5, 0), QTimeZone::utc()),
                                     QDateTime(monday, QTime(8, 0), QTimeZone::utc()), TickerGap::Cause::ClockChanged});
        QCOMPARE(rig.alarms.first().alarmTime(), AlarmTime(QTime(8, 30)));
        QCOMPARE(rig.alarms.list().find(second)->alarmTime(), AlarmTime(QTime(8, 5)));
        // Catching up moves alarms on without ringing them.
        QVERIFY(rig.rang.isEmpty());
    }

    // The main window shows the alarm that rings next and counts the others that are on.
    void theNextRingIsShown()
    {
        QTemporaryDir dir;
        Rig rig(dir.path());
        NextAlarm next(rig.clock, rig.alarms.list());
        // With a single alarm that is not set, that alarm is shown and there is no valid next
        // ring.
        QCOMPARE(&next.shown(), &rig.alarms.first()); // one alarm, not set: that one
        QCOMPARE(next.othersOn(), 0);
        QVERIFY(!next.nextRing().isValid());

        const quint32 second = rig.alarms.list().add();
        const quint32 third = rig.alarms.list().add();
        set(rig.alarms.first(), QTime(9, 0), "Once", "late");
        set(*rig.alarms.list().find(second), QTime(7, 30), "Once", "soon");
        set(*rig.alarms.list().find(third), QTime(7, 15), "Weekends", "weekend");
        // The weekend alarm at 7:15 is earlier in the day but not due on a Monday, so 7:30 "soon"
        // is shown. The other two are counted as on.
        QCOMPARE(&next.shown(), rig.alarms.list().find(second));
        QCOMPARE(next.othersOn(), 2);
        QCOMPARE(next.nextRing(), QDateTime(monday, QTime(7, 30), QTimeZone::utc()));

        rig.alarms.list().find(second)->setActive(false);
        // With "soon" off, the 9:00 alarm rings before the weekend one, which waits until
        // Saturday.
        QCOMPARE(&next.shown(), &rig.alarms.first());
        QCOMPARE(next.othersOn(), 1);
        rig.alarms.list().setCheckOn(false);
        QCOMPARE(&next.shown(), &rig.alarms.first());
        // With the master switch off, the shown alarm stays, but there is no next ring.
        QVERIFY(!next.nextRing().isValid());
    }

    void committedChangesAreKept()
    {
        QTemporaryDir dir;
        {
            Rig rig(dir.path());
            const quint32 second = rig.alarms.list().add();
            set(rig.alarms.first(), QTime(7, 0), "Once", "first");
            set(*rig.alarms.list().find(second), QTime(8, 0), "Weekdays", "second");
            rig.alarms.commit(rig.alarms.first());
            rig.alarms.commit(*rig.alarms.list().find(second));
            // Moved on while idle: not written until the program leaves.
            rig.alarms.first().setAlarmMessage("not committed");
            rig.alarms.list().setCheckOn(false);
            // The switch is written separately from the alarms through commitSwitch.
            rig.alarms.commitSwitch();
        }
        {
            Rig rig(dir.path());
            // The alarms are loaded explicitly. The checks below show that both committed alarms
            // and the switch-off came back.
            rig.alarms.load();
            QCOMPARE(rig.alarms.list().count(), 2);
            QCOMPARE(rig.alarms.first().alarmMessage(), QStringLiteral("first"));
            QCOMPARE(rig.alarms.list().at(1).frequency(), QStringLiteral("Weekdays"));
            QVERIFY(!rig.alarms.list().checkOn());
            rig.alarms.first().setAlarmMessage("saved at exit");
            // saveAll writes even the uncommitted message, which the third run reads back.
            rig.alarms.saveAll();
        }
        Rig rig(dir.path());
        rig.alarms.load();
        QCOMPARE(rig.alarms.first().alarmMessage(), QStringLiteral("saved at exit"));
        // Loaded alarms ring too.
        rig.alarms.list().setCheckOn(true);
        rig.ticker.process();
        rig.tick(15);
        QCOMPARE(rig.rang, QStringList{"1 07:00:00"});
    }
};

QTEST_MAIN(AlarmsTest)
#include "tst_alarms.moc"
