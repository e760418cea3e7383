// Prints how late the alarm's action starts after the turn of its second, under the real clock,
// with the other core kept busy. The alarm is set to the next second again after each firing.
#include "alarm/AlarmCheck.h"
#include "alarm/AlarmSettings.h"
#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace zac;

int main(int argc, char *argv[])
{
    QCoreApplication qtApp(argc, argv);
    const int firings = argc > 1 ? std::atoi(argv[1]) : 100;

    std::atomic<bool> busy{true};
    std::thread load([&busy] {
        volatile unsigned long spin = 0;
        while (busy.load(std::memory_order_relaxed)) {
            spin = spin + 1;
        }
    });

    SystemClock clock;
    SecondTicker ticker(clock);
    AlarmSettings alarm;
    std::vector<int> lateMs;
    auto armNext = [&] { alarm.setAlarmTime(AlarmTime(QDateTime::currentDateTime().addSecs(1).time())); };
    AlarmCheck check(alarm, ticker, [&] {
        lateMs.push_back(QDateTime::currentDateTime().time().msec());
        if (int(lateMs.size()) >= firings) {
            QCoreApplication::quit();
        }
        QMetaObject::invokeMethod(&qtApp, armNext, Qt::QueuedConnection);
    });
    armNext();
    ticker.start();
    QCoreApplication::exec();
    busy = false;
    load.join();

    std::sort(lateMs.begin(), lateMs.end());
    const auto at = [&](double q) { return lateMs[std::min(lateMs.size() - 1, size_t(q * lateMs.size()))]; };
    std::printf("alarm latency over %zu firings, other core busy: median %d ms, p99 %d ms, max %d ms "
                "(goal: median <= 20 ms, p99 <= 50 ms)\n",
                lateMs.size(), at(0.5), at(0.99), lateMs.back());
    return 0;
}
