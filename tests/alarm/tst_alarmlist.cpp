// The list of alarms: ids that stay, a first alarm whose object lasts, never an empty list, and
// one switch for the whole check.

#include "alarm/AlarmList.h"

#include <QSignalSpy>
#include <QTest>

using namespace zac;

class AlarmListTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOneNewAlarm()
    {
        AlarmList list;
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.idAt(0), 1u);
        QVERIFY(!list.first().alarmTime().isSet());
        QVERIFY(list.first().active());
        QVERIFY(list.checkOn());
    }

    void idsStayTheirs()
    {
        AlarmList list;
        const quint32 second = list.add();
        const quint32 third = list.add();
        QCOMPARE(second, 2u);
        QCOMPARE(third, 3u);
        QVERIFY(list.remove(second));
        QCOMPARE(list.indexOf(third), 1);
        QCOMPARE(list.add(), 4u); // a removed id is not given again
        QVERIFY(!list.remove(second));
        list.reserveId(10);
        QCOMPARE(list.add(), 11u);
        AlarmSettings values;
        QVERIFY(!list.addWithId(third, values));
        QVERIFY(!list.addWithId(0, values));
        QVERIFY(list.addWithId(7, values));
        QCOMPARE(list.idAt(list.count() - 1), 7u);
    }

    // What shows or edits the first alarm keeps its object: the next alarm moves into it.
    void removingTheFirstKeepsItsObject()
    {
        AlarmList list;
        AlarmSettings *first = &list.first();
        first->setAlarmMessage("first");
        const quint32 second = list.add();
        list.find(second)->setAlarmMessage("second");
        list.find(second)->setAlarmTime(AlarmTime(QTime(7, 0)));
        QSignalSpy removing(&list, &AlarmList::alarmRemoving);
        QSignalSpy message(first, &AlarmSettings::alarmMessageChanged);

        QVERIFY(list.remove(list.idAt(0)));
        QCOMPARE(list.count(), 1);
        QCOMPARE(&list.first(), first);
        QCOMPARE(list.idAt(0), second);
        QCOMPARE(first->alarmMessage(), QStringLiteral("second"));
        QCOMPARE(first->alarmTime(), AlarmTime(QTime(7, 0)));
        QCOMPARE(message.size(), 1);
        QCOMPARE(removing.size(), 1);
        QVERIFY(removing.at(0).at(0).value<AlarmSettings *>() != first);
    }

    void removingTheLastLeavesANewOne()
    {
        AlarmList list;
        list.first().setAlarmTime(AlarmTime(QTime(7, 0)));
        list.first().setActive(false);
        QVERIFY(list.remove(1));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.idAt(0), 2u);
        QVERIFY(!list.first().alarmTime().isSet());
        QVERIFY(list.first().active());
    }

    // Alarm OFF is one switch: whichever alarm is told, every alarm (new ones too) follows it.
    void oneSwitchForTheWholeCheck()
    {
        AlarmList list;
        const quint32 second = list.add();
        QSignalSpy switched(&list, &AlarmList::checkOnChanged);
        list.find(second)->setAlarmEnabled(false);
        QVERIFY(!list.checkOn());
        QVERIFY(!list.first().alarmEnabled());
        QCOMPARE(switched.size(), 1);
        QVERIFY(!list.find(list.add())->alarmEnabled());
        list.setCheckOn(true);
        for (int i = 0; i < list.count(); ++i) {
            QVERIFY(list.at(i).alarmEnabled());
        }
        // An alarm's own switch is its own.
        list.first().setActive(false);
        QVERIFY(list.find(second)->active());
        QVERIFY(list.checkOn());
    }
};

QTEST_GUILESS_MAIN(AlarmListTest)
#include "tst_alarmlist.moc"
