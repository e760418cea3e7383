// The real wake timers (the timerfd on the wall clock, and the portable Qt timer) against the
// system clock: they wake at their wall moment and never before it.

#include "common/QtWakeTimer.h"
#include "platform/linux/TimerFdWakeTimer.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using namespace zac;

using MakeTimer = std::function<std::unique_ptr<WakeTimer>()>;
Q_DECLARE_METATYPE(MakeTimer)

class WakeTimerTest : public QObject
{
    Q_OBJECT
private slots:
    void timers_data()
    {
        QTest::addColumn<MakeTimer>("make");
        QTest::newRow("timerfd") << MakeTimer([] {
            auto timer = std::make_unique<TimerFdWakeTimer>();
            return timer->isValid() ? std::unique_ptr<WakeTimer>(std::move(timer)) : nullptr;
        });
        QTest::newRow("portable") << MakeTimer([] { return std::make_unique<QtWakeTimer>(); });
    }

    void wakesAtItsWallMomentNotBefore_data() { timers_data(); }
    void wakesAtItsWallMomentNotBefore()
    {
        QFETCH(MakeTimer, make);
        const std::unique_ptr<WakeTimer> timer = make();
        QVERIFY2(timer, "the kernel gave no timerfd");
        qint64 wokeAt = 0;
        connect(timer.get(), &WakeTimer::woke, this, [&] { wokeAt = QDateTime::currentMSecsSinceEpoch(); });
        // The turn of a second, as the ticker arms it.
        const qint64 at = (QDateTime::currentMSecsSinceEpoch() / 1000 + 1) * 1000;
        timer->wakeAt(at);
        QVERIFY(timer->isArmed());
        QCOMPARE(timer->armedAt(), at);
        QTRY_VERIFY_WITH_TIMEOUT(wokeAt != 0, 5000);
        QVERIFY2(wokeAt >= at, qPrintable(QStringLiteral("%1 ms early").arg(at - wokeAt)));
        QVERIFY(!timer->isArmed());
    }

    // Arming again replaces the moment; a moment already past wakes at once.
    void armingAgainReplacesTheMoment_data() { timers_data(); }
    void armingAgainReplacesTheMoment()
    {
        QFETCH(MakeTimer, make);
        const std::unique_ptr<WakeTimer> timer = make();
        QVERIFY2(timer, "the kernel gave no timerfd");
        QSignalSpy woke(timer.get(), &WakeTimer::woke);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        timer->wakeAt(now + 3600 * 1000);
        timer->wakeAt(now - 5000);
        QTRY_COMPARE_WITH_TIMEOUT(woke.size(), 1, 5000);
        QVERIFY(!timer->isArmed());
    }

    // A cancelled timer stays silent.
    void cancelledTimerStaysSilent_data() { timers_data(); }
    void cancelledTimerStaysSilent()
    {
        QFETCH(MakeTimer, make);
        const std::unique_ptr<WakeTimer> timer = make();
        QVERIFY2(timer, "the kernel gave no timerfd");
        QSignalSpy woke(timer.get(), &WakeTimer::woke);
        timer->wakeAt(QDateTime::currentMSecsSinceEpoch() + 50);
        timer->cancel();
        QVERIFY(!timer->isArmed());
        // A second timer armed later than the first shows the event loop ran past its moment.
        QtWakeTimer later;
        QSignalSpy laterWoke(&later, &WakeTimer::woke);
        later.wakeAt(QDateTime::currentMSecsSinceEpoch() + 200);
        QTRY_COMPARE_WITH_TIMEOUT(laterWoke.size(), 1, 5000);
        QCOMPARE(woke.size(), 0);
    }
};

QTEST_GUILESS_MAIN(WakeTimerTest)
#include "tst_waketimer.moc"
