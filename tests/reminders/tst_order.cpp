// The reminder list kept in the order reminders fall due: wherever and however they are added
// (one by one, a file, an import of many), the list, its table and rmd.ini stand in due order,
// reminders of the same second in the order they were added; the check rings from the front.

#include "ReminderRig.h"
#include "reminders/MissedReminders.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderTableModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace zac;
using test::ReminderRig;

namespace {

const QDate today(2026, 12, 24);

QDateTime utc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, QTimeZone::utc());
}

QStringList notes(const ReminderList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.at(i).remindMessage;
    }
    return out;
}

void expectDueOrder(const ReminderList &list)
{
    for (int i = 1; i < list.count(); ++i) {
        QVERIFY2(list.dueKey(i - 1) <= list.dueKey(i), qPrintable(QStringLiteral("position %1").arg(i)));
    }
}

} // namespace

class ReminderOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Added one by one or many at once, before, between and after the others.
    void addedInDueOrder_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("one by one") << false;
        QTest::newRow("all at once") << true;
    }
    void addedInDueOrder()
    {
        QFETCH(bool, together);
        ReminderRig rig(utc(today, QTime(8, 0, 0)));
        ReminderTableModel model(rig.list);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.list.append(ReminderRig::at(today, QTime(12, 0, 0), QStringLiteral("noon")));
        rig.list.append(ReminderRig::at(today, QTime(9, 0, 0), QStringLiteral("nine")));
        const QList<Reminder> more{
            ReminderRig::at(today, QTime(10, 0, 0), QStringLiteral("ten")),
            ReminderRig::at(today.addDays(1), QTime(9, 0, 0), QStringLiteral("tomorrow")),
            ReminderRig::at(today, QTime(12, 0, 0), QStringLiteral("noon again")),
            Reminder{QStringLiteral("9:00:00 AM"), QStringLiteral("someday"), QStringLiteral("unreadable")},
            ReminderRig::at(today, QTime(7, 0, 0), QStringLiteral("past")),
        };
        if (together) {
            rig.list.append(more);
        } else {
            for (const Reminder &reminder : more) {
                rig.list.append(reminder);
            }
        }
        const QStringList expected{"unreadable", "past", "nine", "ten", "noon", "noon again", "tomorrow"};
        QCOMPARE(notes(rig.list), expected);
        QCOMPARE(model.rowCount(), expected.size());
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(model.index(row, 2).data().toString(), expected.at(row));
        }
        // The file follows the list.
        QVERIFY(rig.store.save());
        QStringList written;
        for (const Reminder &reminder : ReminderFile::parse(QString::fromUtf8(rig.fileBytes()))) {
            written << reminder.remindMessage;
        }
        QCOMPARE(written, expected);
    }

    // Many changes of every kind in a random order keep the list in order and the table in step
    // with it; what the check rings comes from the front of the list.
    void randomChangesKeepTheOrder()
    {
        ReminderRig rig(utc(today, QTime(8, 59, 0)));
        ReminderTableModel model(rig.list);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QRandomGenerator random(2026);
        const auto someReminder = [&] {
            return ReminderRig::at(today, QTime(9, 0, 0).addSecs(random.bounded(120)),
                                   QString::number(random.bounded(1000)));
        };
        for (int round = 0; round < 200; ++round) {
            switch (random.bounded(3)) {
            case 0:
                rig.list.append(someReminder());
                break;
            case 1: {
                QList<Reminder> batch;
                for (int i = random.bounded(1, 6); i > 0; --i) {
                    batch << someReminder();
                }
                rig.list.append(batch);
                break;
            }
            default:
                if (rig.list.count() > 0) {
                    rig.list.removeAt(random.bounded(rig.list.count()));
                }
            }
            expectDueOrder(rig.list);
            QCOMPARE(model.rowCount(), rig.list.count());
        }
        const int before = rig.list.count();
        rig.tickSeconds(180);
        int rung = 0;
        for (const QList<Reminder> &due : std::as_const(rig.announced)) {
            rung += int(due.size());
        }
        QCOMPARE(rung, before);
        QCOMPARE(rig.list.count(), 0);
        QCOMPARE(model.rowCount(), 0);
    }

    // The table greys the reminders a change of the clock passed by, and only those rows change.
    void passedRowsAreRepainted()
    {
        ReminderRig rig(utc(today, QTime(8, 0, 0)));
        ReminderTableModel model(rig.list);
        for (int hour = 9; hour <= 12; ++hour) {
            rig.list.append(ReminderRig::at(today, QTime(hour, 0, 0), QString::number(hour)));
        }
        model.setNow(ReminderDates::wallKey(today, QTime(8, 0, 0)));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setNow(ReminderDates::wallKey(today, QTime(10, 30, 0)));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QVERIFY(model.isPast(1));
        QVERIFY(!model.isPast(2));
        model.setNow(ReminderDates::wallKey(today, QTime(10, 30, 1)));
        QCOMPARE(changed.size(), 1);
    }

    // The reminders that fell in a gap, and one of them found again by its texts.
    void missedRangeAndLookup()
    {
        ReminderRig rig(utc(today, QTime(8, 0, 0)));
        for (int hour = 9; hour <= 12; ++hour) {
            rig.list.append(ReminderRig::at(today, QTime(hour, 0, 0), QString::number(hour)));
        }
        const QList<int> missed = missedReminders(rig.list, utc(today, QTime(9, 0, 0)), utc(today, QTime(12, 0, 0)));
        QCOMPARE(missed, (QList<int>{1, 2}));
        QCOMPARE(rig.list.indexOf(ReminderRig::at(today, QTime(11, 0, 0), QStringLiteral("11"))), 2);
        // The texts as an earlier build wrote them find the reminder kept in the stored forms.
        QCOMPARE(rig.list.indexOf(Reminder{"11:00:00", "2026-12-24", "11"}), 2);
        QCOMPARE(rig.list.indexOf(ReminderRig::at(today, QTime(11, 0, 0), QStringLiteral("other"))), -1);
    }
};

QTEST_MAIN(ReminderOrderTest)
#include "tst_order.moc"
