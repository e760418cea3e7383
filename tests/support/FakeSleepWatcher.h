#pragma once

#include "platform/SleepWatcher.h"

namespace zac {

// The machine's sleep, reported by the test.
class FakeSleepWatcher final : public SleepWatcher
{
    Q_OBJECT
public:
    using SleepWatcher::SleepWatcher;
    void sleep();
    void wake();
};

} // namespace zac
