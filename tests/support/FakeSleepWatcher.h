#pragma once

#include "platform/SleepWatcher.h"

namespace zac {

// The machine's sleep, reported by the test, and the holds on it the program asks for.
class FakeSleepWatcher final : public SleepWatcher
{
    Q_OBJECT
public:
    using SleepWatcher::SleepWatcher;
    void sleep();
    void wake();

    void holdSleep(bool hold) override { sleepHeld = hold; }
    void blockIdleSleep(bool block) override { idleBlocked = block; }

    bool sleepHeld = false;
    bool idleBlocked = false;
};

} // namespace zac
