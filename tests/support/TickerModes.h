#pragma once

#include <QCoreApplication>
#include <QTest>

namespace zac::test {

// The checks' tests run twice: with a ticker woken every second (a caption on screen) and with
// one that sleeps between the seconds the checks need (the program in the tray). Rigs read this
// to choose how the fake clock moves.
inline bool &sleepingTicker()
{
    static bool sleeping = false;
    return sleeping;
}

} // namespace zac::test

// A test main that runs the test object once with the ticker awake and once with it asleep.
#define ZAC_TEST_MAIN_BOTH_TICKERS(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject awake;                                                                                              \
        int failures = QTest::qExec(&awake, argc, argv);                                                               \
        zac::test::sleepingTicker() = true;                                                                            \
        TestObject asleep;                                                                                             \
        failures += QTest::qExec(&asleep, argc, argv);                                                                 \
        return failures;                                                                                               \
    }
